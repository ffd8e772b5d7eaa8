/*
 * Settles what a gift on the field holds and passes it to the gift manager when a ball touches it.
 * At the start the brick removes itself if this level's gift was already taken, and otherwise
 * looks up its type and amount. The catch only records the gift and lets the picture fall; the
 * window is opened through the manager.
 */
#include "playfield/gifts/QvGiftBrick.h"

#include "bricks/BallMode.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "ui/map/QvLevelTest.h"

namespace sf {

void QvGiftBrick::OnStart() {
    if (Prefs::HasKey(QvGiftManager::TakenKey(QvGrid::Instance->levelCounter))) return Destroy(node());
    GetGiftType();
}

void QvGiftBrick::GetGiftType() {
    const QvGameManager::LevelMode mode = QvGameManager::Instance->levelMode;
    const bool regular = mode == QvGameManager::LevelMode::Normal;
    if (!regular && mode != QvGameManager::LevelMode::AlienInvasionEvent) return;

    const QvLevelTest& map = *QvLevelTest::Instance;
    for (const QvLevelTest::GiftLevels& entry : regular ? map.giftLevels : map.giftLevelsAIE) {
        // The table counts levels from 1 and levelCounter from 0, so levelCounter 6 matches the
        // entry for level 7. If a level is listed twice, the later entry wins.
        if (entry.level == QvGrid::Instance->levelCounter + 1) giftType = entry.giftType;
    }
    // A list that is not empty must reach as far as the type's number: Coin is 4, so it needs at
    // least five amounts.
    if (!amountByType.empty()) giftAmount = amountByType[static_cast<size_t>(giftType)];
}

void QvGiftBrick::OnTrigger(Collider& other) {
    if (!IsBall(other.node()) || !giftCollider->Enabled()) return;

    QvGiftManager& manager = *QvGiftManager::Instance;
    manager.giftCaught = true;
    manager.giftAmount = giftAmount;
    manager.giftBrickDestroy = node();
    manager.SetSpriteOfGift(giftType);
    // A second ball now fails the check at the top, so the gift is caught once.
    giftCollider->SetEnabled(false);
    StartRoutine(MoveToFloor());
}

Routine QvGiftBrick::MoveToFloor() {
    Node& picture = giftSpine->node();
    const Vec2 start = picture.WorldPosition();
    const Vec2 end = giftFallPosition->WorldPosition();
    giftSpine->SetTrigger("caught");
    // Dividing by the speed keeps the pace the same from any height: a distance of 6 at a
    // fallSpeed of 2 takes 3 seconds. The speed must not be zero.
    co_await Tween(Distance(start, end) / fallSpeed, [&](float t) { picture.SetWorldPosition(Lerp(start, end, t)); });
}

}  // namespace sf
