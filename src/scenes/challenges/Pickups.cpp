/*
 * Builds a coin or a heart as a trigger circle, which does not deflect balls, with sparks and two
 * copies of its picture. The first is visible at once; the second waits under a hidden node with
 * its "taken" clip already chosen.
 */
#include "scenes/challenges/Pickups.h"

#include <utility>

#include "scenes/kit/Kit.h"

namespace sf {

MGCoinsCoin& AddPickup(Node& parent, Vec2 position, PickupKind kind, std::string onceEverId) {
    constexpr float kSize = 1;
    constexpr float kReach = 0.42f;
    const bool heart = kind == PickupKind::Heart;
    const Sprite picture = heart ? "icons/heart" : "icons/coin";

    Node& node = parent.AddChild(heart ? "heart" : "coin", position);
    auto& pickup = node.Add<MGCoinsCoin>();
    pickup.isHeart = heart;
    // Has to be tested before the move on the next line, which may leave the string empty.
    pickup.usedInArcaniod = !onceEverId.empty();
    pickup.arcanoidID = std::move(onceEverId);
    pickup.collider = node.Add<Collider>().SetCircle(kReach);
    pickup.collider->isTrigger = true;
    pickup.particles = kit::AddParticles(node, kit::Sparks(heart ? kit::Light(Colour::Red) : kit::kGold));

    pickup.coin = kit::AddIcon(node, picture, {}, kSize).node();
    pickup.anim = pickup.coin->Add<Animator>("challenges/pickup");

    pickup.rotatingAnim = node.AddChild("taken");
    pickup.rotatingAnim->Hide();
    kit::AddIcon(*pickup.rotatingAnim, picture, {}, kSize).node().Add<Animator>("challenges/pickup").Play("taken");
    return pickup;
}

}  // namespace sf
