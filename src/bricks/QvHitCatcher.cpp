/*
 * Passes each call to the special brick whose reference is set, and does nothing when none is. The
 * reference is looked up anew every time, so no raw pointer is kept between calls.
 */
#include "bricks/QvHitCatcher.h"

#include <initializer_list>

#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvFireWorkBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/QvToxicBrick.h"
#include "bricks/special/Qv_Alien_Brick.h"
#include "bricks/special/Qv_Black_hole.h"
#include "bricks/special/Qv_Bricklop.h"
#include "bricks/special/Qv_Jumper_brick.h"

namespace sf {

SpecialBrick* QvHitCatcher::Client() const {
    // Turning these handles into `SpecialBrick` ones needs the full class definitions, hence the
    // includes above. The order matters only if more than one is set.
    const std::initializer_list<Handle<SpecialBrick>> references{
        fireWorkBrick, bombBrick, toxicBrick, monsterBrick, gasBrick, bricklop, blackHole, alienBrick, jumperBrick};
    for (const Handle<SpecialBrick> brick : references) {
        if (brick) return brick.Get();
    }
    return nullptr;
}

void QvHitCatcher::GetHit() {
    if (SpecialBrick* client = Client()) client->GetHit();
}

void QvHitCatcher::SetToOneAndHit() {
    if (SpecialBrick* client = Client()) client->SetToOneAndHit();
}

void QvHitCatcher::SplitValueAndHit() {
    if (SpecialBrick* client = Client()) client->SplitValueAndHit();
}

void QvHitCatcher::SetIce() {
    if (SpecialBrick* client = Client()) client->SetIce();
}

}  // namespace sf
