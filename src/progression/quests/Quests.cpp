/*
 * Runs the daily quests and the star achievements, and mirrors their state into the profile by
 * list index. RestoreFromProfile has to come first, because it makes the stored lists long enough
 * for the later writes. A daily slot goes from BeginQuest through the reports of UpdateDailyQuests
 * until its progress reaches the goal; it then turns inactive but keeps its progress, which is
 * what makes it claimable. GetRewardDaily pays and clears that progress, which frees the slot for
 * another draw. Achievements have no such cycle: their stars are recounted from the level scores,
 * and only the collected flag is stored.
 */
#include "progression/quests/Quests.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/props/QvLevelSetter.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "services/analytics/ReportClick.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

using DailyType = Quests::DailyType;

constexpr std::string_view kNextDrawKey = "objectnametimer";
constexpr int kMinutesBetweenDraws = 2;
constexpr int kMostInProgress = 3;
// Indices into the daily list, which must hold at least five slots, since at() throws beyond its
// end.
constexpr int kFirstSlots[] = {0, 2, 4};
constexpr float kNewMarkSeconds = 3;
constexpr float kClaimSeconds = 1.2f;

int LevelReached() {
    return QvGameResources::Instance->LevelReached();
}

// Levels beyond the list count nothing.
int StarsOfLevels(int firstIndex, int count) {
    const std::vector<int>& stars = QvGameResources::Instance->StarsAmounScore();
    int sum = 0;
    // The count runs from firstIndex even when that is negative: from -1 with a count of 3, only
    // indices 0 and 1 are added.
    for (int i = std::max(firstIndex, 0); i < std::ssize(stars) && i - firstIndex < count; ++i) sum += stars[i];
    return sum;
}

int StarsOf(const Quests::Achievement& achievement) {
    // Turns level numbers into indices: levels 11 to 20 become ten entries from index 10.
    return StarsOfLevels(achievement.startLvl - 1, achievement.finishLvl - achievement.startLvl + 1);
}

bool IsRecounted(DailyType type) {
    return type == DailyType::Starts || type == DailyType::Levels;
}

// Replaying old levels does not count towards a quest.
int ProgressAfterReport(const Quests::Daily& slot) {
    const int levelInPlay = QvGrid::Instance ? QvGrid::Instance->levelCounter : -1;
    switch (slot.type) {
        case DailyType::Starts:
            // The goal also limits how many levels are looked at: with currentLevel 9 and a reach
            // of 6, the stars of indices 10 to 15 count.
            return StarsOfLevels(slot.currentLevel + 1, slot.reach);
        case DailyType::Levels:
            // Both are indices of completed levels, so a quest drawn at 9 stands at 3 once 12 is
            // reached.
            return LevelReached() - slot.currentLevel;
        case DailyType::Gifts:
        case DailyType::Videos:
            return slot.collectedObjectivs + (levelInPlay > slot.currentLevel ? 1 : 0);
        case DailyType::PropsBricksBreak:
            // Unlike gifts and videos, this also counts in the level whose index equals
            // currentLevel. For a quest drawn at 9, a report from level index 9 adds one here but
            // nothing there.
            return slot.collectedObjectivs + (levelInPlay >= slot.currentLevel ? 1 : 0);
        case DailyType::PropsUse:
            return slot.collectedObjectivs;
        default:
            return slot.collectedObjectivs + 1;
    }
}

void ShowBar(Image& fill, Label& text, int progress, int reach) {
    // The goal is the divisor and must be above zero. Only the bar is limited: 14 stars towards 12
    // fill it and read 14/12, while ShowSlot limits its number beforehand.
    fill.fillAmount = Clamp01(static_cast<float>(progress) / static_cast<float>(reach));
    text.text = fmt::format("{}/{}", progress, reach);
}

void ShowSlot(const Quests::Daily& slot, int progress) {
    ShowBar(*slot.fill, *slot.progressText, std::clamp(progress, 0, slot.reach), slot.reach);
    // Goes by the slot's stored progress, not by the number passed in, so a finished quest must be
    // made inactive before this call.
    slot.button->Get<Button>()->interactable = slot.Claimable();
}

void ShowReward(const Quests::Daily& slot, const QuestReward& reward) {
    const std::optional<QuestReward::Display> shown = reward.Shown();
    if (!shown) return;
    slot.rewardIcon->GetInChildren<Image>()->sprite = shown->icon;
    slot.rewardText->text = fmt::format("x{}", shown->amount);
}

