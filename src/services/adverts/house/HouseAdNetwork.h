#pragma once

#include <vector>

#include "platform/services/AdNetwork.h"
#include "services/adverts/house/HouseCard.h"

namespace sf {

/// The built-in advert network. It needs no account and no connection: it shows cards about the game itself, in turn.
class HouseAdNetwork : public AdNetwork {
public:
    std::vector<HouseTopic> topics;
    float interstitialSeconds = 0;
    float rewardedSeconds = 0;
    Handle<HouseCard> card;
    /// The banner's strip.
    Handle<Node> strip;
    Handle<Label> stripTitle, stripHint;
    Handle<Image> stripPicture;

    /// For tests: every load, or every show, fails.
    bool failLoads = false;
    bool failShows = false;
    int loadRequests = 0;

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition position) override;
    void Load(FullScreenAd::Format format, const std::string& unitId, Loaded done) override;

    /// A tap on the strip opens its topic as a card.
    void OpenBanner();

private:
    class Banner;
    class Card;

    void AnswerLater(std::function<void()> answer);
    const HouseTopic& NextTopic();
    void ShowStrip(Banner& banner);

    std::size_t shown_ = 0;
    Handle<BannerView> banner_;
    HouseTopic stripTopic_;
};

}  // namespace sf
