/*
 * Assembles the bricks that have behaviour of their own. `AddSpecial` comes first in nearly every
 * builder, since it makes the component, the body, the collider and the hit catcher that the rest
 * relies on. The builder then puts an animated rig with its pictures on the body, lays the shared
 * coats over them with `AddCoats`, and hangs bursts and beams from the root. The infection is the
 * exception: it is an overlay for a numbered brick and gets no collider or catcher.
 */
#include "scenes/bricks/SpecialBricks.h"

#include "bricks/QvHitCatcher.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvFireWorkBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/QvToxicBrick.h"
#include "bricks/special/Qv_Alien_Brick.h"
#include "bricks/special/Qv_Black_hole.h"
#include "bricks/special/Qv_Bricklop.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "bricks/special/Qv_Jumper_brick.h"
#include "playfield/boosters/QvSpineTriggers.h"
#include "scenes/bricks/Parts.h"

namespace sf {

using namespace brick_parts;

namespace {

// Adds the brick and its catcher and links them both ways. `reference` picks the catcher's field
// that is to hold this brick, and `Kind` is deduced from that field's type: passing
// `&QvHitCatcher::bombBrick` makes the brick that `bombBrick` refers to. No other field of the
// catcher is set here.
template <class Kind>
Kind& AddSpecial(Node& root, Handle<Kind> QvHitCatcher::*reference) {
    auto& brick = root.Add<Kind>();
    AddBody(brick);
    brick.collider = AddSolidBox(root);
    brick.thisCatcher = root.Add<QvHitCatcher>();
    (*brick.thisCatcher).*reference = brick;
    return brick;
}

Node& AddFlare(Node& parent, Vec2 at = {}, float size = 2) {
    Node& flare = kit::AddImage(parent, "fx/glow", at, {size, size}, kit::kWhite.WithAlpha(0.75f)).node();
    flare.Hide();
    return flare;
}

/// What goes over a kind's own pictures.
void AddCoats(SpecialBrick& brick, Vec2 numberAt, float numberSize = 44) {
    // Everything here goes on the body, so `AddBody` must have run. The frost and the glow start
    // hidden; the number is visible but empty.
    brick.iceBallFx = AddHidden(*brick.body, "frozen_clear");
    brick.glow = AddFlare(*brick.body);
    brick.textAmount = AddNumber(*brick.body, numberAt, numberSize);
}

// Starts from the shards and changes only the picture, colours and size; the way they fly stays
// that of the shards.
ParticleStyle Drops(int count) {
    ParticleStyle drops = kit::Shards(kit::kWhite, count);
    drops.sprite = "bricks/toxic_bubble";
    drops.colours = {};
    drops.size = {14, 30};
    return drops;
}

/// Drifts one cell along its node's x axis.
ParticleStyle Drift(Sprite sprite, Between size, float seconds) {
    // Speed times life gives the reach: from 130 * 0.45 = 58.5 to 190 * 0.6 = 114 before any drag.
    // Change one without the other and the puffs no longer end about a cell away.
    return {.sprite = sprite,
            .burst = 1,
            .rate = 14,
            .duration = seconds,
            .life = {0.45f, 0.6f},
            .speed = {130, 190},
            .direction = {-14, 14},
            .size = size,
            .endScale = 1.4f,
            .spin = {-40, 40},
            .radius = 42};
}

// The colour only tints the burst; the picture and the gold trail are the same for every rocket.
QvFireWorkBrick::Rocket AddRocket(Node& root, Colour colour) {
    Node& rocket = root.AddChild("flier");
    rocket.Hide();
    rocket.sortingOrder = kEffectOrder;
    Node& picture = AddPicture(rocket, "rocket");
    // The lean is taken up by the picture and not by the flier, whose own rotation stays free. The
    // trail is the picture's child and leans with it, while the burst hangs from the flier and
    // does not.
    picture.SetRotation(-QvFireWorkBrick::kRocketLean);
    AddEffect(picture, kit::Trail(kit::kGold), Pixels(0, -30));
    ParticleStyle burst = kit::Sparks(kit::Light(colour), 36);
    burst.life = {0.5f, 0.9f};
    burst.speed = {400, 760};
    burst.gravity = 300;
    return {rocket, AddEffect(rocket, burst)};
}

Animator& AddTentacle(Node& parent, float degrees) {
    Animator& tentacle = AddRig(parent, "tentacle");
    tentacle.node().SetRotation(degrees);
    // The picture sits 62 pixels out along x, so turning the rig swings it to one side of the
    // brick: 0 is right, 90 up, 180 left and 270 down.
    AddPicture(tentacle.node().AddChild("arm"), "tentacle", Pixels(62, 0));
    tentacle.node().Hide();
    return tentacle;
}

}  // namespace

void BuildBomb(Node& root) {
    auto& bomb = AddSpecial(root, &QvHitCatcher::bombBrick);
    Node& rig = AddRig(*bomb.body, "bomb").node();
    AddPicture(rig, "slab_steel");
    // The spark is a child of the bomb's picture, so it stays on the fuse when the animation moves
    // the bomb.
    AddPicture(AddPicture(rig, "bomb"), "fuse_spark", Pixels(35, 34));
    Node& marks = rig.AddChild("marks");
    // All four marks are built and hidden, so one template serves a bomb of any direction.
    bomb.verWay = AddHidden(marks, "bomb_vertical");
    bomb.horWay = AddHidden(marks, "bomb_horizontal");
    bomb.bothWay = AddHidden(marks, "bomb_both");
    bomb.squareWay = AddHidden(marks, "bomb_square");
    // Comes after the rig, so that the coats are later children of the body and lie over its
    // pictures.
    AddCoats(bomb, Pixels(0, -3));

    // Uses the same offset as the fuse's spark, so that hits throw sparks from there; move the two
    // together.
    bomb.hitParticle = {AddEffect(root, kit::Sparks(kit::kGold, 3), Pixels(35, 34))};
    bomb.fireParticle = AddEffect(root, Flames(20));
    bomb.horBlast = AddBeam(root, "beam_fire", 0, "blast_line");
    bomb.verBlast = AddBeam(root, "beam_fire", 90, "blast_line");
    // `AddRig` neither lifts nor hides its node, so the square blast does both by hand, as
    // `AddBeam` does for the two lines.
    bomb.squareBlast = AddRig(root, "blast_box").node();
    bomb.squareBlast->sortingOrder = kEffectOrder;
    AddPicture(*bomb.squareBlast, "blast");
    bomb.squareBlast->Hide();
}

void BuildJumper(Node& root) {
    auto& jumper = AddSpecial(root, &QvHitCatcher::jumperBrick);
    jumper.effectSound = "bricks/jumper_leap";
    jumper.targetMark = kit::Spin(AddHidden(root, "target"), 120);
    // Puts the mark before the body among the root's children, so that it lies beneath the brick.
    jumper.targetMark->SetSiblingIndex(0);

    jumper.mainJumperAnim = AddRig(*jumper.body, "jumper_landing");
    // This rig sits inside the landing's rig: the outer animation carries the whole jumper and the
    // blast, while the inner one moves the frog alone. The number is on the body, outside both.
    jumper.jupmerBrick = AddRig(jumper.mainJumperAnim->node(), "jumper");
    Node& frog = jumper.jupmerBrick->node().AddChild("frog");
    AddPicture(frog, "jumper_legs");
    AddPicture(AddPicture(frog, "jumper_body"), "jumper_eyes", Pixels(0, 33));
    AddHidden(jumper.mainJumperAnim->node(), "blast").sortingOrder = kEffectOrder;
    AddCoats(jumper, Pixels(0, -16), 42);
    jumper.particles = AddEffect(root, kit::Smoke(kit::Light(Colour::Teal).WithAlpha(0.5f)));
}

void BuildBricklop(Node& root) {
    auto& bricklop = AddSpecial(root, &QvHitCatcher::bricklop);
    bricklop.effectSound = "bricks/bricklop_beam";
    bricklop.bricklop = AddRig(*bricklop.body, "bricklop");
    bricklop.figure = bricklop.bricklop->node();
    Node& head = AddPicture(*bricklop.figure, "bricklop_body");
    AddPicture(head, "bricklop_eye", Pixels(16, 17));
    // The charge and the beam share one offset, so the beam leaves from where the charge glows.
    kit::AddPart(head, "charge", "fx/glow", Pixels(50, 17), {1.6f, 1.6f}, kit::kCyan).node().Hide();
    // The last argument makes the beam go forward only. It hangs from the figure, so turning the
    // figure aims it.
    AddBeam(*bricklop.figure, "beam_cyan", 0, "beam", false).SetPosition(Pixels(50, 17));
    AddCoats(bricklop, Pixels(0, -22), 42);
}

void BuildMonster(Node& root) {
    auto& monster = AddSpecial(root, &QvHitCatcher::monsterBrick);
    monster.moveSpeed = Tuning()["monsterSpeed"].Float();
    monster.distanceDestroy = Tuning()["monsterReach"].Float();
    monster.monster = AddRig(*monster.body, "monster");
    monster.figure = monster.monster->node();
    // Goes on the same node as the monster's `Animator`.
    monster.figure->Add<QvSpineTriggers>();

    const Vec2 hinge = Pixels(-38, 0);
    Node& beast = monster.figure->AddChild("beast");
    // The node stands at the hinge and the picture is shifted back by as much: -38 + 38 = 0, so at
    // rest the jaw lies in the middle of the brick. Turning the node then swings it about the
    // hinge. The head works the same way.
    AddPicture(beast.AddChild("jaw", hinge), "monster_jaw", -hinge);
    AddPicture(beast.AddChild("head", hinge), "monster_head", -hinge);
    AddCoats(monster, Pixels(0, -30), 40);
}

void BuildFirework(Node& root) {
    auto& firework = AddSpecial(root, &QvHitCatcher::fireWorkBrick);
    // The tuned value is a time in seconds, not a distance per second.
    firework.launchSpeed = Tuning()["rocketFlightSeconds"].Float();
    Node& rig = AddRig(*firework.body, "firework").node();
    // Added before the crate, which therefore covers the rockets' lower part. These are a picture
    // only; the rockets that fly are made by `AddRocket`.
    firework.iconRocket = AddPicture(rig, "firework_rockets");
    AddPicture(rig, "firework_crate");
    AddCoats(firework, Pixels(0, -22));
    firework.hitParticle = {AddEffect(root, kit::Sparks(kit::kGold, 3), Pixels(0, 30))};
    for (const Colour colour : {Colour::Blue, Colour::Yellow, Colour::Green}) {
        firework.rockets.push_back(AddRocket(root, colour));
    }
}

void BuildBlackHole(Node& root) {
    auto& hole = AddSpecial(root, &QvHitCatcher::blackHole);
    hole.effectSound = "bricks/black_hole";
    hole.blackHole = AddRig(*hole.body, "black_hole");
    Node& rig = hole.blackHole->node();
    AddPicture(rig, "slab_night");
    // Swirl and core share this node, so they can be turned or scaled as one while the slab behind
    // them stays still.
    Node& vortex = rig.AddChild("vortex");
    AddPicture(vortex, "hole_swirl");
    AddPicture(vortex, "hole_core");
    AddCoats(hole, {}, 42);
}

void BuildToxicBrick(Node& root) {
    auto& toxic = AddSpecial(root, &QvHitCatcher::toxicBrick);
    Node& rig = AddRig(*toxic.body, "toxic").node();
    AddPicture(rig, "toxic_barrel");
    // The two bubbles use the same picture, so each gets a name of its own; `AddPicture` would
    // name both nodes after the picture.
    kit::AddPart(rig, "bubble_left", "bricks/toxic_bubble", Pixels(-10, 38));
    kit::AddPart(rig, "bubble_right", "bricks/toxic_bubble", Pixels(17, 38));
    AddCoats(toxic, Pixels(0, -11));

    // A hit lets 2 drops out at the top of the barrel; the larger burst of 24 starts from the
    // middle.
    toxic.hitPrticle = AddEffect(root, Drops(2), Pixels(0, 30));
    toxic.toxicParticle = AddEffect(root, Drops(24));
    toxic.splash = AddEffect(root, {.sprite = "bricks/toxic_bubble",
                                    .burst = 14,
                                    .life = {0.4f, 0.4f},
                                    .size = {20, 42},
                                    .endScale = 0.9f,
                                    .area = {26, 26},
                                    .fadeFrom = 0.85f});
}

void BuildAlien(Node& root) {
    auto& alien = AddSpecial(root, &QvHitCatcher::alienBrick);
    // The tentacles come before the alien's rig, so that they reach out from under its body. All
    // four start hidden.
    alien.tentacle_up = AddTentacle(*alien.body, 90);
    alien.tentacle_down = AddTentacle(*alien.body, 270);
    alien.tentacle_left = AddTentacle(*alien.body, 180);
    alien.tentacle_right = AddTentacle(*alien.body, 0);
    alien.alienBrick = AddRig(*alien.body, "alien");
    Node& blob = alien.alienBrick->node().AddChild("blob");
    AddPicture(blob, "alien_antennae");
    AddPicture(blob, "alien_body");
    AddPicture(blob, "alien_eye", Pixels(0, 13));
    AddCoats(alien, Pixels(0, -25), 42);

    ParticleStyle goo = kit::Shards(kit::Light(Colour::Green), 16);
    goo.sprite = "fx/dot";
    alien.particle = AddEffect(root, goo);
}

void BuildGasBrick(Node& root) {
    auto& gas = AddSpecial(root, &QvHitCatcher::gasBrick);
    // The tuned amount has to lie between 1 and 100.
    gas.increaseAmount = Tuning()["gasIncreaseAmount"].IntIn(1, 100);
    Node& rig = AddRig(*gas.body, "gas").node();
    AddPicture(AddPicture(rig, "gas_tank"), "gas_valve", Pixels(30, 31));
    AddCoats(gas, Pixels(0, -2));

    // `Drift` blows along x, so the four turns send gas to the four neighbours. The list's order
    // is right, up, left, down.
    for (const float degrees : {0, 90, 180, 270}) {
        gas.gasSprites.push_back(AddEffect(root, Drift("bricks/gas_puff", {26, 42}, 0.35f)));
        gas.gasSprites.back()->node().SetRotation(degrees);
    }
    gas.hitParticle = {AddEffect(root, kit::Smoke(kPink.WithAlpha(0.35f), 1))};
    ParticleStyle cloud = kit::Smoke(kPink.WithAlpha(0.5f), 12);
    cloud.speed = {140, 340};
    cloud.size = {40, 75};
    gas.particles = AddEffect(root, cloud);
}

void BuildInfection(Node& root) {
    auto& overlay = root.Add<Qv_Infected_Brick>();
    overlay.effectSound = "bricks/infection";
    // `AddSpecial` is not used here, so the body that `AddCoats` needs is made directly.
    Node& body = AddBody(overlay);
    overlay.infectionBrick = AddRig(body, "infection");
    kit::AddPart(overlay.infectionBrick->node(), "goo", "bricks/infection_square");
    // Both shapes are built and neither is hidden here, because the brick underneath may be a
    // square or a triangle.
    overlay.infectionTriangle = AddRig(body, "infection_triangle");
    Node& pose = overlay.infectionTriangle->node().AddChild("pose");
    kit::AddPart(pose, "goo", "bricks/infection_triangle");
    // Lies towards the top left, where a triangle that has not been turned has its right angle. As
    // a child of the pose it follows the triangle, unlike the glow from `AddCoats`.
    AddFlare(pose, Pixels(-24, 24), 1.2f);
    AddCoats(overlay, {}, 42);
    // Has to follow `AddCoats`, which makes the label.
    overlay.textAmount->style.colour = kPoison;

    ParticleStyle goo = kit::Shards(kPink, 12);
    goo.sprite = "fx/dot";
    overlay.particle = AddEffect(root, goo);
    // Blows along x until its node is turned; no turn is set here.
    ParticleStyle spores = Drift("fx/dot", {12, 22}, 0.5f);
    spores.colours = {kPink, kPoison};
    overlay.infectonParticle = AddEffect(root, spores);
}

}  // namespace sf
