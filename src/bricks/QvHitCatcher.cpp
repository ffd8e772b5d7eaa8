#include "bricks/QvHitCatcher.h"

#include "bricks/special/SpecialBrick.h"

namespace sf {

void QvHitCatcher::GetHit() {
    if (client) client->GetHit();
}

void QvHitCatcher::SetToOneAndHit() {
    if (client) client->SetToOneAndHit();
}

void QvHitCatcher::SplitValueAndHit() {
    if (client) client->SplitValueAndHit();
}

void QvHitCatcher::SetIce() {
    if (client) client->SetIce();
}

}  // namespace sf
