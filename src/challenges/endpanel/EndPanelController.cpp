/*
 * Ends a challenge by keeping its best score and turning its points into coins. OnEnable sends the
 * coin challenge straight back to the menu with its coins owed; the others run ShowResult, wait
 * for the opening animation and fill the bar. Reckon decides beforehand what is due, and the bar,
 * or Settle on a pause or quit, pays it; the shared due flags keep a payment from being made
 * twice. The buttons and the back key work once buttonsReady is set after the last fill.
 */
#include "challenges/endpanel/EndPanelController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "challenges/flyer/QvGetCoinShowcase.h"
#include "challenges/framework/Minigame.h"
#include "challenges/framework/MinigameRecords.h"
#include "challenges/framework/MinigameSettings.h"
#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kHalfMark = 0.5f;
constexpr float kWinSoundDelay = 0.33f;
constexpr float kMarkSpinSpeed = 2;
constexpr std::string_view kMarkSpin = "coinRotationMinigame";

// The flag alone can be stale: only the menu clears it.
bool DoubleRewardRunning() {
    const QvGameResources& store = *QvGameResources::Instance;
    return store.DoubleRewardChallengeActive() && DateTime::Now() < store.DoubleRewardChallengeEndDate();
}

void Pay(int coins) {
    QvGameResources::Instance->SetCoins(QvGameResources::Instance->Coins() + coins);
    XmlSaver::Save();
}

void Spin(Animator& mark, float speed) {
    mark.speed = speed;
    mark.Play(kMarkSpin);
}

}  // namespace

// Looks the title up by the enum's value, so the titles must stay in the enum's order; at() throws
// for a value past the last title.
std::string MinigameTitle(MinigameType type) {
    constexpr std::array kTitles{"100 Balls", "Hide & Seek", "Beat the Snake", "Hole in One", "Coins", "Arcanoid"};
    return kTitles.at(static_cast<int>(type));
}

void EndPanelController::OnEnable() {
    GameNameText->text = MinigameTitle(Type);
    panelOpen = buttonsReady = false;
    const bool coins = Type == MinigameType::Coin;
    ReguralMinigame->SetActive(!coins);
    CoinMinigame->SetActive(coins);

    bestScore = coins ? 0 : KeepBestScore(Type, minigameController->Result());
    Log("highscore for {} is {}", MinigameName(Type), bestScore);
    PlayWinSound();
    if (coins) return LeaveWithCoins();
    StartRoutine(ShowResult());
}

void EndPanelController::OnUpdate() {
    if (Input::BackPressed() && !MinigameSettings::Instance->PanelOpen()) CloseAndGoToMenu();
}

void EndPanelController::PlayWinSound() const {
    const Handle<QvShatterfieldSoundFx> sounds = QvShatterfieldSoundFx::Instance;
    if (sounds && minigameController->Score() > 0) sounds->PlayEffectAfter(sounds->win, kWinSoundDelay);
}

// Records the coins as owed and leaves; QvGetCoinShowcase adds them to the balance later, so
// nothing is paid here.
void EndPanelController::LeaveWithCoins() {
    CoinsScoreText->text = fmt::format("+{}", minigameController->Score());
    QvGetCoinShowcase::KeepPending(minigameController->Score());
    QvUIMainController::Instance->BackToMainFromMinigame(QvUIMainController::kLevelTab);
}

Routine EndPanelController::ShowResult() {
    ScoreText->SetNumber(minigameController->Score());
    // The offer is checked once, here, so the labels and the payments of this panel share one
    // factor even if the offer ends while the bar fills.
    const bool doubled = DoubleRewardRunning();
    rewardFactor_ = doubled ? 2 : 1;
    doubleRewardShow->SetActive(doubled);
    smallRewardText->text = fmt::format("+{}", Reward(true));
    bigRewardText->text = fmt::format("+{}", Reward(false));
    rewardsCap = RewardCap(Type);
    Reckon();
    RewardsFill->fillAmount = static_cast<float>(minigameController->LastScore()) / rewardsCap;
    retryButton->Hide();

    anim->SetTrigger("Open");
    co_await Until([this] { return panelOpen; });
    co_await FillRewardBar();
}

