#pragma once

namespace sf {

struct FieldSlots;

/// The main mode's first-time hints. The booster bar must have been built.
void BuildTutorial(FieldSlots& field);

}  // namespace sf
