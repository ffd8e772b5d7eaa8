#pragma once

#include <string>

#include "platform/Engine.h"
#include "scenes/kit/Palette.h"

namespace sf::kit {

/// A button that sinks, clicks, and turns grey while it is not `interactable`.
class SlabButton : public Button {
public:
    using Button::Button;

    /// All that shows. Put further pictures here, so that they sink too; the button's own node never moves.
    Handle<Node> face;
    /// Each is absent when the button has none.
    Handle<Image> slab;
    Handle<Image> icon;
    Handle<Label> label;
    bool greysOut = true;
    bool silent = false;

    void OnPointerUp(Vec2 point) override;
    void OnEnable() override;
    void OnAnimate() override;

private:
    void ShowState();

    /// The slab's own picture, while a grey one stands in for it.
    Sprite usableSlab_;
    float sunk_ = 0;
    bool grey_ = false;
};

struct ButtonOptions {
    std::string text{};
    Vec2 at{};
    /// Unset: 460 x 136 with a text, 136 x 136 with an icon alone.
    Vec2 size{};
    Colour colour = Colour::Green;
    /// Stands before the text, or alone in the middle.
    Sprite icon{};
    /// Unset: in proportion to the height.
    float textSize = 0;
    bool round = false;
};

/// `name` is the control's whole name, as "tab.store".
SlabButton& AddButton(Node& parent, std::string name, const ButtonOptions& options);
/// A square slab with a glyph on it.
SlabButton& AddIconButton(Node& parent, std::string name, Sprite icon, Vec2 at, Colour colour = Colour::Night,
                          float size = 112);
/// The red cross.
SlabButton& AddCloseButton(Node& parent, std::string name, Vec2 at);
/// Shows the text, if any, then the currency (`icon`; coins when unset) and the price, which is its `label`.
SlabButton& AddPriceButton(Node& parent, std::string name, int price, const ButtonOptions& options);
/// A button without a look of its own: draw on its `face`.
SlabButton& AddBareButton(Node& parent, std::string name, Vec2 at, Vec2 size);

/// A switch. Whoever owns the setting shows one of `on` and `off`; it starts on.
struct Toggle {
    SlabButton& button;
    Node& on;
    Node& off;
};
Toggle AddToggle(Node& parent, std::string name, Vec2 at);
/// A switch as a square slab with a glyph, struck through when off.
Toggle AddIconToggle(Node& parent, std::string name, Sprite icon, Vec2 at, float size = 136);

}  // namespace sf::kit
