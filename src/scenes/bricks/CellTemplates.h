#pragma once

#include "platform/scene/Node.h"
#include "playfield/level/QvLevel.h"

namespace sf {

struct FieldSlots;

/// Gives the grid the template of every kind.
void BuildCellTemplates(FieldSlots& field);
/// Empty for the kinds that make nothing.
Template CellTemplate(QvLevel::brickTypes kind);
/// Its first child carries the `Animator`, with the clips "plates_pop" and "plates_idle".
Template MetalBlockTemplate();

}  // namespace sf
