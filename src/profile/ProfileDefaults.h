#pragma once

#include "platform/core/DateTime.h"
#include "profile/Profile.h"

namespace sf {

/// The profile of a player who starts at `now`, without an e-mail address.
Profile NewProfile(DateTime now);

/// Gives every absent record and unreadable date its new-profile value, and brings numbers and list lengths into the
/// game's ranges. Everything else is kept.
void RepairProfile(Profile& profile, int regularLevels, DateTime now);

}  // namespace sf
