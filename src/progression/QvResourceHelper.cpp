/*
 * Pays out a bundle of coins, boosters and help props, scaled by a multiplier.
 */
#include "progression/QvResourceHelper.h"

#include <array>

#include "platform/core/Random.h"
#include "playfield/props/QvLevelSetter.h"
#include "progression/Stock.h"

namespace sf {

void QvResourceHelper::Resources::Grant(int times) const {
    AddTo(Stock::Coins, heartsAmt * times);
    AddTo(Stock::DecreaseBoosters, decreaseBoosterAmt * times);
    AddTo(Stock::PlusBallBoosters, plusBallBoosterAmt * times);
    AddTo(Stock::ColumnBoosters, columnBoosterAmt * times);
    AddTo(Stock::LastRowBoosters, lastRowBoosterAmt * times);
    if (give1RandomBooster) {
        constexpr std::array kBoosters{Stock::DecreaseBoosters, Stock::PlusBallBoosters, Stock::ColumnBoosters,
                                       Stock::LastRowBoosters};
        // One kind is drawn for the whole payout: with times at 2, the picked booster rises by 2
        // instead of two kinds rising by 1.
        AddTo(Random::Game().Pick(kBoosters), times);
    }
    if (!gives1HelpProp) return;
    // Help props have no amount to scale, so each is given by its own call.
    for (int i = 0; i < times; ++i) QvLevelSetter::GiveHelpProp(HelpPropType);
}

}  // namespace sf
