#pragma once

#include <vector>

#include "challenges/shooter/ShooterGame.h"
#include "platform/scene/Node.h"

namespace sf {

/// One volley at a hole. Each ball that drops in scores and moves the stored course on by one.
class MGGolfController : public Minigame<MGGolfController, MinigameType::Golf, ShooterGame> {
public:
    /// For `GenerateLevel`; the course in play comes from the level loader.
    std::vector<Template> Levels;
    Handle<Node> LevelContainer;

    void BallHitGoal();
    void IncreaseScore() { CountPoint(); }
    /// Lays a course drawn at random.
    void GenerateLevel();

    void OnStart() override;
};

}  // namespace sf
