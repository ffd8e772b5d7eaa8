/*
 * Records the skin in use and passes a change on to the store's tiles and the launch ball. A
 * choice made by skin reaches both, while one made by list position, as on loading, is only
 * recorded.
 */
#include "progression/shop/QvBallChooser.h"

#include <utility>

#include "platform/core/Log.h"
#include "progression/shop/QvBallChanger.h"
#include "progression/shop/QvShopPurchase.h"
#include "progression/shop/QvShopSkinSetter.h"
#include "ui/QvUIMainController.h"

namespace sf {

std::string_view QvBallChooser::NameOf(BallSkins skin) {
    // Names stand in enumeration order, so shuriken is entry 11 here although it is at position 10
    // in the list. A value outside the array makes at() throw.
    constexpr std::array<std::string_view, kListOrder.size()> kNames{
        "main", "bat", "skull", "burger", "pirate", "owl", "ginger", "ghost", "robot", "fluff", "ice", "shuriken"};
    return kNames.at(static_cast<std::size_t>(skin));
}

void QvBallChooser::OnCreate() {
    if (!Instance) Instance = this;
}

void QvBallChooser::SetSkinFromIndex(int position) {
    Log("3.5 debag ");
    setOnLoad = true;
    // Position 9 gives ice, and a position such as -1 or 12 falls back to main.
    const bool listed = position >= 0 && position < std::ssize(kListOrder);
    ResetSceenChangeBall(listed ? kListOrder[position] : BallSkins::main);
    Log("3.6 debag ");
}

void QvBallChooser::ResetSceenChangeBall(BallSkins skin) {
    if (!QvUIMainController::Instance->canChangeBall) {
        return QvShopPurchase::Instance->ShowMessage("You can't switch skins during gameplay.");
    }
    // Must be stored before EnumToBall runs, because that reads the skin back through ActiveSkin.
    activeBallskin = skin;
    // Reading the mark also clears it, so the next change updates the tiles and the ball again.
    if (std::exchange(setOnLoad, false)) return;
    QvShopSkinSetter::Instance->UpdateSkinButtons(skin);
    if (QvBallChanger::Instance) QvBallChanger::Instance->EnumToBall();
}

}  // namespace sf
