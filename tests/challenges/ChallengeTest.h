#pragma once

#include "challenges/endpanel/EndPanelController.h"
#include "challenges/framework/Minigame.h"
#include "challenges/framework/MinigameSettings.h"
#include "challenges/shooter/AimingScript.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "support/PlayerTest.h"

namespace sf {

/// Whether the challenge's end panel throws its confetti.
bool EndPanelCheers();

/// A player who can reach every challenge, and the ways to play one through the pointer.
class ChallengeTest : public PlayerTest {
protected:
    static constexpr int kLives = 5;
    static constexpr int kCoins = 200;

    ChallengeTest();

    /// From the menu, by the card "challenge.<card>".
    void Enter(const std::string& card);
    /// A new game in the same scene.
    void Reload();

    /// Presses, once the shooter is ready, on a line that leans this far to the right of straight up.
    void Aim(float degrees);
    void Shoot(float degrees);
    /// Waits until the end panel's buttons work.
    void AwaitEndPanel();
    void AwaitMenu();

    /// What the reward bar pays at its half and at its end.
    static int HalfReward() { return Data::Load("tuning/challenges")["rewards"]["half"].Int(); }
    static int FullReward() { return Data::Load("tuning/challenges")["rewards"]["full"].Int(); }

    static QvGameResources& store() { return *QvGameResources::Instance; }
    static MinigameBase& challenge() { return *MinigameSettings::Instance->game; }
    static AimingScript& shooter() { return *MinigameSettings::Instance->mainScript; }
};

}  // namespace sf
