/*
 * Connects the store to the profile that the loader holds. The first load goes through
 * LoadCoroutine, which waits for the loader, takes the record over and then sets up the scene; a
 * profile that becomes live later comes in through Reload. Both share TakeOverLiveProfile, which
 * repairs the record before anything reads it and copies some values into the store's own fields.
 * The record itself is shared with the loader, so a change made through a setter is what the next
 * save writes.
 */
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "profile/ProfileDefaults.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "progression/event/QvEventManager.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/lucky/QvLuckyTime.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "progression/quests/Quests.h"
#include "progression/shop/QvBallChooser.h"
#include "progression/shop/QvShopSkinSetter.h"
#include "ui/QvUIMainController.h"
#include "ui/card/QvProfile.h"
#include "ui/leaderboard/LeaderboardManager.h"
#include "ui/map/QvLevelTest.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {
namespace {

constexpr char kInstallDateKey[] = "instalDate";

}  // namespace

void QvGameResources::OnStart() {
    StartRoutine(LoadCoroutine());
}

Routine QvGameResources::LoadCoroutine() {
    // Both conditions matter: the takeover dereferences the profile, and while the save window is
    // open the loader has neither a finished load nor a live profile.
    co_await Until([] { return XmlLoader::Instance->FinishedLoading() && XmlLoader::Instance->profile; });
    TakeOverLiveProfile();
    StartRoutine(GetSkinsInfo());
    Log("5 debag ");
    SetUpScene();
}

void QvGameResources::Reload() {
    // The store keeps its record while the save window is open. If the player then keeps the local
    // game, the same object becomes live again and nothing needs redoing.
    if (record_ == XmlLoader::Instance->profile) return;
    TakeOverLiveProfile();
    ApplySkins();
    QvUIMainController::Instance->SetUIEffects();
    SetUpFeatures();
}

void QvGameResources::TakeOverLiveProfile() {
    const DateTime now = DateTime::Now();
    record_ = XmlLoader::Instance->profile;
    // Has to come first: a read can leave nested records absent, and the getters below go straight
    // through them.
    RepairProfile(*record_, QvGameManager::Instance->regularLevelsAmount, now);
    ApplyOneTimeUpgrades();
    loaded_ = true;

    // Copied because SaveNow overwrites the record's date at each save. A text that is no date
    // gives a default DateTime.
    lastPlayed_ = DateOf(record_->LastPlayed);
    email_ = record_->Email;
    // The end moment still counts: a bonus that ends at 12:00:00 is active at exactly that time
    // and over right after it. Only the store's flags are set here, not IsActive in the record.
    randomPropsActive_ = now <= RandomPropsEndDate();
    randomProps1Active_ = now <= RandomProps1EndDate();
    randomProps3Active_ = now <= RandomProps3EndDate();
    doubleRewardChallengeActive_ = now <= DoubleRewardChallengeEndDate();
    // At once, since any save from here on writes the skins back.
    ReadSkins();

    RefreshLabels();
    SetHouseLevel(HouseLevel());
    SetLives(Lives());
    if (Quests::Instance) Quests::Instance->RestoreFromProfile();
}

// Each of these came with an update of the game, and happens once on a device.
void QvGameResources::ApplyOneTimeUpgrades() {
    const Profile fresh = NewProfile(DateTime::Now());
    if (!Prefs::HasKey(kInstallDateKey)) Prefs::SetDate(kInstallDateKey, DateTime::Now());
    // The new player's amounts replace the saved ones and are not added to them. The mark lies in
    // the device's preferences, not in the profile, so a second profile taken over on this device
    // keeps its own amounts.
    if (Prefs::MarkOnce("newBoosterUpdate")) {
        SetColorBooster(fresh.BoosetersAmt->ColorBooster);
        SetSuperAimBooster(fresh.BoosetersAmt->SuperAim);
        SetKeyAmount(fresh.Keys);
        SetBlockBooster(fresh.BoosetersAmt->BlockBooster);
        SetTimerBooster(fresh.BoosetersAmt->TimeBooster);
    }
    if (Prefs::MarkOnce("newProfileUpdate")) record_->GameProfile = fresh.GameProfile;
    if (Prefs::MarkOnce("livesLoaded")) record_->Lives = fresh.Lives;
}

