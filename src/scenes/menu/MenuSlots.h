#pragma once

#include <string>

#include "platform/Engine.h"
#include "ui/QvUIMainController.h"

namespace sf {

/// The part of a tab's page that the top bar and the tab bar leave free.
constexpr Rect kPageArea{{-540, -760}, {540, 780}};

/// The places in the main scene where each feature puts its objects. All but `services` are switched off during the
/// duel and the challenges.
struct MenuSlots {
    QvUIMainController& ui;
    /// Always active: the parent of the managers.
    Node& services;
    /// The tabs' pages, as large as the canvas.
    Node& storePage;
    Node& duelPage;
    Node& challengePage;
    Node& eventPage;
    /// On the level tab, over the map.
    Node& mapOverlay;
    /// A square of 130 pixels at the left of the top bar.
    Node& profileCard;
    /// Above the dim layer.
    Node& windows;
    /// Above the windows.
    Node& overlays;
};

/// The round buttons above the map, from left to right; those that come and go are in the middle.
enum class MapSlot { Quests, Stickers, Piggy, LuckyTime, Coins, Ranks };

struct MapButton {
    Node& node;
    Button& button;
    Image& icon;
    Label& caption;
};

/// `name` is the control's whole name, such as "map.quests".
MapButton AddMapButton(MenuSlots& menu, MapSlot slot, std::string name, Sprite icon, std::string caption);

}  // namespace sf
