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

void EndPanelController::LeaveWithCoins() {
    CoinsScoreText->text = fmt::format("+{}", minigameController->Score());
    QvGetCoinShowcase::KeepPending(minigameController->Score());
    QvUIMainController::Instance->BackToMainFromMinigame(QvUIMainController::kLevelTab);
}

Routine EndPanelController::ShowResult() {
    ScoreText->SetNumber(minigameController->Score());
    const bool doubled = DoubleRewardRunning();
    rewardFactor_ = doubled ? 2 : 1;
    doubleRewardShow->SetActive(doubled);
    smallRewardText->text = fmt::format("+{}", Reward(true));
    bigRewardText->text = fmt::format("+{}", Reward(false));
    rewardsCap = RewardCap(Type);
    RewardsFill->fillAmount = static_cast<float>(minigameController->LastScore()) / rewardsCap;
    retryButton->Hide();

    anim->SetTrigger("Open");
    co_await Until([this] { return panelOpen; });
    co_await FillRewardBar();
}

Routine EndPanelController::FillRewardBar() {
    retryButton->Show();
    Spin(*firstCoinMark, 0);
    Spin(*secondCoinMark, 0);

    const int before = minigameController->LastScore();
    const int after = before + minigameController->Score();
    const int kept = after % rewardsCap;
    const float cap = static_cast<float>(rewardsCap);
    co_await Fill(before / cap, std::min(after / cap, 1.0f), before / cap < kHalfMark);

    // Stored with the big reward, so that quitting during the second fill cannot earn it twice.
    SetRewardPoints(Type, kept);
    XmlSaver::Save();
    if (after >= rewardsCap) {
        Log("large reward given");
        PayMark(*secondCoinMark, Reward(false));
        if (kept > 0) co_await Fill(0, kept / cap, false);
    }
    buttonsReady = true;
}

Routine EndPanelController::Fill(float from, float to, bool paysHalfMark) {
    co_await Tween(fillTime, [&](float t) {
        RewardsFill->fillAmount = std::lerp(from, to, t);
        if (!paysHalfMark || RewardsFill->fillAmount < kHalfMark) return;
        paysHalfMark = false;
        Log("small reward given");
        PayMark(*firstCoinMark, Reward(true));
    });
}

void EndPanelController::PayMark(Animator& mark, int coins) {
    Spin(mark, kMarkSpinSpeed);
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::coinCollect);
    Pay(coins);
}

void EndPanelController::ResetLevel() {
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
