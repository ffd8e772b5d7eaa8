#pragma once

namespace sf {

struct FieldSlots;

/// The gift manager and its window.
void BuildGiftWindow(FieldSlots& field);

}  // namespace sf
