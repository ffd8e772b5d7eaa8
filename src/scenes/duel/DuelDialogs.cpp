/*
 * Builds the duel's interface: the tutorial hints, the pause button and window, and the dialog
 * that ends a match. BuildDuelInterface puts UISettings on the canvas first, since the buttons
 * call its methods and the builders store their panels in it. The end dialog is built with both
 * sides of each choice, such as two astronauts, two score views and two button captions, and
 * FinishPongDialog holds the handles to them.
 */
#include "scenes/duel/DuelDialogs.h"

#include <string>
#include <string_view>
#include <utility>

#include "challenges/duel/ScoreManager.h"
#include "challenges/duel/TutorialController.h"
#include "challenges/duel/UISettings.h"
#include "scenes/challenges/PauseMenu.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr Vec2 kPauseButtonAt{-450, 844};

/// A bubble with a hand that points; gives the hand's animator.
Animator& AddHint(Node& hint, std::string text, Vec2 bubbleAt, Vec2 handAt, float handRotation) {
    hint.Hide();
    kit::AddBubble(hint, std::move(text), bubbleAt, {660, 170});
    Node& pointer = hint.AddChild("pointer", handAt);
    pointer.SetRotation(handRotation);
    kit::AddIcon(pointer, "icons/hand", {}, 150);
    return pointer.Add<Animator>("duel/pointer");
}

void BuildTutorial(Node& canvas) {
    auto& tutorial = canvas.AddChild("tutorial").Add<TutorialController>();
    // Covers the whole canvas, so that a tap anywhere counts. The hints are its children, so they
    // can be seen only while both they and this area are shown.
    Node& area = tutorial.node().AddChild("tap area", {}, kCanvasSize);
    area.Hide();
    area.Add<Button>("duel.tutorial").OnClick(tutorial, &TutorialController::Tap);
    kit::Pulse(kit::AddLabel(area, "Tap to continue", {.at = {0, -190}, .size = 52, .colour = kit::kGold}).node());
    tutorial.tapArea = area;

    // The animator comes back through a reference because the hint's node is the return value. A
    // rotation of 180 turns the hint about its origin: the hand at y -690 ends up at 690, with the
    // text upside down for the player opposite.
    const auto addPaddleHint = [&](const char* text, float rotation, Handle<Animator>& pointer) {
        Node& hint = area.AddChild("paddle hint");
        hint.SetRotation(rotation);
        pointer = AddHint(hint, text, {0, -390}, {0, -690}, 0);
        return Handle(hint);
    };
    tutorial.player1Tutorial = addPaddleHint("Drag on your half to move the blue paddle", 0, tutorial.player1Pointer);
    // The second player sits across the screen.
    tutorial.player2Tutorial = addPaddleHint("Drag on your half to move the red paddle", 180, tutorial.player2Pointer);

    Node& pause = area.AddChild("pause hint");
    // This puts the hand at (-400, 714), below the pause button and a little to its right.
    tutorial.pausePointer =
        AddHint(pause, "Need a break? The pause button is up here", {0, 440}, kPauseButtonAt + Vec2{50, -130}, 14);
    tutorial.pauseTutorial = pause;
}

void BuildPauseDialog(Node& canvas, UISettings& settings) {
    // The default options give a restart row and no heart on the leave button.
    const PauseMenu menu = AddPauseMenu(canvas, "duelpause", {.picture = "icons/paddles"});
    menu.close.OnClick(settings, &UISettings::ClosePause);
    menu.resume.OnClick(settings, &UISettings::ClosePause);
    menu.restart.OnClick(settings, &UISettings::RestartPong);
    menu.leave.OnClick(settings, &UISettings::BackToMainMenu);
    menu.sound.button.OnClick(settings, &UISettings::ChangeSoundState);

    settings.pauseDialog = menu.window.panel;
    settings.soundOn = menu.sound.on;
    settings.soundOff = menu.sound.off;
}

// Both astronauts are built hidden at the same spot, so only one should be shown at a time. They
// share an animator asset and differ in head, clip and halo.
Node& AddAstronaut(Node& parent, Sprite head, std::string_view clip, Rgba halo) {
    Node& astronaut = parent.AddChild("astronaut", {0, 170});
    astronaut.Hide();
    kit::AddRays(astronaut, {0, 30}, 600, halo);
    Node& figure = astronaut.AddChild("figure");
    figure.SetScale(1.25f);
    kit::AddPart(figure, "left", "duel/astronaut_arm", {-50, -22});
    kit::AddPart(figure, "right", "duel/astronaut_arm", {50, -22});
    kit::AddImage(figure, "duel/astronaut_body", {0, -66});
    kit::AddPart(figure, "head", head, {0, 56});
    astronaut.Add<Animator>("duel/astronaut").Play(clip);
    return astronaut;
}

