/*
 * Answers each ball hit by the brick's kind: metal only plays its particles, a double-hit brick
 * becomes a normal one, and the others break. A break is announced through a static event, by
 * which the game counts down its bricks.
 */
#include "challenges/arcanoid/MGArcanoidBrick.h"

#include "bricks/BallMode.h"
#include "challenges/arcanoid/MGArcanoidMainControll.h"
#include "challenges/framework/Effects.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeAmplitude = 0.5f;

}  // namespace

void MGArcanoidBrick::OnStart() {
    // Metal would keep the count above zero for ever, and the level could not be completed.
    if (brickType != BrickType::metal) ++MGArcanoidMainControll::Instance->bricksAmount;
}

void MGArcanoidBrick::OnContact(const Contact& contact) {
    if (IsBall(contact.other.node())) GetHit();
}

void MGArcanoidBrick::GetHit() {
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::pong);
    if (brickType == BrickType::metal) return metalParticle->Play();
    if (brickType == BrickType::doubleHit) {
        brickType = BrickType::normal;
        SetBrick();
        return ShakeSlight();
    }
    _destroyed();
    // Detached, so that the particles outlast the node destroyed next.
    destroyParticle->PlayDetached();
    Destroy(node());
}

void MGArcanoidBrick::SetBrick() {
    // The order must match BrickType, whose value is the index.
    const Sprite looks[] = {normalSprite, doubleHitSprite, metalSprite, protectedSprite};
    spriteRenderer->sprite = looks[static_cast<int>(brickType)];
    bottomProtection->SetActive(brickType == BrickType::bottomProtection);
}

void MGArcanoidBrick::ShakeSlight() {
    if (shakeSlightCrt) return;
    shakeSlightCrt = StartRoutine(effects::ShakePosition(spriteRenderer->node(), kShakeAmplitude, kShakeSeconds));
}

}  // namespace sf
