/*
 * Builds the duel's court and wires its parts together. BuildDuelScene makes the two ends first,
 * because the ball, the paddle controls, the scoring and the opponent search all take their nodes
 * from the Side values that AddSide returns. What moves or scores lives under a clipped pitch,
 * while score bars, countdown and goal sign hang from the court itself and are not cut off. The
 * building functions only create nodes and fill in handles; play is then run by the components,
 * with speeds and delays read from the duel's tuning data.
 */
#include "scenes/duel/DuelScene.h"

#include <string>
#include <utility>

#include "bricks/BallMode.h"
#include "challenges/duel/Ball.h"
#include "challenges/duel/DuelMode.h"
#include "challenges/duel/Paddles.h"
#include "challenges/duel/QVTimer.h"
#include "challenges/duel/QvAvatarEffect.h"
#include "challenges/duel/ScoreManager.h"
#include "challenges/duel/ScoreZone.h"
#include "challenges/duel/TutorialController.h"
#include "scenes/duel/DuelDialogs.h"
#include "scenes/field/FieldFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

// World units from the middle of the court, which is as far from x = 0 as from its walls.
constexpr float kHalfWidth = 5.57f;
// The goal triggers start here, 1.4 units behind the paddles' centres. The clipped pitch ends at
// 19.7 / 2 = 9.85, so a ball can still be seen for a moment after it crosses the line.
constexpr float kGoalLineY = 9.2f;
constexpr Vec2 kCourtInside{2 * kHalfWidth, 19.7f};
constexpr float kPaddleY = 7.8f;
/// Just too short to meet a serve without moving.
constexpr Vec2 kPaddleSize{2.26f, 0.6f};
constexpr float kBallRadius = 0.38f;
// Beyond the pitch's edge at 9.85, which is why the bars are children of the court: the pitch
// would clip them away.
constexpr float kBarY = 11.25f;
// Marker slots on each bar. Six agrees with the rules shown in the duel tab: 3 + 3 fills all
// rounds with a tie, and any other full score gives one player at least four. Change the two
// together.
constexpr int kRounds = 6;

// Canvas pixels, on a score bar.
constexpr Vec2 kBarSize{680, 116};
constexpr Vec2 kPortraitSize{96, 96};
constexpr float kPortraitX = -270;
constexpr float kMarkerStep = 84;

/// One player's end of the court.
struct Side {
    // The references point to nodes and components that AddSide has already placed in the scene,
    // so a Side owns nothing and may be dropped once the wiring is done.
    Node& paddle;
    // Slightly larger than the paddle and a child of it, so it moves along.
    Node& trigger;
    Node& glow;
    ScoreZone& zone;
    Node& bar;
    Image& portrait;
};

// Bar measures are written in canvas pixels but the bars stand in the world, so each position and
// size has to pass through here.
constexpr Vec2 Units(Vec2 pixels) {
    return pixels / kPixelsPerUnit;
}

void AddMarkers(Node& bar, ScoreZone& zone) {
    for (int slot = 0; slot < kRounds; ++slot) {
        // Subtracting the spread mirrors the order in which the slots run along the bar; the 60
        // shifts the whole row away from the portrait at -270.
        const Vec2 at = Units({60 - kit::Spread(slot, kRounds, kMarkerStep), 5});
        kit::AddImage(bar, "ui/circle", at, Units({64, 64}), kit::kInk.WithAlpha(0.6f));
        const auto addMarker = [&](Sprite picture) {
            Node& marker = kit::AddImage(bar, picture, at).node();
            marker.Hide();
            marker.Add<Animator>("duel/marker");
            return Handle(marker);
        };
        // Both lists grow once per slot, so the same index in each means the same place on the
        // bar. Both pictures start hidden, leaving just the empty circle.
        zone.lifes.push_back(addMarker("duel/mark_lost"));
        zone.Xlifes.push_back(addMarker("duel/mark_won"));
    }
}

