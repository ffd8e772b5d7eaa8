#pragma once

#include <span>

#include "platform/core/DateTime.h"

namespace sf {

class QvGameResources;

/// Random props at every level start until a date, and where the profile keeps that.
struct TimedPropOffer {
    int props;
    bool (QvGameResources::*active)() const;
    void (QvGameResources::*setActive)(bool);
    DateTime (QvGameResources::*endDate)() const;
    void (QvGameResources::*setEndDate)(DateTime);

    /// In the order in which their props arrive.
    static std::span<const TimedPropOffer> All();

    bool Running() const;
    /// Extends the offer, or starts it from now.
    void AddHours(int hours) const;
    void Deactivate() const;
};

}  // namespace sf
