#pragma once

#include <string_view>

#include "services/analytics/FirebaseAnalyticsEvents.h"

namespace sf {

/// Reports a purchase, or something else that the player chose.
inline void ReportClick(std::string_view name) {
    FirebaseAnalyticsEvents::LogEvent(name, FirebaseAnalyticsEvents::LogType::RegularOnly,
                                      FirebaseAnalyticsEvents::Suffix::_click, false);
}

}  // namespace sf
