#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "services/adverts/Location.h"

namespace sf {

class Button;

/// Makes the button on its node offer an advert, and keeps it in step with whether one may be shown.
class QV_AdMob_ButtonManager : public Component {
public:
    QV_AdMob_ButtonManager(Location where, AdType kind) : location(where), adType(kind) {}

    Location location;
    AdType adType;
    /// While no advert is ready, the node is hidden; the button cannot be pressed.
    bool automatedVisibility = false;
    bool automatedInteractibility = true;
    Event<> onAdNotReady;
    Event<> onAdReady;
    /// What the button's own last check found.
    bool isAdReady = false;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckAdAvailability();
    void OnAdReady();
    void ActivateManualLimit();

private:
    Button& Control() const;
    Routine CheckOnceInitialized();
    void RequestAd();
    void CheckAfterClose();
};

}  // namespace sf
