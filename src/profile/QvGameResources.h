#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "profile/Profile.h"

namespace sf {

/// The resource store, through which the game reads and changes the player's values. A setter changes the record at
/// once and refreshes the labels that show the value; nothing reaches the file before XmlSaver::Save.
/// Until the profile has loaded, the values are those of a new player.
class QvGameResources : public Component {
public:
    static inline Handle<QvGameResources> Instance;
    static constexpr int kSkinCount = 12;
    static constexpr int kEventLevelCount = 10;

    QvGameResources();
    void OnCreate() override;
    void OnStart() override;

    bool Loaded() const { return loaded_; }
    /// The record behind the store. Unlike the live profile, it is also there while the save window is open.
    Profile& Record() { return *record_; }
    /// Takes over a profile that became live after the start, and brings the menu into line with it.
    void Reload();
    /// Pads the star list and, the first time in a run, sets up the menu and the progression features.
    void SetUpScene();
    /// Writes the coins, stars, keys and boosters into their labels; for a scene that has just built some.
    void RefreshLabels() const;
    /// Copies the owned skins and the skin in use into the record.
    void SetSkinInfoXML();
    void UpdateDialyReward(int slot);

    // Currencies and progress.
    int Stars() const { return record_->Stars; }
    void SetStars(int value) { SetShown(record_->Stars, value); }
    int Coins() const { return record_->Hearts; }
    void SetCoins(int value) { SetShown(record_->Hearts, value); }
    int KeyAmount() const { return record_->Keys; }
    void SetKeyAmount(int value) { SetShown(record_->Keys, value); }
    int Lives() const { return record_->Lives; }
    void SetLives(int value);
    int LevelReached() const { return record_->LevelReached; }
    void SetLevelReached(int value) { record_->LevelReached = value; }
    std::vector<int>& StarsAmounScore() { return record_->StarsAmountScore; }

    // Boosters.
    int DecreaseBooster() const { return record_->BoosetersAmt->DecreaseBooster; }
    void SetDecreaseBooster(int value) { SetShown(record_->BoosetersAmt->DecreaseBooster, value); }
    int LastRowBooster() const { return record_->BoosetersAmt->LastRowBooster; }
    void SetLastRowBooster(int value) { SetShown(record_->BoosetersAmt->LastRowBooster, value); }
    int ColumnBooster() const { return record_->BoosetersAmt->ColumnBooster; }
    void SetColumnBooster(int value) { SetShown(record_->BoosetersAmt->ColumnBooster, value); }
    int PlusBallBooster() const { return record_->BoosetersAmt->PlusBallBooster; }
    void SetPlusBallBooster(int value) { SetShown(record_->BoosetersAmt->PlusBallBooster, value); }
    int TimerBooster() const { return record_->BoosetersAmt->TimeBooster; }
    void SetTimerBooster(int value) { SetShown(record_->BoosetersAmt->TimeBooster, value); }
    int ColorBooster() const { return record_->BoosetersAmt->ColorBooster; }
    void SetColorBooster(int value) { SetShown(record_->BoosetersAmt->ColorBooster, value); }
    int SuperAimBooster() const { return record_->BoosetersAmt->SuperAim; }
    void SetSuperAimBooster(int value) { SetShown(record_->BoosetersAmt->SuperAim, value); }
    int BlockBooster() const { return record_->BoosetersAmt->BlockBooster; }
    void SetBlockBooster(int value) { SetShown(record_->BoosetersAmt->BlockBooster, value); }
    DateTime SuperAimEndDate() const;
    void SetSuperAimEndDate(DateTime date) { record_->SuperAimEndDate = date.ToString(); }

