#pragma once

namespace sf {

class Node;
struct MenuSlots;

void BuildHundredBallsScene(Node& root);
void BuildHideAndSeekScene(Node& root);
void BuildSnakeScene(Node& root);
void BuildCoinsScene(Node& root);
void BuildGolfScene(Node& root);

/// The challenges' share of the main scene: their tuning, their tab and the doubled-rewards offer.
void BuildChallengeTab(MenuSlots& menu);

}  // namespace sf
