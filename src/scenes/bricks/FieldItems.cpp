/*
 * Fills a bare root node with the parts of one field item: a collider, the component that holds
 * its behaviour, and the pictures and effects that this component is given to show and play. The
 * items that a ball passes through get a trigger circle, while the metal block gets a solid box.
 * Parts that are not shown from the start are built hidden, so the component has them at hand.
 */
#include "scenes/bricks/FieldItems.h"

#include "bricks/QvMetalBrick.h"
#include "bricks/QvPortalBrick.h"
#include "playfield/items/QvAngleChanger.h"
#include "playfield/items/QvExtraBall.h"
#include "playfield/items/QvFireIcePortal.h"
#include "playfield/items/QvLaser.h"
#include "scenes/bricks/Parts.h"

namespace sf {

using namespace brick_parts;

namespace {

// With a ball's radius added, this stays inside the cell: a ball in the next lane does not set an item off.
constexpr float kTriggerRadius = 0.5f;

Collider& AddTrigger(Node& root) {
    Collider& trigger = root.Add<Collider>().SetCircle(kTriggerRadius);
    trigger.isTrigger = true;
    return trigger;
}

// Builds what the fire and ice portals share. It sets neither element flag, so the caller must set
// one on the portal it gets back.
QvFireIcePortal& AddElementPortal(Node& root, std::string_view picture, Rgba colour) {
    AddTrigger(root);
    auto& portal = root.Add<QvFireIcePortal>();
    kit::Pulse(kit::Spin(AddPicture(root, picture), 50), 0.05f);
    portal.amountText = AddNumber(root, {}, 40);
    portal.useParticle = AddEffect(root, kit::Sparks(colour, 12));
    return portal;
}

}  // namespace

void BuildLaser(Node& root) {
    AddTrigger(root);
    auto& laser = root.Add<QvLaser>();
    Node& disc = kit::Pulse(AddPicture(root, "laser"), 0.06f);
    // The three marks are children of the disc and pulse with it. The beams below hang from the
    // root, so the pulse does not reach them.
    laser.verWay = AddHidden(disc, "laser_vertical");
    laser.horWay = AddHidden(disc, "laser_horizontal");
    laser.bothWay = AddHidden(disc, "laser_both");
    laser.verLaser = AddBeam(root, "beam_rose", 90, "laser");
    laser.horLaser = AddBeam(root, "beam_rose", 0, "laser");
}

void BuildPlusBall(Node& root) {
    AddTrigger(root);
    auto& pickup = root.Add<QvExtraBall>();
    pickup.fallSpeed = Tuning()["plusBallFallSpeed"].Float();
    pickup.extraCircleSprite = AddPicture(root, "plus_ring");
    pickup.extraBallSprite = AddPicture(root, "plus_ball");
    // The ball is lifted to the order of the effects, over the bricks; its ring is not.
    pickup.extraBallSprite->sortingOrder = kEffectOrder;
    pickup.takenParticle = AddEffect(root, kit::Shockwave(kit::Light(Colour::Teal), 200));
}

void BuildAngleChanger(Node& root) {
    AddTrigger(root);
    AddPicture(root, "angle_changer");
    root.Add<QvAngleChanger>().hitParticle = AddEffect(root, kit::Sparks(kit::kGold, 4));
}

void BuildFirePortal(Node& root) {
    AddElementPortal(root, "fire_portal", kFire).isFirePortal = true;
}

void BuildIcePortal(Node& root) {
    AddElementPortal(root, "ice_portal", kIce).isIcePortal = true;
}

void BuildPortal(Node& root) {
    root.tag = QvPortalBrick::kTag;
    auto& portal = root.Add<QvPortalBrick>();
    portal.colider = AddTrigger(root);
    // Both pictures hang from the spinner, so one turn serves whichever is shown. The way in is
    // visible at first, the way out hidden.
    portal.rotateObject = root.AddChild("spinner");
    portal.inPortal = AddPicture(*portal.rotateObject, "portal_in");
    portal.outPortal = AddHidden(*portal.rotateObject, "portal_out");
    portal.passParticle = AddEffect(root, kit::Shockwave(kit::kCyan.WithAlpha(0.5f), 150));
}

void BuildMetalBlock(Node& root) {
    root.tag = QvMetalBrick::kTag;
    AddSolidBox(root);
    // The rig must stay the first child added to the root, as `MetalBlockTemplate` promises the
    // `Animator` there. The box above is a component and takes no place among the children.
    AddPicture(AddRig(root, "metal_block").node(), "metal");
    auto& block = root.Add<QvMetalBrick>();
    block.metalParticle = AddEffect(root, kit::Sparks(kit::Light(Colour::Steel)));
    block.metalParticle2 = AddEffect(root, kit::Smoke(kit::Light(Colour::Steel).WithAlpha(0.5f)));
}

}  // namespace sf
