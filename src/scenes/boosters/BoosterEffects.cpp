// What the boosters look like on the field. All of it lives in the world, so it follows game time.

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/boosters/QvSpineTriggers.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/bricks/CellTemplates.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr Vec2 kFieldCentre{0, field::kTop - field::kGridSize / 2};
constexpr Rgba kFire = Rgba::Hex(0xFF8A2B);
// Over the field and its display, under every window.
constexpr int kEffectOrder = 60;

// A hidden node whose animation drives a booster through its events.
Animator& AddSkeleton(Node& parent, const std::string& name, Vec2 at) {
    // The name is used twice: `bomb` names the node and picks the animation boosters/bomb.
    Node& holder = parent.AddChild(name, at);
    holder.Hide();
    holder.Add<QvSpineTriggers>();
    return holder.Add<Animator>("boosters/" + name);
}

// A burst that goes off when the skeleton reaches an event.
void BurstAt(Animator& skeleton, std::string_view event, ParticleStyle style, Vec2 at = {}) {
    // The burst belongs to the skeleton's node, so `at` counts from the skeleton and not from the
    // field. Several bursts may wait for the same event, as the bomb's three do for "explosion".
    // The handler keeps `event` as a view, so the caller must pass text that lives as long as the
    // skeleton, such as a literal.
    ParticleEffect& burst = kit::AddParticles(skeleton.node(), std::move(style), at);
    skeleton.onEvent.Add(burst, [&burst, event](std::string_view name) {
        if (name == event) burst.Play();
    });
}

// Takes the style by value and returns the changed copy, so it can wrap a kit style within a call.
ParticleStyle Within(Vec2 area, ParticleStyle style) {
    style.area = area;
    return style;
}

Node& AddBand(Node& parent, Vec2 at, Vec2 size, Rgba colour) {
    Image& band = kit::AddPart(parent, "band", "boosters/anim/band", at, size, colour);
    band.fit = Image::Fit::Stretch;
    return band.node();
}

Animator& AddBomb(Node& parent) {
    Animator& skeleton = AddSkeleton(parent, "bomb", kFieldCentre);
    kit::AddPart(skeleton.node(), "blast", "fx/glow", {}, {26, 26}, kit::kGold);
    Node& bomb = skeleton.node().AddChild("body");
    // The bomb is as dark as the field.
    kit::AddGlow(bomb, kFire.WithAlpha(0.8f), {0, -0.3f}, 8);
    kit::AddImage(bomb, "boosters/anim/bomb");
    kit::Spin(kit::AddPart(bomb, "spark", "fx/spark", {1.75f, 1.95f}, {1.5f, 1.5f}, kit::kGold).node(), 700);

    // Starts from the kit's sparks and overrides speed and size; the burst count of 46 stays as
    // passed.
    ParticleStyle sparks = kit::Sparks(kFire, 46);
    sparks.speed = {500, 2200};
    sparks.size = {40, 90};
    BurstAt(skeleton, "explosion", Within({300, 300}, kit::Smoke(kFire, 16)));
    BurstAt(skeleton, "explosion", kit::Shockwave(kit::kGold, 1500));
    BurstAt(skeleton, "explosion", sparks);
    return skeleton;
}

Animator& AddSaucer(Node& parent) {
    Animator& skeleton = AddSkeleton(parent, "saucer", kFieldCentre);
    AddBand(skeleton.node(), {}, {field::kGridSize, 2.2f}, kit::kGold);
    // Beam and hull hang on the ship, so they move with it, while the gold band stays on the
    // skeleton.
    Node& ship = skeleton.node().AddChild("ship", {0, 3.9f});
    Image& beam = kit::AddPart(ship, "beam", "boosters/anim/beam", {0, -0.5f}, {field::kGridSize, 4.1f});
    beam.fit = Image::Fit::Stretch;
    // Pivots the beam at its top edge, so a change in height makes it grow down from the hull.
    beam.node().pivot.y = 1;
    kit::AddPart(ship, "hull", "boosters/anim/saucer");

    ParticleStyle lifted = Within({980, 70}, kit::Sparks(kit::kGold, 36));
    // A fan of 30 degrees around 90, which is straight up.
    lifted.direction = {75, 105};
    BurstAt(skeleton, "ufo-light", lifted);
    return skeleton;
}

Animator& AddBallShower(Node& parent) {
    // Placed at the origin of the effects node and not at the field's centre, unlike the bomb and
    // the saucer.
    Animator& skeleton = AddSkeleton(parent, "balls", {});
    for (int i = 0; i < QvBooster::kExtraBalls; ++i) {
        // The balls are called ball0, ball1 and so on, and their number and the "+" label both
        // come from kExtraBalls, so they cannot disagree.
        kit::AddPart(skeleton.node(), fmt::format("ball{}", i), "boosters/anim/ball", {}, {0.9f, 0.9f});
    }
    const std::string count = fmt::format("+{}", QvBooster::kExtraBalls);
    kit::AddLabel(skeleton.node(), count, {.size = 84, .colour = kit::kGold}).node().name = "count";
    BurstAt(skeleton, "landed", kit::Shockwave(kit::kCyan));
    BurstAt(skeleton, "landed", kit::Sparks(kit::kCyan, 14));
    return skeleton;
}

