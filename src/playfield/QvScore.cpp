/*
 * Destroyed bricks earn points through a combo, and the sum is measured against the level's
 * reference points to fill the bar, light stars and pick praise. Two totals run side by side: one
 * for the level, which drives bar and stars, and one for the turn, which drives the messages. The
 * reference must be set before the first brick scores, because every percentage divides by it.
 */
#include "playfield/QvScore.h"

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "profile/QvGameResources.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

// Shares of the level's reference points, in percent.
constexpr float kStarPercents[] = {1, 50, 99};
// Shares of the same reference, but earned within one turn. With 2000 reference points, a turn
// below 60 points is poor and one above 200 is good.
constexpr float kPoorPercent = 3;
constexpr float kGoodPercent = 10;
constexpr float kGreatPercent = 25;
constexpr float kExcellentPercent = 40;

constexpr float kStarPopScale = 2.5f;
constexpr float kMessagePopScale = 1.5f;

Routine Resize(Handle<Node> node, float from, float to, float seconds, Clock clock) {
    co_await Tween(seconds, clock, [=](float t) { node->SetScale(Lerp(from, to, t)); });
}

}  // namespace

void QvScore::OnCreate() {
    if (!Instance) Instance = this;
}

void QvScore::SetCurrentMaxPoints() {
    const QvGrid& grid = *QvGrid::Instance;
    // A level that states no maximum, stored as 0, falls back on the grid's estimate.
    maxPointsAmount = grid.currentLevel.maxPoints != 0 ? grid.currentLevel.maxPoints : grid.ThreeStarPointsAmount();
}

void QvScore::ResetStars() {
    // The stars must be hidden before the recalculation below, since a visible star counts as
    // already awarded.
    for (const Handle<Node> star : {star1, star2, star3}) star->Hide();
    points = thisRoundPercent = 0;
    starNum = 0;
    thisRoundAmount = 1;
    ResetMessageInfo();
    CalculatePercentage();
    QvGameResources::Instance->SetStars(QvGameResources::Instance->Stars());
}

float QvScore::PercentOf(float amount) const {
    // Zero points give 0 without dividing, so a reset works even while the reference is still 0.
    return amount > 0 ? amount / maxPointsAmount * 100 : 0;
}

void QvScore::BrickDestroyed() {
    // The combo multiplies the gain and then rises. On 7 columns the bricks of a turn bring 8, 16,
    // 24 and so on.
    const int gain = thisRoundAmount++ * (QvGrid::Instance->gridLength + 1);
    points += gain;
    thisRoundPoints += gain;
    thisRoundPercent = PercentOf(thisRoundPoints);
    CalculatePercentage();
    Praise();
}

void QvScore::CalculatePercentage() {
    percent = PercentOf(points);
    slideBar->fillAmount = Clamp01(percent / 100);
    currentPoints->SetNumber(static_cast<long long>(points));

    const Handle<Node> stars[] = {star1, star2, star3};
    const Handle<ParticleEffect> bursts[] = {p1, p2, p3};
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A star's own visibility records that it was awarded, so its burst plays once until the
        // next reset. One large gain can pass two thresholds in the same call.
        if (percent <= kStarPercents[i] || stars[i]->ActiveSelf()) continue;
        bursts[i]->Play();
        stars[i]->Show();
        StartRoutine(ShowStar(stars[i]));
        starNum = i + 1;
    }
}

void QvScore::Praise() {
    // The flag is set only after its threshold is passed, because && stops early. Each message
    // therefore appears once until `ResetMessageInfo`.
    if (thisRoundPercent > kExcellentPercent && !std::exchange(excellentShown, true)) return Pop(excellent);
    if (thisRoundPercent > kGreatPercent && !std::exchange(greatShown, true)) return Pop(great);
    if (thisRoundPercent > kGoodPercent && !std::exchange(goodShown, true)) return Pop(good);
}

void QvScore::Pop(Handle<Node> message) {
    TurnOfCurrentMessages();
    message_ = StartRoutine(ShowMessage(message));
}

void QvScore::ResetMessageInfo() {
    thisRoundPoints = 0;
    goodShown = greatShown = excellentShown = false;
    TurnOfCurrentMessages();
}

void QvScore::TurnOfCurrentMessages() {
    // A stopped routine never reaches its own Hide, so the messages are hidden here by hand.
    message_.Stop();
    for (const Handle<Node> message : {good, great, excellent, poor}) message->Hide();
}

void QvScore::CheckForPoor() {
    if (QvGameResources::Instance->LevelReached() < 0) return;
    if (thisRoundPercent < kPoorPercent && showPoor) Pop(poor);
    // The combo and the percentage start over here, while the turn's points and the shown flags
    // wait for `ResetMessageInfo`.
    thisRoundAmount = 1;
    thisRoundPercent = 0;
}

Routine QvScore::ShowMessage(Handle<Node> message) {
    message->Show();
    PlayRandomSound();
    // Real time keeps the message at 0.9 seconds whatever the time scale; the stars below follow
    // game time.
    co_await Resize(message, 0, 1, 0.2f, Clock::Real);
    co_await Resize(message, 1, kMessagePopScale, 0.4f, Clock::Real);
    co_await Resize(message, kMessagePopScale, 0, 0.3f, Clock::Real);
    message->Hide();
}

Routine QvScore::ShowStar(Handle<Node> star) {
    QvShatterfieldSoundFx::Play(&QvAudioData::starsChime);
    co_await Resize(star, 0, kStarPopScale, 0.2f, Clock::Game);
    co_await Resize(star, kStarPopScale, 1, 0.2f, Clock::Game);
}

void QvScore::PlayRandomSound() {
    QvShatterfieldSoundFx& sounds = *QvShatterfieldSoundFx::Instance;
    const std::array clips = {sounds.gj1, sounds.gj2, sounds.gj3};
    sounds.PlayEffectAfter(Random::Cosmetic().Pick(clips), 0);
}

}  // namespace sf
