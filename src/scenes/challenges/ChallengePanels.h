/*
 * Adds a challenge's pause, information and end panels to the canvas that is passed in.
 */
#pragma once

#include "platform/scene/Node.h"

namespace sf {

class MinigameBase;
class MinigameSettings;

void BuildPausePanel(Node& canvas, MinigameSettings& settings);
void BuildInfoPanel(Node& canvas, MinigameSettings& settings);
void BuildEndPanel(Node& canvas, MinigameBase& game);

}  // namespace sf
