/*
 * Tests the daily quests and the achievements, from saved progress to the reward. A saved list of
 * quests fills the slots by position, won levels or direct updates advance them, and finished ones
 * wait in the quest window until claimed. Random rewards are replaced by known ones just before a
 * claim, so that balances can be compared exactly. Several tests also call the manager directly,
 * to reach what the buttons would block or to draw quests without waiting for the clock.
 */
#include <set>

#include "platform/storage/Prefs.h"
#include "playfield/QvGrid.h"
#include "progression/ProgressionTest.h"
#include "progression/quests/Quests.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

using Kind = Quests::DailyType;

class Questing : public ProgressionTest {
protected:
    // Positions in `daily` and in the saved list alike, so a change in the order of the slots must
    // be followed here.
    static constexpr int kSlots = 11, kStarSlot = 0, kGiftSlot = 1, kLevelSlot = 2, kBrickSlot = 4;

    static Quests& quests() { return *Quests::Instance; }
    static int InProgress() { return std::ranges::count(quests().daily, true, &Quests::Daily::active); }
    // The fields are whether it is in progress, its count, a third value, and the index of its
    // reward among the slot's `rewards`.
    static Quest Running(int progress = 0) { return {true, progress, 4, 0}; }

    static Quests::Reward Coins(int amount) {
        auto reward = std::make_shared<QuestReward>();
        reward->coinsValue = amount;
        return reward;
    }

    // The reward must be swapped before the click pays it, and the quest window must be open with
    // this slot finished.
    void Claim(int slot, Quests::Reward reward) {
        quests().daily[slot].randomReward = std::move(reward);
        Click(fmt::format("quests.claim{}", slot));
    }

    // Opening is what refreshes the window and may draw a quest, so an open one is closed first.
    void ReopenWindow() {
        if (ui().questWindowOpen) Click("quests.close");
        Click("map.quests");
    }
};

TEST_F(Questing, ContentCoversEveryKindThatCanAdvanceAndEveryLevel) {
    LaunchToMenu();
    std::set<Kind> kinds;
    for (const Quests::Daily& slot : quests().daily) kinds.insert(slot.type);
    // As many kinds as slots means that no two slots share one.
    EXPECT_EQ(kinds.size(), kSlots);
    EXPECT_FALSE(kinds.contains(Kind::PropsUse));

    std::set<int> levels;
    for (const Quests::Achievement& entry : quests().achievements) {
        // Both ends belong to the entry. The set drops repeats, so the size below proves coverage
        // but not that the ranges are free of overlap.
        for (int level = entry.startLvl; level <= entry.finishLvl; ++level) levels.insert(level);
    }
    EXPECT_EQ(levels.size(), 130);
}

TEST_F(Questing, AFinishedQuestWaitsAcrossARestartAndPaysOnce) {
    // Entries go to the star, gift and level slots in this order. The two wins below finish the
    // first and the third.
    player.QuestsInfo = {Running(), {}, {true, 0, 3, 0}};
    LaunchToMenu();
    for (const int level : {6, 7}) {
        Win(level);
        LeaveWonLevel();
    }
    ReopenWindow();
    ComeBackAfter(0);

    const int coins = store().Coins();
    ReopenWindow();
    Claim(kLevelSlot, Coins(60));
    // Goes past the button, so the quest itself must refuse to pay a second time.
    quests().GetRewardDaily(quests().daily[kLevelSlot].UIBox);
    EXPECT_EQ(store().Coins(), coins + 60);

    ComeBackAfter(0);
    ReopenWindow();
    EXPECT_FALSE(quests().daily[kLevelSlot].UIBox->Active());
    Claim(kStarSlot, Coins(50));
    EXPECT_EQ(store().Coins(), coins + 60 + 50);
}

// A save can hold a quest still in progress whose count is at its target: the bar is full, but only a finished
// quest can be claimed, so its button must not offer what the claim would refuse.
TEST_F(Questing, AFullBarOnAQuestStillInProgressOffersNoClaim) {
    constexpr int kPastAnyTarget = 99;
    player.QuestsInfo = {{}, Running(kPastAnyTarget)};
    LaunchToMenu();
    ReopenWindow();
    // The fill stops at 1 however far the count lies past the target.
    EXPECT_EQ(quests().daily[kGiftSlot].fill->fillAmount, 1);
    EXPECT_TRUE(quests().daily[kGiftSlot].active);
    EXPECT_FALSE(game().FindControl(fmt::format("quests.claim{}", kGiftSlot))->enabled);
}

