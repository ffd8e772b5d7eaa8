/*
 * Turns passing balls into ice or fire balls while its charges last. OnStart rolls the charges and
 * shows them; each ball that enters takes one, changes its mode and plays the effect, and the node
 * hides at zero.
 */
#include "playfield/items/QvFireIcePortal.h"

#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/QvFireIceBall.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr int kMostCharges = 4;

}  // namespace

void QvFireIcePortal::OnStart() {
    hitAmount = Random::Game().Int(1, kMostCharges + 1);
    amountText->SetNumber(hitAmount);
    QvMainScript::Instance->CheckBrickFirstTime("icePortalAppear");
}

void QvFireIcePortal::OnTrigger(Collider& other) {
    Log("fire ice touch");
    if (!IsBall(other.node())) return;
    amountText->SetNumber(--hitAmount);
    QvFireIceBall& ball = *other.node().Get<QvFireIceBall>();
    // Ice wins if both flags are set.
    if (isIcePortal) {
        TurnToIce(ball);
    } else if (isFirePortal) {
        TurnToFire(ball);
    }
    // Set from the first ball on, even with charges left, so a portal is used up by its turn as
    // well as by its count.
    isDone = true;
    useParticle->PlayDetached();
    if (hitAmount <= 0) node().Hide();
}

void QvFireIcePortal::TurnToIce(QvFireIceBall& ball) {
    Log("ice");
    ball.TurnToIceBall();
    QvShatterfieldSoundFx::Instance->PlayFreeze();
}

void QvFireIcePortal::TurnToFire(QvFireIceBall& ball) {
    Log("fire");
    ball.TurnToFireBall();
    QvShatterfieldSoundFx::Instance->PlayIgnite();
}

}  // namespace sf
