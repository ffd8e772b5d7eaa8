/*
 * Serves adverts from the game's own topics. Banner and Card are thin views: banners share one
 * strip, full-screen adverts share one HouseCard, and all take topics from one rotation. A load is
 * answered in a later call, with a Card that can be shown once. When the HouseCard ends, Finish
 * passes on any reward and reports the close.
 */
#include "services/adverts/house/HouseAdNetwork.h"

#include "platform/core/Random.h"
#include "platform/scene/Camera.h"

namespace sf {

class HouseAdNetwork::Banner : public BannerView {
public:
    Banner(HouseAdNetwork& network, BannerPosition where) : position(where), network_(network) {}

    void Load() override {
        ++network_->loadRequests;
        // The banner may be gone before the answer comes, so the handle is tested first. failLoads
        // is read when the answer runs, not when Load is called.
        network_->AnswerLater([self = Handle(this)] {
            if (self) self->network_->failLoads ? self->onFailedToLoad() : self->onLoaded();
        });
    }
    void Show() override { network_->ShowStrip(*this); }
    void Hide() override { network_->strip->Hide(); }
    Vec2 Size() const override { return network_->strip->size; }

    const BannerPosition position;

private:
    Handle<HouseAdNetwork> network_;
};

class HouseAdNetwork::Card : public FullScreenAd {
public:
    Card(HouseAdNetwork& network, Format format) : network_(network), rewarded_(format != Format::Interstitial) {}

    bool CanShow() const override { return !used_; }

    void Show(std::function<void()> onReward) override {
        // The shared card may be busy with another advert or an opened banner. Such a refusal
        // leaves used_ false, so this advert can be tried again.
        if (used_ || network_->failShows || network_->card->IsOpen()) return onFailed("the card cannot be shown");
        used_ = true;
        onReward_ = std::move(onReward);
        network_->card->Open({.topic = network_->NextTopic(),
                              .seconds = rewarded_ ? network_->rewardedSeconds : network_->interstitialSeconds,
                              .rewarded = rewarded_,
                              .pausesInBackground = network_->pauseOnBackground,
                              .done = [self = Handle(this)](bool watched) {
                                  if (self) self->Finish(watched);
                              }});
        onOpened();
    }

private:
    void Finish(bool watched) {
        // The reward comes before onClosed, so whoever hears of the close finds it already
        // reported. An interstitial does not call onReward_, even when watched to its end.
        if (rewarded_ && watched) onReward_();
        onClosed();
    }

    Handle<HouseAdNetwork> network_;
    bool rewarded_;
    bool used_ = false;
    std::function<void()> onReward_;
};

void HouseAdNetwork::Initialize(std::function<void()> done) {
    shown_ = Random::Cosmetic().Int(0, static_cast<int>(topics.size()));
    AnswerLater(std::move(done));
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string&, BannerPosition position) {
    return std::make_unique<Banner>(*this, position);
}

void HouseAdNetwork::Load(FullScreenAd::Format format, const std::string&, Loaded done) {
    ++loadRequests;
    AnswerLater([this, format, done] { done(failLoads ? nullptr : std::make_unique<Card>(*this, format)); });
}

// Never inside the call, as with any other network.
void HouseAdNetwork::AnswerLater(std::function<void()> answer) {
    After(0, std::move(answer), Clock::Real);
}

const HouseTopic& HouseAdNetwork::NextTopic() {
    // topics has to hold at least one entry, as a remainder by zero is undefined. With 5 topics
    // and shown_ at 4 this gives the last one, and then 5 % 5 = 0 gives the first.
    return topics[shown_++ % topics.size()];
}

void HouseAdNetwork::ShowStrip(Banner& banner) {
    using enum BannerPosition;
    banner_ = banner;
    stripTopic_ = NextTopic();
    stripTitle->text = stripTopic_.title;
    stripHint->text = stripTopic_.hint;
    stripPicture->sprite = stripTopic_.picture;

    // The strip is as wide as the screen, so a corner is the same as its edge.
    const float edge = (kCanvasSize.y - strip->size.y) / 2;
    const bool atTop = banner.position == Top || banner.position == TopLeft || banner.position == TopRight;
    // Measured from the centre: with a canvas 1920 high and a strip of 160, edge is 880, so the
    // strip sits at 880 for the top and -880 for the bottom.
    strip->SetPosition({0, banner.position == Center ? 0 : atTop ? edge : -edge});
    strip->Show();
}

void HouseAdNetwork::OpenBanner() {
    if (!banner_ || card->IsOpen()) return;
    // With no seconds given, the card stays until the player closes it. stripTopic_ is a copy, so
    // the card matches the strip even after the rotation has moved on.
    card->Open({.topic = stripTopic_, .done = [banner = banner_](bool) {
                    if (banner) banner->onClosed();
                }});
    banner_->onOpened();
}

}  // namespace sf
