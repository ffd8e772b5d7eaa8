#pragma once

#include "platform/scene/Node.h"

namespace sf {

/// Each serves every variant of its shape; the grid shows the parts that a cell asks for.
void BuildSquareBrick(Node& root);
/// Its right angle is at the top left until it is turned.
void BuildTriangleBrick(Node& root);
void BuildGlassSquare(Node& root);
void BuildGlassTriangle(Node& root);

}  // namespace sf