// With a cap of 100, going from 30 to 60 points makes the half mark due, as 2 * 30 is below 100
// and 2 * 60 is not. Going from 70 to 120 makes only the full mark due and leaves 20 points.
// Doubling the points instead of halving the cap keeps an odd cap exact.
void EndPanelController::Reckon() {
    const int before = minigameController->LastScore();
    const int after = before + minigameController->Score();
    halfMarkDue_ = 2 * before < rewardsCap && 2 * std::min(after, rewardsCap) >= rewardsCap;
    fullMarkDue_ = after >= rewardsCap;
    pointsDue_ = true;
    pointsAfter_ = after % rewardsCap;
}

void EndPanelController::OnPause(bool paused) {
    if (paused) Settle();
}

// Each step clears its flag as it acts, so a bar that goes on filling afterwards spins its coins
// but pays nothing more, and a second call does nothing.
void EndPanelController::Settle() {
    if (halfMarkDue_) PayHalfMark();
    if (fullMarkDue_) PayFullMark();
    KeepPoints();
}

Routine EndPanelController::FillRewardBar() {
    retryButton->Show();
    Spin(*firstCoinMark, 0);
    Spin(*secondCoinMark, 0);

    const int before = minigameController->LastScore();
    const int after = before + minigameController->Score();
    const float cap = static_cast<float>(rewardsCap);
    // From 70 to 120 points with a cap of 100, this fills 0.7 to 1 and the second fill goes from 0
    // to 0.2. A bar that starts at half or above leaves the first coin still.
    co_await Fill(before / cap, std::min(after / cap, 1.0f), before / cap < kHalfMark);

    KeepPoints();
    if (after >= rewardsCap) {
        Spin(*secondCoinMark, kMarkSpinSpeed);
        if (fullMarkDue_) PayFullMark();
        if (pointsAfter_ > 0) co_await Fill(0, pointsAfter_ / cap, false);
    }
    buttonsReady = true;
}

Routine EndPanelController::Fill(float from, float to, bool paysHalfMark) {
    co_await Tween(fillTime, [&](float t) {
        RewardsFill->fillAmount = std::lerp(from, to, t);
        // paysHalfMark makes the crossing count once in a fill; halfMarkDue_ decides whether coins
        // are still owed for it.
        if (!paysHalfMark || RewardsFill->fillAmount < kHalfMark) return;
        paysHalfMark = false;
        Spin(*firstCoinMark, kMarkSpinSpeed);
        if (halfMarkDue_) PayHalfMark();
    });
}

void EndPanelController::PayHalfMark() {
    halfMarkDue_ = false;
    Log("small reward given");
    PayMark(Reward(true));
}

void EndPanelController::PayFullMark() {
    fullMarkDue_ = false;
    Log("large reward given");
    PayMark(Reward(false));
}

void EndPanelController::KeepPoints() {
    if (!std::exchange(pointsDue_, false)) return;
    SetRewardPoints(Type, pointsAfter_);
    XmlSaver::Save();
}

void EndPanelController::PayMark(int coins) {
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::coinCollect);
    Pay(coins);
}

void EndPanelController::ResetLevel() {
    // The first press takes buttonsReady away, so a second tap, or the way to the menu, cannot
    // start another scene change.
    if (!std::exchange(buttonsReady, false)) return;
    Log("Reset Level");
    Scenes::Load(Scenes::ActiveIndex());
}

void EndPanelController::CloseAndGoToMenu() {
    if (!std::exchange(buttonsReady, false)) return;
    Log("Go to menu");
    QvUIMainController::Instance->BackToMainFromMinigame(QvUIMainController::kChallengeTab);
}

void EndPanelController::OpenRewards(bool smallReward) {
    RewardsDimm->Show();
    RewardsContainer->Show();
    RewardsText->text = fmt::format("+{}", Reward(smallReward));
    Pay(Reward(smallReward));
}

void EndPanelController::RewardsClose() {
    RewardsDimm->Hide();
    RewardsContainer->Hide();
}

}  // namespace sf
