#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace sf {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Anything of an advert network that can come to cover the screen. Deleting it destroys the advert.
class Advert : public Object {
public:
    std::function<void()> onOpened = [] {};
    std::function<void()> onClosed = [] {};
};

/// A strip as wide as the screen. A tap on it opens full-screen content.
class BannerView : public Advert {
public:
    std::function<void()> onLoaded = [] {};
    std::function<void()> onFailedToLoad = [] {};

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// In canvas pixels.
    virtual Vec2 Size() const = 0;
};

/// A loaded advert, good for one show.
class FullScreenAd : public Advert {
public:
    enum class Format { Interstitial, RewardedVideo, RewardedInterstitial };

    std::function<void(const std::string& error)> onFailed = [](const std::string&) {};

    virtual bool CanShow() const = 0;
    /// The rewarded formats call `onReward` before they close, if the player has earned it.
    virtual void Show(std::function<void()> onReward) = 0;
};

/// The seam to an advert network. Every callback is made on the main thread.
class AdNetwork : public Component {
public:
    struct RequestConfiguration {
        std::vector<std::string> testDeviceIds;
        /// Unset when it is not specified.
        std::optional<bool> childDirected = {};
    };
    /// Is given null when the load failed.
    using Loaded = std::function<void(std::unique_ptr<FullScreenAd>)>;

    /// An advert's clock stands still while the game is in the background.
    bool pauseOnBackground = false;
    RequestConfiguration requestConfiguration;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void Load(FullScreenAd::Format format, const std::string& unitId, Loaded done) = 0;
};

}  // namespace sf
