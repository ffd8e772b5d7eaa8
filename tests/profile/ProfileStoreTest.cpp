/*
 * Runs the game against a real save file and checks what is loaded, written, repaired or set
 * aside. Tests prepare the player or the file, launch, change values through store(), and read the
 * result back from disk with Saved(). XmlSaver::Save only asks for a write, which the next game
 * step carries out, so a test has to step before it looks at the file. Faults injected at single
 * steps of a write, and child processes killed there, show that the old save outlasts a write that
 * fails.
 */
#include <csignal>
#include <filesystem>

#include "drive/field/FieldPlay.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "profile/XmlSaver.h"
#include "profile/forms/ProfileForms.h"
#include "progression/ProgressionTest.h"
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using files::WriteStep;
using testing::HasSubstr;
using testing::SizeIs;

class ProfileStoreTest : public PlayerTest {
protected:
    // The hook is global and may refer to a test's local variables, so it must be gone before the
    // base class tears the game down and before the next test.
    ~ProfileStoreTest() override { files::SetWriteFault({}); }

    // Needs a launched game, as the pointer is dereferenced unchecked; LaunchUntilLoaded tests it
    // first.
    static QvGameResources& store() { return *QvGameResources::Instance; }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void LaunchUntilLoaded() {
        Launch();
        ASSERT_TRUE(game().WaitUntil([] { return QvGameResources::Instance && store().Loaded(); }));
    }

    static std::string Sample(const std::string& name) { return *files::Read(TestFile("profile/saves/" + name)); }
};

TEST_F(ProfileStoreTest, TheFirstStartWritesANewProfileAtOnce) {
    Launch();
    ASSERT_TRUE(game().WaitUntil([] { return XmlLoader::Instance && XmlLoader::Instance->FinishedLoading(); }));
    // No further step is taken before this, so the file must already be there when loading
    // finishes.
    EXPECT_EQ(Saved().Email, "empty");
    EXPECT_EQ(Saved().LevelReached, -1);

    game().Step(5);
    EXPECT_THAT(store().StarsAmounScore(), SizeIs(130));
    EXPECT_THAT(store().StarsAmounScoreAIE(), SizeIs(10));
    EXPECT_EQ(std::ranges::count(store().PurchasedBalls(), true), 1);
    EXPECT_EQ(std::ranges::count(store().Record().QuestsInfo, true, &Quest::IsActive), 3);
    EXPECT_TRUE(Prefs::GetDate("instalDate"));
}

TEST_F(ProfileStoreTest, RequestsOfOneFrameBecomeOneWriteOfTheLastValues) {
    LaunchToMenu();
    // Settings still waiting are written now, because the hook below learns only the step, not
    // which file is being renamed.
    Prefs::Save();
    int writes = 0;
    // The comma expression counts renames and then returns false, which lets the write proceed. A
    // write renames once, so renames stand for writes.
    files::SetWriteFault([&](WriteStep step) { return writes += step == WriteStep::Rename, false; });
    for (int coins = 1; coins <= 10; ++coins) {
        store().SetCoins(coins);
        XmlSaver::Save();
    }
    // Changed after the last request and still expected in the file: values are collected when the
    // write happens, not when it is asked for.
    store().PurchasedBalls()[3] = true;
    EXPECT_EQ(writes, 0);
    game().Step();
    EXPECT_EQ(writes, 1);
    // The profile keeps the store's coins in its Hearts field.
    EXPECT_EQ(Saved().Hearts, 10);
    EXPECT_TRUE(Saved().BallSkinsList[3].IsPurchased);
    EXPECT_EQ(Saved().LastPlayed, DateTime::Now().ToString());
    EXPECT_TRUE(game().Shows("10"));
}

TEST_F(ProfileStoreTest, AFailedWriteIsReportedKeepsTheOldSaveAndLetsTheNextOneThrough) {
    player.Hearts = 5;
    LaunchToMenu();
    store().SetCoins(6);
    // Each step of a write fails in turn. The 6 coins stay in memory throughout, while the file
    // must keep showing 5.
    for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        files::SetWriteFault([failing](WriteStep step) { return step == failing; });
        testing::internal::CaptureStderr();
        XmlSaver::Save();
        game().Step();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("The game was not saved"));
        EXPECT_EQ(Saved().Hearts, 5);
    }
    files::SetWriteFault({});
    XmlSaver::Save();
    game().Step();
    EXPECT_EQ(Saved().Hearts, 6);
}