void AddMatchScore(Node& parent, FinishPongDialog& dialog) {
    Node& well = kit::AddWell(parent, {0, -140}, {720, 190});
    kit::AddIcon(well, "duel/player_blue", {-270, 0}, 140);
    kit::AddIcon(well, "duel/player_red", {270, 0}, 140);
    kit::AddLabel(well, ":", {.at = {0, 6}, .size = 100});
    dialog.Player1Socre = kit::AddLabel(well, "0", {.at = {-90, 0}, .size = 120, .colour = kit::Light(Colour::Blue)});
    dialog.Player2Socre = kit::AddLabel(well, "0", {.at = {90, 0}, .size = 120, .colour = kit::Light(Colour::Red)});
    // Takes the same place as the totals in vsAI, at y -140. Neither is hidden here, and showing
    // both would put one over the other.
    dialog.vsFriend = well;
}

Image& BuildFinishDialog(Node& canvas, UISettings& settings) {
    auto& dialog = canvas.Add<FinishPongDialog>();
    // The shade is made apart from the window so that the dialog can hold its handle, and is added
    // first so that it lies behind the window.
    dialog.shade = kit::AddShade(canvas).node();
    dialog.shade->Hide();

    const Window window = kit::AddWindow(canvas, "duelend", {860, 1000});
    settings.finishDialog = window.panel;
    dialog.Title = window.title;
    dialog.astronautLoser = AddAstronaut(window, "duel/head_sad", "mope", kit::Light(Colour::Blue).WithAlpha(0.3f));
    dialog.astronautWinnner = AddAstronaut(window, "duel/head_happy", "cheer", kit::kGold);
    kit::AddParticles(*dialog.astronautWinnner, kit::Confetti());

    AddMatchScore(window, dialog);
    dialog.vsAI = window.panel.AddChild("totals");
    const auto totals = AddDuelTotals(*dialog.vsAI, {0, -140}, 720);
    // The indices follow the order in which AddDuelTotals adds its columns: wins, losses, ties.
    dialog.Player1SumWins = totals[0];
    dialog.Player1SumLosses = totals[1];
    dialog.Player1SumTies = totals[2];
    Node& medallion = kit::AddIcon(*dialog.vsAI, "ui/medallion", {290, 90}, 150).node();
    // This is just the first picture; the reference goes back to the caller, who can set another.
    Image& opponent = kit::AddIcon(medallion, "duel/rival_rivet", {}, 116);
    kit::AddTag(medallion, "Rival", {0, -80}, 120);

    constexpr float kRowY = -360;
    kit::AddCloseButton(window).OnClick(settings, &UISettings::BackToMainMenu);
    // The bottom row is as wide as the 720 of the wells above: home spans -360 to -216 and the
    // button beside it -184 to 360, with a gap of 32.
    kit::AddIconButton(window, "home", "icons/home", {-288, kRowY}, Colour::Blue, 144)
        .OnClick(settings, &UISettings::BackToMainMenu);
    kit::SlabButton& again = kit::AddButton(window, "again", {.text = "Next", .at = {88, kRowY}, .size = {544, 144}});
    again.OnClick(settings, &UISettings::RestartPong);
    dialog.nextText = again.label->node();
    // Two captions on one button, at the same position and size, so only one should be visible at
    // a time. This one reads its position from nextText, which therefore has to be set first.
    dialog.retryText =
        kit::AddLabel(*again.face, "Retry", {.at = dialog.nextText->Position(), .size = again.label->style.size})
            .node();
    return opponent;
}

}  // namespace

std::array<Handle<Label>, 3> AddDuelTotals(Node& parent, Vec2 at, float width) {
    Node& well = kit::AddWell(parent, at, {width, 190});
    const auto addColumn = [&](int index, const char* caption, Colour colour) {
        // At a width of 720 the columns are 240 wide and each number gets a box of 210, which
        // leaves 30 between neighbours.
        const float x = kit::Spread(index, 3, width / 3);
        kit::AddLabel(well, caption, {.at = {x, -54}, .size = 36, .colour = kit::kMuted});
        return Handle(kit::AddLabel(
            well, "0", {.at = {x, 22}, .size = 84, .colour = kit::Light(colour), .box = {width / 3 - 30, 100}}));
    };
    return {addColumn(0, "Wins", Colour::Green), addColumn(1, "Losses", Colour::Red),
            addColumn(2, "Ties", Colour::Yellow)};
}

Image& BuildDuelInterface(Node& root) {
    Node& canvas = root.AddCanvas("interface", CanvasOrder::kFieldWindows);
    auto& settings = canvas.Add<UISettings>();
    settings.dialogShowTimer = 0.2f;

    BuildTutorial(canvas);
    kit::AddIconButton(canvas, "duel.pause", "icons/pause", kPauseButtonAt).OnClick(settings, &UISettings::OpenPause);
    BuildPauseDialog(canvas, settings);
    return BuildFinishDialog(canvas, settings);
}

}  // namespace sf