void ShowClaimState(const Quests::Achievement& achievement) {
    achievement.button->SetActive(!achievement.rewardCollected);
    achievement.button->Get<Button>()->interactable = achievement.Claimable();
    achievement.questCheck->SetActive(achievement.rewardCollected);
}

bool IsFree(const Quests::Daily& slot) {
    // A slot waiting for its claim is not free, since a new draw would wipe out the unpaid reward.
    return !slot.active && !slot.Claimable();
}

int GiftsInNewLevels() {
    const auto ahead = [](const QvLevelTest::GiftLevels& gift) { return gift.level >= NextLevelNumber(); };
    return static_cast<int>(std::ranges::count_if(QvLevelTest::Instance->giftLevels, ahead));
}

// Near the end of the map a quest for new levels could never be finished, and would hold its place for good.
bool CanBeFinished(const Quests::Daily& slot) {
    // LevelReached is an index, so one is added to get the number of levels done. With 100 levels
    // and index 95 reached, 4 are left, and a quest for 5 levels is not drawn.
    const int levelsLeft = QvGameManager::Instance->regularLevelsAmount - (LevelReached() + 1);
    switch (slot.type) {
        case DailyType::Starts:
            return levelsLeft * kMostStarsPerLevel >= slot.reach;
        case DailyType::Levels:
            return levelsLeft >= slot.reach;
        case DailyType::Gifts:
            return GiftsInNewLevels() >= slot.reach;
        case DailyType::Videos:
            return levelsLeft > 0;
        default:
            return true;
    }
}

bool CanBeDrawn(const Quests::Daily& slot) {
    return IsFree(slot) && CanBeFinished(slot);
}

void PostponeNextDraw() {
    Prefs::SetDate(kNextDrawKey, DateTime::Now().AddMinutes(kMinutesBetweenDraws));
}

}  // namespace

void Quests::RestoreFromProfile() {
    std::vector<Quest>& stored = QvGameResources::Instance->Record().QuestsInfo;
    // An empty list is a new profile's, whatever this device has stored.
    const bool firstStart = stored.empty() || !Prefs::HasKey(kNextDrawKey);
    // Must follow the check for an empty list, which it would spoil, and precede RestoreDaily,
    // which reads an entry for every slot. The -1 values mark a slot that has had no draw and no
    // reward.
    if (stored.size() < daily.size()) stored.resize(daily.size(), {.ActivationLevel = -1, .QuestAwarad = -1});
    RestoreDaily();
    RestoreAchievements();
    if (!firstStart) return;
    PostponeNextDraw();
    InitializeDailyQuestsFirstTime();
}

// Only quests in progress or waiting for their claim come back; every other slot is hidden and holds no reward.
void Quests::RestoreDaily() {
    const std::vector<Quest>& stored = QvGameResources::Instance->Record().QuestsInfo;
    for (int i = 0; i < std::ssize(daily); ++i) {
        Daily& slot = daily[i];
        slot.active = stored[i].IsActive;
        slot.currentLevel = stored[i].ActivationLevel;
        slot.collectedObjectivs = stored[i].Progress;
        const bool kept = slot.active || slot.Claimable();
        if (!kept && slot.type == DailyType::Levels && LevelReached() - slot.currentLevel == slot.reach) {
            // Its reward was claimed, or it was never drawn: showing it again would pay a second time or nothing.
            Log("quests daily length is {} and i is {} quest info length is {} reward index is {}", daily.size(), i,
                stored.size(), stored[i].QuestAwarad);
        }
        slot.UIBox->SetActive(kept);
        slot.randomReward = nullptr;
        if (!kept) continue;
        const int reward = stored[i].QuestAwarad;
        // A stored index outside the list, such as -1, falls back to the first reward, so a kept
        // slot needs at least one.
        slot.randomReward = slot.rewards[reward >= 0 && reward < std::ssize(slot.rewards) ? reward : 0];
        QvGameResources::Instance->UpdateDialyReward(i);
    }
    UpdateProgressText();
}

void Quests::RestoreAchievements() {
    auto& stored = QvGameResources::Instance->Record().AchievementsInfo;
    if (stored.size() < achievements.size()) stored.resize(achievements.size());
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        // The star counts stay as they are until UpdateAchievements recounts them.
        achievements[i].rewardCollected = stored[i].AchievementRewardCollected;
    }
}

