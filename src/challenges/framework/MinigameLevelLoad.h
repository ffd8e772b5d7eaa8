#pragma once

#include <string>
#include <vector>

#include "challenges/framework/MinigameType.h"
#include "platform/scene/Node.h"

namespace sf {

/// Lays out the level that a challenge has reached, and keeps that progress in the stored settings.
class MinigameLevelLoad : public Component {
public:
    static inline Handle<MinigameLevelLoad> instance;

    /// In playing order.
    std::vector<Template> levelTemplates;
    MinigameType minigameType = MinigameType::Golf;
    /// Read from the stored settings on creation, so it is right on every component's first frame.
    int activeLevel = 0;

    void SetLevel();
    /// The next load of the scene plays the next level; after the last one, the first.
    void LevelCompleted();
    /// The same, and each full round of the courses makes their obstacles faster.
    void LevelGolfCompleted();
    /// The level in play has been completed.
    bool Completed() const { return completed_; }
    /// "Level:1" for the first.
    std::string LevelText() const;

    void OnCreate() override;
    void OnStart() override { SetLevel(); }

private:
    std::string Key() const { return MinigameName(minigameType) + "_levels"; }
    int LevelCount() const { return static_cast<int>(levelTemplates.size()); }
    void ReadProgress();

    bool completed_ = false;
};

}  // namespace sf