Animator& AddRocket(Node& parent) {
    Animator& skeleton = AddSkeleton(parent, "rocket", {0, field::kLaunchY});
    // The skeleton stands on the launch line, so this offset leads back up to the field's centre,
    // where the band and the strike belong.
    const Vec2 column{0, kFieldCentre.y - field::kLaunchY};
    // The band is made as long as the field is wide, then turned by 90 degrees to cover a column.
    AddBand(skeleton.node(), column, {field::kGridSize, 2.2f}, kit::kGold).SetRotation(90);
    Node& ship = skeleton.node().AddChild("ship");
    // Trail and flame fly with the ship. The lift-off smoke and the strike hang on the skeleton
    // and stay where they are.
    kit::AddParticles(ship, kit::Trail(kFire, 70), {0, -2});
    kit::AddPart(ship, "flame", "boosters/anim/flame", {0, -1.45f});
    kit::AddPart(ship, "hull", "boosters/anim/rocket");

    BurstAt(skeleton, "lift-off", kit::Smoke(kit::kWhite, 14), {0, -1.4f});
    BurstAt(skeleton, "strike", Within({80, 980}, kit::Sparks(kFire, 40)), column);
    return skeleton;
}

void AddClock(Node& parent, QvBooster& booster) {
    ParticleStyle rising{.sprite = "fx/spark",
                         .colours = {kit::kCyan, kit::kWhite},
                         .rate = 40,
                         .life = {0.6f, 1},
                         .speed = {250, 520},
                         .direction = {90, 90},
                         .size = {22, 46},
                         .area = {960, 700}};
    // Both timer particles hang on the effects node and not on the clock's skeleton, so they can
    // go on while the clock is hidden.
    booster.timerParticle = kit::AddParticles(parent, rising, kFieldCentre - Vec2{0, 2});
    ParticleStyle ripples = kit::Shockwave(kit::kCyan, 950);
    // Three rings a second that live 0.7 seconds make about two in sight at a time.
    ripples.rate = 3;
    ripples.life = {0.7f, 0.7f};
    booster.timerParticle2 = kit::AddParticles(parent, ripples, kFieldCentre);

    Animator& skeleton = AddSkeleton(parent, "clock", kFieldCentre);
    Node& clock = kit::AddPart(skeleton.node(), "body", "boosters/anim/clock").node();
    kit::AddPart(clock, "minutes", "boosters/anim/clock_hand");
    // The hour hand is the minute hand's picture, a little wider and cut to 0.7 of its length.
    kit::AddPart(clock, "hours", "boosters/anim/clock_hand").node().SetScale({1.1f, 0.7f});
    booster.timer = skeleton;
}

}  // namespace

void BuildBoosterEffects(QvBooster& booster) {
    Node& effects = booster.node().AddChild("effects");
    // Set on the shared parent, so the effects below need no order of their own.
    effects.sortingOrder = kEffectOrder;
    booster.decereaseAnimHolder = AddBomb(effects).node();
    booster.plusBallAnimHolder = AddBallShower(effects).node();
    booster.lastRowAnim = AddSaucer(effects);
    // Reads the animator stored in the line above, so the two must stay in this order; the
    // rocket's pair works alike.
    booster.lastRowAnimHolder = booster.lastRowAnim->node();
    booster.columnAnim = AddRocket(effects);
    booster.columnAnimHolder = booster.columnAnim->node();
    AddClock(effects, booster);

    booster.boosterCenterHelp = booster.node().AddChild("middle", kFieldCentre);
    booster.MetalBrickBooster = MetalBlockTemplate();
    // The builders of these two templates do nothing: they give bare nodes for the booster to
    // fill.
    booster.newRow = {"held row", [](Node&) {}};
    booster.newCell = {"held cell", [](Node&) {}};
    // Hidden, so that what it holds is out of the balls' way.
    booster.bricksDeposite = booster.node().AddChild("held rows");
    booster.bricksDeposite->Hide();
}

void BuildSuperAimCountdown(FieldSlots& field) {
    constexpr Vec2 kEmblemAt{-482, 626};
    QvGrid& grid = field.grid;
    Node& root = field.hud.AddChild("super aim");
    // The field's centre is in world units and the HUD in pixels, hence the factor. kEmblemAt is
    // in pixels already.
    grid.startPosition = root.AddChild("start", kFieldCentre * kPixelsPerUnit);
    grid.endPosition = root.AddChild("end", kEmblemAt);
    grid.superAimParticle = kit::AddParticles(*grid.startPosition, kit::Shockwave(kit::kCyan, 900));
    grid.superAimAnim = root.AddChild("emblem", kEmblemAt);
    // Drawn large and scaled down, so that it stays sharp at the scale at which it flies in.
    kit::AddIcon(*grid.superAimAnim, BoosterIcon(BoosterKind::SuperAim), {}, 170).node().SetScale(0.1f);
    grid.superAimAnim->Hide();

    // The return type is spelled out because a plain lambda would return a copy of the label
    // instead of the one in the scene.
    const auto addSign = [&](const char* text, float x) -> Label& {
        Label& label = kit::AddLabel(root, text, {.at = kEmblemAt + Vec2{x, 0}, .size = 42, .colour = kit::kCyan});
        label.node().Hide();
        return label;
    };
    // One label per digit, so the others keep their places when one changes. The digits of a pair
    // are 26 apart, and both pairs start 20 from the colon at 106.
    grid.minutesText = addSign("0", 60);
    grid.minutes2Text = addSign("0", 86);
    grid.dotsText = addSign(":", 106);
    grid.secondsText = addSign("0", 126);
    grid.seconds2Text = addSign("0", 152);
}

}  // namespace sf