// A profile that comes from another device keeps the quests that it has.
void Quests::InitializeDailyQuestsFirstTime() {
    for (const int index : kFirstSlots) {
        // Restored quests count towards the limit: with two already in progress, only one of the
        // three slots is started.
        if (CanBeDrawn(daily.at(index)) && ActiveCount() < kMostInProgress) BeginQuest(index);
    }
    SendToXmlLoader();
}

void Quests::UpdateDailyQuests(DailyType type) {
    for (int i = 0; i < std::ssize(daily); ++i) {
        Daily& slot = daily[i];
        if (!slot.active || slot.type != type) continue;
        // Recounted types replace their progress instead of adding to it, so a repeated report
        // does no harm. A recount of 4 towards a goal of 3 is stored as 3.
        slot.collectedObjectivs = std::clamp(ProgressAfterReport(slot), 0, slot.reach);
        CheckIsDailyFinished(i);
    }
    SendToXmlLoader();
}

void Quests::CheckIsDailyFinished(int index) {
    Daily& slot = daily.at(index);
    // Progress is left at the goal, because an inactive slot with full progress is what Claimable
    // looks for.
    if (slot.collectedObjectivs >= slot.reach) slot.active = false;
    ShowSlot(slot, slot.collectedObjectivs);
}

void Quests::DrawQuestIfDue() {
    if (Prefs::GetDate(kNextDrawKey).value_or(DateTime()) < DateTime::Now()) GenerateNewDailyQuest();
}

void Quests::GenerateNewDailyQuest() {
    std::vector<int> freeSlots;
    for (int i = 0; i < std::ssize(daily); ++i) {
        if (CanBeDrawn(daily[i])) freeSlots.push_back(i);
    }
    // Returns without moving the draw time, so the next call tries again as soon as a slot is free
    // or a quest is finished.
    if (freeSlots.empty() || ActiveCount() >= kMostInProgress) return;

    newDailyQuestMark->Show();
    After(kNewMarkSeconds, [this] { newDailyQuestMark->Hide(); });
    const int index = Random::Game().Pick(freeSlots);
    BeginQuest(index);
    daily[index].UIBox->SetSiblingIndex(0);
    PostponeNextDraw();
    SendToXmlLoader();
}

void Quests::SetCurrentValue(int index) {
    daily.at(index).currentLevel = LevelReached();
}

void Quests::UpdateProgressText() {
    for (const Daily& slot : daily) {
        if (slot.type == DailyType::PropsUse) continue;
        const bool countsLevels = slot.active && slot.type == DailyType::Levels;
        // The recount is for display only. The quest is not finished here and its button stays off
        // until a report stores the progress.
        ShowSlot(slot, countsLevels ? ProgressAfterReport(slot) : slot.collectedObjectivs);
    }
}

void Quests::ShowStoredReward(int index) {
    const Daily& slot = daily.at(index);
    const int reward = QvGameResources::Instance->Record().QuestsInfo.at(index).QuestAwarad;
    // An index out of range leaves the icon and text unchanged, without the fallback to the first
    // reward that RestoreDaily uses.
    if (reward >= 0 && reward < std::ssize(slot.rewards)) ShowReward(slot, *slot.rewards[reward]);
}

void Quests::GetRewardDaily(Handle<Node> box) {
    const auto slot = std::ranges::find(daily, box, &Daily::UIBox);
    if (slot == daily.end() || !slot->Claimable()) return;
    // A claimable slot has its reward set, either by BeginQuest or by RestoreDaily, so the pointer
    // can be followed here.
    slot->randomReward->PayAmounts();
    // PayAmounts leaves the timed prop out, so it is granted separately.
    if (slot->randomReward->porops1h) QvLevelSetter::AddRandomPropHours(1, 1);
    slot->rewardCollected = true;
    // Ends the claimable state, so a second press pays nothing; once saved, this also holds after
    // a restart.
    slot->collectedObjectivs = 0;
    slot->button->Get<Button>()->interactable = false;
    // The routine keeps a pointer into the daily list, which must therefore not be resized while
    // it runs.
    StartRoutine(CelebrateDailyClaim(&*slot));
    SendToXmlLoader();
}

void Quests::UpdateAchievements() {
    for (Achievement& achievement : achievements) {
        // The recount must precede ShowClaimState, which enables the button by this number.
        achievement.collectedStars = StarsOf(achievement);
        ShowBar(*achievement.fill, *achievement.progressText, achievement.collectedStars, achievement.reach);
        ShowClaimState(achievement);
    }
    SednToXmlLoaderAchievements();
}

