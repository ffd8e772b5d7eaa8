#pragma once

#include <optional>
#include <string>
#include <vector>

/// The saved record of the player. Member names, misspellings included, are stored in the save file and must not
/// change; forms/ProfileSchema.h lists them for both saved forms. Dates are stored date text (DateTime::ToString).
/// Once the resource store has loaded, every nested record but `Action` is present and every date parses.

namespace sf {

struct DailyReward {
    std::string LastClaimed;
    int Streak = 0;
};

struct UpgradeSystemInfo {
    int HouseLevel = 0;
    int UpgradeLevel = 0;
};

struct SoundSettings {
    bool Sound = false;
    bool Music = false;
};

struct ShopSaleAction {
    int CurrentActionId = 0;
};

struct ActionInfo {
    std::vector<std::string> OwnedActions;
    std::vector<ShopSaleAction> Actions;
    bool IsActive = false;
    int Cooldown = 0;
    std::string EndDay;
};

struct GoldChestInfo {
    bool IsPurchased = false;
};

struct GoldenOfferInfo {
    bool IsActive = false;
    bool IsPurchased = false;
};

struct BoostersAmount {
    int DecreaseBooster = 0;
    int LastRowBooster = 0;
    int PlusBallBooster = 0;
    int ColumnBooster = 0;
    int ColorBooster = 0;
    int TimeBooster = 0;
    int BlockBooster = 0;
    int SuperAim = 0;
};

struct BallSkin {
    bool IsPurchased = false;
    bool IsInUse = false;
};

/// One sticker book.
struct Books {
    bool BookUnlocked = false;
    std::vector<bool> StickersList;
};

/// One daily-quest slot.
struct Quest {
    bool IsActive = false;
    int Progress = 0;
    /// LevelReached when the quest began.
    int ActivationLevel = 0;
    /// Index into the slot's rewards; -1 for none.
    int QuestAwarad = 0;
};

struct Achievement {
    bool AchievementRewardCollected = false;
};

/// A timed random-prop bonus.
struct RandomPropsShop {
    bool IsActive = false;
    std::string EndDate;
};

struct DoubleChallengeRewardShop {
    bool IsActive = false;
    std::string EndDate;
};

struct AlienInvasionEvent {
    bool PrizeWon = false;
    std::vector<int> StarsAmountScoreAIE;
    /// Empty until the event has begun.
    std::string EndDate;
};

struct PiggyBankInfo {
    bool IsActive = false;
    std::string endDate;
    int CurrentAmount = 0;
    int currentRound = 0;
};

struct LuckyTimeInfo {
    bool IsActive = false;
    std::string EndDate;
    int LevelReached = 0;
};

/// The player card.
struct InGameProfile {
    int FrameIndex = 0;
    int AvatarIndex = 0;
    std::string Name;
};

struct Profile {
    std::optional<DailyReward> DailyRewardInfo;
    std::optional<UpgradeSystemInfo> UpgradeSysInfo;
    std::optional<SoundSettings> SettingsInfo;
    std::optional<ActionInfo> Action;
    std::optional<GoldChestInfo> GoldChest;
    std::optional<GoldenOfferInfo> GoldenOffer;
    std::optional<BoostersAmount> BoosetersAmt;
    /// The key of the cloud copy.
    std::string Email;
    bool TermsAccepted = false;
    std::string LastPlayed;
    int Stars = 0;
    /// The coins.
    int Hearts = 0;
    /// Index of the highest completed regular level; -1 for none.
    int LevelReached = 0;
    /// Stars won, by regular level.
    std::vector<int> StarsAmountScore;
    std::vector<BallSkin> BallSkinsList;
    /// True while that level's tutorial is still due.
    bool FirstTimeLevel1 = false;
    bool FirstTimeLevel2 = false;
    bool FirstTimeLevel4 = false;
    bool FirstTimeLevel7 = false;
    bool FirstTimeLevel10 = false;
    bool FirstTimeLevel20 = false;
    bool FirstTimeLevel18 = false;
    bool FirstTimeLevel25 = false;
    bool FirstTimeLevel33 = false;
    bool FirstTimeLevel35 = false;
    bool FirstTimeLevel50 = false;
    bool FirstTimeLevel100 = false;
    bool AllUpgradesDone = false;
    bool FbSigned = false;
    bool FbLiked = false;
    std::vector<Books> BooksList;
    int DuelXp = 0;
    /// Reward points gathered in each challenge.
    int Points100Balls = 0;
    int PointsHideNSeek = 0;
    int PointsGolf = 0;
    int PointsSnake = 0;
    int PointsArcanoid = 0;
    std::optional<RandomPropsShop> RandomProps;
    std::optional<RandomPropsShop> RandomProps3;
    std::optional<RandomPropsShop> RandomProps1;
    std::optional<DoubleChallengeRewardShop> DoubleChallengeReward;
    int Lives = 0;
    std::optional<std::string> GameFirstOpenDate;
    std::optional<AlienInvasionEvent> AlienInvasion;
    std::vector<Quest> QuestsInfo;
    std::vector<Achievement> AchievementsInfo;
    std::optional<PiggyBankInfo> PiggyBank;
    std::optional<LuckyTimeInfo> LuckyTime;
    /// Older profiles have none, and are not given one.
    std::optional<std::string> SuperAimEndDate;
    std::optional<InGameProfile> GameProfile;
    int Keys = 0;
};

}  // namespace sf
