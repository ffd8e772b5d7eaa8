/*
 * Runs the star award after a win and the paid continue offer after a failure, and passes the
 * windows' buttons on to the grid and the main controller. The award is a chain of routines that
 * stores the result first and then animates from the old best to the new. The offer is a countdown
 * that takes a life when it runs out; continuing or leaving through this class stops it first.
 * Regular and event levels share the code but differ in display, prizes and stored results.
 */
#include "playfield/QvBricksUI.h"

#include <algorithm>

#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "ui/QvUIMainController.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

constexpr float kOfferSeconds = 8;
constexpr float kSecondsBeforeStars = 0.5f;
constexpr float kStarChangeSeconds = 1;
constexpr float kSecondsBeforeTouchOff = 0.25f;
/// Going on to the next level shows an advert once more levels than this index are done.
constexpr int kAdvertFreeLevels = 6;

constexpr std::string_view kNumberWords[] = {"zero", "one", "two", "three"};

bool InEventLevel() {
    return QvGameManager::Instance->levelMode == QvGameManager::LevelMode::AlienInvasionEvent;
}

// There is no idle animation for zero stars, so the display is stopped instead. Other counts index
// kNumberWords and must lie between 1 and 3: 2 plays "two-star-idle".
void PlayIdle(Animator& display, int stars, bool loop) {
    if (stars == 0) return display.Stop();
    display.Play(fmt::format("{}-star-idle", kNumberWords[stars]), loop);
}

}  // namespace

void QvBricksUI::OnCreate() {
    // The first instance keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
}

void QvBricksUI::ActivateStar() {
    // Restarting through the handle keeps two awards from running side by side.
    Restart(activeStarCrt, ActivateStarCrt());
}

Routine QvBricksUI::ActivateStarCrt() {
    const bool event = InEventLevel();
    activeStarsGraphic = event ? starsGraphicGreen : starsGraphic;
    activeShineGraphic = event ? starShineGreen : starShine;
    for (const Handle<Animator> display : {starsGraphic, starsGraphicGreen}) {
        display->node().SetActive(display == activeStarsGraphic);
    }
    for (const Handle<Node> shine : {starShine, starShineGreen}) shine->SetActive(shine == activeShineGraphic);
    // Read before AwardStars overwrites the stored best. The clamp keeps it a valid index into
    // kNumberWords, and a level without a result counts as 0.
    const int previousBest = std::clamp(QvGrid::Instance->BestStars().value_or(0), 0, 3);
    co_await NextFrame();

    PlayIdle(*activeStarsGraphic, previousBest, true);
    co_await NextFrame();

    const int stars = QvScore::Instance->starNum;
    // Equalling or missing the old best pays nothing and leaves the old stars idling.
    if (stars <= previousBest) co_return;
    AwardStars(previousBest, stars);
    // Started on its own rather than awaited, so that its delay runs alongside the star change.
    StartRoutine(ShowStar());
    co_await SetSkeletonStar(previousBest, stars);
}

// The result is stored before it is shown, so that a quick "Next" or a quit cannot lose it.
void QvBricksUI::AwardStars(int previousBest, int stars) {
    QvGrid& grid = *QvGrid::Instance;
    QvGameResources& resources = *QvGameResources::Instance;
    const bool event = InEventLevel();
    // A reference into the resources, so the assignment below changes the stored list itself.
    std::vector<int>& best = event ? resources.StarsAmounScoreAIE() : resources.StarsAmounScore();
    // The list may be shorter than the level's index; the levels skipped over are filled with 0
    // stars.
    if (grid.levelCounter >= std::ssize(best)) best.resize(grid.levelCounter + 1);
    best[grid.levelCounter] = stars;

    // Only the improvement is paid: going from 1 star to 3 pays for 2, and a replay cannot earn
    // the same star twice.
    const int gained = stars - previousBest;
    grid.thisRoundMoney += gained * (event ? oneStarAIECoinPrize : oneStarNormalCoinPrize);
    // Event levels pay coins only; the piggy bank and the star total belong to regular levels.
    if (event) return;
    QvPiggyBankController& piggy = *QvPiggyBankController::Instance;
    piggy.thisRoundPiggyMoney += gained * piggy.prizePerStar;
    resources.SetStars(resources.Stars() + gained);
}

Routine QvBricksUI::SetSkeletonStar(int previousBest, int stars) {
    co_await Seconds(kSecondsBeforeStars);
    // The name holds both counts: from 1 to 3 it is "one-three-star". It is played as a loop, so
    // IdleTrigger must replace it a second later.
    activeStarsGraphic->Play(fmt::format("{}-{}-star", kNumberWords[previousBest], kNumberWords[stars]), true);
    co_await IdleTrigger(kStarChangeSeconds, stars);
}

Routine QvBricksUI::IdleTrigger(float realSeconds, int stars) {
    co_await RealSeconds(realSeconds);
    SetStarIdle(stars);
}

void QvBricksUI::SetStarIdle(int stars) {
    PlayIdle(*activeStarsGraphic, stars, true);
}

Routine QvBricksUI::ShowStar() {
    co_await Seconds(kSecondsBeforeTouchOff);
    QvMainScript::Instance->canClick = false;
}

void QvBricksUI::PlayGameWinAnimation() {
    StartRoutine(CoinAnimation());
}

