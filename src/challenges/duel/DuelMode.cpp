/*
 * Tells from the game manager's `pongMode` whether two people play.
 */
#include "challenges/duel/DuelMode.h"

#include "playfield/QvGameManager.h"

namespace sf {

bool DuelIsVsFriend() {
    return QvGameManager::Instance->pongMode == kDuelVsFriend;
}

}  // namespace sf
