/*
 * Drives the ball from serve to goal by setting its body's velocity outright. A serve waits, then
 * picks its direction from the rounds left; a paddle hit picks a new one from where the ball
 * landed. Goals are passed to the entered `ScoreZone`, which lowers `roundCnt` and asks for the
 * next serve. Along the way `aiMove` is kept up to date, since the computer's paddle moves only
 * while it is set.
 */
#include "challenges/duel/Ball.h"

#include "challenges/PaddleFace.h"
#include "challenges/duel/DuelMode.h"
#include "challenges/duel/ScoreZone.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

using Sound = QvShatterfieldSoundFx;

constexpr float kScaleVsComputer = 0.75f;
constexpr float kSpeedVsComputer = 15.5f;
constexpr float kSpeedVsFriend = 11;
constexpr float kServeSlowdown = 2;
/// Sideways speed for each unit between the ball and the paddle's centre.
constexpr float kSteering = 10;
constexpr float kGlowSeconds = 0.1f;
constexpr float kSignSeconds = 0.5f;

}  // namespace

void Ball::OnStart() {
    node().SetScale(DuelIsVsFriend() ? 1 : kScaleVsComputer);
    moveSpeed = DuelIsVsFriend() ? kSpeedVsFriend : kSpeedVsComputer;
}

Routine Ball::WaitForStart() {
    co_await Seconds(waitForStart);
    // With 6 rounds left the first serve goes down, the next one, with 5 left, goes up.
    const bool upward = roundCnt % 2 == 1;
    if (upward) aiMove = true;
    // Against a friend the factor is 11 - 2 = 9, so an upward serve with the default angle leaves
    // at (-1.8, 9).
    rbBall->velocity = Vec2{-maxiInitialAngle, upward ? 1 : -1} * (moveSpeed - kServeSlowdown);
    trail->Show();
}

void Ball::ResetBall() {
    trail->Hide();
    node().SetWorldPosition({startX, startY});
    rbBall->velocity = {};
}

void Ball::OnPhysicsStep() {
    if (PaddleLandedOn(*rbBall, *brick1Collision)) LeavePaddle(*brick1Collision, 1);
    if (PaddleLandedOn(*rbBall, *brick2Collision)) LeavePaddle(*brick2Collision, -1);
}

void Ball::OnContact(const Contact& contact) {
    const Handle<Node> other = contact.other.node();
    if (other == brick1Collision) LeavePaddle(*other, 1);
    if (other == brick2Collision) LeavePaddle(*other, -1);
    if (other == leftWall || other == rightWall) Sound::Play(&Sound::pong);
    bounceParticle->Play();
}

void Ball::LeavePaddle(const Node& paddle, float way) {
    aiMove = way > 0;
    const float offset = node().WorldPosition().x - paddle.WorldPosition().x;
    // Only the direction depends on the offset; normalizing brings the speed back to `moveSpeed`.
    // At speed 11, a hit 0.5 right of the centre going up gives (5, 10.5), scaled to about (4.7,
    // 9.9).
    rbBall->velocity = Vec2{kSteering * offset, way * (moveSpeed - offset)}.Normalized() * moveSpeed;
    PutBeforePaddle(*rbBall, paddle);
}

void Ball::OnTrigger(Collider& other) {
    const Handle<Node> entered = other.node();
    // A zone in which the match was decided takes no further goals.
    if (const auto zone = entered->Get<ScoreZone>(); zone && !zone->finish) return EnterGoal(*zone);
    if (entered == brick1) Graze(brick1Glow, true);
    if (entered == brick2) Graze(brick2Glow, false);
}

void Ball::Graze(Handle<Node> glow, bool upward) {
    aiMove = upward;
    glow->Show();
    Sound::Play(&Sound::pong);
    // The handle is captured by value because the callback runs after this method has returned.
    After(kGlowSeconds, [glow] { glow->Hide(); });
}

void Ball::EnterGoal(ScoreZone& zone) {
    StartRoutine(PopGoalSign());
    aiMove = false;
    // Only the player's own goal against the computer is a setback; between friends each goal is
    // somebody's success.
    const bool setback = scoreZoneDown == zone.node() && !DuelIsVsFriend();
    Sound::Play(setback ? &Sound::pong_negativ : &Sound::gj1);
    zone.Score();
}

Routine Ball::PopGoalSign() {
    goalParticle->Play();
    scoreText->Show();
    co_await Tween(kSignSeconds, [&](float t) { scoreText->SetScale(t); });
    co_await Tween(kSignSeconds, [&](float t) { scoreText->SetScale(1 - t); });
    scoreText->Hide();
}

}  // namespace sf
