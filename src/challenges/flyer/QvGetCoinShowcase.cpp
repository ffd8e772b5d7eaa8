/*
 * Pays owed coins with an animation. KeepPending adds to the amount held in QvUIMainController and
 * to its stored copy; ShowPending shows the node if something is owed, which starts Showcase
 * through OnEnable. The coins pop up and fly off one after another, and each landing calls Pay,
 * though the balance grows just at the first. Showcase hides its own node at the end, so that it
 * can be shown again.
 */
#include "challenges/flyer/QvGetCoinShowcase.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr std::string_view kPendingKey = "pendingChallengeCoins";

constexpr float kFadeSeconds = 0.3f;
constexpr float kGlowInSeconds = 0.3f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.4f;
constexpr float kAmountSeconds = 0.4f;
constexpr float kSecondsBetweenFlights = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kGlowOutSeconds = 0.2f;
// On a canvas of 1000 by 2000 this is {-450, 900}, nine tenths of the way from the origin to a
// corner.
constexpr Vec2 kFlightEnd = Vec2{-kCanvasSize.x / 2, kCanvasSize.y / 2} * 0.9f;

// Keeps the amount in memory and the stored one equal, so change the debt through here.
void SetPending(int coins) {
    QvUIMainController::Instance->newCoinsToGive = coins;
    Prefs::SetInt(kPendingKey, coins);
}

}  // namespace

void QvGetCoinShowcase::KeepPending(int coins) {
    SetPending(QvUIMainController::Instance->newCoinsToGive + coins);
    Prefs::Save();
}

int QvGetCoinShowcase::StoredPending() {
    return std::max(0, Prefs::GetInt(kPendingKey));
}

void QvGetCoinShowcase::ShowPending() {
    const int owed = QvUIMainController::Instance->newCoinsToGive;
    if (owed <= 0) return;
    Log("showing coin");
    Instance->ShowAnimCoin(owed);
}

void QvGetCoinShowcase::ShowAnimCoin(int coinAmount) {
    textAmount->SetNumber(coinAmount);
    node().Show();
}

// Undoes what earlier flights left behind: nodes hidden, moved to kFlightEnd and shrunk to 0. The
// four small coins start at scale 0 for their pop, the large one at full size.
void QvGetCoinShowcase::ResetPose() {
    canvasHolder->Show();
    textAmount->node().Hide();
    glow->SetScale(0);
    for (const Handle<Node> flyer : {coin, coin2, coin3, coin4, spineCoin}) {
        flyer->Show();
        flyer->SetPosition({});
        flyer->SetScale(flyer == spineCoin ? 1.0f : 0.0f);
    }
}

Routine QvGetCoinShowcase::Showcase() {
    const std::array coins{coin, coin2, coin3, coin4};
    const auto scaleCoins = [&](float scale) {
        for (const Handle<Node> flyer : coins) flyer->SetScale(scale);
    };

    coinShowcaseRunning = true;
    ResetPose();
    co_await Tween(kFadeSeconds, [&](float t) { coinCanvasGroup->SetAlpha(t); });
    co_await Tween(kGlowInSeconds, [&](float t) { glow->SetScale(t); });
    co_await Seconds(kHoldSeconds);

    spineCoin->Hide();
    co_await Tween(kPopSeconds, [&](float t) { scaleCoins(kPopScale * t); });
    co_await Tween(kPopSeconds, [&](float t) { scaleCoins(Lerp(kPopScale, 1, t)); });
    textAmount->node().Show();
    co_await Tween(kAmountSeconds, [&](float t) { textAmount->node().SetScale(t); });

    // Launches are 0.1 s apart and a flight takes 0.3 s, so flights overlap. The last small coin
    // lands about 0.6 s after the first launch and spineCoin at about 0.7 s, so waiting for
    // spineCoin covers them all.
    for (const Handle<Node> flyer : coins) {
        StartRoutine(Fly(flyer));
        co_await Seconds(kSecondsBetweenFlights);
    }
    co_await Fly(spineCoin);

    textAmount->node().Hide();
    co_await Tween(kGlowOutSeconds, [&](float t) { glow->SetScale(1 - t); });
    canvasHolder->Hide();
    node().Hide();
}

Routine QvGetCoinShowcase::Fly(Handle<Node> flyer) {
    const Vec2 start = flyer->Position();
    co_await Tween(kFlightSeconds, [&](float t) {
        flyer->SetPosition(Lerp(start, kFlightEnd, t));
        flyer->SetScale(1 - t);
    });
    flyer->Hide();
    Pay();
}

// The first coin to arrive pays everything.
void QvGetCoinShowcase::Pay() {
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::coinCollect);
    if (coinAnimator) coinAnimator->SetTrigger("again");

    QvGameResources& resources = *QvGameResources::Instance;
    // With 100 coins and 40 owed, the first landing makes 140 and the debt becomes 0, so the other
    // four add 0.
    resources.SetCoins(resources.Coins() + QvUIMainController::Instance->newCoinsToGive);
    SetPending(0);
    XmlSaver::Save();
}

}  // namespace sf
