#pragma once

#include "platform/scene/Node.h"
#include "services/adverts/QV_AdMob_ButtonManager.h"

namespace sf {

/// Makes the button on this node offer the location's rewarded advert. What it pays is in tuning/adverts.json.
QV_AdMob_ButtonManager& MakeRewardButton(Node& button, Location location);

}  // namespace sf
