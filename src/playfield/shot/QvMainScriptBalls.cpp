/*
 * Keeps the ball nodes in step with ballsAmount, which counts the launch ball as well as the pool
 * in ballsDepositeHolder. Between volleys without powers the pool therefore holds ballsAmount - 1
 * nodes, and whoever changes the number must create or destroy as many nodes, or Shoot runs out of
 * balls. Balls in play hang under ballSpawnFolder, whose child count decides the end of the turn.
 * The mirror and triple powers multiply nodes and number, and EndVolleyPowers takes both back.
 */
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/QvFireIceBall.h"
#include "playfield/shot/QvBottomEdge.h"
#include "profile/XmlSaver.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kHelpBalls = 15;
/// The triple power's launch points stand this far apart, to both sides while the launch ball is near the middle.
constexpr float kLaunchPointGap = 3;
constexpr float kMiddleReach = 2.2f;

void TakeModeOff(Node& ball) {
    ball.Get<QvFireIceBall>()->NormalizeBall();
}

}  // namespace

void QvMainScript::GenerateOneBall() {
    Instantiate(ballSample, *ballsDepositeHolder);
}

void QvMainScript::GenerateMoreBalls(int count) {
    for (int made = 0; made < count; ++made) GenerateOneBall();
}

void QvMainScript::GenerateBallsDeposite() {
    // The launch ball is the missing one: for 20 balls the pool gets 19.
    GenerateMoreBalls(ballsAmount - 1);
    ShowBallCount();
}

void QvMainScript::ClearBallsDeposite() {
    ballsDepositeHolder->DestroyChildren();
    GenerateBallsDeposite();
}

// The pool must hold at least `count` balls; zero or less destroys none.
void QvMainScript::DestroyMoreBalls(int count) {
    for (int destroyed = 0; destroyed < count; ++destroyed) Destroy(ballsDepositeHolder->FirstChild());
}

void QvMainScript::AddHelpBalls() {
    GenerateMoreBalls(kHelpBalls);
    ballsAmount += kHelpBalls;
    QvUIMainController::Instance->CloseHelpBallWindow();
}

void QvMainScript::RestBall(Node& ball) {
    ball.Get<Body>()->velocity = {};
    // Undoes the disabling in FlyBall; without it a ball would pass through the bricks on its next
    // launch.
    ball.Get<Collider>()->SetEnabled(true);
    TakeModeOff(ball);
}

Routine QvMainScript::FlyBall(Handle<Node> ball, Vec2 to, float seconds) {
    ball->Get<Body>()->velocity = {};
    // Keeps the ball from touching anything on its way. The caller has to finish with RestBall or
    // PutInPool to make it solid again.
    ball->Get<Collider>()->SetEnabled(false);
    const Vec2 from = ball->WorldPosition();
    co_await Tween(seconds, [=](float t) { ball->SetWorldPosition(Lerp(from, to, t)); });
}

void QvMainScript::PutInPool(Node& ball) {
    ball.SetParent(*ballsDepositeHolder, Keep::World);
    RestBall(ball);
}

// Destroys the other balls in play but leaves ballsAmount alone, so the pool has to be refilled to
// match it.
void QvMainScript::ResetLaunchBall() {
    for (const Handle<Node> ball : ballSpawnFolder->Children()) {
        if (ball != mainBall) Destroy(ball);
    }
    bottomScript->firstBall = nullptr;
    RestBall(*mainBall);
    mainBall->SetWorldPosition(ballStart);
    SecondBallCanvas->Hide();
    ThirdBallCanvas->Hide();
}

void QvMainScript::SetLaunchBallSolid(bool solid) {
    mainBall->Get<Collider>()->SetEnabled(solid);
}

void QvMainScript::SetShootBall(Node& ball, Template sample) {
    Log("SetShootBall");
    // Must happen before SetMainBall overwrites the handle to the old launch ball.
    if (mainBall.Get() != &ball) Destroy(mainBall);
    SetMainBall(ball, std::move(sample));
    textCanvas->SetWorldPosition(ball.WorldPosition());
    // Later first balls are laid to rest at this height by TakeFirstBall.
    ballStartY = ball.WorldPosition().y;
    XmlSaver::Save();
}

void QvMainScript::SetMainBall(Node& ball, Template sample) {
    ball.SetParent(*ballSpawnFolder, Keep::World);
    mainBall = ball;
    ballSample = std::move(sample);
}

int QvMainScript::BallsPerLaunchPoint() const {
    // Whole division: 30 balls give 10 a point, and so do 31.
    return tripleBallsPower ? ballsAmount / 3 : ballsAmount;
}

void QvMainScript::ShowBallCount() {
    for (const Handle<Label> label : {ballsText, secondBallsText, thirdBallsText})
        label->SetNumber(BallsPerLaunchPoint());
}

