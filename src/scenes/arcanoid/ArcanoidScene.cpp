/*
 * Puts together the brick-breaking challenge: the shared frame with its readouts, the level
 * loader, and the paddle with the ball on it. It creates and links objects, and leaves play to the
 * components that it adds. The ball's body is the main link, since the input and the paddle's
 * parts all refer to the same one. The trail, the hint and the best score follow the game through
 * EveryFrame lambdas. These outlive the functions that make them, so they may capture references
 * to scene objects but not plain locals.
 */
#include "scenes/arcanoid/ArcanoidScene.h"

#include <array>

#include "challenges/arcanoid/LoopBreaker.h"
#include "challenges/arcanoid/MGArcanoidInput.h"
#include "challenges/arcanoid/MGArcanoidMainControll.h"
#include "challenges/arcanoid/MGArcanoidPlatform.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/framework/MinigameRecords.h"
#include "scenes/challenges/ChallengeFrame.h"
#include "scenes/field/Balls.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr float kPaddleY = -6.6f;
constexpr Vec2 kPaddleSize{3.2f, 0.6f};
constexpr float kBallRadius = 0.24f;
// 0.3 + 0.24 + 0.02 = 0.56 above the paddle's centre. The last 0.02 keeps the resting ball clear
// of the paddle.
constexpr Vec2 kBallOnPaddle{0, kPaddleSize.y / 2 + kBallRadius + 0.02f};
/// Degrees from straight up at which the paddle's parts send the ball, left to right. None is 0, which would let the
/// ball go up and down on the spot.
constexpr std::array<float, 8> kPartAngles{56, 41, 26, 10, -10, -26, -41, -56};
constexpr float kGlowSeconds = 0.15f;
/// The field and the strip below it, where a finger hides nothing.
constexpr Rect kTouchArea{{-7.2f, -11}, {7.2f, challenge::kField.max.y}};

Body& AddBall(Node& paddle) {
    // As a child of the paddle, the waiting ball moves along with it.
    Node& ball = paddle.AddChild("ball", kBallOnPaddle);
    Node& trail = kit::AddParticles(ball, kit::Trail(kit::kCyan.WithAlpha(0.7f), 34)).node();
    BuildPlainBall(ball, "duel/ball", kBallRadius);
    ball.Add<LoopBreaker>();
    Body& body = *ball.Get<Body>();
    ball.Add<EveryFrame>([&] { trail.SetActive(body.velocity != Vec2{}); });
    return body;
}

void AddPaddleParts(Node& paddle, Body& ball) {
    Image& glow = kit::AddImage(paddle, "fx/glow", {}, {6, 2.4f}, kit::kCyan);
    glow.fit = Image::Fit::Stretch;
    glow.node().Hide();
    kit::AddImage(paddle, "arcanoid/paddle");

    constexpr int kParts = kPartAngles.size();
    // Eight angles give parts 3.2 / 8 = 0.4 wide, which together fill the paddle. More angles make
    // the parts narrower, not the paddle wider.
    constexpr float kPartWidth = kPaddleSize.x / kParts;
    for (int i = 0; i < kParts; ++i) {
        Node& node = paddle.AddChild("part", {kit::Spread(i, kParts, kPartWidth), 0});
        node.Add<Collider>().SetBox({kPartWidth, kPaddleSize.y});
        auto& part = node.Add<MGArcanoidPlatform>();
        part.ball = ball;
        part.bounceVector = Rotated({0, 1}, kPartAngles[i]);
        // All parts light the same glow, which starts hidden.
        part.platformGlow = glow.node();
        part.glowDuration = kGlowSeconds;
    }
}

// The launch takes the finger off the paddle, so the player is told to put it back.
void AddHint(Node& hud, const MGArcanoidInput& input) {
    Label& hint = AddHintLine(hud, "");
    // Sits on the HUD and not on the hint, because it must go on running while the hint is hidden.
    // After the launch the hint shows just while no finger holds the paddle.
    hud.Add<EveryFrame>([&] {
        hint.text = input.ballShot ? "Hold and slide to move the paddle" : "Slide to aim, let go to launch";
        hint.node().SetActive(!input.ballShot || !input.holding);
    });
}

void AddPaddle(const ChallengeFrame& frame) {
    Node& area = frame.world.AddChild("touch area", kTouchArea.Centre(), kTouchArea.Size());
    area.Add<PressArea>();
    auto& input = area.Add<MGArcanoidInput>();

    Node& paddle = frame.world.AddChild("paddle", {0, kPaddleY});
    input.platform = paddle;
    input.ball = AddBall(paddle);
    // Needs the ball that the line above stored in the input.
    AddPaddleParts(paddle, *input.ball);

    // The paddle's centre stops half a paddle, 1.6, short of the side, so its end meets the
    // field's edge. Using -span on the left takes the field to be symmetric about x = 0.
    const float span = challenge::kField.max.x - kPaddleSize.x / 2;
    input.leftEdge = frame.world.AddChild("left edge", {-span, kPaddleY});
    input.rightEdge = frame.world.AddChild("right edge", {span, kPaddleY});
    input.anchor = frame.world.AddChild("anchor", {0, kPaddleY});
    input.aim = AddAimPreview(frame.world, kBallRadius);
    // The aim's start marker rides on the paddle at the ball's own place, so the preview begins
    // where the ball will.
    input.aim.startPointBall->SetParent(paddle, Keep::Local);
    input.aim.startPointBall->SetPosition(kBallOnPaddle);
    AddHint(frame.hud, input);
}

}  // namespace

void BuildArcanoidScene(Node& root) {
    auto& game = root.AddChild("Arcanoid").Add<MGArcanoidMainControll>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    frame.floor.Add<MGArcanoidBottomCatch>();

    game.levelText = AddReadout(frame, -350, 300, "").label;
    const Readout score = AddReadout(frame, 0, 260, "icons/star");
    game.scoreText = score.label;
    game.scoreAnim = score.anim;
    Label& best = AddReadout(frame, 350, 260, "icons/trophy").label;
    game.highScore = best;
    // The end panel stores a new best while this readout is still in sight.
    best.node().Add<EveryFrame>([&best] { best.text = fmt::format("{}", BestScore(MinigameType::Arcanoid)); });

    auto& loader = frame.world.AddChild("levels").Add<MinigameLevelLoad>();
    loader.minigameType = MinigameType::Arcanoid;
    // The layouts are checked here, while the scene is built, and not when a player reaches a
    // level.
    loader.levelTemplates = ArcanoidLevels(Data::Load("challenges/arcanoid"));
    AddPaddle(frame);
}

}  // namespace sf
