/*
 * Builds buttons and switches as small node trees and animates how they sink and turn grey. The
 * button's own node keeps its place, and its pictures and labels hang from a `face` child, so a
 * press moves and tints one node. AddBareButton makes that pair, AddBlankSlab adds a slab, and the
 * other builders draw on the face. SlabButton keeps the press as `sunk_` from 0 to 1, which
 * OnAnimate moves and ShowState turns into position, scale and tint.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Widgets.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf::kit {
namespace {

constexpr Vec2 kTextButtonSize{460, 136};
constexpr Vec2 kIconButtonSize{136, 136};
/// The lip takes the slab's lowest pixels, so its middle looks this much higher.
constexpr float kFaceRise = 6;
constexpr float kSinkDepth = 6;
constexpr float kSinkShrink = 0.05f;
constexpr float kSinkSeconds = 0.06f;
constexpr Rgba kPressedTint = Rgba::Hex(0xE0E0EC);
constexpr Rgba kGreyTint = Rgba::Hex(0xA4A2BE, 0.85f);

float TextSize(const ButtonOptions& options, Vec2 size) {
    // A height of 136 gives 59.84; heights under about 73 stay at 32 and those over about 154 at
    // 68.
    return options.textSize > 0 ? options.textSize : std::clamp(size.y * 0.44f, 32.0f, 68.0f);
}

SlabButton& AddBlankSlab(Node& parent, std::string name, const ButtonOptions& options, Vec2 usualSize) {
    // The zero vector stands for unset, so a size with one zero side is taken as it is.
    const Vec2 size = options.size == Vec2{} ? usualSize : options.size;
    SlabButton& button = AddBareButton(parent, std::move(name), options.at, size);
    const Sprite picture = options.round ? RoundSprite(options.colour) : SlabSprite(options.colour);
    button.slab = AddPart(*button.face, "slab", picture, {}, size);
    return button;
}

}  // namespace

void SlabButton::OnPointerUp(Vec2 point) {
    // Worked out before the base class handles the release, so that the sound goes by the press as
    // it stood.
    const bool clicks = Pressed() && interactable && Covers(point);
    if (clicks && !silent && QvUIAudioEffects::ASInstance) QvUIAudioEffects::ASInstance->PlayClick();
    Button::OnPointerUp(point);
}

void SlabButton::OnEnable() {
    // A button that was hidden in mid-press comes back fully raised.
    sunk_ = 0;
    ShowState();
}

void SlabButton::OnAnimate() {
    const float target = Pressed() && interactable ? 1 : 0;
    // Clamp01 ends exactly on 0 or 1, so the equality holds once the move is done and a resting
    // button stops here. The second half lets a change of `interactable` through even when nothing
    // is sinking.
    if (sunk_ == target && grey_ == (greysOut && !interactable)) return;
    // A frame of 0.015 seconds moves the face by a quarter, so a full press takes four of them.
    const float step = Time::Delta(Clock::Real) / kSinkSeconds;
    sunk_ = Clamp01(sunk_ + (target > 0 ? step : -step));
    ShowState();
}

void SlabButton::ShowState() {
    const bool grey = greysOut && !interactable;
    if (slab && grey != grey_) {
        // Saved only on the change to grey: saving again later would store the grey picture and
        // lose the coloured one. A sprite given to the slab while it is grey is replaced when the
        // button becomes usable again.
        if (grey) usableSlab_ = slab->sprite;
        const bool sliced = usableSlab_ && usableSlab_.Info().Sliced();
        slab->sprite = !grey ? usableSlab_ : sliced ? SlabSprite(Colour::Steel) : RoundSprite(Colour::Steel);
    }
    grey_ = grey;
    face->SetPosition({0, -kSinkDepth * sunk_ * face->UnitsPerPixel()});
    face->SetScale(1 - kSinkShrink * sunk_);
    face->tint = grey ? kGreyTint : Lerp(kWhite, kPressedTint, sunk_);
}

SlabButton& AddBareButton(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(name, at, size);
    auto& button = node.Add<SlabButton>(std::move(name));
    button.face = node.AddChild("face", {}, size);
    return button;
}

SlabButton& AddButton(Node& parent, std::string name, const ButtonOptions& options) {
    const bool iconAlone = options.icon && options.text.empty();
    SlabButton& button = AddBlankSlab(parent, std::move(name), options, iconAlone ? kIconButtonSize : kTextButtonSize);
    Node& face = *button.face;
    const float iconSize = std::min(face.size.x, face.size.y) * 0.6f;
    if (iconAlone) {
        button.icon = AddPart(face, "icon", options.icon, {0, kFaceRise * 0.8f}, {iconSize, iconSize});
        return button;
    }

    const float margin = face.size.y * 0.2f;
    // On 460 x 136 the icon is 81.6 wide and the margin 27.2, so the lead is 95.2. The icon's
    // centre falls at -162 and the text box, 310.4 wide, is centred at 47.6, which leaves 27.2
    // clear at both ends.
    const float lead = options.icon ? iconSize + margin / 2 : 0;
    if (options.icon) {
        const Vec2 at{margin + (iconSize - face.size.x) / 2, kFaceRise};
        button.icon = AddPart(face, "icon", options.icon, at, {iconSize, iconSize});
    }
    button.label = AddLabel(face, options.text,
                            {.at = {lead / 2, kFaceRise},
                             .size = TextSize(options, face.size),
                             .box = face.size - Vec2{2 * margin + lead, 20}});
    return button;
}

SlabButton& AddIconButton(Node& parent, std::string name, Sprite icon, Vec2 at, Colour colour, float size) {
    return AddButton(parent, std::move(name), {.at = at, .size = {size, size}, .colour = colour, .icon = icon});
}

SlabButton& AddCloseButton(Node& parent, std::string name, Vec2 at) {
    return AddButton(parent, std::move(name),
                     {.at = at, .size = {108, 108}, .colour = Colour::Red, .icon = "icons/close", .round = true});
}

SlabButton& AddPriceButton(Node& parent, std::string name, int price, const ButtonOptions& options) {
    SlabButton& button = AddBlankSlab(parent, std::move(name), options, kTextButtonSize);
    Node& face = *button.face;
    const float textSize = TextSize(options, face.size);
    const std::string digits = std::to_string(price);
    float priceX = 0;
    if (!options.text.empty()) {
        const float margin = face.size.y * 0.22f;
        // 1.45 is the amount row's icon, 1.25 of the text size, times its lead of 1.16; a change
        // to either in Widgets.cpp belongs here too. A digit is estimated at 0.6 of the text size.
        // With "250" at 59.84 the row takes 194.48, is centred at 102.84 and ends one margin,
        // 29.92, from the right edge.
        const float priceWidth = textSize * (1.45f + 0.6f * static_cast<float>(digits.size()));
        priceX = (face.size.x - priceWidth) / 2 - margin;
        const Vec2 box = face.size - Vec2{priceWidth + 2.5f * margin, 20};
        AddLabel(face, options.text,
                 {.at = {margin + (box.x - face.size.x) / 2, kFaceRise}, .size = textSize, .box = box});
    }
    const Labelled amount =
        AddAmount(face, options.icon ? options.icon : "icons/coin", digits, {priceX, kFaceRise}, textSize);
    button.icon = amount.image;
    button.label = amount.label;
    return button;
}

// Both states hang from the face and sink with it. `slab` stays unset, so an unusable switch greys
// by tint alone.
Toggle AddToggle(Node& parent, std::string name, Vec2 at) {
    SlabButton& button = AddBareButton(parent, std::move(name), at, {200, 100});
    const auto addState = [&](const char* text, Sprite track, float side, Rgba colour) -> Node& {
        Node& state = AddPart(*button.face, text, track, {}, {196, 88}).node();
        AddImage(state, "ui/knob", {side * 54, 2}, {68, 72});
        AddLabel(state, text, {.at = {side * -36, 3}, .size = 36, .colour = colour});
        return state;
    };
    Node& on = addState("ON", SlabSprite(Colour::Green), 1, kWhite);
    Node& off = addState("OFF", "ui/pill", -1, kMuted);
    off.Hide();
    return {button, on, off};
}

Toggle AddIconToggle(Node& parent, std::string name, Sprite icon, Vec2 at, float size) {
    SlabButton& button = AddBareButton(parent, std::move(name), at, {size, size});
    const auto addState = [&](Colour colour) -> Node& {
        Node& state = AddSlab(*button.face, colour, {}, {size, size});
        AddIcon(state, icon, {0, kFaceRise}, size * 0.6f);
        return state;
    };
    Node& on = addState(Colour::Blue);
    Node& off = addState(Colour::Steel);
    AddImage(off, BarSprite(Colour::Red), {0, kFaceRise}, {size * 0.8f, size * 0.12f}).node().SetRotation(45);
    off.Hide();
    return {button, on, off};
}

}  // namespace sf::kit