/// `way` is -1 for the bottom end and 1 for the top.
Side AddSide(Node& court, Node& pitch, float way, Colour colour) {
    // The colour's name becomes part of node names and of the paddle and player pictures, so
    // another colour also needs pictures under its name.
    const std::string name(kit::NameOf(colour));
    Node& paddle = pitch.AddChild(name + " paddle", {0, way * kPaddleY}, kPaddleSize);
    paddle.Add<Brick>();
    paddle.Add<Collider>().SetBox(kPaddleSize);
    Image& glow = kit::AddImage(paddle, "fx/glow", {}, {4.8f, 2.4f}, kit::Light(colour));
    glow.fit = Image::Fit::Stretch;
    glow.node().Hide();
    kit::AddImage(paddle, "duel/paddle_" + name);
    Node& trigger = paddle.AddChild("reach");
    // 0.05 units wider than the solid box on every side, so a ball enters the trigger just before
    // it can touch the paddle.
    trigger.Add<Collider>().SetBox(kPaddleSize + Vec2{0.1f, 0.1f}).isTrigger = true;

    // The box is 2 deep and its centre lies 1 past the goal line, so its near edge is exactly on
    // the line: from 9.2 to 11.2 at the top end, mirrored at the bottom. It is wider than the
    // court, so no corner is left open.
    Node& goal = pitch.AddChild(name + " goal", {0, way * (kGoalLineY + 1)});
    goal.Add<Collider>().SetBox({4 * kHalfWidth, 2}).isTrigger = true;
    auto& zone = goal.Add<ScoreZone>();

    Node& bar = kit::AddSlab(court, colour, {0, way * kBarY}, Units(kBarSize));
    kit::AddImage(bar, "ui/medallion", Units({kPortraitX, 5}), Units({124, 124}));
    Image& portrait = kit::AddImage(bar, "duel/player_" + name, Units({kPortraitX, 5}), Units(kPortraitSize));
    AddMarkers(bar, zone);
    return {paddle, trigger, glow.node(), zone, bar, portrait};
}

// Needs both finished sides, as the ball keeps handles to each one's trigger, glow, paddle and
// goal. Number 1 is the bottom and 2 the top.
Ball& AddBall(Node& pitch, const Side& bottom, const Side& top) {
    Node& node = pitch.AddChild("ball");
    node.tag = kBallTag;
    auto& ball = node.Add<Ball>();
    ball.trail = kit::AddParticles(node, kit::Trail(kit::kCyan, 44)).node();
    ball.trail->Hide();
    ball.bounceParticle = kit::AddParticles(node, kit::Sparks(kit::kCyan));
    kit::AddGlow(node, kit::kCyan.WithAlpha(0.6f), {}, 6 * kBallRadius);
    kit::AddIcon(node, "duel/ball", {}, 2 * kBallRadius);
    node.Add<Collider>().SetCircle(kBallRadius);
    ball.rbBall = node.Add<Body>();

    // The walls reach far beyond the goals, so that a ball which has scored just flies on.
    ball.leftWall = AddWall(pitch, "left wall", Rect::Around({-kHalfWidth - 2, 0}, {4, 60}));
    // The centre is 2 units outside the court and the wall 4 thick, which puts the inner face
    // right on kHalfWidth.
    ball.rightWall = AddWall(pitch, "right wall", Rect::Around({kHalfWidth + 2, 0}, {4, 60}));
    ball.brick1 = bottom.trigger;
    ball.brick1Glow = bottom.glow;
    ball.brick1Collision = bottom.paddle;
    ball.scoreZoneDown = bottom.zone.node();
    ball.brick2 = top.trigger;
    ball.brick2Glow = top.glow;
    ball.brick2Collision = top.paddle;
    ball.scoreZoneUp = top.zone.node();
    return ball;
}

void AddGoalSign(Node& court, Ball& ball) {
    ParticleStyle stars = kit::Fountain("icons/star", 14);
    stars.direction = {0, 360};
    stars.gravity = 500;
    // On the court rather than the pitch, so that stars may fly over the pitch's edge. The same
    // goes for the sign below.
    ball.goalParticle = kit::AddParticles(court, stars);

    Node& sign = court.AddChild("goal sign");
    sign.Hide();
    kit::AddRays(sign, {}, 12);
    kit::AddLabel(sign, "GOAL!", {.size = 230, .colour = kit::kGold}).node().SetRotation(6);
    ball.scoreText = sign;
}

// Large over the middle of the field, where both players are looking.
QVTimer& AddCountdown(Node& court) {
    auto& timer = court.AddChild("countdown").Add<QVTimer>();
    // The first pair spells out its type and the braced ones after it follow. The digits are
    // stored in the order they are listed, 3 before 2 before 1.
    for (const auto& [text, colour] : {std::pair{"3", Colour::Red}, {"2", Colour::Yellow}, {"1", Colour::Green}}) {
        Node& digit = timer.node().AddChild(text);
        kit::AddGlow(digit, kit::Main(colour), {}, 11);
        kit::AddLabel(digit, text, {.size = 640});
        digit.Hide();
        timer.countObj.push_back(digit);
    }
    return timer;
}

