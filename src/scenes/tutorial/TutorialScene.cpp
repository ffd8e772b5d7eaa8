/*
 * Builds the hidden hint nodes that teach the boosters and aiming, and stores a handle to each in
 * QvTutorialTZ, which is created here too. Booster hints come from one table and hang together
 * above the booster bar; the aiming hand and the two plain texts go on the hud. Small components
 * then work per animation step: one fades a bubble that is in the way of play, one blanks the
 * booster hints once the game is finished, and one keeps a marker over its button. They read the
 * QvMainScript, QvGrid and QvTutorialTZ instances, so those must exist by the time the nodes
 * animate.
 */
#include "scenes/tutorial/TutorialScene.h"

#include <algorithm>

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/tutorial/QvTutorialTZ.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

// One row per booster. The member pointer names the QvTutorialTZ field that receives the finished
// node, so a new booster needs a field there and a row in the table, but no new building code.
struct BoosterHint {
    Handle<Node> QvTutorialTZ::*panel;
    BoosterKind kind;
    const char* title;
    const char* text;
};

// The amounts in these texts are plain words that nothing ties to the boosters' real effects, so a
// change to an effect needs a change here.
constexpr BoosterHint kBoosterHints[] = {
    {&QvTutorialTZ::boosterPanel1, BoosterKind::Decrease, "Big bomb", "Tap it to halve the number on every brick."},
    {&QvTutorialTZ::boosterPanel2, BoosterKind::LastRow, "Saucer", "Tap it to beam up the lowest row of bricks."},
    {&QvTutorialTZ::boosterPanel3, BoosterKind::PlusBalls, "Extra balls",
     "Tap it for 15 more balls until the level ends."},
    {&QvTutorialTZ::boosterPanel4, BoosterKind::Column, "Rocket",
     "Tap it, then tap a brick to clear its whole column."},
    {&QvTutorialTZ::metalBoosterPanel, BoosterKind::Metal, "Metal blocks",
     "They keep your balls in play longer for one shot."},
    {&QvTutorialTZ::superAimBoosterPanel, BoosterKind::SuperAim, "Super aim",
     "See three bounces ahead for five minutes of play."},
    {&QvTutorialTZ::timerBoosterPanel, BoosterKind::Timer, "Rewind clock",
     "Bricks too close? Tap it to lift them all by one row."},
    {&QvTutorialTZ::colorBoosterPanel, BoosterKind::Colour, "Paint splash",
     "Pick a colour, and every brick of that colour breaks."},
};

// A hint can stay up for several turns; its words must not hide the aim, or bricks that have come down behind them.
class GiveWayToPlay : public Component {
public:
    void OnAnimate() override {
        // Alpha change per second: a full fade takes a sixth of a second, or ten frames of 0.1 at
        // 60 frames per second. Real time lets it go on while the game's clock is stopped.
        constexpr float kFadeRate = 6;
        const float step = kFadeRate * Time::Delta(Clock::Real);
        const bool inTheWay = QvMainScript::Instance->Aiming() || CoversABrick();
        node().tint.a = Clamp01(node().tint.a + (inTheWay ? -step : step));
    }

private:
    // Tests the position of each cell, not the brick's whole area, so a brick with just an edge
    // under the bubble does not count. The rectangle is tested first, which spares the brick
    // lookup for cells outside it.
    bool CoversABrick() const {
        const Rect covered = node().WorldRect();
        return std::ranges::any_of(QvGrid::Instance->gridSlots, [&](Handle<Node> cell) {
            return covered.Contains(cell->CanvasPosition()) && QvGrid::IsLiveBrick(cell->FirstChild());
        });
    }
};

// A hint stays due until its booster is used, but once the level is over its arrow would point past the end windows.
class StandAsideAtTheEnd : public Component {
public:
    // Sits on the common parent of the booster hints and writes that node's alpha, while
    // GiveWayToPlay writes the bubble's, so the two do not overwrite each other.
    void OnAnimate() override { node().tint.a = QvGrid::Instance->gameFinished ? 0 : 1; }
};

// Keeps a marker over its booster once the strip may scroll again.
class FollowButton : public Component {
public:
    explicit FollowButton(BoosterKind kind) : kind_(kind) {}

    void OnAnimate() override {
        // BoosterButtonX is given the strip's current scroll position, so the result follows the
        // strip. The marker's position is relative to its hint, hence the subtraction: a button at
        // 120 under a hint at 90 gives 30.
        const float x = BoosterButtonX(kind_, QvTutorialTZ::Instance->boosters->Position().x);
        node().SetPosition({x - node().Parent()->Position().x, 0});
    }

private:
    BoosterKind kind_;
};

// A hidden node that pops in whenever it is shown.
Node& AddHint(Node& parent, Vec2 at) {
    Node& hint = parent.AddChild("hint", at);
    hint.Add<Animator>("tutorial/hint");
    hint.Hide();
    return hint;
}

