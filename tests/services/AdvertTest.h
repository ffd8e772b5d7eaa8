#pragma once

#include "drive/field/FieldPlay.h"
#include "playfield/QvGrid.h"
#include "profile/QvGameResources.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "support/PlayerTest.h"

namespace sf {

/// The real game, for a player far enough in to be shown adverts.
class AdvertTest : public PlayerTest {
protected:
    /// Won with the first shot straight up, and lost after it.
    static constexpr char kEasyLevel[] = "balls 5\nfield\n. . . . 1 . . . .\n";
    static constexpr char kHopelessLevel[] = "balls 1\nstart-row 7\nfield\n99 . . . . . . . .\n";

    AdvertTest() { player.LevelReached = 8; }

    static QvGameResources& store() { return *QvGameResources::Instance; }
    static QV_AdMob_Manager& adverts() { return *QV_AdMob_Manager::instance; }
    static bool AdOnScreen() { return QV_AdMob_Manager::IsAdOnScreen(); }
    static int Sent(const std::string& event) { return Services::Get().Events().CountOf(event + "_imp"); }

    /// From the map up to the prop screen.
    void BeginLevel(const char* text, int number = 10) {
        QvGrid::Instance->draftLevel = text;
        StartRegularLevel(game(), number);
    }

    FieldState PlayOneShot() {
        EXPECT_EQ(AwaitTurn(game()), FieldState::Ready);
        Shoot(game(), 0);
        return AwaitTurn(game());
    }

    /// Taps a reward button and watches its card to the end.
    void Watch(std::string_view button) {
        game().Click(button);
        game().Wait(4.8);
        EXPECT_TRUE(AdOnScreen()) << button;
        game().Wait(0.3);
        EXPECT_FALSE(AdOnScreen()) << button;
    }
};

}  // namespace sf