    // Whether a level's tutorial is still due.
    bool FirsTimeLevel1() const { return record_->FirstTimeLevel1; }
    void SetFirsTimeLevel1(bool value) { record_->FirstTimeLevel1 = value; }
    bool FirsTimeLevel2() const { return record_->FirstTimeLevel2; }
    void SetFirsTimeLevel2(bool value) { record_->FirstTimeLevel2 = value; }
    bool FirsTimeLevel4() const { return record_->FirstTimeLevel4; }
    void SetFirsTimeLevel4(bool value) { record_->FirstTimeLevel4 = value; }
    bool FirsTimeLevel7() const { return record_->FirstTimeLevel7; }
    void SetFirsTimeLevel7(bool value) { record_->FirstTimeLevel7 = value; }
    bool FirsTimeLevel10() const { return record_->FirstTimeLevel10; }
    void SetFirsTimeLevel10(bool value) { record_->FirstTimeLevel10 = value; }
    bool FirsTimeLevel18() const { return record_->FirstTimeLevel18; }
    void SetFirsTimeLevel18(bool value) { record_->FirstTimeLevel18 = value; }
    bool FirsTimeLevel20() const { return record_->FirstTimeLevel20; }
    void SetFirsTimeLevel20(bool value) { record_->FirstTimeLevel20 = value; }
    bool FirsTimeLevel25() const { return record_->FirstTimeLevel25; }
    void SetFirsTimeLevel25(bool value) { record_->FirstTimeLevel25 = value; }
    bool FirsTimeLevel33() const { return record_->FirstTimeLevel33; }
    void SetFirsTimeLevel33(bool value) { record_->FirstTimeLevel33 = value; }
    bool FirsTimeLevel35() const { return record_->FirstTimeLevel35; }
    void SetFirsTimeLevel35(bool value) { record_->FirstTimeLevel35 = value; }
    bool FirsTimeLevel50() const { return record_->FirstTimeLevel50; }
    void SetFirsTimeLevel50(bool value) { record_->FirstTimeLevel50 = value; }
    bool FirsTimeLevel100() const { return record_->FirstTimeLevel100; }
    void SetFirsTimeLevel100(bool value) { record_->FirstTimeLevel100 = value; }

    // The duel and the challenges.
    int DuelXP() const { return record_->DuelXp; }
    void SetDuelXP(int value) { record_->DuelXp = value; }
    int Points100Bricks() const { return record_->Points100Balls; }
    void SetPoints100Bricks(int value) { record_->Points100Balls = value; }
    int PointsHideNSeek() const { return record_->PointsHideNSeek; }
    void SetPointsHideNSeek(int value) { record_->PointsHideNSeek = value; }
    int PointsGolf() const { return record_->PointsGolf; }
    void SetPointsGolf(int value) { record_->PointsGolf = value; }
    int PointsSnake() const { return record_->PointsSnake; }
    void SetPointsSnake(int value) { record_->PointsSnake = value; }
    int PointsArcanoid() const { return record_->PointsArcanoid; }
    void SetPointsArcanoid(int value) { record_->PointsArcanoid = value; }

    // Settings, the player card and the skins.
    bool Music() const { return record_->SettingsInfo->Music; }
    void SetMusic(bool value) { record_->SettingsInfo->Music = value; }
    bool Sound() const { return record_->SettingsInfo->Sound; }
    void SetSound(bool value) { record_->SettingsInfo->Sound = value; }
    int FrameIndex() const { return record_->GameProfile->FrameIndex; }
    void SetFrameIndex(int value) { record_->GameProfile->FrameIndex = value; }
    int AvatarIndex() const { return record_->GameProfile->AvatarIndex; }
    void SetAvatarIndex(int value) { record_->GameProfile->AvatarIndex = value; }
    const std::string& PlayerName() const { return record_->GameProfile->Name; }
    void SetPlayerName(std::string text) { record_->GameProfile->Name = std::move(text); }
    std::vector<bool>& PurchasedBalls() { return purchasedBalls_; }
    int SkinInUse() const { return skinInUse_; }
    void SetSkinInUse(int index);

    // Timed bonuses. At load each counts as active by its end date, whatever the record says.
    bool RandomPropsActive() const { return randomPropsActive_; }
    void SetRandomPropsActive(bool on) { record_->RandomProps->IsActive = randomPropsActive_ = on; }
    DateTime RandomPropsEndDate() const { return DateOf(record_->RandomProps->EndDate); }
    void SetRandomPropsEndDate(DateTime date) { record_->RandomProps->EndDate = date.ToString(); }
    bool RandomProps1Active() const { return randomProps1Active_; }
    void SetRandomProps1Active(bool on) { record_->RandomProps1->IsActive = randomProps1Active_ = on; }
    DateTime RandomProps1EndDate() const { return DateOf(record_->RandomProps1->EndDate); }
    void SetRandomProps1EndDate(DateTime date) { record_->RandomProps1->EndDate = date.ToString(); }
    bool RandomProps3Active() const { return randomProps3Active_; }
    void SetRandomProps3Active(bool on) { record_->RandomProps3->IsActive = randomProps3Active_ = on; }
    DateTime RandomProps3EndDate() const { return DateOf(record_->RandomProps3->EndDate); }
    void SetRandomProps3EndDate(DateTime date) { record_->RandomProps3->EndDate = date.ToString(); }
    bool DoubleRewardChallengeActive() const { return doubleRewardChallengeActive_; }
    void SetDoubleRewardChallengeActive(bool on) {
        record_->DoubleChallengeReward->IsActive = doubleRewardChallengeActive_ = on;
    }
    DateTime DoubleRewardChallengeEndDate() const { return DateOf(record_->DoubleChallengeReward->EndDate); }
    void SetDoubleRewardChallengeEndDate(DateTime date) { record_->DoubleChallengeReward->EndDate = date.ToString(); }

