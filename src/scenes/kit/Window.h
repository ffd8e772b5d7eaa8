#pragma once

#include <string>

#include "scenes/kit/Buttons.h"

namespace sf {

/// A panel with a title ribbon over its top edge. Content goes on `panel`, placed from its centre; it has room from
/// `Top()` down to `Bottom()`.
struct Window {
    /// Shown and hidden; it starts hidden, and keeps presses from all behind it.
    Node& root;
    /// What grows and shrinks.
    Node& panel;
    Label& title;
    /// The first half of its controls' names.
    std::string name;

    float Top() const { return panel.size.y / 2 - 100; }
    float Bottom() const { return 56 - panel.size.y / 2; }
    /// "next" of the window "win" is "win.next".
    std::string ControlName(std::string_view control) const { return std::string(name).append(".").append(control); }

    operator Node&() const { return panel; }
};

namespace kit {

struct WindowOptions {
    std::string title{};
    Vec2 at{};
    Colour colour = Colour::Purple;
    /// Darkens the screen itself, for a scene without the menu's dim layer.
    bool shade = false;
};

Window AddWindow(Node& canvas, std::string name, Vec2 size, const WindowOptions& options = {});

/// These name the control after the window.
SlabButton& AddButton(const Window& window, std::string_view name, const ButtonOptions& options);
SlabButton& AddIconButton(const Window& window, std::string_view name, Sprite icon, Vec2 at,
                          Colour colour = Colour::Blue, float size = 136);
SlabButton& AddPriceButton(const Window& window, std::string_view name, int price, const ButtonOptions& options);
/// "<window>.close", on the top right corner.
SlabButton& AddCloseButton(const Window& window);

}  // namespace kit
}  // namespace sf
