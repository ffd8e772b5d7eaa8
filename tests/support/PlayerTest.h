#pragma once

#include "profile/Profile.h"
#include "support/GameTest.h"

namespace sf {

/// A test of the real game for a player who has been here before.
class PlayerTest : public GameTest {
protected:
    PlayerTest();

    /// Writes `player` as the save of a device that has had its one-time upgrades.
    void WriteSave();
    /// Writes the save, starts the game and waits for the plain map, closing the pop-ups on the way.
    void LaunchToMenu();
    /// The same wait, after any launch or on the way back from a level.
    void ReachMenu();

    /// What the save file holds now.
    Profile Saved() const;
    std::string SavePath() const { return DataDir() + "/user_data"; }

    /// Change this before launching. At first: five levels won, no tutorial due, today's reward claimed.
    Profile player;
};

}  // namespace sf
