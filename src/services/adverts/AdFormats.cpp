/*
 * Carries an ad unit through its cycle of request, load, opening, closing and next request. Load
 * binds the unit and must come first, because the requests and reports go through adUnit. Network
 * callbacks update the unit and, after a failed load or a close, usually schedule another request.
 * The banner owns a view that it rebuilds for each request, while the full-screen formats share
 * one flow and differ in their log lines and a few virtual hooks.
 */
#include "services/adverts/AdFormats.h"

#include "services/adverts/QV_AdMob_Manager.h"
#include "services/analytics/QV_Logger.h"

namespace sf {
namespace {

constexpr float kSecondsBeforeNextRequest = 1;

AdNetwork& Network() {
    // Looked up at each call, so the manager and its network must exist before the first request.
    return *QV_AdMob_Manager::instance->network;
}

// Takes any type because LogLine is a protected member of FullScreenFormat, which a free function
// cannot name.
void Note(const auto& line) {
    QV_Logger::Log(line.text, line.prefix);
}

}  // namespace

void QV_AdMob_DefaultFormat::Load(QV_AdMob_AdUnitId& unit) {
    // Cleared before the request so that IsAdReady says no until an answer arrives.
    unit.isLoaded = false;
    adUnit = unit;
    Request();
}

void QV_AdMob_DefaultFormat::AdShown() {
    coversScreen_ = true;
    adUnit->AdShown();
}

void QV_AdMob_DefaultFormat::AdClosed() {
    // Cleared before the unit is told, because that report runs on to DidShowAd and its onAdClosed
    // event, whose listeners then already see the screen as free.
    coversScreen_ = false;
    adUnit->AdClosed();
}

// In real time, since several windows that offer adverts stop the game's.
void QV_AdMob_DefaultFormat::RequestLater() {
    // Replaces a request that is still waiting, so two reports close together restart the second's
    // wait instead of queuing two requests.
    nextRequest_.Stop();
    const auto request = [this] { Request(); };
    nextRequest_ = After(kSecondsBeforeNextRequest, request, Clock::Real);
}

void QV_AdMob_Banner::Request() {
    bannerView_.reset();
    bannerView_ = Network().CreateBanner(adUnit->adUnitIdAndroid, adUnit->bannerPosition);
    // The callbacks are set before Load is called, so an early answer finds them in place.
    bannerView_->onLoaded = [this] {
        QV_Logger::Log("ad loaded", "Banner");
        AdLoaded();
    };
    bannerView_->onFailedToLoad = [this] {
        QV_Logger::Log("ad failed to load", "Banner");
        RequestLater();
    };
    bannerView_->onOpened = [this] {
        QV_Logger::Log("ap oppened", "Banner");
        AdShown();
    };
    bannerView_->onClosed = [this] {
        QV_Logger::Log("ad closed", "Banner");
        AdClosed();
        // A direct Request would destroy the view whose callback is still running; the delay lets
        // it return first.
        RequestLater();
    };
    bannerView_->Load();
    bannerView_->Hide();
}

void QV_AdMob_Banner::Show() {
    // There is no view until the first request.
    if (bannerView_) bannerView_->Show();
}

void QV_AdMob_Banner::Hide() {
    if (bannerView_) bannerView_->Hide();
}

void FullScreenFormat::Request() {
    // Until the answer comes there is no advert, and Show does nothing.
    advert_.reset();
    Network().Load(traits_.format, adUnit->adUnitIdAndroid,
                   [self = Handle(this)](std::unique_ptr<FullScreenAd> advert) {
                       if (self) self->TakeAnswer(std::move(advert));
                   });
}

// A null advert means that the load failed.
void FullScreenFormat::TakeAnswer(std::unique_ptr<FullScreenAd> advert) {
    if (!advert) {
        Note(traits_.failedToLoad);
        return RequestLater();
    }
    advert_ = std::move(advert);
    advert_->onOpened = [this] {
        Note(traits_.opened);
        AdShown();
    };
    advert_->onFailed = [this](const std::string&) {
        Note(traits_.failedToShow);
        OnShowFailed();
    };
    advert_->onClosed = [this] {
        Note(traits_.closed);
        // The show is recorded before AfterClose decides whether to ask for another advert.
        AdClosed();
        AfterClose();
    };
    Note(traits_.loaded);
    // Comes last, so the unit reports itself ready only when the advert is stored and its
    // callbacks are set.
    AdLoaded();
}

void FullScreenFormat::Show() {
    if (advert_ && MayShow(*advert_)) advert_->Show([this] { OnRewardEarned(); });
}

// Designated initialisers must keep the order in which Traits declares its fields.
QV_AdMob_Interstitial::QV_AdMob_Interstitial()
    : FullScreenFormat({.format = FullScreenAd::Format::Interstitial,
                        .loaded = {"Ad loaded", "Interstitial"},
                        .failedToLoad = {"ad failed to load", "Interstitial"},
                        .opened = {"ad opened", "Interstitial"},
                        .failedToShow = {"ad failed to load", "Interstitial"},
                        .closed = {"ad closed", "Interstitial"}}) {}

QV_AdMob_RewardedVideo::QV_AdMob_RewardedVideo()
    : FullScreenFormat({.format = FullScreenAd::Format::RewardedVideo,
                        .loaded = {"ad loaded", "Rewarded Video"},
                        .failedToLoad = {"ad failed to load", "Rewarded Video"},
                        .opened = {"ad opened", "Rewarded Video"},
                        .failedToShow = {"ad failed to show", "Rewarded Video"},
                        .closed = {"ad closed", "Rewarded Video"}}) {}

// Earning and closing are separate reports: this one goes to the manager, while the closing one
// counts the show.
void QV_AdMob_RewardedVideo::OnRewardEarned() {
    QV_Logger::Log("user has earned reward", "Rewarded Video");
    adUnit->AdRewardedCompleted();
}

QV_AdMob_RewardedInterstitial::QV_AdMob_RewardedInterstitial()
    : FullScreenFormat({.format = FullScreenAd::Format::RewardedInterstitial,
                        .loaded = {"ad loaded", "Intersitital Rewarded Video"},
                        .failedToLoad = {"ad failed to load", "Interstitial Rewarded Video"},
                        .opened = {"ad has presented", "Rewarded interstitial"},
                        .failedToShow = {"ad has failed to present", "Rewarded interstitial"},
                        .closed = {"ad has dismissed presentation", "Rewarded interstitial"}}) {}

}  // namespace sf
