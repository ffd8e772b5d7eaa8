#pragma once

#include "scenes/field/FieldSlots.h"

namespace sf {

/// The frame, the walls, the floor and the cell layouts, with the danger sign and the revive sweeps.
void BuildArena(FieldSlots& field);
/// The balls in all their skins, their counts and the aim previews.
void BuildLauncher(FieldSlots& field);
/// The top bar, the star bar, the praise, the start sign and the recall button.
void BuildHud(FieldSlots& field);

void BuildWinWindow(FieldSlots& field);
void BuildFailWindow(FieldSlots& field);
void BuildPauseWindow(FieldSlots& field);

}  // namespace sf
