/*
 * Defines the gift that sits in a field cell: a trigger collider, an animated picture, and a
 * landing point that stays in the launch lane. Fall speed and amounts come from the boosters'
 * tuning.
 */
#include "scenes/gifts/GiftTemplate.h"

#include "platform/Engine.h"
#include "playfield/gifts/QvGiftBrick.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

// Keeps its node in the launch lane, straight below the gift, as the rows move.
class StayInLane : public Component {
public:
    // The node is the gift's child and would move with it, so its height is reset to -6.55 at each
    // physics step, while x still follows the gift.
    void OnPhysicsStep() override { node().SetWorldPosition({node().WorldPosition().x, field::kLaunchY + 0.2f}); }
};

void BuildGift(Node& node) {
    const Data tuning = Data::Load("tuning/boosters");
    auto& gift = node.Add<QvGiftBrick>();
    gift.fallSpeed = static_cast<float>(tuning["giftFallSpeed"].IntIn(1, 100));
    for (const std::string_view type : QvGiftManager::kTypeNames) {
        // Amounts are stored in the order of kTypeNames, so one index fits both lists.
        gift.amountByType.push_back(tuning["giftAmounts"][type].IntIn(1, 9999));
    }

    gift.giftCollider = node.Add<Collider>().SetCircle(0.55f);
    gift.giftCollider->isTrigger = true;

    Node& picture = node.AddChild("picture");
    kit::AddPart(picture, "halo", "fx/glow", {}, {2.2f, 2.2f}, kit::kGold);
    kit::AddPart(picture, "box", "icons/gift", {}, {1.15f, 1.15f});
    kit::AddParticles(picture, kit::Twinkle({90, 90}));
    gift.giftSpine = picture.Add<Animator>("gifts/on_field");
    gift.giftFallPosition = node.AddChild("landing");
    gift.giftFallPosition->Add<StayInLane>();
}

}  // namespace

Template GiftTemplate() {
    return {"Gift", BuildGift};
}

}  // namespace sf