using SaveFailureTest = ProgressionTest;

TEST_F(SaveFailureTest, APlayerWhoseWinsCannotBeSavedIsToldOnceAndEverySaveTriesAgain) {
    LaunchToMenu();
    // A folder where the save is written beside itself refuses every write, even to root.
    std::filesystem::create_directories(SavePath() + ".new/in-the-way");
    for (int number = 6; number <= 8; ++number) {
        Win(number);
        // For levels 7 and 8 this wait has to run out, since the message may appear only after the
        // first failure.
        const bool told = game().WaitUntil([this] { return game().Shows("cannot be saved"); }, 3);
        EXPECT_EQ(told, number == 6) << number;
        EXPECT_EQ(game().Shows("Your progress cannot be saved (Is a directory)."), told);
        LeaveWonLevel();
        // LevelReached counts from 0, so 4 stands for level 5, the state before the first of these
        // wins.
        EXPECT_EQ(Saved().LevelReached, 4);
    }
    std::filesystem::remove_all(SavePath() + ".new");
    Win(9);
    LeaveWonLevel();
    // The first write that succeeds carries the three earlier wins along: level 9 is stored as 8.
    EXPECT_EQ(Saved().LevelReached, 8);
}

TEST_F(ProfileStoreTest, AGameKilledAtAnyStepOfASaveLeavesTheOldProfileWhole) {
    player.Hearts = 5;
    LaunchToMenu();
    for (const WriteStep fatal : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        const auto dieSaving = [&] {
            store().SetCoins(6);
            // SIGKILL ends the process inside the hook, so no cleanup code can run and the file
            // stays as that step found it.
            files::SetWriteFault([fatal](WriteStep step) { return step == fatal && raise(SIGKILL); });
            XmlSaver::Save();
            game().Step();
        };
        // The statement runs in a child process. Its coins and its hook die with it, but the file
        // is shared, so the parent can inspect what was left behind.
        EXPECT_EXIT(dieSaving(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Saved().Hearts, 5);
    }
}

TEST_F(ProfileStoreTest, APowerCutAtTheWinWindowKeepsTheLevelsCoins) {
    LaunchToMenu();
    const int stars = 3;
    // Worked out before the child starts, since the parent never sees the coins won there.
    const int coins = store().Coins() + stars * QvBricksUI::Instance->oneStarNormalCoinPrize;
    const auto winAndLosePower = [this] {
        QvGrid::Instance->draftLevel = "balls 1\nmax-points 10\nfield\n. . . . 1 . . . .";
        StartRegularLevel(game(), 7);
        AwaitTurn(game());
        Shoot(game(), 0);
        AwaitTurn(game());
        // The process dies as soon as the window opens, without asking for a save itself, so stars
        // and coins must be on disk by then. If the window never opens, the checks below fail.
        game().WaitUntil([] { return QvUIMainController::Instance->winOpen; });
        raise(SIGKILL);
    };
    EXPECT_EXIT(winAndLosePower(), testing::KilledBySignal(SIGKILL), "");
    // Level 7 has index 6.
    EXPECT_EQ(Saved().StarsAmountScore.at(6), stars);
    EXPECT_EQ(Saved().Hearts, coins);
}

TEST_F(ProfileStoreTest, PauseAndQuitWriteWhatNobodyAskedToSave) {
    LaunchToMenu();
    store().SetCoins(70);
    // No save is requested and no step follows: going to the background has to write at once.
    game().app().SetForeground(false);
    EXPECT_EQ(Saved().Hearts, 70);
    store().SetKeyAmount(2);
    Quit();
    EXPECT_EQ(Saved().Keys, 2);
}

TEST_F(ProfileStoreTest, QuittingInAnyFrameOfTheLoadLosesNothing) {
    player = ProfileFromStream(Sample("veteran.bin"));
    WriteSave();
    // Quitting writes the profile, so a quit before the load is complete could replace the save
    // with defaults. Each round starts from the file the last one left, so a loss would also show
    // later.
    for (int frames = 0; frames < 5; ++frames) {
        Launch();
        ASSERT_TRUE(game().WaitUntil([] { return static_cast<bool>(XmlLoader::Instance); }));
        game().Step(frames);
        Quit();
        const Profile saved = Saved();
        EXPECT_EQ(saved.Hearts, player.Hearts);
        EXPECT_EQ(std::ranges::count(saved.BallSkinsList, true, &BallSkin::IsPurchased), 8);
        EXPECT_TRUE(saved.BallSkinsList[1].IsInUse);
    }
}

TEST_F(ProfileStoreTest, ADamagedSaveIsSetAsideAndANewProfileStarts) {
    const std::string damaged = Sample("veteran.bin").substr(0, 4000);
    // The first name is taken already, so the damaged save has to go to the next one, ending in
    // -2, and both files must survive.
    files::Replace(SavePath() + ".damaged", "an earlier one");
    files::Replace(SavePath(), damaged);
    LaunchUntilLoaded();
    EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("was damaged"); }));
    EXPECT_EQ(Saved().LevelReached, -1);
    EXPECT_EQ(files::Read(SavePath() + ".damaged"), "an earlier one");
    EXPECT_EQ(files::Read(SavePath() + ".damaged-2"), damaged);
}