Routine QvBricksUI::CoinAnimation() {
    coinAmount->Show();
    coinAnimator->Play("coinRotationYouWin");
    // Speed 0 holds the coin still at the animation's pose.
    coinAnimator->speed = 0;
    // Without a co_await in its body this function would not be a coroutine.
    co_await NextFrame();
}

void QvBricksUI::CheckRewardButtonActivity() {
    destroyOneRow->interactable = true;
}

// Swaps the offer with the replay button, and refills the bar either way. It hides the fail menu
// in both cases, so whoever wants that menu must show it afterwards.
void QvBricksUI::SetOfferOpen(bool open) {
    continueButton->SetActive(open);
    countdownBar->SetActive(open);
    countdownBar->SetScale(barScale);
    replayButton->SetActive(!open);
    continueFailMenu->Hide();
}

void QvBricksUI::StartContinueCountown() {
    // A new failure has not cost a life yet. This must be cleared before the countdown, which sets
    // it at its end.
    failurePaid = false;
    Restart(countdownCoroutine, ContinueCountdown());
}

void QvBricksUI::StopContinueCountown() {
    // Stopping keeps the countdown from reaching LoseLife; the offer is then put back to its full,
    // open state for the next time.
    countdownCoroutine.Stop();
    SetOfferOpen(true);
}

Routine QvBricksUI::ContinueCountdown() {
    SetOfferOpen(true);
    // The bar shrinks in width alone: at t = 0.25 it has three quarters of barScale.x left.
    co_await Tween(kOfferSeconds, [this](float t) { countdownBar->SetScale({barScale.x * (1 - t), barScale.y}); });
    SetOfferOpen(false);
    // Reached only if nothing stopped the routine during the offer. There is no wait between
    // taking the life and noting it, so the two stay together.
    QvLifeManager::Instance->LoseLife();
    failurePaid = true;
}

bool QvBricksUI::LeavingCostsALife() const {
    return !failurePaid && QvLifeManager::Instance->HasLifeToLose();
}

void QvBricksUI::ContinueForPrice() {
    QvGameResources& resources = *QvGameResources::Instance;
    // Comes before the price check, so the offer cannot run out and take a life while the purchase
    // or the shop is under way.
    StopContinueCountown();
    // Exactly 100 coins are enough and leave 0.
    if (resources.Coins() >= kContinuePrice) {
        resources.SetCoins(resources.Coins() - kContinuePrice);
        QvGrid::Instance->ContinueFor100();
        return;
    }
    QV_AdMob_Manager::instance->ADS_HideBannerAd(Location::LevelsBegin);
    QvUIMainController::Instance->FailToShop();
    SetOfferOpen(false);
    // Must follow SetOfferOpen, which hides the menu that this shows.
    ContinueForPriceFail();
}

void QvBricksUI::ContinueForPriceFail() {
    continueFailMenu->Show();
}

void QvBricksUI::OneRowCheat() {
    QvGrid::Instance->ContinueRewardRevive();
}

void QvBricksUI::PlayNextLevel() {
    // A LevelReached of 6 still goes on without an advert; 7 asks for one. The request is made
    // before it is known whether a next level can be played.
    if (QvGameResources::Instance->LevelReached() > kAdvertFreeLevels) {
        QV_AdMob_Manager::instance->ADS_ShowAd(Location::LevelEndNextLevel, AdType::Interstitial);
    }
    QvGrid& grid = *QvGrid::Instance;
    const int next = grid.levelCounter + 1;
    const int levels = InEventLevel() ? QvGameManager::kEventLevels : QvGameManager::Instance->regularLevelsAmount;
    // The index must be below the count: with 100 levels, 99 is the last. After it, or when the
    // grid's check refuses the level, the player goes to the menu.
    if (next < levels && grid.CheckLevel(next)) {
        grid.PlayNextLevel();
    } else {
        GameToMainMenuFromWin();
    }
}

void QvBricksUI::GameToMainMenuFromWin() {
    QvUIMainController::Instance->MainToWinToggle();
}

void QvBricksUI::WinToDuel() {
    QvUIMainController::Instance->FinishLevelStartDuel();
}

void QvBricksUI::ReplayLevel() {
    QvGrid::Instance->ReplayLevel();
}

void QvBricksUI::FromFailToMainToggle() {
    // Otherwise the countdown could run on behind the menu and take a life there.
    StopContinueCountown();
    QvUIMainController::Instance->MainTFailToggle();
}

void QvBricksUI::FromSettingsToMainToggle() {
    QvUIMainController::Instance->MainToGSettingsToggle();
}

void SpineStarWinTrigger::OnStart() {
    // The Animator is looked up on this component's own node, so both must sit together.
    anim = node().Get<Animator>();
    Log("Skeleton parent is {}", node().name);
    anim->onEvent.Add(*this, &SpineStarWinTrigger::HandleEvent);
}

void SpineStarWinTrigger::HandleEvent(std::string_view event) {
    // Only "idle-1" to "idle-3" match; other events of the animation are ignored. The idle is
    // played once here, not looped.
    for (const int stars : {1, 2, 3}) {
        if (event != fmt::format("idle-{}", stars)) continue;
        Log("star event trigered");
        return PlayIdle(*anim, stars, false);
    }
}

}  // namespace sf
