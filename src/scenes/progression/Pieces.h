#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/QvResourceHelper.h"
#include "scenes/kit/Kit.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

// What the windows of the progression features have in common.

namespace sf {

/// The largest amount, and the most days, that a tuning file may give.
constexpr int kLargestAmount = 1'000'000;
constexpr int kMostDays = 99;

/// Calls `refresh` whenever the node is shown.
void WhenShown(Node& node, std::function<void()> refresh);
/// Calls `refresh` every frame while the node shows, for a look that follows some state.
void WhileShown(Node& node, std::function<void()> refresh);

/// Whenever the clip of the node's animator reaches an event, plays a sound and, if given, a burst of particles.
void OnClipEvent(Node& animated, AudioClip QvShatterfieldSoundFx::*sound, Handle<ParticleEffect> burst = {});

/// A progress bar that fills as far as the horizontal scale of `gauge`, keeping its round end.
struct GaugedBar {
    Node& gauge;
    Label& label;
};
GaugedBar AddGaugedBar(Node& parent, Vec2 at, Vec2 size, Colour colour);

struct SubPage {
    std::string controlName;
    std::string caption;
    Handle<Node> page;
};
/// A row of buttons, each of which shows its page and hides the others; the first page shows at first.
std::vector<Handle<kit::SlabButton>> AddPageButtons(Node& parent, float y, float width,
                                                    const std::vector<SubPage>& pages);

/// A red mark that shows while `due` holds.
void AddAlert(Node& parent, Vec2 at, std::function<bool()> due);
/// A green disc with a tick.
Node& AddTick(Node& parent, Vec2 at, float size);
/// A gift box in the colour of its `number`, with the parts "box" and "lid".
Node& AddGiftBox(Node& parent, int number, Vec2 at, float scale);

/// The items of a list that must hold at least `least`.
std::vector<Data> ItemsOf(const Data& list, int least = 1);

/// The position of the entry of a table whose `name` is this text.
int PositionIn(const auto& table, const Data& name) {
    std::vector<std::string_view> names;
    for (const auto& entry : table) names.push_back(entry.name);
    return name.OneOf(names);
}

/// A reward from a tuning file, and how to show it.
struct Prize {
    struct Item {
        Sprite icon;
        int amount = 1;
    };

    QvResourceHelper::Resources resources;
    /// Never empty.
    std::vector<Item> items;
};
Prize ReadPrize(const Data& data);

}  // namespace sf
