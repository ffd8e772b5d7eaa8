#pragma once

#include "platform/scene/Node.h"

namespace sf {

void BuildBomb(Node& root);
void BuildJumper(Node& root);
void BuildBricklop(Node& root);
void BuildMonster(Node& root);
void BuildFirework(Node& root);
void BuildBlackHole(Node& root);
void BuildToxicBrick(Node& root);
void BuildAlien(Node& root);
void BuildGasBrick(Node& root);
/// The overlay of an infected brick. It has no collider: its host passes the hits on.
void BuildInfection(Node& root);

}  // namespace sf
