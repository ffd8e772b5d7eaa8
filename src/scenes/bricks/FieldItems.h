/*
 * Declares the builders that each turn a bare root node into one field item.
 */
#pragma once

#include "platform/scene/Node.h"

namespace sf {

void BuildLaser(Node& root);
void BuildPlusBall(Node& root);
void BuildAngleChanger(Node& root);
void BuildFirePortal(Node& root);
void BuildIcePortal(Node& root);
void BuildPortal(Node& root);
void BuildMetalBlock(Node& root);

}  // namespace sf
