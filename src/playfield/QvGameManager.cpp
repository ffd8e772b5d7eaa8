/*
 * Holds game-wide state that other code reads through Instance: the losses on the current level,
 * the last known network state and the chosen paid prop.
 */
#include "playfield/QvGameManager.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "ui/QvUIMainController.h"

namespace sf {

void QvGameManager::OnCreate() {
    if (!Instance) Instance = this;
}

void QvGameManager::LeveLost(int levelNum) {
    // Counts losses in a row on one level; losing another level starts a fresh record, so
    // returning to the first does not resume its count.
    if (levelNum != levelLoseCheck.levelNum) levelLoseCheck = {.levelNum = levelNum};
    ++levelLoseCheck.lostCount;
}

void QvGameManager::CheckInternetConnection() {
    ConnectedToNetwork = Services::Get().IsNetworkReachable();
    Log("{}", ConnectedToNetwork ? "Internet connected successfully!" : "Error. Check internet connection!");
}

bool QvGameManager::CheckInternetConnectionBool() {
    // Checks afresh, so the answer is never an older stored one.
    CheckInternetConnection();
    return ConnectedToNetwork;
}

void QvGameManager::ShowPaidProp(int propIndex) {
    // The choice is kept even when there is no preview to show.
    choosenPaidPropIndex = propIndex;
    if (const Handle preview = QvUIMainController::Instance->levelSetterPropPreview) preview->Show();
}

}  // namespace sf