TEST_F(ProfileStoreTest, ASaveThatCannotBeOpenedIsNeverReplacedAndThePlayerIsTold) {
    // The link leads to a file that does not exist: something is at the path, yet it cannot be
    // opened. This must not be taken for a first start.
    std::filesystem::create_symlink(DataDir() + "/unmounted/user_data", SavePath());
    LaunchUntilLoaded();
    EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("could not be opened"); }));
    Quit();
    // A save renamed into place would have replaced the link with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
}

TEST_F(ProfileStoreTest, StoredSettingsThatCannotBeReadAreSetAsideAndTheGameGoesOn) {
    const std::string prefs = DataDir() + "/prefs.json";
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"a folder",
         [&] {
             std::filesystem::remove(prefs);
             // With something inside it, the folder can be neither overwritten by a file nor
             // deleted by a plain remove.
             std::filesystem::create_directories(prefs + "/inside");
         }},
        {"over 64 MiB",
         [&] {
             files::Replace(prefs, "{}");
             // One byte over the limit, reached by setting the size instead of writing the
             // content.
             std::filesystem::resize_file(prefs, (std::uintmax_t{64} << 20) + 1);
         }},
    };
    for (const auto& [spoiled, spoil] : spoilers) {
        WriteSave();
        // Cleared so that the second round can expect the same name as the first.
        std::filesystem::remove_all(prefs + ".damaged");
        spoil();
        testing::internal::CaptureStderr();
        ASSERT_NO_THROW(Launch()) << spoiled;
        ReachMenu();
        Quit();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kept as " + prefs + ".damaged")) << spoiled;
        EXPECT_TRUE(files::Exists(prefs + ".damaged")) << spoiled;
        EXPECT_THAT(files::Read(prefs).value_or(""), HasSubstr("instalDate")) << spoiled;
    }
}

TEST_F(ProfileStoreTest, TheOneTimeUpgradesHappenOncePerDevice) {
    files::Replace(SavePath(), Sample("veteran.bin"));
    LaunchUntilLoaded();
    // The upgrades have replaced the sample's own values, which the second launch below shows to
    // be 15, 1 and another name.
    EXPECT_EQ(std::tuple(store().ColorBooster(), store().KeyAmount(), store().PlayerName()),
              std::tuple(2, 0, "Player"));
    EXPECT_EQ(store().DecreaseBooster(), 11);
    Quit();

    // The same save returns, but the upgrades must not run again, so the mark that they are done
    // has to live outside the save.
    files::Replace(SavePath(), Sample("veteran.bin"));
    LaunchUntilLoaded();
    EXPECT_EQ(std::tuple(store().ColorBooster(), store().KeyAmount(), store().PlayerName()),
              std::tuple(15, 1, "Zoë <&> Жук 47"));
    EXPECT_EQ(store().SkinInUse(), 1);
}

