/*
 * Builds the profile of a new player and uses it as the pattern for mending a loaded one.
 * RepairProfile restores absent records first, because the date and number steps then reach into
 * those records without checking them. Dates that do not parse take the fresh value, counts are
 * clamped, and the star and skin lists get their fixed lengths.
 */
#include "profile/ProfileDefaults.h"

#include <algorithm>

#include "profile/QvGameResources.h"
#include "profile/forms/ProfileSchema.h"

namespace sf {
namespace {

constexpr int kStartLives = 5;
constexpr int kStartBoosters = 2;
constexpr int kMostStarsInALevel = 3;
// Far beyond play, and far enough from the end of an int that no reward overflows it.
constexpr int kLargestCount = 999'999'999;

template <class T>
constexpr bool kIsNestedRecord = false;
// Picks out optional members that hold a record of the schema. Optional text such as
// SuperAimEndDate is not among them, so it may stay absent.
template <schema::Record T>
constexpr bool kIsNestedRecord<std::optional<T>> = true;

void RestoreAbsentRecords(Profile& profile, const Profile& fresh) {
    schema::ForEachMember(profile, [&]<class T>(const auto& field, T& member) {
        if constexpr (kIsNestedRecord<T>) {
            // NewProfile leaves Action unset, so an absent Action stays absent here as well.
            if (!member) member = fresh.*field.member;
        }
    });
}

void RepairDates(Profile& profile, const Profile& fresh) {
    const auto repair = [](std::string& date, const std::string& fallback) {
        if (!DateTime::Parse(date)) date = fallback;
    };
    repair(profile.LastPlayed, fresh.LastPlayed);
    // An absent date first becomes an empty text, so that the next line can treat it like an
    // unreadable one.
    if (!profile.GameFirstOpenDate) profile.GameFirstOpenDate.emplace();
    repair(*profile.GameFirstOpenDate, *fresh.GameFirstOpenDate);
    repair(profile.DailyRewardInfo->LastClaimed, fresh.DailyRewardInfo->LastClaimed);
    repair(profile.RandomProps->EndDate, fresh.RandomProps->EndDate);
    repair(profile.RandomProps1->EndDate, fresh.RandomProps1->EndDate);
    repair(profile.RandomProps3->EndDate, fresh.RandomProps3->EndDate);
    repair(profile.DoubleChallengeReward->EndDate, fresh.DoubleChallengeReward->EndDate);
    // The fresh value is empty here, which stands for an event that has not begun.
    repair(profile.AlienInvasion->EndDate, fresh.AlienInvasion->EndDate);
    repair(profile.PiggyBank->endDate, fresh.PiggyBank->endDate);
    repair(profile.LuckyTime->EndDate, fresh.LuckyTime->EndDate);
    if (profile.SuperAimEndDate) repair(*profile.SuperAimEndDate, *fresh.SuperAimEndDate);
}

void RepairCount(int& count) {
    // A count of -5 becomes 0, and 2,000,000,000 becomes 999,999,999.
    count = std::clamp(count, 0, kLargestCount);
}

// The features that own a table bring their indexes into it.
void RepairNumbers(Profile& profile, int regularLevels) {
    for (int* count :
         {&profile.Stars, &profile.Hearts, &profile.Keys, &profile.Lives, &profile.DuelXp, &profile.Points100Balls,
          &profile.PointsHideNSeek, &profile.PointsGolf, &profile.PointsSnake, &profile.PointsArcanoid,
          &profile.DailyRewardInfo->Streak, &profile.PiggyBank->CurrentAmount, &profile.PiggyBank->currentRound,
          &profile.LuckyTime->LevelReached, &profile.GameProfile->FrameIndex, &profile.GameProfile->AvatarIndex}) {
        RepairCount(*count);
    }
    // The lambda takes int&, so a booster member of another type would not compile here.
    schema::ForEachMember(*profile.BoosetersAmt, [](const auto&, int& count) { RepairCount(count); });
    // With 500 regular levels the range is -1 to 499, where -1 means that none is completed.
    // regularLevels must not be negative, since std::clamp needs its lower bound to be no greater
    // than the upper.
    profile.LevelReached = std::clamp(profile.LevelReached, -1, regularLevels - 1);
    for (Quest& quest : profile.QuestsInfo) {
        RepairCount(quest.Progress);
        // This is a copy of LevelReached from the quest's start, so it shares that range.
        quest.ActivationLevel = std::clamp(quest.ActivationLevel, -1, regularLevels - 1);
    }
}

void RepairStars(std::vector<int>& stars, int levels) {
    // Levels missing at the end get 0 stars and surplus ones are cut off: {3, 7} for four levels
    // becomes {3, 7, 0, 0}, and the clamp below makes it {3, 3, 0, 0}.
    stars.resize(levels);
    for (int& won : stars) won = std::clamp(won, 0, kMostStarsInALevel);
}

}  // namespace

// The star and skin lists are left empty, so RepairProfile must run on the result before code
// indexes them.
Profile NewProfile(DateTime now) {
    // Date() drops the time of day. At 15:00, today is the midnight just past and yesterday the
    // one before, while dayAgo is 15:00 on the previous day.
    const std::string today = now.Date().ToString();
    const std::string yesterday = now.Date().AddDays(-1).ToString();
    // An end date in the past makes a timed feature start inactive.
    const std::string dayAgo = now.AddDays(-1).ToString();

    Profile profile;
    profile.LastPlayed = now.ToString();
    profile.GameFirstOpenDate = today;
    profile.LevelReached = -1;
    profile.Lives = kStartLives;
    // Visiting the members through the schema gives each booster the same start amount, including
    // one added there later.
    schema::ForEachMember(profile.BoosetersAmt.emplace(), [](const auto&, int& count) { count = kStartBoosters; });
    profile.FirstTimeLevel1 = profile.FirstTimeLevel2 = profile.FirstTimeLevel4 = profile.FirstTimeLevel7 = true;
    profile.FirstTimeLevel10 = profile.FirstTimeLevel18 = profile.FirstTimeLevel20 = profile.FirstTimeLevel25 = true;
    profile.FirstTimeLevel33 = profile.FirstTimeLevel35 = profile.FirstTimeLevel50 = profile.FirstTimeLevel100 = true;
    profile.SettingsInfo = SoundSettings{.Sound = true, .Music = true};
    profile.GameProfile = InGameProfile{.Name = "Player"};
    profile.UpgradeSysInfo = UpgradeSystemInfo{.UpgradeLevel = -1};
    profile.GoldChest.emplace();
    profile.GoldenOffer.emplace();
    profile.AlienInvasion.emplace();
    profile.DailyRewardInfo = DailyReward{.LastClaimed = yesterday};
    profile.RandomProps = profile.RandomProps1 = profile.RandomProps3 = RandomPropsShop{.EndDate = today};
    profile.DoubleChallengeReward = DoubleChallengeRewardShop{.EndDate = yesterday};
    profile.PiggyBank = PiggyBankInfo{.endDate = dayAgo};
    profile.LuckyTime = LuckyTimeInfo{.EndDate = dayAgo};
    profile.SuperAimEndDate = dayAgo;
    return profile;
}

void RepairProfile(Profile& profile, int regularLevels, DateTime now) {
    const Profile fresh = NewProfile(now);
    // This must stay first: the steps below dereference the nested records, which is undefined for
    // an empty optional.
    RestoreAbsentRecords(profile, fresh);
    RepairDates(profile, fresh);
    RepairNumbers(profile, regularLevels);
    RepairStars(profile.StarsAmountScore, regularLevels);
    RepairStars(profile.AlienInvasion->StarsAmountScoreAIE, QvGameResources::kEventLevelCount);
    // SetSkinInfoXML in QvGameResources writes to every index below kSkinCount, so the list may
    // not be shorter.
    profile.BallSkinsList.resize(QvGameResources::kSkinCount);
}

}  // namespace sf