// Mirror and triple change the volley and add balls; other kinds change the launch ball and the
// pooled ones in place.
void QvMainScript::PowerBall(int kind) {
    if (kind == kMirror) return StartMirrorPower();
    if (kind == kTriple) return StartTriplePower();

    powerBall = true;
    mainBall->Get<QvFireIceBall>()->TurnToPowerBall(kind);
    for (const Handle<Node> ball : ballsDepositeHolder->Children()) ball->Get<QvFireIceBall>()->TurnToPowerBall(kind);
}

void QvMainScript::PowerBallOff() {
    powerBall = false;
    QvFireIceBall::strongBallActive = false;
    QvFireIceBall::bouncyBallActive = false;
    TakeModeOff(*mainBall);
    for (const Handle<Node> ball : ballsDepositeHolder->Children()) TakeModeOff(*ball);
}

void QvMainScript::StartMirrorPower() {
    mirror = true;
    // Creates before doubling: 10 balls get 10 more, and the pool's 9 + 10 = 19 again equals 20 -
    // 1.
    GenerateMoreBalls(ballsAmount);
    ballsAmount *= 2;
    ShowBallCount();
}

void QvMainScript::StartTriplePower() {
    tripleBallsPower = true;
    // With 10 balls, 20 are created and the number becomes 30.
    GenerateMoreBalls(2 * ballsAmount);
    ballsAmount *= 3;
    ShowBallCount();

    // Moving the first ball out of the pool makes the next one first, so the two handles get
    // different balls.
    for (Handle<Node>* ball : {&secondBall_, &thirdBall_}) {
        *ball = ballsDepositeHolder->FirstChild();
        (*ball)->SetParent(*ballSpawnFolder, Keep::World);
    }
    const float x = mainBall->WorldPosition().x;
    // Near the middle, x = 1 puts the others at -2 and 4. Beyond the reach both go inward: x = 4
    // gives 1 and -2, x = -4 gives -1 and 2.
    const float inward = x < 0 ? kLaunchPointGap : -kLaunchPointGap;
    if (std::abs(x) <= kMiddleReach) {
        PlaceExtraLaunchBalls(x - kLaunchPointGap, x + kLaunchPointGap);
    } else {
        PlaceExtraLaunchBalls(x + inward, x + 2 * inward);
    }
}

void QvMainScript::ChangeThirdBallPosition(bool sideLeft) {
    Log("{}", sideLeft ? "<color=cyan> Levo se sponuje </color>" : "<color=cyan> desno se sponuje </color>");
    // Without the triple power, or once the extra balls are pooled, there is nothing to move.
    if (!secondBall_ || !thirdBall_) return;

    constexpr float kHalfGap = kLaunchPointGap / 2;
    const float x = mainBall->WorldPosition().x;
    const float secondX = secondBall_->WorldPosition().x;
    // Away from the middle the side is ignored: with x = 4 and the second ball at 1, the third
    // goes to 2.5. Near it one ball moves in: for x = 1 the left side sends the second to 2.5, the
    // other side sends the third to -0.5.
    if (std::abs(x) > kMiddleReach) {
        PlaceExtraLaunchBalls(secondX, x < 0 ? secondX - kHalfGap : secondX + kHalfGap);
    } else if (sideLeft) {
        PlaceExtraLaunchBalls(x + kHalfGap, thirdBall_->WorldPosition().x);
    } else {
        PlaceExtraLaunchBalls(secondX, x - kHalfGap);
    }
}

void QvMainScript::PlaceExtraLaunchBalls(float secondX, float thirdX) {
    // Ball, label and aim start move together, so that the preview and the number match the launch
    // point.
    for (const Handle<Node> part : {secondBall_, SecondBallCanvas, secondAim.startPointBall}) {
        part->SetWorldPosition({secondX, ballStartY});
    }
    for (const Handle<Node> part : {thirdBall_, ThirdBallCanvas, thirdAim.startPointBall}) {
        part->SetWorldPosition({thirdX, ballStartY});
    }
    SecondBallCanvas->Show();
    ThirdBallCanvas->Show();
}

// Clearing the handles makes repeated calls harmless, as Shoot, Stream and EndVolleyPowers may all
// call this in one turn.
void QvMainScript::PoolExtraLaunchBalls() {
    for (Handle<Node>* ball : {&secondBall_, &thirdBall_}) {
        if (*ball) (*ball)->SetParent(*ballsDepositeHolder, Keep::World);
        *ball = nullptr;
    }
}

void QvMainScript::EndVolleyPowers() {
    const int before = ballsAmount;
    // Balls gained during the volley stay: mirror turns 21 into 11, and triple turns 32 into 12.
    // With both powers 60 goes to 30 and then to 10.
    if (std::exchange(mirror, false)) ballsAmount -= ballsAmount / 2;
    if (std::exchange(tripleBallsPower, false)) ballsAmount -= 2 * (ballsAmount / 3);
    // Comes before the destroying, which takes its balls from the pool.
    PoolExtraLaunchBalls();
    DestroyMoreBalls(before - ballsAmount);
    SecondBallCanvas->Hide();
    ThirdBallCanvas->Hide();
    ShowBallCount();
}

}  // namespace sf
