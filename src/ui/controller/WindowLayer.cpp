/*
 * Opens and closes the menu's windows, with or without animation, and keeps the dim layer behind
 * them in step. Each animated window has an entry in liveWindows_ with its full scale, its state
 * and its running routine; showRunning, hideRunning and the dimming are worked out from that list.
 * ShowMenu and HideMenu hand a panel to TakeOver and start a routine, and FinishAnimation brings
 * it to its final state, whether the routine ended or was cut short. What is shown and hidden is
 * the panel's parent, while the panel itself is scaled.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;
// Added to the scale, not multiplied: a panel of full scale 1 peaks at 1.1, one of 0.5 at 0.6.
constexpr Vec2 kOvershoot{0.1f, 0.1f};
constexpr Rgba kDimColour{0, 0, 0, 0.5f};

void LetPressesIn(Node& panel, bool takesPresses) {
    if (!panel.Get<CanvasGroup>()) panel.Add<CanvasGroup>();
    panel.Get<CanvasGroup>()->takesPresses = takesPresses;
}

bool IsShown(Handle<Node> panel) {
    return panel && panel->Parent()->ActiveSelf();
}

void ShowInFront(Node& window) {
    window.SetSiblingIndex(window.Parent()->ChildCount() - 1);
    window.Show();
}

}  // namespace

void QvUIMainController::OnCreate() {
    // The first controller survives scene changes, so a scene that brings its own copy must have
    // that copy removed.
    if (Instance) return Destroy(node());
    Instance = this;
    Scenes::KeepAcrossScenes(node());
}

void QvUIMainController::OnStart() {
    Application::KeepScreenAwake();
    for (MenuIcons& tab : menuIcons) {
        // The rest pose has to be read before a tab moves, as AnimateTab works out its targets
        // from it.
        tab.iconScale = tab.icon->Scale();
        tab.iconPos = tab.icon->Position();
    }
}

void QvUIMainController::OnUpdate() {
    // A window may also go with its scene.
    if (!liveWindows_.empty()) RefreshWindowState();
    if (Input::BackPressed()) TurnOffCurrentMenu();
}

// The routines end here, so nothing may be left waiting for them.
void QvUIMainController::OnDisable() {
    // Loops over a copy, because FinishAnimation can erase entries from liveWindows_.
    for (const LiveWindow& window : std::vector(liveWindows_)) FinishAnimation(window.panel);
    if (clickBlockCanvas) clickBlockCanvas->Hide();
    // The pop-up queue will not reach the line that clears this, and TurnOnMenu would stay refused
    // after the return.
    mainMenuPopupsRunning = false;
    preLevelRunning = false;
}

void QvUIMainController::ShowMenu(Handle<Node> panel) {
    if (!panel) return;
    ShowInFront(*panel->Parent());
    LiveWindow& window = TakeOver(*panel, LiveWindow::State::Showing);
    if (panel != shopPopUpMenu) TriggerFader(true);
    // The reference points into liveWindows_, so window must not be used after FinishAnimation or
    // RefreshWindowState, which may erase entries.
    window.animation = StartRoutine(GrowIn(panel, window.fullScale));
    // If no routine could be started, the window goes straight to its final state instead of
    // staying half open.
    if (!window.animation) FinishAnimation(panel);
    RefreshWindowState();
}

void QvUIMainController::HideMenu(Handle<Node> panel) {
    if (!IsShown(panel)) return;
    LiveWindow& window = TakeOver(*panel, LiveWindow::State::Hiding);
    // TakeOver has marked this panel as Hiding by now, so the layer stays on only if another
    // window needs it.
    if (panel != shopPopUpMenu) TriggerFader(false);
    window.animation = StartRoutine(ShrinkAway(panel, window.fullScale));
    if (!window.animation) FinishAnimation(panel);
    RefreshWindowState();
}

void QvUIMainController::QuickShowMenu(Handle<Node> panel) {
    if (!panel) return;
    // Finishing a window that is closing hides its parent, so Show has to come after it.
    FinishAnimation(panel);
    panel->Parent()->Show();
}

void QvUIMainController::QuickHideMenu(Handle<Node> panel) {
    if (!panel) return;
    // Hidden first, so that the refresh inside FinishAnimation sees the panel gone and drops its
    // entry.
    panel->Parent()->Hide();
    FinishAnimation(panel);
}

void QvUIMainController::TriggerFader(bool on) {
    if (std::exchange(dontHideFader, false)) return;
    SetDimLayer(on || AnyWindowDims());
}

Routine QvUIMainController::FaderChange(bool faderOn) {
    TriggerFader(faderOn);
    co_return;
}

void QvUIMainController::BlockClickFor(float seconds) {
    // The blocker appears only if the timer that removes it was accepted; otherwise it would stay
    // and swallow the presses.
    if (After(seconds, [this] { clickBlockCanvas->Hide(); })) clickBlockCanvas->Show();
}

// Waits until the window named by the flag has opened, been closed and finished shrinking. The
// flag drops as soon as closing begins, hence the last wait. If the window did not open, the flag
// is false and the second wait ends at once.
Routine QvUIMainController::WaitForWindow(bool QvUIMainController::*open) {
    co_await While([this] { return showRunning; });
    co_await While([this, open] { return this->*open; });
    co_await While([this] { return hideRunning; });
}

// The latest request for a panel wins, and starts from its full size.
QvUIMainController::LiveWindow& QvUIMainController::TakeOver(Node& panel, LiveWindow::State state) {
    auto window = std::ranges::find(liveWindows_, Handle(panel), &LiveWindow::panel);
    // The full scale is read only when the entry is made. A panel reopened while it shrinks at
    // scale 0.4 keeps its stored 1 and does not grow to 0.4.
    if (window == liveWindows_.end()) window = liveWindows_.insert(window, {panel, panel.Scale()});
    window->animation.Stop();
    window->state = state;
    // A second tap on a closing window would pay or leave twice.
    LetPressesIn(panel, state != LiveWindow::State::Hiding);
    return *window;
}

// Also works for a panel without an entry, where it only refreshes the shared state. Restoring the
// full scale matters for a closed window too, since the next TakeOver reads it from the panel.
void QvUIMainController::FinishAnimation(Handle<Node> panel) {
    const auto window = std::ranges::find(liveWindows_, panel, &LiveWindow::panel);
    if (panel && window != liveWindows_.end()) {
        const bool hiding = window->state == LiveWindow::State::Hiding;
        window->animation.Stop();
        window->state = LiveWindow::State::Open;
        panel->SetScale(window->fullScale);
        LetPressesIn(*panel, true);
        if (hiding) panel->Parent()->Hide();
    }
    RefreshWindowState();
}

void QvUIMainController::RefreshWindowState() {
    // Moving windows keep their entry until FinishAnimation has set them to Open. The flags below
    // are counted afresh each time, so a window destroyed with its scene cannot leave them stuck.
    std::erase_if(liveWindows_, [](const LiveWindow& window) {
        return !window.panel || (window.state == LiveWindow::State::Open && !IsShown(window.panel));
    });
    showRunning = std::ranges::count(liveWindows_, LiveWindow::State::Showing, &LiveWindow::state) > 0;
    hideRunning = std::ranges::count(liveWindows_, LiveWindow::State::Hiding, &LiveWindow::state) > 0;
    SetDimLayer(AnyWindowDims());
}

bool QvUIMainController::AnyWindowDims() const {
    return std::ranges::any_of(liveWindows_, [this](const LiveWindow& window) {
        return window.state != LiveWindow::State::Hiding && window.panel != shopPopUpMenu &&
               window.panel != levelWindow;
    });
}

void QvUIMainController::SetDimLayer(bool on) {
    faderOnGlobal = on;
    if (!blackFade) return;
    blackFade->colour = kDimColour;
    blackFade->node().SetActive(on);
}

Routine QvUIMainController::GrowIn(Handle<Node> panel, Vec2 fullScale) {
    const Vec2 largest = fullScale + kOvershoot;
    // Runs on real time, because the window must still grow when the settings in a level have set
    // the time scale to 0. The panel is tested on each step, as it may be destroyed on the way.
    co_await Tween(kGrowSeconds, Clock::Real, [&](float t) {
        if (panel) panel->SetScale(largest * t);
        if (QvGrid::Instance && QvGrid::Instance->settingsOpen) Time::SetScale(0);
    });
    co_await Tween(kSettleSeconds, Clock::Real, [&](float t) {
        if (panel) panel->SetScale(Lerp(largest, fullScale, t));
    });
    FinishAnimation(panel);
}

Routine QvUIMainController::ShrinkAway(Handle<Node> panel, Vec2 fullScale) {
    co_await Tween(kShrinkSeconds, Clock::Real, [&](float t) {
        if (panel) panel->SetScale(fullScale * (1 - t));
    });
    FinishAnimation(panel);
}

}  // namespace sf
