/*
 * Raises or lowers the player's counts through QvGameResources, with one clamping rule for every
 * kind of stock.
 */
#include "progression/Stock.h"

#include <algorithm>
#include <limits>

#include "profile/QvGameResources.h"

namespace sf {

void AddTo(Stock stock, long long amount) {
    QvGameResources& store = *QvGameResources::Instance;
    const auto raised = [amount](int count) {
        // The sum is formed in long long, so it can pass the int range before being clamped: 5 and
        // -8 give 0, and 2,147,483,600 and 100 give 2,147,483,647.
        return static_cast<int>(std::clamp<long long>(count + amount, 0, std::numeric_limits<int>::max()));
    };
    switch (stock) {
        case Stock::Coins:
            return store.SetCoins(raised(store.Coins()));
        case Stock::Keys:
            return store.SetKeyAmount(raised(store.KeyAmount()));
        case Stock::DecreaseBoosters:
            return store.SetDecreaseBooster(raised(store.DecreaseBooster()));
        case Stock::PlusBallBoosters:
            return store.SetPlusBallBooster(raised(store.PlusBallBooster()));
        case Stock::ColumnBoosters:
            return store.SetColumnBooster(raised(store.ColumnBooster()));
        case Stock::LastRowBoosters:
            return store.SetLastRowBooster(raised(store.LastRowBooster()));
    }
}

int NextLevelNumber() {
    // A LevelReached of 4 gives 6.
    return QvGameResources::Instance->LevelReached() + 2;
}

}  // namespace sf
