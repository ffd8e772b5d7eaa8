/*
 * Ties a button to an advert: a press asks the manager to show one, and checks decide whether the
 * button stays usable. CheckAdAvailability runs once the network has started and again after an
 * advert closes. A refusal switches the button off and puts it on the manager's waiting list,
 * whose poll later calls OnAdReady to switch it on again.
 */
#include "services/adverts/QV_AdMob_ButtonManager.h"

#include "platform/widgets/Controls.h"
#include "services/adverts/QV_AdMob_Manager.h"

namespace sf {

Button& QV_AdMob_ButtonManager::Control() const {
    return *node().Get<Button>();
}

void QV_AdMob_ButtonManager::OnStart() {
    Control().OnClick(*this, &QV_AdMob_ButtonManager::RequestAd);
}

void QV_AdMob_ButtonManager::OnEnable() {
    StartRoutine(CheckOnceInitialized());
}

// A button that hides itself stays on the list, or nothing would bring it back.
void QV_AdMob_ButtonManager::OnDisable() {
    if (!automatedVisibility && QV_AdMob_Manager::instance) QV_AdMob_Manager::instance->ADS_Unsubscribe(*this);
}

Routine QV_AdMob_ButtonManager::CheckOnceInitialized() {
    co_await Until([] { return *QV_AdMob_Manager::Initialized; });
    CheckAdAvailability();
}

void QV_AdMob_ButtonManager::RequestAd() {
    QV_AdMob_Manager::instance->ADS_ShowAd(location, adType);
    // onAdClosed is shared by all placements, so this handler serves for one close and
    // CheckAfterClose takes it off again.
    QV_AdMob_AdPlacement::onAdClosed.Add(*this, &QV_AdMob_ButtonManager::CheckAfterClose);
}

void QV_AdMob_ButtonManager::CheckAfterClose() {
    CheckAdAvailability();
    QV_AdMob_AdPlacement::onAdClosed.Remove(*this);
}

void QV_AdMob_ButtonManager::CheckAdAvailability() {
    // The manager's poll calls OnAdReady without setting isAdReady, so the next successful check
    // here counts as a change and runs OnAdReady once more.
    const bool wasReady = std::exchange(isAdReady, QV_AdMob_Manager::instance->ADS_IsAdReady(location, adType));
    if (isAdReady) {
        if (!wasReady) OnAdReady();
        return;
    }
    if (automatedInteractibility) Control().interactable = false;
    if (automatedVisibility) node().Hide();
    onAdNotReady();
    QV_AdMob_Manager::instance->ADS_Subscribe(*this);
}

void QV_AdMob_ButtonManager::OnAdReady() {
    if (automatedInteractibility) Control().interactable = true;
    if (automatedVisibility) node().Show();
    onAdReady();
}

void QV_AdMob_ButtonManager::ActivateManualLimit() {
    QV_AdMob_Manager::instance->ActivateManualLimit(location, adType);
}

}  // namespace sf
