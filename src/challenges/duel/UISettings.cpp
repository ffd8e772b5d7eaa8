/*
 * Controls the duel's pause, its dialogs and the ways out of it. Pausing stops the game time and
 * resuming restores the earlier scale, while the dialogs animate by frames and so can move in
 * stopped time. `activUI` tells the paddles to take no new fingers, and `leaving_` lets only the
 * first way out go through.
 */
#include "challenges/duel/UISettings.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {

void UISettings::OnCreate() {
    if (!Instance) Instance = *this;
}

void UISettings::OnUpdate() {
    // A way out taken in this frame has set the time running for what follows; a pause now would hold it still.
    if (!Input::BackPressed() || leaving_) return;
    // Pause is tested first: back closes it, whereas with another dialog open back leaves the
    // duel.
    if (paused_) return ClosePause();
    if (activUI) return BackToMainMenu();
    OpenPause();
}

void UISettings::OpenPause() {
    if (activUI || leaving_) return;
    Pause();
    ScalePauseDialogue();
}

void UISettings::ClosePause() {
    if (!paused_) return;
    Resume();
    UnscalePauseDialogue();
}

void UISettings::Pause() {
    SetUpSound();
    paused_ = true;
    // Saved before the time is stopped. A second call without `Resume` between would save 0, and
    // the time would then stay stopped.
    timeScaleKeeper = Time::Scale();
    Time::SetScale(0);
}

void UISettings::Resume() {
    paused_ = false;
    Time::SetScale(timeScaleKeeper);
}

void UISettings::SetUpSound() {
    const bool on = QvGameResources::Instance->Sound();
    soundOn->SetActive(on);
    soundOff->SetActive(!on);
}

void UISettings::ChangeSoundState() {
    QvSettingsInfo::Instance->ToggleSound();
    SetUpSound();
}

void UISettings::BackToMainMenu() {
    if (std::exchange(leaving_, true)) return;
    QvUIMainController::Instance->DuelPongToMainReturn(QvUIMainController::kNoTab);
    // Leaving from the pause would otherwise carry a time scale of 0 along.
    Time::SetScale(1);
}

void UISettings::RestartPong() {
    if (std::exchange(leaving_, true)) return;
    Scenes::Load(Scenes::ActiveIndex());
    Time::SetScale(1);
}

void UISettings::ScaleFinishDialogue() {
    // The last goal is shown on real time, so a match can end during a pause.
    ClosePause();
    ScaleDialog(finishScaling_, finishDialog, true);
}

void UISettings::ScaleDialog(RoutineHandle& scaling, Handle<Node> dialog, bool shown) {
    // Set at once, not when the animation ends.
    activUI = shown;
    Restart(scaling, Scale(dialog, shown));
}

Routine UISettings::Scale(Handle<Node> dialog, bool shown) {
    dialog->Parent()->Show();
    for (float elapsed = 0; elapsed < dialogShowTimer;) {
        // A fixed step for each frame does not depend on the time scale. With a timer of four
        // steps the shares are 0.25, 0.5, 0.75 and 1; with a timer of 0 the dialog keeps its
        // scale.
        elapsed += Time::kFixedStep;
        const float share = Clamp01(elapsed / dialogShowTimer);
        dialog->SetScale(shown ? share : 1 - share);
        co_await NextFrame();
    }
    dialog->Parent()->SetActive(shown);
}

}  // namespace sf
