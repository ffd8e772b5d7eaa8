#include "playfield/props/TimedPropOffer.h"

#include "profile/QvGameResources.h"

namespace sf {
namespace {

using Store = QvGameResources;

constexpr TimedPropOffer kOffers[] = {
    {2, &Store::RandomPropsActive, &Store::SetRandomPropsActive, &Store::RandomPropsEndDate,
     &Store::SetRandomPropsEndDate},
    {1, &Store::RandomProps1Active, &Store::SetRandomProps1Active, &Store::RandomProps1EndDate,
     &Store::SetRandomProps1EndDate},
    {3, &Store::RandomProps3Active, &Store::SetRandomProps3Active, &Store::RandomProps3EndDate,
     &Store::SetRandomProps3EndDate},
};

}  // namespace

std::span<const TimedPropOffer> TimedPropOffer::All() {
    return kOffers;
}

bool TimedPropOffer::Running() const {
    return DateTime::Now() < (*Store::Instance.*endDate)();
}

void TimedPropOffer::AddHours(int hours) const {
    Store& resources = *Store::Instance;
    // The flag is cleared only at a level start, so an offer may have run out with it still set.
    const DateTime from = (resources.*active)() && Running() ? (resources.*endDate)() : DateTime::Now();
    (resources.*setActive)(true);
    (resources.*setEndDate)(from.AddHours(hours));
}

void TimedPropOffer::Deactivate() const {
    (*Store::Instance.*setActive)(false);
}

}  // namespace sf
