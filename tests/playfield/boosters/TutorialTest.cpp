/*
 * Checks when the first-run hints appear, when they go and which events they send. Hints for
 * boosters depend on flags in the saved profile, so a test sets a flag, starts the level that goes
 * with it and looks for the words "New: ". Reports then counts the matching events in the log,
 * which keeps growing through the whole test.
 */
#include "platform/services/Services.h"
#include "playfield/QvBricksUI.h"
#include "playfield/boosters/BoosterFixture.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

// With 99 on each brick and a single ball, a played turn does not clear the field.
constexpr const char* kLevel = "balls 1\nfield\n99 . . . . . . . .\n99 . . . . . . . .";

// How often a first-run event has been sent.
int Reports(const std::string& name) {
    // The part between prefix and name is left open. The closing "_imp" keeps names apart:
    // "booster_tut_level2" matches neither "booster_tut_level20" nor "booster_tut_level2_closed".
    return static_cast<int>(std::ranges::count_if(Services::Get().Events().Sent(), [&](const EventLog::Event& event) {
        return event.name.starts_with("ftu_step_") && event.name.ends_with("_" + name + "_imp");
    }));
}

using FirstLevelHints = FieldTest;

TEST_F(FirstLevelHints, TheHandGoesAtTheFirstAimAndTheReturnHintFollowsTheShot) {
    Launch();
    ASSERT_TRUE(game().WaitUntil([&] { return game().Shows("drag to aim"); }));
    HoldAim(game(), 30);
    EXPECT_FALSE(game().Shows("drag to aim") || game().Shows("come back"));
    EXPECT_EQ(Reports("aimTutorial_tut_level1_closed"), 1);
    game().Release();
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows("come back"));
    game().Wait(3);
    EXPECT_FALSE(game().Shows("come back"));

    StartLevel(kLevel);
    game().Wait(1);
    EXPECT_FALSE(game().Shows("drag to aim"));
}

using BoosterHints = BoosterFixture;

TEST_F(BoosterHints, EachShowsOnceWithItsBoosterInReach) {
    struct Hint {
        int level;
        // A pointer to the member, so that one loop can set a different profile flag for each row.
        bool Profile::*due;
        std::string booster, event;
    };
    // An empty event means that the usual name must not be reported at all. Level 10 reports its
    // hint as "booster_tutl_level10" but its closing under the usual spelling, so the text has to
    // stay as it is.
    const Hint hints[] = {
        {20, &Profile::FirstTimeLevel20, "metal", "booster_tut_level20"},
        {2, &Profile::FirstTimeLevel2, "decrease", "booster_tut_level2"},
        {35, &Profile::FirstTimeLevel35, "super_aim", ""},
        {4, &Profile::FirstTimeLevel4, "last_row", "booster_tut_level4"},
        {50, &Profile::FirstTimeLevel50, "timer", ""},
        {7, &Profile::FirstTimeLevel7, "plus_balls", "booster_tut_level7"},
        {100, &Profile::FirstTimeLevel100, "color", ""},
        {10, &Profile::FirstTimeLevel10, "column", "booster_tutl_level10"},
    };
    StartLevel(kLevel);
    for (const Hint& hint : hints) {
        SCOPED_TRACE(hint.booster);
        // Hints up to level 10 outlast a turn until the booster is tapped; later ones go with the
        // first turn and send no "_closed" event.
        const bool staysUntilUsed = hint.level <= 10;
        store().Record().*hint.due = true;
        StartLevel(kLevel, hint.level);
        game().Wait(0.5);
        EXPECT_TRUE(game().Shows("New: "));

        PlayTurn(0);
        game().Wait(0.5);
        EXPECT_EQ(game().Shows("New: "), staysUntilUsed);
        game().Tap("booster." + hint.booster);
        EXPECT_FALSE(game().Shows("New: "));

        // The same level again, without setting the flag: the hint must not return, and the event
        // count must stay at one.
        StartLevel(kLevel, hint.level);
        game().Wait(0.5);
        EXPECT_FALSE(game().Shows("New: "));
        const std::string usualEvent = "booster_tut_level" + std::to_string(hint.level);
        EXPECT_EQ(Reports(hint.event.empty() ? usualEvent : hint.event), hint.event.empty() ? 0 : 1);
        EXPECT_EQ(Reports(usualEvent + "_closed"), staysUntilUsed ? 1 : 0);
    }
}

TEST_F(BoosterHints, AnEarlyHintStandsAsideWhileTheLevelIsOver) {
    StartLevel(kLevel);
    store().Record().FirstTimeLevel2 = true;
    // The brick stands clear of the hint's words, which would give way to it.
    StartLevel("balls 1\nstart-row 7\nfield\n. . . . . . . . 99", 2);
    game().Wait(0.5);
    ASSERT_TRUE(game().Shows("New: "));
    PlayTurn(0);
    ASSERT_TRUE(game().WaitUntil([] { return QvUIMainController::Instance->failOpen; }));
    EXPECT_FALSE(game().Shows("New: "));

    // Just enough for one continue, which brings the player back to the same level.
    store().SetCoins(QvBricksUI::kContinuePrice);
    game().Click("fail.continue");
    game().Wait(1);
    EXPECT_TRUE(game().Shows("New: ")) << "it is due until a booster is used";

    // Set again so that the second half does not depend on what the first left in the profile.
    store().Record().FirstTimeLevel2 = true;
    StartLevel("balls 1\nfield\n. . . . 1 . . . .", 2);
    game().Wait(0.5);
    ASSERT_TRUE(game().Shows("New: "));
    Shoot(0);
    CloseWindowsBeforeTheWinWindow();
    EXPECT_FALSE(game().Shows("New: "));
}

}  // namespace
}  // namespace sf
