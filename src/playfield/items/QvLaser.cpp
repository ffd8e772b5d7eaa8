/*
 * Fires a beam along the laser's row, its column or both whenever a ball passes. PrepareLaser
 * shows the mark and collects the targets ahead of time; OnTrigger then hits those stored lists
 * rather than searching the grid. The lists therefore have to be collected again after objects
 * move, or the hits go to the old neighbours.
 */
#include "playfield/items/QvLaser.h"

#include <array>

#include "bricks/BallMode.h"
#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

using Type = QvLevel::laserTypes;

constexpr float kFlashSeconds = 0.25f;

// Takes copies, since a death may have the lists rebuilt.
void HitEach(BrickList bricks, SpecialBrickList specials) {
    // A hit can destroy objects further along the copied list, so each handle is tested just
    // before its use.
    for (const Handle<QvBrick> brick : bricks) {
        if (brick) brick->GetHit();
    }
    for (const Handle<QvHitCatcher> special : specials) {
        if (special) special->GetHit();
    }
}

}  // namespace

void QvLaser::PrepareLaser() {
    constexpr std::array kLogLines{"aktivna je vertikalna", "aktivna je horizontalna", "aktivna je obe"};
    // The lines stand in the order of laserTypes, since the type is the index.
    Log("{}", kLogLines[static_cast<int>(laserType)]);
    AddBricksToLists();
}

void QvLaser::ShowMark() {
    verWay->SetActive(laserType == Type::Vertical);
    horWay->SetActive(laserType == Type::Horizontal);
    bothWay->SetActive(laserType == Type::Both);
}

void QvLaser::AddBricksToLists() {
    ShowMark();
    const cells::List row = OwnRow();
    // gridY holds the column here, not the row.
    const cells::List column = cells::Column(gridY);
    affectBricksHor = cells::AloneIn<QvBrick>(row);
    affectBricksVer = cells::AloneIn<QvBrick>(column);
    affectSpecialBricksHor = cells::AloneIn<QvHitCatcher>(row);
    affectSpecialBricksVer = cells::AloneIn<QvHitCatcher>(column);
}

void QvLaser::ClearBricksFromLists() {
    affectBricksHor = affectBricksVer = {};
    affectSpecialBricksHor = affectSpecialBricksVer = {};
}

void QvLaser::AddBricksNewRound() {
    if (isHit) return Destroy(node());
    GridObject::AddBricksNewRound();
}

void QvLaser::OnTrigger(Collider& other) {
    if (!IsBall(other.node())) return;
    isHit = true;
    // A ball that comes while the beams show starts no second flash, but its hits below still
    // count.
    if (!crRunning) crRunning = StartRoutine(TurnOnLaser());
    QvShatterfieldSoundFx::Instance->PlayLaser();
    if (FiresAlongRow()) HitBricksHor();
    if (FiresAlongColumn()) HitBricksVer();
}

void QvLaser::HitBricksHor() {
    HitEach(affectBricksHor, affectSpecialBricksHor);
}

void QvLaser::HitBricksVer() {
    HitEach(affectBricksVer, affectSpecialBricksVer);
}

Routine QvLaser::TurnOnLaser() {
    horLaser->SetActive(FiresAlongRow());
    verLaser->SetActive(FiresAlongColumn());
    co_await Seconds(kFlashSeconds);
    horLaser->Hide();
    verLaser->Hide();
}

}  // namespace sf
