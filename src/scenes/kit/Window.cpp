/*
 * Builds a window as a hidden root over the whole canvas and adds buttons to it. The root holds a
 * blocking sheet and then the panel, which carries the ribbon. The button overloads place their
 * button on that panel, under the name that Window::ControlName gives.
 */
#include "scenes/kit/Window.h"

#include "scenes/kit/Widgets.h"

namespace sf::kit {
namespace {

constexpr float kRibbonHeight = 140;
constexpr float kWidestRibbon = 680;
/// Beside the ribbon, so that the close button fits.
constexpr float kRibbonMargin = 110;
constexpr Vec2 kCloseInset{24, 20};

}  // namespace

Window AddWindow(Node& canvas, std::string name, Vec2 size, const WindowOptions& options) {
    Node& root = canvas.AddChild(name, {}, kCanvasSize);
    root.Hide();
    if (options.shade) {
        AddShade(root);
    } else {
        AddBlocker(root);
    }
    Node& panel = AddImage(root, "ui/panel", options.at, size).node();
    // A panel 900 wide or more gets the full 680, one of 800 gets 580.
    const Vec2 ribbon{std::min(kWidestRibbon, size.x - 2 * kRibbonMargin), kRibbonHeight};
    return {root, panel, AddRibbon(panel, options.title, {0, size.y / 2 - 4}, ribbon, options.colour), std::move(name)};
}

SlabButton& AddButton(const Window& window, std::string_view name, const ButtonOptions& options) {
    return AddButton(window.panel, window.ControlName(name), options);
}

SlabButton& AddIconButton(const Window& window, std::string_view name, Sprite icon, Vec2 at, Colour colour,
                          float size) {
    return AddIconButton(window.panel, window.ControlName(name), icon, at, colour, size);
}

SlabButton& AddPriceButton(const Window& window, std::string_view name, int price, const ButtonOptions& options) {
    return AddPriceButton(window.panel, window.ControlName(name), price, options);
}

SlabButton& AddCloseButton(const Window& window) {
    // Measured from the panel's upper right corner. The button is 108 wide, so it begins 78 inside
    // the edge and leaves at least 32 between itself and the ribbon.
    return AddCloseButton(window.panel, window.ControlName("close"), window.panel.size / 2 - kCloseInset);
}

}  // namespace sf::kit
