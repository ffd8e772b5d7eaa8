/*
 * Collects the targets in the row, the column and the surrounding box ahead of time, and on death
 * wipes out the lists that the bomb's type selects. Death runs from Die through ObjectDestroy to
 * Blast, and then a routine shrinks the body, waits and finishes. The lists are only as fresh as
 * the last AddBricksToLists call, so a blast aims at what stood there then.
 */
#include "bricks/special/QvBombBrick.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

using Type = QvLevel::bombTypes;

// The shell shrinks away at once; the flames get the rest of a second.
constexpr float kLingerSeconds = 0.8f;

}  // namespace

QvBombBrick::QvBombBrick() : SpecialBrick({.shake = 0.25f, .popsOnPlainBall = true}) {}

void QvBombBrick::PrePareBomb() {
    AddBricksToLists();
}

void QvBombBrick::ShowMark() {
    verWay->SetActive(bombType == Type::Vertical);
    horWay->SetActive(bombType == Type::Horizontal);
    bothWay->SetActive(bombType == Type::Both);
    squareWay->SetActive(bombType == Type::Square);
}

// Fills all six lists whatever the type is; the choice between them is made only when the bomb
// goes off.
void QvBombBrick::AddBricksToLists() {
    ShowMark();
    const cells::List row = OwnRow();
    Log("max col row is{}", maxColRow);
    for (const Cell cell : row) Log("Broj je {}\nx je {}\ny je {}", cell.Index(), gridX, gridY);
    LogPlace();

    const cells::List column = cells::Column(gridY);
    const cells::List box = cells::Around(OwnCell());
    affectBricksHor = cells::AloneIn<QvBrick>(row);
    affectBricksVer = cells::AloneIn<QvBrick>(column);
    affectBricksBox = cells::FirstIn<QvBrick>(box);
    affectSpecialBricksHor = cells::AloneIn<QvHitCatcher>(row);
    affectSpecialBricksVer = cells::AloneIn<QvHitCatcher>(column);
    affectSpecialBricksBox = cells::FirstIn<QvHitCatcher>(box);
}

void QvBombBrick::ClearBricksFromLists() {
    affectBricksHor = affectBricksVer = affectBricksBox = {};
    affectSpecialBricksHor = affectSpecialBricksVer = affectSpecialBricksBox = {};
}

void QvBombBrick::Die() {
    ObjectDestroy();
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::explosionBombTile);
    ReportDestroyed();
}

void QvBombBrick::ObjectDestroy() {
    // Off before the blast, because the node stays for the shrink and a further 0.8 seconds.
    collider->SetEnabled(false);
    fireParticle->PlayDetached();
    // Both passes this test and the next, so it blasts the column and then the row; Square passes
    // neither.
    if (bombType == Type::Vertical || bombType == Type::Both) HitBricksVer();
    if (bombType == Type::Horizontal || bombType == Type::Both) HitBricksHor();
    if (bombType == Type::Square) HitBricksSquare();
    StartRoutine(DestroyTransformFx());
}

void QvBombBrick::HitBricksHor() {
    Blast(*horBlast, affectBricksHor, affectSpecialBricksHor);
}

void QvBombBrick::HitBricksVer() {
    Blast(*verBlast, affectBricksVer, affectSpecialBricksVer);
}

void QvBombBrick::HitBricksSquare() {
    Blast(*squareBlast, affectBricksBox, affectSpecialBricksBox);
}

void QvBombBrick::Blast(Node& flames, const BrickList& bricks, const SpecialBrickList& specials) {
    flames.Show();
    for (const Handle<QvBrick> brick : bricks) {
        // A target may have gone since the lists were filled, so each handle is tested. The flames
        // start before WipeOut, while the brick is still there to play them.
        if (brick) brick->fireParticles->PlayDetached();
    }
    WipeOut(bricks, specials);
}

Routine QvBombBrick::DestroyTransformFx() {
    co_await Shrink(body);
    co_await Seconds(kLingerSeconds);
    Finish();
}

}  // namespace sf