void Quests::GetReward(Reward reward) {
    // Rewards are compared by pointer, not by content. Achievements that share one reward object
    // are paid once and marked collected together, as soon as one of them is earned.
    const auto earned = [&](const Achievement& entry) { return entry.reward == reward && entry.Claimable(); };
    if (std::ranges::none_of(achievements, earned)) return;
    reward->PayAmounts();
    for (Achievement& achievement : achievements) {
        if (achievement.reward != reward) continue;
        achievement.rewardCollected = true;
        ShowClaimState(achievement);
        StartRoutine(AnimateRewardIcon(achievement.rewardIcon));
        ReportClick(fmt::format("ach_{}-{}reward", achievement.startLvl, achievement.reach));
    }
    SednToXmlLoaderAchievements();
}

bool Quests::HasRewardWaiting() const {
    const auto finished = [](const Daily& slot) {
        // A quest for stars or levels may have reached its goal without a report yet, so it is
        // recounted here without changing the slot.
        return slot.Claimable() || (slot.active && IsRecounted(slot.type) && ProgressAfterReport(slot) >= slot.reach);
    };
    const auto reached = [](const Achievement& entry) {
        // Recounts the stars because collectedStars may be out of date, or still zero after a
        // restore.
        return !entry.rewardCollected && StarsOf(entry) >= entry.reach;
    };
    return std::ranges::any_of(daily, finished) || std::ranges::any_of(achievements, reached);
}

int Quests::BoxesShown() const {
    return static_cast<int>(std::ranges::count_if(daily, [](const Daily& slot) { return slot.UIBox->ActiveSelf(); }));
}

void Quests::SendToXmlLoader() {
    std::vector<Quest>& stored = QvGameResources::Instance->Record().QuestsInfo;
    for (std::size_t i = 0; i < daily.size(); ++i) {
        const Daily& slot = daily[i];
        Quest& entry = stored.at(i);
        entry.IsActive = slot.active;
        entry.Progress = slot.collectedObjectivs;
        entry.ActivationLevel = slot.currentLevel;
        for (int k = 0; k < std::ssize(slot.rewards); ++k) {
            // The reward is stored as its place in the slot's list: the second of three is saved
            // as 1. A slot whose reward is null matches no entry and keeps the index stored
            // before.
            if (slot.rewards[k] == slot.randomReward) entry.QuestAwarad = k;
        }
    }
    XmlSaver::Save();
}

void Quests::SednToXmlLoaderAchievements() {
    auto& stored = QvGameResources::Instance->Record().AchievementsInfo;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        stored.at(i).AchievementRewardCollected = achievements[i].rewardCollected;
    }
    XmlSaver::Save();
}

int Quests::ActiveCount() const {
    return static_cast<int>(std::ranges::count(daily, true, &Daily::active));
}

// The caller must check that the slot is free and save afterwards. The list of rewards must not be
// empty.
void Quests::BeginQuest(int index) {
    Daily& slot = daily.at(index);
    slot.randomReward = Random::Game().Pick(slot.rewards);
    slot.active = true;
    // Also tells a claim animation still running on this slot that it has been drawn again, so
    // that it does not hide the new quest's box.
    slot.rewardCollected = false;
    slot.collectedObjectivs = 0;
    SetCurrentValue(index);
    ShowReward(slot, *slot.randomReward);
    ShowSlot(slot, 0);
    slot.UIBox->Show();
}

Routine Quests::CelebrateDailyClaim(Daily* slot) {
    co_await AnimateRewardIcon(slot->rewardIcon);
    // The slot may have been drawn again meanwhile.
    if (!slot->rewardCollected) co_return;
    slot->UIBox->Hide();
    // The progress was cleared at the claim, but the bar kept its full look during the animation;
    // it is reset once the box is hidden.
    ShowSlot(*slot, 0);
}

Routine Quests::AnimateRewardIcon(Handle<Node> icon) {
    const Handle<Animator> animator = icon->Get<Animator>();
    // The animator is on only while the claim is celebrated, for 1.2 seconds.
    animator->SetEnabled(true);
    co_await Seconds(kClaimSeconds);
    animator->Stop();
    animator->SetEnabled(false);
}

}  // namespace sf
