/*
 * Builds the parts of the scene that challenges share and the small interface pieces their
 * builders add afterwards. BuildChallengeFrame takes the already created game, hangs the settings
 * on a node of their own, then lays down the backdrop, walls, floor, canvases and panels. The
 * settings link the top bar's buttons and two of the panels, while the game goes straight to the
 * end panel. The returned frame holds references into the scene, which AddReadout later uses to
 * reach the interface canvas.
 */
#include "scenes/challenges/ChallengeFrame.h"

#include <utility>

#include "challenges/endpanel/EndPanelController.h"
#include "challenges/framework/MinigameSettings.h"
#include "challenges/snake/MGSnakeSegment.h"
#include "playfield/aim/AimPreview.h"
#include "profile/QvGameResources.h"
#include "scenes/challenges/ChallengePanels.h"
#include "scenes/field/FieldFrame.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using challenge::kField;

constexpr int kHudOrder = 50;
constexpr float kTopBarY = 860;
constexpr float kWallThickness = 2;

// The walls stand outside the field, their inner faces on its edge. With a thickness of 2, low is
// (-8.75, -10) and high is (8.75, 10.5), so the left wall runs from x -8.75 to -6.75. The side
// walls reach the full height and overlap the top one, which leaves no gap at the corners.
void AddWalls(Node& root) {
    const Vec2 low = kField.min - Vec2{kWallThickness, kWallThickness};
    const Vec2 high = kField.max + Vec2{kWallThickness, kWallThickness};
    AddWall(root, "leftWall", {low, {kField.min.x, high.y}}).Add<QvWallHit>();
    AddWall(root, "rightWall", {{kField.max.x, low.y}, high}).Add<QvWallHit>();
    AddWall(root, "upWall", {{low.x, kField.max.y}, high}).Add<QvWallHit>();
}

// Only as wide as the field, since the side walls already fill the corners below it. Unlike them
// it gets no QvWallHit, but carries the floor tag.
Node& AddFloor(Node& root) {
    Node& floor = AddWall(root, "floor", {kField.min - Vec2{0, kWallThickness}, {kField.max.x, kField.min.y}});
    floor.tag = kFloorTag;
    return floor;
}

void AddTopBar(Node& hud, MinigameSettings& settings) {
    kit::AddIconButton(hud, "challenge.pause", "icons/pause", {-450, kTopBarY})
        .OnClick(settings, &MinigameSettings::OpenSettings);
    kit::AddIconButton(hud, "challenge.info", "icons/help", {-320, kTopBarY})
        .OnClick(settings, &MinigameSettings::OpenInfo);
    kit::AddLabel(hud, MinigameTitle(settings.Type), {.at = {0, kTopBarY}, .size = 68, .box = {440, 100}});
}

// Over the panels' shade, so that a reward is seen to arrive.
void AddCoinCounter(Node& canvas) {
    const kit::Labelled coins = kit::AddCounter(canvas, "icons/coin", {396, kTopBarY});
    coins.node.Add<EveryFrame>([&label = coins.label] { label.SetNumber(QvGameResources::Instance->Coins()); });
}

}  // namespace

ChallengeFrame BuildChallengeFrame(Node& root, MinigameBase& game) {
    auto& settings = root.AddChild("settings").Add<MinigameSettings>();
    settings.Type = game.Type();
    settings.game = game;

    kit::AddSky(root);
    AddFieldFrame(root, kField);
    AddWalls(root);
    // Braced initialisers run from left to right, so the world, the floor and the interface canvas
    // join the root in that order.
    const ChallengeFrame frame{settings, root.AddChild("world"), AddFloor(root), root.AddCanvas("hud", kHudOrder)};
    AddTopBar(frame.hud, settings);

    Node& panels = root.AddCanvas("panels", CanvasOrder::kFieldWindows);
    BuildEndPanel(panels, game);
    BuildPausePanel(panels, settings);
    BuildInfoPanel(panels, settings);
    AddCoinCounter(panels);
    return frame;
}

// The icon takes 60 of the pill's width, and the label moves right by half of that and shrinks. At
// width 300 with an icon, the label sits at x 30 in a box 200 wide; without one it is centred in a
// box of 260.
Readout AddReadout(const ChallengeFrame& frame, float x, float width, std::string_view icon) {
    constexpr float kHeight = 88;
    constexpr float kIconSize = 100;
    Node& pill = kit::AddImage(frame.hud, "ui/pill", {x, challenge::kReadoutY}, {width, kHeight}).node();
    const float taken = icon.empty() ? 0 : kIconSize * 0.6f;
    if (!icon.empty()) kit::AddIcon(pill, icon, {22 - width / 2, 0}, kIconSize);
    Label& label = kit::AddLabel(pill, "", {.at = {taken / 2, 0}, .size = 52, .box = {width - taken - 40, kHeight}});
    return {pill, label, pill.Add<Animator>("challenges/readout")};
}

Label& AddHintLine(Node& hud, std::string text) {
    return kit::AddLabel(hud, std::move(text),
                         {.at = {0, challenge::kUnderFieldY}, .size = 44, .colour = kit::kMuted, .box = {980, 120}});
}

}  // namespace sf