void AddPaddleControls(Node& court, const Side& bottom, const Side& top, Ball& ball, float computerSpeed) {
    auto& touch = court.Add<MultitouchControl>();
    touch.downPlatform = bottom.paddle;
    touch.upPlatform = top.paddle;
    // Chained on purpose: both borders are the court.
    touch.downPlatformBorder = touch.upPlatformBorder = court;

    bottom.paddle.Add<PressArea>();
    auto& drag = bottom.paddle.Add<PlayerClick>();
    drag.brick = bottom.paddle;

    auto& computer = top.paddle.Add<AIBrick>();
    computer.ball = ball;
    computer.aiBrickSpeed = computerSpeed;
    // The top paddle carries the computer's mover in both modes; this component gets the same
    // paddle as the second player's.
    court.Add<ChoosePongMode>().SecondPlayerBrick = top.paddle;

    // How far a paddle's centre may go before its end meets the wall: 5.57 - 2.26 / 2 = 4.44. With
    // new paddle or court sizes the stops follow by themselves.
    const float span = kHalfWidth - kPaddleSize.x / 2;
    Node& left = court.AddChild("left stop", {-span, 0});
    Node& right = court.AddChild("right stop", {span, 0});
    // All three movers share the two stops, so a paddle has the same range whoever moves it.
    for (PaddleMover* mover : std::initializer_list<PaddleMover*>{&touch, &drag, &computer}) {
        mover->wallLeft = left;
        mover->wallRight = right;
    }
}

ScoreManager& AddScoring(Node& court, const Side& bottom, const Side& top, Ball& ball, QVTimer& timer) {
    auto& manager = court.Add<ScoreManager>();
    manager.bars = {bottom.bar, top.bar};
    // Assignment runs from right to left: the top zone gets the bottom one as its opposite, then
    // the manager gets the bottom one too. The next line does the reverse.
    manager.scoreZoneDown = top.zone.opositBar = bottom.zone;
    manager.scoreZoneUp = bottom.zone.opositBar = top.zone;
    for (ScoreZone* zone : {&bottom.zone, &top.zone}) {
        zone->scoreManager = manager;
        zone->ball = ball;
        zone->timerCount = timer;
    }
    return manager;
}

QvAvatarEffect& AddOpponentSearch(const Side& top, Image& resultPortrait) {
    Node& slot = top.bar.AddChild("search", top.portrait.node().Position(), Units(kPortraitSize));
    slot.clipsChildren = true;
    auto& search = slot.Add<QvAvatarEffect>();
    search.imageFolder = slot;
    // Pictures wait one slot height above and leave one slot height below. The slot clips its
    // children, so at either end they are out of sight.
    search.startPos = {0, slot.size.y};
    search.endPos = {0, -slot.size.y};
    search.moveTime = 0.2f;
    for (const char* rival : {"rivet", "blink", "tabby", "cortex", "rooster"}) {
        kit::AddImage(slot, std::string("duel/rival_") + rival, search.startPos, slot.size);
    }
    // The real portrait is a sibling of the slot, not a child, so it is neither clipped nor
    // counted among the rivals. It is hidden here for the search to use.
    top.portrait.node().Hide();
    search.oponentImageFound = top.portrait;
    search.oponentImageResult = resultPortrait;
    return search;
}

}  // namespace

void BuildDuelScene(Node& root) {
    const Data tuning = Data::Load("tuning/duel");
    // Must come before the court is made, since the court is placed at the camera's position.
    Camera::SetPosition({kHalfWidth, 0});
    kit::AddSky(root);

    Node& court = root.AddChild("court", Camera::Position());
    kit::AddImage(court, "duel/court");
    Node& pitch = court.AddChild("pitch", {}, kCourtInside);
    pitch.clipsChildren = true;
    const Side bottom = AddSide(court, pitch, -1, Colour::Blue);
    const Side top = AddSide(court, pitch, 1, Colour::Red);

    Ball& ball = AddBall(pitch, bottom, top);
    ball.waitForStart = tuning["secondsBeforeServe"].Float();
    AddGoalSign(court, ball);
    QVTimer& timer = AddCountdown(court);
    timer.duration = tuning["digitSeconds"].Float();
    AddScoring(court, bottom, top, ball, timer).duration = tuning["barSeconds"].Float();
    AddPaddleControls(court, bottom, top, ball, tuning["computerSpeed"].Float());

    Image& resultPortrait = BuildDuelInterface(root);
    // Against a friend there is no search, so the top portrait is never hidden and keeps the red
    // player's picture.
    if (!DuelIsVsFriend()) AddOpponentSearch(top, resultPortrait).searchTime = tuning["searchSeconds"].Float();
}

}  // namespace sf
