#pragma once

#include "playfield/boosters/QvBooster.h"

namespace sf {

/// Sells four of the boosters in packs, from the window beside the booster bar.
class QvBoosterPurchase : public Component {
public:
    static constexpr int kPackPrice = 450;
    static constexpr int kPackSize = 5;

    void BuyDecreaseBooster() { BuyPack(BoosterKind::Decrease); }
    void BuyLastRowBooster() { BuyPack(BoosterKind::LastRow); }
    void BuyColumnBooster() { BuyPack(BoosterKind::Column); }
    void BuyPlusBallsBooster() { BuyPack(BoosterKind::PlusBalls); }

private:
    static void BuyPack(BoosterKind kind);
};

}  // namespace sf
