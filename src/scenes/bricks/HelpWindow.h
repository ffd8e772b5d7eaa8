#pragma once

namespace sf {

struct FieldSlots;

/// The window that explains every brick and item, a page at a time.
void BuildHelpWindow(FieldSlots& field);

}  // namespace sf