void QvGameResources::ReadSkins() {
    purchasedBalls_.clear();
    skinInUse_ = 0;
    for (const BallSkin& skin : record_->BallSkinsList) {
        // The size before the push is the index of this skin: for the third entry it is 2. If
        // several are marked, the last one wins; if none is, the first skin stays in use.
        if (skin.IsInUse) skinInUse_ = static_cast<int>(purchasedBalls_.size());
        purchasedBalls_.push_back(skin.IsPurchased);
    }
    // Every player owns the first skin.
    purchasedBalls_.front() = true;
}

void QvGameResources::ApplySkins() {
    if (QvBallChooser::Instance) QvBallChooser::Instance->SetSkinFromIndex(skinInUse_);
    if (QvShopSkinSetter::Instance) QvShopSkinSetter::Instance->SetSkinsInfo();
}

Routine QvGameResources::GetSkinsInfo() {
    Log("XmlBallskin lengt is {}", record_->BallSkinsList.size());
    Log("GameResource purchases balls lengt is {}", purchasedBalls_.size());
    Log("1 debag ");
    Log("2 debag ");
    // Spreads the work over frames: the skins are applied after the first wait, and the menu is
    // toggled only after the second.
    co_await EndOfFrame();

    ApplySkins();
    Log("3 debag ");
    co_await EndOfFrame();

    Log("3.1 debag ");
    Log("4.0 debag ");
    Log("debag usao {} ", FirsTimeLevel1() ? 1 : 2);
    if (!FirsTimeLevel1()) Log("4.01 debag ");
    QvUIMainController::Instance->MainToLevelToggle();
    Log("4 debag ");
}

void QvGameResources::SetUpScene() {
    // A reference into the record, so the padding is saved too. The list only grows: 100 entries
    // for 120 levels gain 20 zeros, while a longer list keeps its tail.
    std::vector<int>& stars = StarsAmounScore();
    if (std::ssize(stars) < QvGameManager::Instance->regularLevelsAmount) {
        stars.resize(QvGameManager::Instance->regularLevelsAmount);
    }
    Log("Duzina starsamounta je {}", stars.size());
    Log("6 debag ");

    QvUIMainController& ui = *QvUIMainController::Instance;
    // The padding above runs at every call, the rest once. Reload does not pass through here, so
    // it calls SetUIEffects and SetUpFeatures itself.
    if (ui.notFirstLoad) return;
    ui.SetUIEffects();
    ui.notFirstLoad = true;
    SetUpFeatures();
    if (LeaderboardManager::Instance) LeaderboardManager::Instance->Setup();
    Log("7 debag ");
}

// The level map and the life manager have to exist by now; the other features are passed over when
// they have no instance.
void QvGameResources::SetUpFeatures() {
    if (QvSettingsInfo::Instance) QvSettingsInfo::Instance->SetSoundSettings();
    QvLevelTest::Instance->UnlockLevels();
    QvLevelTest::Instance->HideStars();
    QvLevelTest::Instance->SetStarsOnLevelsPreview();
    if (QvPiggyBankController::Instance) QvPiggyBankController::Instance->SetUpPiggyBank();
    if (QvLuckyTime::Instance) QvLuckyTime::Instance->SetUpLuckyTime();
    QvLifeManager::Instance->CalculateWaitAfterRun();
    if (QvEventManager::Instance) QvEventManager::Instance->UpdateEventStats(true);
    if (QvProfile::Instance) QvProfile::Instance->UpdateLevelNum();
}

}  // namespace sf
