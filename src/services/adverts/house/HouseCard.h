#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace sf {

/// One thing that the game has to say about itself.
struct HouseTopic {
    std::string title;
    std::string text;
    /// Where to find it.
    std::string hint;
    Sprite picture;
    /// The light behind the picture.
    Rgba glow;
};

/// The full-screen card of a house advert. It stands still in the background, and game time stands still under it.
class HouseCard : public Component {
public:
    struct Showing {
        HouseTopic topic;
        /// It closes by itself after this long; with 0 it waits for the player.
        float seconds = 0;
        bool rewarded = false;
        bool pausesInBackground = true;
        /// Told whether the card was watched to its end.
        std::function<void(bool watched)> done;
    };

    Handle<Node> screen, panel, glow, timer, rewardNote;
    Handle<Label> title, text, hint, countdown;
    Handle<Image> picture, progress;

    void OnPause(bool paused) override { inBackground_ = paused; }

    bool IsOpen() const { return screen->ActiveSelf(); }
    void Open(Showing showing);
    /// The close button; the back key does the same.
    void Skip() { skipped_ = true; }

private:
    Routine Run();
    void ShowProgress(float watched);

    Showing showing_;
    bool skipped_ = false;
    bool inBackground_ = false;
};

}  // namespace sf
