/*
 * Builds what the player shoots with: the aim previews, the holders for balls in play and in the
 * pool, the launch limits, the ball counts and the skin templates. All of it hangs on one node in
 * world units, and the parts are stored in QvMainScript, or in QvBallChanger for the skins. The
 * counts place themselves at run time.
 */
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/aim/QvSlider.h"
#include "progression/shop/QvBallChanger.h"
#include "scenes/field/Balls.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using namespace field;

/// Keeps a count beside its ball, on the side that has room.
class BesideBall : public Component {
public:
    void OnAnimate() override {
        constexpr float kOffset = 0.95f;
        // The left wall is at -6.75, so the limit is -5.25: a ball at -6 gets its count on the
        // right, one at 0 on the left.
        const bool roomOnTheLeft = node().Parent()->WorldPosition().x > kLeft + kCellSize;
        node().SetPosition({roomOnTheLeft ? -kOffset : kOffset, 0.05f});
    }
};

void AddBallCount(Node& parent, Handle<Node>& holder, Handle<Label>& label) {
    holder = parent.AddChild("BallCount");
    // The halo sets the launch ball off from those in flight, however dark its skin.
    Node& halo = kit::AddGlow(*holder, kit::kCyan.WithAlpha(0.55f), {}, 1.7f).node();
    halo.sortingOrder = kOverCellsOrder;
    kit::Pulse(halo, 0.12f);
    label = kit::AddLabel(*holder, "", {.size = 42});
    label->node().Add<BesideBall>();
    holder->Hide();
}

void AddSkins(Node& parent, QvMainScript& main) {
    auto& changer = parent.AddChild("BallChanger", {0, kLaunchY}).Add<QvBallChanger>();
    changer.mainScript = main;
    for (const QvBallChooser::BallSkins skin : QvBallChooser::kListOrder) {
        *changer.TemplateOf(skin) = BallTemplate(fmt::format("skins/{}", QvBallChooser::NameOf(skin)));
    }
    changer.smallBall = BallTemplate("skins/main", kBallRadius * 0.7f);
}

}  // namespace

void BuildLauncher(FieldSlots& field) {
    QvMainScript& main = field.main;
    Node& launcher = field.world.AddChild("Launcher");
    launcher.sortingOrder = kBallsOrder;

    // A rebound line ends at the frame, but a marker against a wall shows whole.
    constexpr float kOverhang = 0.25f;
    const Vec2 size = Vec2{kGridSize, kTop - kFloorY} + Vec2{kOverhang, kOverhang} * 2;
    Node& previews = launcher.AddChild("Previews", {}, size);
    // Puts the node's origin at world height 0, so the previews can use world heights: the box is
    // 15.4 high with its bottom at -7.45, and 7.45 / 15.4 is about 0.48.
    previews.pivot.y = (kOverhang - kFloorY) / size.y;
    previews.clipsChildren = true;
    for (AimPreview* preview : {&main.mainAim, &main.mirrorAim, &main.secondAim, &main.thirdAim}) {
        *preview = AddAimPreview(previews);
    }
    main.sliderScript = launcher.Add<QvSlider>();

    main.ballSpawnFolder = launcher.AddChild("BallsInPlay");
    main.ballsDepositeHolder = launcher.AddChild("Pool");
    // Hiding the pool hides whatever balls are parked under it.
    main.ballsDepositeHolder->Hide();
    // The margin is the largest radius, so even the biggest ball stays inside the walls: the
    // limits are -6.4 and 6.4.
    main.leftBallEdge = launcher.AddChild("LeftEdge", {kLeft + kLargestBallRadius, kLaunchY});
    main.rightBallEdge = launcher.AddChild("RightEdge", {kRight - kLargestBallRadius, kLaunchY});
    AddBallCount(launcher, main.textCanvas, main.ballsText);
    AddBallCount(launcher, main.SecondBallCanvas, main.secondBallsText);
    AddBallCount(launcher, main.ThirdBallCanvas, main.thirdBallsText);
    AddSkins(launcher, main);
}

}  // namespace sf
