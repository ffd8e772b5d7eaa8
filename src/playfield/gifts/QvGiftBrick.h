#pragma once

#include <vector>

#include "playfield/gifts/QvGiftManager.h"

namespace sf {

/// A gift on the field. A ball catches it by flying through it.
class QvGiftBrick : public Component {
public:
    /// The picture, which falls once the gift is caught.
    Handle<Animator> giftSpine;
    /// Disabled once the gift is caught.
    Handle<Collider> giftCollider;
    float fallSpeed = 1;
    QvGiftManager::GiftTypes giftType = QvGiftManager::GiftTypes::Coin;
    int giftAmount = 1;
    Handle<Node> giftFallPosition;
    /// The amount for each type, by its number; empty leaves `giftAmount` as it is.
    std::vector<int> amountByType;

    /// Takes the type that the level map's table gives this level, if it gives one.
    void GetGiftType();
    Routine MoveToFloor();

    void OnStart() override;
    void OnTrigger(Collider& other) override;
};

}  // namespace sf
