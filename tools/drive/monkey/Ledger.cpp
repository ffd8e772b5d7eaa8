/*
 * Turns the player's profile into maps from a name to an amount and throws when these break a
 * rule. Balances may fall in play, but not below zero nor over a quit; earned things must not
 * shrink from one check to the next. `Check` compares and renews what is remembered, and
 * `NoteQuit` leaves the balances for the next run to be held against.
 */
#include "drive/monkey/Ledger.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/Driver.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

using Amounts = std::map<std::string, int>;

Handle<QvGameResources> LoadedStore() {
    const Handle<QvGameResources> store = QvGameResources::Instance;
    return store && store->Loaded() ? store : nullptr;
}

/// What can be spent.
Amounts Balances(const Profile& profile) {
    const BoostersAmount& boosters = *profile.BoosetersAmt;
    return {
        {"coins", profile.Hearts},
        {"stars", profile.Stars},
        {"keys", profile.Keys},
        {"lives", profile.Lives},
        {"decrease boosters", boosters.DecreaseBooster},
        {"last-row boosters", boosters.LastRowBooster},
        {"plus-ball boosters", boosters.PlusBallBooster},
        {"column boosters", boosters.ColumnBooster},
        {"colour boosters", boosters.ColorBooster},
        {"timer boosters", boosters.TimeBooster},
        {"metal boosters", boosters.BlockBooster},
        {"super-aim boosters", boosters.SuperAim},
        {"hundred-balls points", profile.Points100Balls},
        {"hide-and-seek points", profile.PointsHideNSeek},
        {"golf points", profile.PointsGolf},
        {"snake points", profile.PointsSnake},
        {"arcanoid points", profile.PointsArcanoid},
    };
}

/// What is the player's for good.
Amounts Earned(QvGameResources& store) {
    const Profile& profile = store.Record();
    Amounts earned{{"levels won", profile.LevelReached + 1}, {"event prizes", store.PrizeWonAIE()}};
    const auto list = [&](std::string_view name, const auto& items, auto amountOf) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Counts from 1, so the first ball is `skin 1`. A flag that is set becomes 1, and its
            // loss shows as a fall to 0.
            earned[fmt::format("{} {}", name, i + 1)] = static_cast<int>(std::invoke(amountOf, items[i]));
        }
    };
    list("stars of level", profile.StarsAmountScore, std::identity());
    list("stars of event level", store.StarsAmounScoreAIE(), std::identity());
    list("skin", store.PurchasedBalls(), std::identity());
    list("achievement", profile.AchievementsInfo, &Achievement::AchievementRewardCollected);
    list("stickers of book", profile.BooksList,
         [](const Books& book) { return std::ranges::count(book.StickersList, true); });
    return earned;
}

// `now` is a copy because `now[name]` adds a missing name with 0: an item gone from a list counts
// as fallen to 0. Names found only in `now` are not compared.
void RequireNoLess(const Amounts& before, Amounts now, std::string_view when) {
    for (const auto& [name, amount] : before) {
        if (now[name] < amount)
            throw DriveError(fmt::format("{} fell from {} to {} {}", name, amount, now[name], when));
    }
}

}  // namespace

void Ledger::Check() {
    const Handle<QvGameResources> store = LoadedStore();
    if (!store) return;
    const Amounts balances = Balances(store->Record());
    for (const auto& [name, amount] : balances) {
        if (amount < 0) throw DriveError(fmt::format("the player has {} {}", amount, name));
    }
    // The exchange empties the snapshot, so each is compared once: after a quit with 50 coins, 40
    // at the first check throws, but spending 10 later passes. Until the store has loaded, the
    // early return above keeps the snapshot waiting.
    RequireNoLess(std::exchange(balancesAtQuit_, {}), balances, "over a quit");
    const Amounts earned = Earned(*store);
    // `earned_` is renewed before the comparison, so even a check that throws leaves the new
    // amounts behind.
    RequireNoLess(std::exchange(earned_, earned), earned, "for no reason");
}

// `Check` must come before the snapshot, or it would use it up before the quit.
void Ledger::NoteQuit() {
    Check();
    if (const Handle<QvGameResources> store = LoadedStore()) balancesAtQuit_ = Balances(store->Record());
}

}  // namespace sf