TEST_F(Questing, ARestartBringsTheStoredQuestsBackAndOnlyANewDeviceDrawsTheFirstOnes) {
    constexpr int kVideoSlot = 3, kSnakeSlot = 5, kDuelSlot = 10;
    // The state of a slot for which no quest has been drawn.
    const Quest never{false, 0, -1, -1};
    std::vector<Quest> played(kSlots, never);
    played[kVideoSlot] = {true, 1, 4, 1};
    played[kSnakeSlot] = {false, 2, 3, 1};
    // Claimed, the one three levels ago and the other long before.
    played[kLevelSlot] = {false, 0, 1, 2};
    played[kDuelSlot] = {false, 0, 2, 1};
    std::vector<Quest> unclaimed(kSlots, never);
    // Finished but not claimed: no longer in progress, with 5 collected and the reward at index 1
    // still owed.
    unclaimed[kStarSlot] = {false, 5, 0, 1};

    // `shown` holds the slots with a visible box and a reward, and `running` those still in
    // progress. A finished quest that waits for its claim is in the first set only, a claimed one
    // in neither.
    const struct {
        const char* what;
        bool drawTimeStored;
        std::vector<Quest> stored;
        std::set<int> shown, running;
    } cases[] = {
        {"quests played here", true, played, {kVideoSlot, kSnakeSlot}, {kVideoSlot}},
        {"none drawn yet", true, std::vector(kSlots, never), {}, {}},
        {"a new device", false, unclaimed, {kStarSlot, kLevelSlot, kBrickSlot}, {kLevelSlot, kBrickSlot}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Quit();
        {
            const PrefsFile prefs(DataDir() + "/prefs.json");
            Prefs::DeleteKey("objectnametimer");
            // The stored draw time is what tells a device that has played from a new one. Without
            // it the first quests are drawn at launch; with it a minute ahead, nothing is drawn
            // yet.
            if (c.drawTimeStored) Prefs::SetDate("objectnametimer", options.now->AddMinutes(1));
        }
        player.QuestsInfo = c.stored;
        LaunchToMenu();
        for (int i = 0; i < kSlots; ++i) {
            const Quests::Daily& slot = quests().daily[i];
            EXPECT_EQ(slot.UIBox->ActiveSelf(), c.shown.contains(i)) << "slot " << i;
            EXPECT_EQ(slot.active, c.running.contains(i)) << "slot " << i;
            EXPECT_EQ(slot.randomReward != nullptr, c.shown.contains(i)) << "slot " << i;
        }
    }
    // Looks at the game left running by the last case, so the new device has to stay at the end of
    // the table.
    const Quests::Daily& unclaimedStars = quests().daily[kStarSlot];
    EXPECT_TRUE(unclaimedStars.Claimable());
    EXPECT_EQ(unclaimedStars.randomReward, unclaimedStars.rewards[1]);
    EXPECT_EQ(unclaimedStars.rewardText->text, "x1");
}

TEST_F(Questing, OnlyNewLevelsCountAndTheTimedPropIsPaid) {
    player.QuestsInfo = {Running(), Running(1), {}, {}, Running()};
    LaunchToMenu();
    struct Case {
        Kind kind;
        int slot, levelInPlay, progress;
    };
    // The steps build on each other. In level 3 a brick does not count, in level 4 it does, while
    // a gift counts only from level 5. The gift quest starts at 1 and is finished at 2, so the
    // repeated step leaves it there.
    for (const Case& step : {Case{Kind::PropsBricksBreak, kBrickSlot, 3, 0},
                             {Kind::PropsBricksBreak, kBrickSlot, 4, 1},
                             {Kind::Gifts, kGiftSlot, 4, 1},
                             {Kind::Gifts, kGiftSlot, 5, 2},
                             {Kind::Gifts, kGiftSlot, 5, 2}}) {
        QvGrid::Instance->levelCounter = step.levelInPlay;
        quests().UpdateDailyQuests(step.kind);
        EXPECT_EQ(quests().daily[step.slot].collectedObjectivs, step.progress) << "in level " << step.levelInPlay;
    }
    ReopenWindow();
    auto prop = std::make_shared<QuestReward>();
    prop->porops1h = true;
    Claim(kGiftSlot, prop);
    EXPECT_NEAR((store().RandomProps1EndDate() - DateTime::Now()).TotalMinutes(), 60, 0.1);
}

TEST_F(Questing, DrawsAreTwoMinutesApartAndNeverTakeAnUnclaimedReward) {
    player.QuestsInfo.assign(kSlots, {false, 99, 4, 0});
    // The only two slots free for a draw; the other nine hold finished quests whose rewards are
    // unclaimed.
    player.QuestsInfo[5] = player.QuestsInfo[6] = {false, 0, -1, -1};
    LaunchToMenu();
    ReopenWindow();
    EXPECT_EQ(InProgress(), 0);
    // Each pass lets just over two minutes go by and opens the window twice, but only one quest
    // may come of it. The third pass finds no free slot, so the number stays at 2.
    for (const int expected : {1, 2, 2}) {
        Pass(2.1 * kMinute);
        ReopenWindow();
        ReopenWindow();
        EXPECT_EQ(InProgress(), expected);
    }
    EXPECT_EQ(std::ranges::count_if(quests().daily, &Quests::Daily::Claimable), kSlots - 2);
    Claim(kSlots - 1, Coins(40));
    EXPECT_EQ(store().Coins(), 40) << "the last box of a long list is within reach";
}

TEST_F(Questing, AtMostThreeRunAndNoneThatTheLastLevelsCannotFinish) {
    // The last of the 130 levels, so hardly anything is left in which to finish a quest.
    SetNextLevel(130);
    LaunchToMenu();
    // Five draws in a row, past the waiting time, must still stop at three.
    for (int draw = 0; draw < 5; ++draw) quests().GenerateNewDailyQuest();
    EXPECT_EQ(InProgress(), 3);
    for (const int slot : {kStarSlot, kGiftSlot, kLevelSlot}) EXPECT_FALSE(quests().daily[slot].active);
}

TEST_F(Questing, NoneAsksForMoreGiftsThanLieAhead) {
    // All other slots wait for a claim, so a draw can only pick the gift quest.
    player.QuestsInfo.assign(kSlots, {false, 99, 4, 0});
    player.QuestsInfo[kGiftSlot] = {false, 0, -1, -1};
    LaunchToMenu();
    const Quests::Daily& slot = quests().daily[kGiftSlot];
    // The gift at level 5 lies behind the player and must not count. With a reach of 3, the first
    // pass lists two gifts ahead and that one, three in all, and still draws nothing; the second
    // has three ahead and does.
    for (const int gifts : {slot.reach - 1, slot.reach}) {
        QvLevelTest::Instance->giftLevels.assign(gifts, {.level = 6});
        QvLevelTest::Instance->giftLevels.push_back({.level = 5});
        quests().GenerateNewDailyQuest();
        EXPECT_EQ(slot.active, gifts == slot.reach);
    }
}

TEST_F(Questing, AnAchievementPaysOnceAtOrAboveItsTarget) {
    // The first ten levels hold 30 stars, above the first target. The next seven hold 6 * 3 + 1 =
    // 19, one short of the second.
    player.StarsAmountScore.assign(10, 3);
    player.StarsAmountScore.insert(player.StarsAmountScore.end(), {3, 3, 3, 3, 3, 3, 1});
    LaunchToMenu();
    ReopenWindow();
    Click("quests.achievements");
    EXPECT_FALSE(game().FindControl("quests.achievement1")->enabled) << "19 of 20";
    const QuestReward& reward = *quests().achievements[0].reward;
    const Wealth expected = Wealth::Held() + Wealth{reward.coinsValue, reward.addBallBoosterValue + reward.UFOValue};
    Click("quests.achievement0");
    EXPECT_EQ(Reported("ach_1-20reward_click"), 1);

    ComeBackAfter(0);
    ReopenWindow();
    // Asks directly for a reward already paid and for one not yet earned; neither may change the
    // wealth.
    for (const int i : {0, 1}) quests().GetReward(quests().achievements[i].reward);
    EXPECT_EQ(Wealth::Held(), expected);
}

}  // namespace
}  // namespace sf