    // The alien invasion, which has no end date until it has begun.
    std::vector<int>& StarsAmounScoreAIE() { return record_->AlienInvasion->StarsAmountScoreAIE; }
    bool PrizeWonAIE() const { return record_->AlienInvasion->PrizeWon; }
    void SetPrizeWonAIE(bool value) { record_->AlienInvasion->PrizeWon = value; }
    std::optional<DateTime> EndDateAIE() const { return DateTime::Parse(record_->AlienInvasion->EndDate); }
    void SetEndDateAIE(std::optional<DateTime> date) { record_->AlienInvasion->EndDate = date ? date->ToString() : ""; }

    // The piggy bank and lucky time.
    bool PiggyIsActive() const { return record_->PiggyBank->IsActive; }
    void SetPiggyIsActive(bool value) { record_->PiggyBank->IsActive = value; }
    DateTime PiggyEndDate() const { return DateOf(record_->PiggyBank->endDate); }
    void SetPiggyEndDate(DateTime date) { record_->PiggyBank->endDate = date.ToString(); }
    int PiggyCurrentAmount() const { return record_->PiggyBank->CurrentAmount; }
    void SetPiggyCurrentAmount(int value) { record_->PiggyBank->CurrentAmount = value; }
    int PiggyCurrentRound() const { return record_->PiggyBank->currentRound; }
    void SetPiggyCurrentRound(int value) { record_->PiggyBank->currentRound = value; }
    bool LuckyTimeIsActive() const { return record_->LuckyTime->IsActive; }
    void SetLuckyTimeIsActive(bool value) { record_->LuckyTime->IsActive = value; }
    DateTime LuckTimeEndDate() const { return DateOf(record_->LuckyTime->EndDate); }
    void SetLuckTimeEndDate(DateTime date) { record_->LuckyTime->EndDate = date.ToString(); }
    int LuckyTimeLevelReached() const { return record_->LuckyTime->LevelReached; }
    void SetLuckyTimeLevelReached(int value) { record_->LuckyTime->LevelReached = value; }

    /// When the game was last saved before this run; the saves of this run do not move it.
    DateTime LastPlayed() const { return lastPlayed_; }
    void SetLastPlayed(DateTime date);
    /// The store's own copy: setting it does not change the record.
    const std::string& Email() const { return email_; }
    void SetEmail(std::string address) { email_ = std::move(address); }

    // The rest of the record.
    DateTime FirstOpenDate() const { return DateOf(*record_->GameFirstOpenDate); }
    void SetFirstOpenDate(DateTime date) { record_->GameFirstOpenDate = date.ToString(); }
    bool FbLiked() const { return record_->FbLiked; }
    void SetFbLiked(bool value) { record_->FbLiked = value; }
    bool FbSigned() const { return record_->FbSigned; }
    void SetFbSigned(bool value) { record_->FbSigned = value; }
    bool TermsAccepted() const { return record_->TermsAccepted; }
    void SetTermsAccepted(bool value) { record_->TermsAccepted = value; }
    bool AllUpgradesDone() const { return record_->AllUpgradesDone; }
    void SetAllUpgradesDone(bool value) { record_->AllUpgradesDone = value; }
    int HouseLevel() const { return record_->UpgradeSysInfo->HouseLevel; }
    void SetHouseLevel(int value);
    int UpgradeLevel() const { return record_->UpgradeSysInfo->UpgradeLevel; }
    void SetUpgradeLevel(int value) { record_->UpgradeSysInfo->UpgradeLevel = value; }

private:
    static DateTime DateOf(const std::string& text) { return DateTime::Parse(text).value_or(DateTime()); }
    void SetShown(int& member, int value);

    Routine LoadCoroutine();
    Routine GetSkinsInfo();
    void TakeOverLiveProfile();
    void ApplyOneTimeUpgrades();
    void ReadSkins();
    void ApplySkins();
    void SetUpFeatures();

    std::shared_ptr<Profile> record_;
    bool loaded_ = false;
    DateTime lastPlayed_;
    std::string email_;
    std::vector<bool> purchasedBalls_;
    int skinInUse_ = 0;
    bool randomPropsActive_ = false;
    bool randomProps1Active_ = false;
    bool randomProps3Active_ = false;
    bool doubleRewardChallengeActive_ = false;
};

}  // namespace sf
