// The two boosters that ask the player something: which column, and which colour.

#include "platform/Engine.h"
#include "playfield/boosters/ColumnPicker.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

// Shared by the column shade and the strip behind the colour panel, so both choices darken the
// screen alike.
constexpr Rgba kShade = Rgba::Hex(0x08061A, 0.78f);

// Stays hidden until the booster shows it through `boosterShade`. The shade holds the
// ColumnPicker, so picking and darkening start and stop together. The card sits where the booster
// bar is, which leaves the bricks free to tap.
void BuildColumnShade(QvBooster& booster) {
    Node& shade = kit::AddBackdrop(*booster.shatterfieldCanvas, kShade).node();
    shade.Add<ColumnPicker>();
    shade.Hide();

    Node& card = kit::AddCard(shade, {0, field::kBoosterBarY}, {1040, 220});
    kit::Bob(kit::AddIcon(card, BoosterIcon(BoosterKind::Column), {-410, 0}, 150).node(), 6);
    kit::AddParagraph(card, "Tap a brick. The rocket clears its whole column!", {10, 4}, {660, 170}, 46);
    kit::AddCloseButton(card, "column.close", {430, 4}).OnClick(booster, &QvBooster::CancelChoice);
    booster.boosterShade = shade;
}

void BuildColourPanel(QvBooster& booster) {
    // Low on the screen, so that the bricks stay in view while the player chooses.
    constexpr Vec2 kPanelAt{0, -650};
    // Relative to the panel: {0, 90} - {0, -650} = {0, 740}, which puts the splash at {0, 90} on
    // the canvas however the panel is moved.
    constexpr Vec2 kSplashAt = Vec2{0, 90} - kPanelAt;
    const Window window =
        kit::AddWindow(*booster.shatterfieldCanvas, "color", {980, 340}, {.title = "Pick a colour", .at = kPanelAt});
    // Index 0 puts the fill before the panel among the root's children, so it lies behind it.
    kit::AddFill(window.root, kShade, {0, -760}, {kCanvasSize.x, 400}).node().SetSiblingIndex(0);
    kit::AddCloseButton(window).OnClick(booster, &QvBooster::CancelChoice);
    // The booster gets both nodes: the root with the fill, and the panel that carries the
    // animation.
    booster.backg = window.root;
    booster.colorBoosterParent = window.panel;

    ParticleStyle drops{.sprite = "fx/dot", .burst = 70, .life = {0.5f, 0.9f}, .speed = {500, 1700}, .drag = 2.5f};
    for (int i = 0; i < QvBooster::kColourCount; ++i) {
        // The index serves as Colour and as place in kColourNames, so the two must keep the same
        // order.
        const auto colour = static_cast<Colour>(i);
        const std::string_view name = QvBooster::kColourNames[i];
        const Vec2 at{kit::Spread(i, QvBooster::kColourCount, 176), -28};
        kit::AddWell(window, at, {150, 150});
        auto& button = kit::AddButton(window, name,
                                      {.at = at, .size = {156, 160}, .colour = colour, .icon = "boosters/anim/splash"});
        // The name goes to ColorBooster as its argument, so one method serves all the buttons.
        booster.colorBoosterButtons[i] = button.OnClick(booster, &QvBooster::ColorBooster, name).node();
        kit::AddPart(window, fmt::format("splash_{}", name), "boosters/anim/splash", kSplashAt, {760, 760},
                     kit::Light(colour))
            .node()
            .Hide();
        drops.colours.push_back(kit::Light(colour));
    }

    kit::AddPart(window, "palette", "boosters/anim/palette", {-400, 190}, {190, 190});
    kit::AddPart(window, "brush", "boosters/anim/brush", {-350, 200}, {56, 210}).node().SetRotation(-30);
    booster.colorBooster = window.panel.Add<Animator>("boosters/palette");
    // Has to follow the loop, which collects the colours of the drops.
    booster.colorBoosterParticle = kit::AddParticles(window, drops, kSplashAt);
}

}  // namespace

void BuildBoosterChoices(QvBooster& booster) {
    // Both builders dereference this canvas, so it has to be there first.
    booster.shatterfieldCanvas = booster.node().AddCanvas("choices", field::kHudOrder);
    BuildColumnShade(booster);
    BuildColourPanel(booster);
}

}  // namespace sf
