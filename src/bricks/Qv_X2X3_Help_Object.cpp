/*
 * Passes ball contacts in its cell on to the main brick, and removes its own node once that brick
 * is gone or done.
 */
#include "bricks/Qv_X2X3_Help_Object.h"

#include "bricks/BallMode.h"
#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

void Qv_X2X3_Help_Object::OnContact(const Contact& contact) {
    const BallMode mode = BallModeOf(contact.other.node());
    if (mode == BallMode::NoBall || !mainBrick) return;

    // An ice ball cuts the count straight to 1, so 7 becomes 1; at 1 already, it hits like other
    // balls.
    if (mode == BallMode::Ice && mainBrick->hitAmount != 1) {
        mainBrick->hitAmount = 1;
        mainBrick->iceBallEffect->Show();
        return;
    }
    mainBrick->GetHit();
    if (mode == BallMode::Plain || mode == BallMode::Strong) QvShatterfieldSoundFx::Instance->PlayPop();
}

void Qv_X2X3_Help_Object::OnUpdate() {
    if (!mainBrick || mainBrick->isDone) Destroy(node());
}

}  // namespace sf
