/*
 * Turns the hole's event into a point, a step to the next stored course and a counted ball.
 */
#include "challenges/golf/MGGolfController.h"

#include "challenges/framework/MGLevelOpt.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/golf/CoursePieces.h"
#include "challenges/shooter/BottomCatch.h"
#include "platform/Engine.h"

namespace sf {

void MGGolfController::OnStart() {
    EndWithVolley();
    MGGolfGoalController::_ballHitGoal.Add(*this, &MGGolfController::BallHitGoal);
    StartShooting();
    // Read once at the start, so the text keeps naming the course in play after a goal has moved
    // the index.
    scoreText->text = MinigameLevelLoad::instance->LevelText();
}

void MGGolfController::BallHitGoal() {
    IncreaseScore();
    MinigameLevelLoad::instance->LevelGolfCompleted();
    BottomCatch::Instance->CountBall();
}

void MGGolfController::GenerateLevel() {
    LayRandomLevel(Levels, *LevelContainer);
}

}  // namespace sf