TEST_F(ProfileStoreTest, AnOlderSaveGetsTheRecordsItLacks) {
    player = ProfileFromStream(Sample("older.bin"));
    LaunchToMenu();
    Quit();
    const Profile saved = Saved();
    EXPECT_EQ(saved.Hearts, player.Hearts);
    EXPECT_TRUE(saved.PiggyBank && saved.LuckyTime && saved.AlienInvasion && saved.RandomProps3);
    EXPECT_EQ(saved.GameFirstOpenDate, "3/5/2026 00:00:00");
    // Records that are legitimately absent stay so; only those the game needs are filled in.
    EXPECT_FALSE(saved.Action);
    EXPECT_FALSE(saved.SuperAimEndDate);
}

TEST_F(ProfileStoreTest, BadValuesAreRepairedOneByOneAndTheRestIsKept) {
    player.Hearts = 1234;
    player.Lives = -3;
    player.LevelReached = 5000;
    // Of 500 entries 130 remain. The first is lowered from 9 to 3, while the second holds a valid
    // 2 and must come through untouched.
    player.StarsAmountScore.assign(500, 9);
    player.StarsAmountScore[1] = 2;
    player.BallSkinsList.assign(40, {true, true});
    player.QuestsInfo.assign(40, {true, -5, 1'000'000, 77});
    player.AchievementsInfo.resize(400);
    player.BooksList.assign(50, {true, std::vector(99, true)});
    player.SettingsInfo.reset();
    player.GameProfile = InGameProfile{999, 999, "Ada \xFF"};
    player.DailyRewardInfo = DailyReward{"soon", 999};
    player.PiggyBank = PiggyBankInfo{true, "", 30, 999};
    player.LuckyTime = LuckyTimeInfo{true, "12/31/9999 23:59:59", 999};
    player.AlienInvasion = AlienInvasionEvent{false, std::vector(50, -1), "never"};
    player.RandomProps->EndDate = "3/5/26";
    LaunchToMenu();

    EXPECT_EQ(store().Coins(), 1234);
    EXPECT_GE(store().Lives(), 0);
    // With 130 levels counted from 0, the highest index is 129.
    EXPECT_EQ(store().LevelReached(), 129);
    EXPECT_THAT(store().StarsAmounScore(), SizeIs(130));
    EXPECT_EQ(std::pair(store().StarsAmounScore()[0], store().StarsAmounScore()[1]), std::pair(3, 2));
    EXPECT_TRUE(store().Sound());
    EXPECT_FALSE(store().RandomPropsActive());
    // Opening these windows makes the game use the repaired lists, where a wrong size or index
    // would show.
    for (const std::string window : {"map.quests", "map.stickers", "map.ranks", "menu.profile"}) {
        game().Click(window);
        game().Wait(1);
        game().Back();
    }
}

TEST_F(ProfileStoreTest, TimedBonusesAreActiveByTheirDatesAlone) {
    // Flag and date contradict each other in both records, and the date has to win. This relies on
    // a test clock between 09:59:59 and 11:00:00 on that day.
    player.RandomProps = RandomPropsShop{false, "3/5/2026 11:00:00"};
    player.RandomProps3 = RandomPropsShop{true, "3/5/2026 09:59:59"};
    WriteSave();
    LaunchUntilLoaded();
    EXPECT_TRUE(store().RandomPropsActive());
    EXPECT_FALSE(store().RandomProps3Active());
    EXPECT_TRUE(store().Record().RandomProps3->IsActive);
}

TEST(GameManagerTest, LossesCountUpUntilAnotherLevelIsLost) {
    QvGameManager manager;
    for (const int level : {4, 4, 4}) manager.LeveLost(level);
    EXPECT_EQ(manager.levelLoseCheck.lostCount, 3);
    // Another level replaces the remembered one and starts again at 1.
    manager.LeveLost(5);
    EXPECT_EQ(std::pair(manager.levelLoseCheck.levelNum, manager.levelLoseCheck.lostCount), std::pair(5, 1));
}

}  // namespace
}  // namespace sf
