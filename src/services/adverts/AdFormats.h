#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Event.h"
#include "services/adverts/QV_AdMob_AdUnitId.h"

namespace sf {

/// Works the network for one ad unit: requests an advert, shows it, reports what happened and requests the next.
class QV_AdMob_DefaultFormat : public Component {
public:
    static inline Event<QV_AdMob_AdUnitId&> OnAdFailedToShow;

    Handle<QV_AdMob_AdUnitId> adUnit;

    virtual void Load(QV_AdMob_AdUnitId& unit);
    virtual void Show() {}
    virtual void Hide() {}
    virtual Vec2 BannerSize() const { return {}; }
    virtual void AdLoaded() { adUnit->isLoaded = true; }
    virtual void AdShown();
    virtual void AdClosed();
    void AdFailedToShow() { OnAdFailedToShow(*adUnit); }

    /// Between the advert's opening and its closing.
    bool CoversScreen() const { return coversScreen_; }

protected:
    virtual void Request() = 0;
    void RequestLater();

private:
    bool coversScreen_ = false;
    RoutineHandle nextRequest_;
};

/// Hidden after every load, until the game asks for it.
class QV_AdMob_Banner : public QV_AdMob_DefaultFormat {
public:
    void Show() override;
    void Hide() override;
    Vec2 BannerSize() const override { return bannerView_ ? bannerView_->Size() : Vec2{}; }

private:
    void Request() override;

    std::unique_ptr<BannerView> bannerView_;
};

/// What the three formats that fill the screen have in common.
class FullScreenFormat : public QV_AdMob_DefaultFormat {
public:
    void Show() override;

protected:
    struct LogLine {
        std::string_view text, prefix;
    };
    struct Traits {
        FullScreenAd::Format format;
        LogLine loaded, failedToLoad, opened, failedToShow, closed;
    };

    explicit FullScreenFormat(const Traits& traits) : traits_(traits) {}

    virtual bool MayShow(const FullScreenAd& advert) const { return advert.CanShow(); }
    virtual void OnShowFailed() { AdFailedToShow(); }
    virtual void OnRewardEarned() {}
    virtual void AfterClose() { RequestLater(); }

private:
    void Request() override;
    void TakeAnswer(std::unique_ptr<FullScreenAd> advert);

    Traits traits_;
    std::unique_ptr<FullScreenAd> advert_;
};

class QV_AdMob_Interstitial : public FullScreenFormat {
public:
    QV_AdMob_Interstitial();
};

class QV_AdMob_RewardedVideo : public FullScreenFormat {
public:
    QV_AdMob_RewardedVideo();

private:
    void OnRewardEarned() override;
};

/// Shows once in a run: it is not requested again.
class QV_AdMob_RewardedInterstitial : public FullScreenFormat {
public:
    QV_AdMob_RewardedInterstitial();

private:
    bool MayShow(const FullScreenAd&) const override { return true; }
    void OnShowFailed() override {}
    void OnRewardEarned() override { adUnit->AdRewardedInterstitialCompleted(); }
    void AfterClose() override {}
};

}  // namespace sf
