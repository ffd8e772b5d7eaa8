/*
 * Adds a shooter to a challenge's field, and offers helpers for the score and the grid of slots.
 * AddShooter tunes the AimingScript from data, then gives it the nodes it works with: preview,
 * count, balls, return button and floor catch. The game and the settings get the same script that
 * the caller gets back. Its canShoot flag drives the per-frame checks that show or hide the count
 * and the hint.
 */
#include "scenes/challenges/Shooter.h"

#include "challenges/framework/MinigameSettings.h"
#include "challenges/shooter/BottomCatch.h"
#include "progression/shop/QvBallChooser.h"
#include "scenes/field/Balls.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using namespace challenge;

constexpr float kRollSpeed = 22;
constexpr float kEdgeMargin = 0.45f;
constexpr int kMostBalls = 1000;

// The values are read as integers with a lower bound of 1. The speed is made a float only
// afterwards, so it carries no fraction.
void Tune(AimingScript& shooter, const Data& tuning) {
    shooter.ballsAmount = tuning["balls"].IntIn(1, kMostBalls);
    shooter.speed = static_cast<float>(tuning["speed"].IntIn(1, 100));
    shooter.shootFrequency = tuning["ballsPerSecond"].IntIn(1, 60);
}

void AddBalls(Node& node, AimingScript& shooter, Sprite picture) {
    shooter.ballSample = {"ball", [picture](Node& ball) {
                              kit::AddGlow(ball, kit::kCyan.WithAlpha(0.6f), {}, 6 * kBallRadius);
                              BuildPlainBall(ball, picture, kBallRadius);
                          }};
    shooter.ballsDepositeHolder = node.AddChild("pool");
    shooter.ballsDepositeHolder->Hide();
    shooter.ballSpawnHolder = node.AddChild("balls");
    shooter.mainBall = shooter.ballSpawnHolder->AddChild("ball", {0, kLaunchY});
    // The waiting ball is built by the same sample as the balls to be shot, so that they look
    // alike; the sample therefore has to be set first.
    shooter.ballSample.build(*shooter.mainBall);

    shooter.ballStartY = kLaunchY;
    shooter.leftBallEdge = node.AddChild("leftEdge", {kField.min.x + kEdgeMargin, kLaunchY});
    shooter.rightBallEdge = node.AddChild("rightEdge", {kField.max.x - kEdgeMargin, kLaunchY});
}

void AddBallCount(Node& node, AimingScript& shooter) {
    Node& holder = node.AddChild("ballCount", {0, kLaunchY});
    shooter.textCanvas = holder;
    Node& glow = kit::Pulse(kit::AddGlow(holder, kit::kCyan.WithAlpha(0.6f), {}, 1.6f).node(), 0.15f);
    Label& count = kit::AddLabel(holder, "", {.at = {-0.5f, 0.1f}, .size = 42, .align = Align::Right});
    shooter.ballsText = count;
    holder.Add<EveryFrame>([&] {
        glow.SetActive(shooter.canShoot);
        // With one ball only the glow is shown; the number appears from 2 balls up.
        count.node().SetActive(shooter.canShoot && shooter.ballsAmount > 1);
    });
}

void AddControls(Node& hud, AimingScript& shooter, const ShooterOptions& options) {
    auto& button = kit::AddButton(hud, "challenge.return",
                                  {.text = "Return",
                                   .at = {0, kUnderFieldY},
                                   .size = {400, 120},
                                   .colour = Colour::Blue,
                                   .icon = "field/recall"});
    button.OnClick(shooter, options.onReturn);
    shooter.returnButton = button.node();
    button.node().Hide();

    Node& hint = AddHintLine(hud, options.hint).node();
    // The hint gives way whenever the return button is active, since both have their place under
    // the field.
    hud.Add<EveryFrame>([&] { hint.SetActive(shooter.canShoot && !button.node().ActiveSelf()); });
}

}  // namespace

AimingScript& AddShooter(const ChallengeFrame& frame, ShooterGame& game, const ShooterOptions& options) {
    Node& area = frame.world.AddChild("shooter", kField.Centre(), kField.Size());
    auto& shooter = area.Add<AimingScript>();
    shooter.touchArea = area.Add<PressArea>();
    Tune(shooter, Data::Load("tuning/challenges")[options.tuning]["shooter"]);

    shooter.preview = AddAimPreview(frame.world, kBallRadius);
    AddBallCount(frame.world, shooter);
    AddBalls(frame.world, shooter,
             options.ball ? options.ball
                          : Sprite(fmt::format("skins/{}", QvBallChooser::NameOf(QvBallChooser::ActiveSkin()))));
    AddControls(frame.hud, shooter, options);

    shooter.bottomScript = frame.floor.Add<BottomCatch>();
    shooter.bottomScript->mainScript = shooter;
    shooter.bottomScript->moveBallSpeed = kRollSpeed;

    game.mainScript = shooter;
    frame.settings.mainScript = shooter;
    return shooter;
}

void AddScoreReadout(const ChallengeFrame& frame, MinigameBase& game, float x) {
    const Readout score = AddReadout(frame, x, 380, "icons/star");
    game.scoreText = score.label;
    game.scoreAnim = score.anim;
}

void AddSlots(Node& world, SlotGrid& grid, int firstRow, int rows) {
    // The cast rounds down, so a leftover strip narrower than a cell gets no slots.
    grid.gridWidth = static_cast<int>(kField.Size().x / kCellSize);
    grid.gridLength = rows;
    grid.grid = world.AddChild("slots");
    // Column 0 is the rightmost cell, and the index grows to the left, then down. With a firstRow
    // of 1, the first slot's centre lies half a cell in from the right side and one and a half
    // cells below the top.
    const Vec2 topRight = kField.max - Vec2{kCellSize, kCellSize} / 2;
    for (int row = firstRow; row < firstRow + rows; ++row) {
        for (int column = 0; column < grid.gridWidth; ++column) {
            grid.grid->AddChild("slot", topRight - Vec2{column, row} * kCellSize);
        }
    }
}

void AddChequers(Node& world, const SlotGrid& grid, int rows) {
    Node& board = world.AddChild("board");
    board.SetSiblingIndex(0);
    // The count runs on through the rows, so an odd width shifts the pattern by one in each row:
    // at a width of 7, cells 0, 2, 4 and 6 are followed by 8, the second cell of the next row.
    // AddSlots must have laid at least this many rows.
    for (int cell = 0; cell < rows * grid.gridWidth; cell += 2) {
        kit::AddImage(board, "ui/rounded", grid.grid->Child(cell).Position(), Vec2{kCellSize, kCellSize} * 0.94f,
                      kit::kLine.WithAlpha(0.14f));
    }
}

}  // namespace sf
