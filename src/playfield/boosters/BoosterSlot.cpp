/*
 * One constant table ties each booster to its stock accessors, its press handler and the parts of
 * its button through member pointers. The pointers hold no object themselves; the methods apply
 * them to the profile's single instance, which must exist by then.
 */
#include "playfield/boosters/BoosterSlot.h"

#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

using Bar = QvBooster;
using Store = QvGameResources;

// `Of` uses the kind as an index, so a row's position must equal its `BoosterKind` value, and a
// new kind needs its row at the same place. Fields are filled by position: padlock, count
// background and buy badge share one type, so swapping them would still compile.
constexpr BoosterSlot kSlots[] = {
    {BoosterKind::Decrease, 0, &Store::DecreaseBooster, &Store::SetDecreaseBooster, &Bar::BombAnim,
     &QvMainScript::decraseBooster, &Bar::decreaseText, &Bar::decreasePdl, &Bar::decreaseamountBg, &Bar::decreaseBuy,
     &Bar::DecreaseBoosterParent},
    {BoosterKind::LastRow, 2, &Store::LastRowBooster, &Store::SetLastRowBooster, &Bar::LastRowBooster,
     &QvMainScript::lastRowBooster, &Bar::lastRowText, &Bar::lastRowPdl, &Bar::lastRowAmountBg, &Bar::lastRowBuy,
     &Bar::LastRowBoosterParent},
    {BoosterKind::PlusBalls, 5, &Store::PlusBallBooster, &Store::SetPlusBallBooster, &Bar::PlusBalls,
     &QvMainScript::plusBallBooster, &Bar::plusBallText, &Bar::plusBallPdl, &Bar::plusBallAmountBg, &Bar::plusBallBuy,
     &Bar::PlusBallBoosterParent},
    {BoosterKind::Column, 8, &Store::ColumnBooster, &Store::SetColumnBooster, &Bar::ColumnBreakBooster,
     &QvMainScript::columnBooster, &Bar::columnDestroyText, &Bar::columnPdl, &Bar::columnAmountBg, &Bar::columnBuy,
     &Bar::ColumnDestroyParent},
    {BoosterKind::Metal, 18, &Store::BlockBooster, &Store::SetBlockBooster, &Bar::MetalBooster,
     &QvMainScript::metalBooster, &Bar::metalBoosterText, &Bar::metalBoosterPdl, &Bar::metalBoosterAmountBg,
     &Bar::metalBoosterBuy, &Bar::MetalBoosterParent},
    {BoosterKind::SuperAim, 33, &Store::SuperAimBooster, &Store::SetSuperAimBooster, &Bar::SuperAimBooster,
     &QvMainScript::aimBooster, &Bar::aimBoosterText, &Bar::aimBoosterPdl, &Bar::aimBoosterAmountBg,
     &Bar::aimBoosterBuy, &Bar::aimBoosterParent},
    {BoosterKind::Timer, 48, &Store::TimerBooster, &Store::SetTimerBooster, &Bar::TimerBooster,
     &QvMainScript::timerBooster, &Bar::timerBoosterText, &Bar::timerBoosterPdl, &Bar::timerBoosterAmountBg,
     &Bar::timerBoosterBuy, &Bar::TimerBoosterParent},
    {BoosterKind::Colour, 98, &Store::ColorBooster, &Store::SetColorBooster, &Bar::PopUpColorBooster,
     &QvMainScript::colorBooster, &Bar::colorBoosterText, &Bar::colorBoosterPdl, &Bar::colorBoosterAmountBg,
     &Bar::colorBoosterBuy, &Bar::ColorBoosterParent},
};

}  // namespace

std::span<const BoosterSlot> BoosterSlot::All() {
    return kSlots;
}

bool BoosterSlot::Unlocked() const {
    // The bound is inclusive: the column booster, at 8, stays locked while the level reached is 7
    // and opens at 8.
    return Store::Instance->LevelReached() >= unlockedAt;
}

int BoosterSlot::Stock() const {
    // The outer parentheses are required, since a call binds tighter than `.*`.
    return (*Store::Instance.*stock)();
}

// Reads the count and writes back the sum, so a negative amount lowers it: a stock of 3 with -1
// becomes 2.
void BoosterSlot::AddToStock(int amount) const {
    (*Store::Instance.*setStock)(Stock() + amount);
}

}  // namespace sf
