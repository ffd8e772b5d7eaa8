/*
 * Declares the entry point that takes a root node for the splash scene.
 */
#pragma once

#include "platform/scene/Node.h"

namespace sf {

void BuildSplashScene(Node& root);

}  // namespace sf
