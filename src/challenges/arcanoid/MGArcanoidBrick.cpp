#include "challenges/arcanoid/MGArcanoidBrick.h"

#include "bricks/BallMode.h"
#include "challenges/arcanoid/MGArcanoidMainControll.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeReach = 0.25f;

}  // namespace

void MGArcanoidBrick::OnStart() {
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
        if (!shakeSlightCrt) shakeSlightCrt = StartRoutine(ShakeSlight());
        return;
    }
    _destroyed();
    destroyParticle->PlayDetached();
    Destroy(node());
}

void MGArcanoidBrick::SetBrick() {
    const Sprite looks[] = {normalSprite, doubleHitSprite, metalSprite, protectedSprite};
    spriteRenderer->sprite = looks[static_cast<int>(brickType)];
    bottomProtection->SetActive(brickType == BrickType::bottomProtection);
}

Routine MGArcanoidBrick::ShakeSlight() {
    co_await Tween(kShakeSeconds, [&](float t) {
        if (Time::Delta() == 0) return;
        const Vec2 way{Random::Cosmetic().Real(-1, 1), Random::Cosmetic().Real(-1, 1)};
        spriteRenderer->node().SetPosition(way * (kShakeReach * (1 - t)));
    });
}

}  // namespace sf