Node& AddBoosterHint(Node& parent, const BoosterHint& content) {
    // Relies on the order of BoosterKind: kinds declared before Metal are placed for the first
    // strip position, the others for the last. Moving a kind across Metal changes where its hint
    // stands.
    const bool early = content.kind < BoosterKind::Metal;
    const float x =
        BoosterButtonX(content.kind, early ? QvTutorialTZ::kStripAtFirstBoosters : QvTutorialTZ::kStripAtLastBoosters);
    Node& hint = AddHint(parent, {x, 0});
    Node& marker = hint.AddChild("marker");
    marker.Add<FollowButton>(content.kind);
    kit::Pulse(kit::AddImage(marker, "ui/outline", {0, 6}, {176, 184}, kit::kGold).node(), 0.05f, 0.9f);
    kit::Bob(kit::AddImage(marker, "tutorial/pointer", {0, 124}, {70, 76}).node(), 6, 0.9f);

    // The clamp holds the bubble within 90 of the middle, and taking x away turns that into a
    // position relative to the hint. With x at 300 the clamp gives 90 and the offset is -210, so
    // the bubble stands at 90 while the marker stays at the button.
    Node& bubble = kit::AddImage(hint, "ui/bubble", {std::clamp(x, -90.0f, 90.0f) - x, 345}, {820, 230}).node();
    // Added to the bubble alone, so the outline and pointer stay visible while the words fade.
    bubble.Add<GiveWayToPlay>();
    kit::Sway(kit::AddIcon(bubble, BoosterIcon(content.kind), {-305, 6}, 150).node());
    kit::AddLabel(bubble, fmt::format("New: {}!", content.title),
                  {.at = {85, 62},
                   .size = 50,
                   .colour = kit::Main(Colour::Purple),
                   .box = {580, 64},
                   .align = Align::Left,
                   .edge = false});
    kit::AddLabel(bubble, content.text,
                  {.at = {85, -28},
                   .size = 40,
                   .colour = kit::kInk,
                   .box = {580, 110},
                   .align = Align::Left,
                   .wrap = true,
                   .edge = false});
    return hint;
}

Node& AddTextHint(Node& parent, std::string text, float y, Vec2 size) {
    Node& hint = AddHint(parent, {0, y});
    // The text size follows the bubble's height: 216 gives 54 and 170 gives 42.5.
    kit::AddBubble(hint, std::move(text), {}, size).style.size = size.y / 4;
    return hint;
}

// A hand that drags a dotted line from the launch point and lets go.
Node& AddAimingHand(Node& parent) {
    constexpr float kReach = 400;
    constexpr int kDots = 11;
    // The launch height is in world units and the hud is laid out in pixels, so it is converted
    // here.
    Node& demo = parent.AddChild("aiming hand", {0, field::kLaunchY * kPixelsPerUnit});
    Node& line = demo.AddChild("line");
    // Counting from 1 leaves the launch point to the ball. The dots are 400 / 11, about 36 pixels,
    // apart, and the eleventh lands at 400, exactly at the fingertip.
    for (int dot = 1; dot <= kDots; ++dot) {
        kit::AddIcon(line, "fx/dot", {0, kReach * static_cast<float>(dot) / kDots}, 14);
    }
    kit::AddPart(demo, "ball", "boosters/anim/ball", {}, {34, 34});

    Node& fingertip = demo.AddChild("arm").AddChild("fingertip", {0, kReach});
    kit::AddPart(fingertip, "touch", "fx/ring", {}, {90, 90}, kit::kCyan);
    kit::AddPart(fingertip, "hand", "icons/hand", {20, -74}, {170, 170});
    demo.Add<Animator>("tutorial/aim");
    demo.Hide();
    return demo;
}

}  // namespace

void BuildTutorial(FieldSlots& field) {
    auto& tutorial = field.world.AddChild("Tutorial").Add<QvTutorialTZ>();
    // FollowButton reads this handle at each animation step, so it must be set before the hints
    // animate; the scroll it comes from belongs to the booster bar.
    tutorial.boosters = field.main.boostersScroll->content;

    Node& overBar = field.boosterHolder.AddChild("hints");
    overBar.Add<StandAsideAtTheEnd>();
    // Member access binds tighter than the member-pointer operator, so this assigns to the
    // tutorial field that the row names.
    for (const BoosterHint& hint : kBoosterHints) tutorial.*hint.panel = AddBoosterHint(overBar, hint);

    tutorial.aimAnimation = AddAimingHand(field.hud);
    tutorial.aimText =
        AddTextHint(field.hud, "Press and drag to aim.\nLet go to shoot!", field::kBoosterBarY, {1050, 216});
    tutorial.returnBallCloud =
        AddTextHint(field.hud, "The balls come back by themselves.\nIn a hurry? Tap Recall.", -380, {860, 170});
}

}  // namespace sf
