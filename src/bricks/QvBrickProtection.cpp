#include "bricks/QvBrickProtection.h"

#include "bricks/BallMode.h"
#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kGlowSeconds = 0.2f;

}  // namespace

void QvBrickProtection::OnContact(const Contact& contact) {
    const BallMode mode = BallModeOf(contact.other.node());
    if (mode == BallMode::NoBall) return;

    // The reaction comes first, since a brick that breaks takes its barriers with it.
    if (!glowOn) {
        glow->Show();
        glowOn = After(kGlowSeconds, [this] { glow->Hide(); });
    }
    particle->Play();
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::billHitBarrier);

    if (protectedBrick->IsFrozen()) protectedBrick->GetHit();
    if (mode == BallMode::Fire) protectedBrick->FireBallHit();
    if (mode == BallMode::Ice) protectedBrick->IceBallHit();
}

}  // namespace sf
