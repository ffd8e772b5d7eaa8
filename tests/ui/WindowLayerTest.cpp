/*
 * Opens and closes the menu's windows and checks that the controller's open flag, the window's
 * panel and the dim layer agree. kWindows ties a panel and a flag to the call that opens the
 * window, as pointers to members that are applied to the current controller, so a new window gets
 * the back key and collision checks with one more row. The remaining tests cover the opening
 * animation, stacked windows, the doubled rewards and the pages that the settings open.
 */
#include <nlohmann/json.hpp>

#include "ui/MenuTest.h"

namespace sf {
namespace {

using Ui = QvUIMainController;
using WindowLayerTest = MenuTest;

struct MenuWindow {
    const char* name;
    Handle<Node> Ui::*panel;
    bool Ui::*open;
    void (Ui::*opener)();
};

const MenuWindow kWindows[] = {
    {"settings", &Ui::settingsMenu, &Ui::settingsOpen, &Ui::MainToSettignsToggle},
    {"lives", &Ui::livesWindow, &Ui::livesWindowOpen, &Ui::ToggleLivesWindow},
    {"rate us", &Ui::rateUsWindow, &Ui::rateUsOpen, &Ui::RateUsToggle},
    {"welcome back", &Ui::welcomeBackWindow, &Ui::welcomeBackOpen, &Ui::ToggleWelcomeBack},
    {"daily reward", &Ui::dailyRewardWindow, &Ui::rewardsOpen, &Ui::MainToRewardToggle},
    {"quests", &Ui::questWindow, &Ui::questWindowOpen, &Ui::ToggleQuestWindow},
    {"piggy bank", &Ui::piggyBankWindow, &Ui::piggyOpen, &Ui::PiggyBankToggle},
    {"lucky time", &Ui::luckyTimeWindow, &Ui::luckyTimeOpen, &Ui::ToggleLuckyTime},
    {"lucky offer", &Ui::lukcyTimePopup, &Ui::luckyTimePopupOpen, &Ui::ToggleLuckyTimePopUp},
    {"profile", &Ui::profileWindow, &Ui::profileOpen, &Ui::ProfileToggle},
    {"leaderboard", &Ui::leaderBoardWindow, &Ui::leaderboardOpen, &Ui::LeaderboardToggle},
    {"stickers", &Ui::stickerWindow, &Ui::stickersOpen, &Ui::ToggleStickers},
    {"event", &Ui::alienInvasionWindow, &Ui::alienInvasionWindowOpen, &Ui::ToggleAlienInvasionWindow},
    {"event levels", &Ui::alienInvasionLevel, &Ui::alienInvasionLevelOpen, &Ui::ToggleAlienInvasionLevel},
    {"duel notice", &Ui::duelEventWindow, &Ui::eventNotifOpen, &Ui::MainToEventNotifToggle},
    {"coin notice", &Ui::ufoPopUp, &Ui::ufoNotifOpen, &Ui::UfoPopUpToggle},
    {"doubled rewards", &Ui::doubleChallengeRewardWindow, &Ui::doubleChallengeOpen, &Ui::OpenDoubleChallenge},
    {"message box", &Ui::shopPopUpMenu, &Ui::shopPopUpOpen, &Ui::LanguagesNotAvailable},
};

TEST_F(WindowLayerTest, AWindowOvershootsAndSettlesWhileTimeStandsStill) {
    LaunchToMenu();
    Time::SetScale(0);
    ui().ToggleLivesWindow();
    EXPECT_EQ(ui().livesWindow->Scale().x, 0);
    game().Wait(0.3);
    // At 0.3 seconds the window stands a tenth above its full size; at 0.42 it is exactly 1 and
    // takes requests again.
    EXPECT_NEAR(ui().livesWindow->Scale().x, 1.1f, 0.02f);
    EXPECT_TRUE(ui().showRunning && Dimmed());
    game().Wait(0.12);
    EXPECT_EQ(ui().livesWindow->Scale().x, 1);
    EXPECT_FALSE(ui().CanNotToggle());

    // Nothing waits after this tap, because the next check must meet the window while it is still
    // closing.
    game().Tap("lives.close");
    EXPECT_FALSE(game().CanTap("lives.close")) << "a closing window takes no second tap";
    game().Wait(0.22);
    EXPECT_FALSE(Shown(ui().livesWindow) || Dimmed() || ui().CanNotToggle());
}

TEST_F(WindowLayerTest, TheBackKeyClosesEveryMenuWindow) {
    player.LevelReached = 40;
    LaunchToMenu();
    for (const MenuWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        (ui().*window.opener)();
        // No frame is stepped in between, so the opener itself must set the flag and show the
        // panel.
        ASSERT_TRUE(ui().*window.open && Shown(ui().*window.panel));
        Back();
        ASSERT_FALSE(ui().*window.open || Shown(ui().*window.panel) || Dimmed());
    }
}

TEST_F(WindowLayerTest, TheBackKeyTakesStackedWindowsFromTheTopAndLeavesTheSaveChoice) {
    LaunchToMenu();
    game().Click("top.settings");
    game().Click("settings.language");
    Settle();
    EXPECT_TRUE(game().Shows("Not yet available!"));
    // The message box lies over the settings, so one press closes it alone and the dim layer stays
    // for the window below.
    Back();
    EXPECT_FALSE(ui().shopPopUpOpen);
    EXPECT_TRUE(ui().settingsOpen && Dimmed());

    Back();

    game().Click("menu.profile");
    game().Click("profile.edit");
    Back();
    EXPECT_TRUE(game().CanTap("profile.edit"));

    // The key closes neither this choice nor the profile below it.
    ui().SaveQuestionTrigger();
    Back();
    EXPECT_TRUE(game().CanTap("save.local"));
    EXPECT_TRUE(ui().profileOpen);
}

TEST_F(WindowLayerTest, CollidingRequestsLeaveFlagsPanelsAndDimLayerInAgreement) {
    player.LevelReached = 40;
    LaunchToMenu();
    // The fixed seed repeats the same requests and pauses on every run, so a failing round can be
    // reproduced.
    RandomStream random(1);
    for (int round = 0; round < 40; ++round) {
        for (int request = 0; request < 6; ++request) {
            (ui().*random.Pick(kWindows).opener)();
            // The short random pauses let a request fall into the middle of an opening or closing.
            game().Step(random.Int(0, 8));
        }
        Settle();
        ASSERT_FALSE(ui().CanNotToggle());
        bool dims = false;
        for (const MenuWindow& window : kWindows) {
            const Handle<Node> panel = ui().*window.panel;
            ASSERT_EQ(Shown(panel), ui().*window.open) << window.name << " in round " << round;
            // Hidden panels are checked too: one whose animation was cut short must not keep a
            // half-grown scale.
            ASSERT_EQ(panel->Scale().x, 1) << window.name;
            // The message box and the event's levels do not dim, so with only these open the layer
            // must be off.
            dims |= Shown(panel) && panel != ui().shopPopUpMenu && panel != ui().alienInvasionLevel;
        }
        ASSERT_EQ(Dimmed(), dims);
    }
}

TEST_F(WindowLayerTest, DoubledRewardsAreOfferedFromOneDayAfterTheLastOffer) {
    LaunchToMenu();
    // A negative value puts the stored date an hour ahead of the clock. No offer comes then or
    // after 23 hours; it comes after 24 and still after 216.
    for (const auto& [hoursAgo, offered] : {std::pair{-1, false}, {23, false}, {24, true}, {24 * 9, true}}) {
        store().SetDoubleRewardChallengeEndDate(DateTime::Now().AddHours(-hoursAgo));
        ui().OpenDoubleChallenge();
        EXPECT_EQ(ui().doubleChallengeOpen, offered) << hoursAgo;
        Back();
    }
}

TEST_F(WindowLayerTest, TheSettingsSwitchSoundOpenPagesAndQuit) {
    LaunchToMenu();
    for (const char* control : {"top.settings", "settings.music", "settings.privacy", "settings.contact"}) {
        game().Click(control);
    }
    EXPECT_THAT(game().app().services().OpenedPages(),
                testing::ElementsAre(testing::EndsWith("#toggle-id-3"), testing::EndsWith("/contact//")));
    game().Click("settings.quit");
    EXPECT_TRUE(game().app().HasQuit());
    EXPECT_TRUE(Saved().SettingsInfo->Sound);
    // One click on settings.music turned the music off, and the save must hold that after the
    // quit, with the sound untouched.
    EXPECT_FALSE(Saved().SettingsInfo->Music);
}

TEST_F(WindowLayerTest, OnlyWebPagesAreOpened) {
    struct Case {
        const char* address;
        bool opens;
    };
    // The scheme alone does not decide: a missing host or a space is refused too, while capitals
    // in the scheme are accepted.
    for (const auto& [address, opens] : {Case{"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"data:text/html,<b>hi</b>", false},
                                         {"/etc/passwd", false},
                                         {"--help", false},
                                         {"market://details?id=x", false},
                                         {"https:///etc/passwd", false},
                                         {"https://games.example.org/a b", false},
                                         {"HTTPS://games.example.org/privacy", true},
                                         {"http://games.example.org", true}}) {
        // With an empty path the page to open is the host entry alone, so the address is tested
        // just as written.
        const nlohmann::json settings = {{"webHost", address}, {"privacyPath", ""}};
        // LaunchToMenu ends the last run and starts another, so the file is in place before the
        // new run begins.
        files::Replace(DataDir() + "/settings.json", settings.dump());
        LaunchToMenu();
        testing::internal::CaptureStderr();
        for (const char* control : {"top.settings", "settings.privacy"}) game().Click(control);
        const std::string log = testing::internal::GetCapturedStderr();
        // The bool serves as the count: false gives an empty list, true a list that holds the
        // address once.
        EXPECT_EQ(game().app().services().OpenedPages(), std::vector<std::string>(opens, address)) << address;
        // A refused page must leave its message in the log, and an opened one must not.
        EXPECT_EQ(log.find("only http and https pages") == log.npos, opens) << address;
    }
}

}  // namespace
}  // namespace sf
