#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// The duel's two dialogs, its pause, its back key and its ways out.
class UISettings : public Component {
public:
    static inline Handle<UISettings> Instance;

    /// Panels; the parent of each is shown for as long as the panel is.
    Handle<Node> finishDialog, pauseDialog;
    Handle<Node> soundOn, soundOff;
    /// Seconds in which a dialog grows or shrinks.
    float dialogShowTimer = 0;
    /// A dialog is shown, so new touches take no paddle.
    bool activUI = false;
    float timeScaleKeeper = 1;

    /// Pauses and shows the pause dialog, and the reverse. Each does nothing when it is not its turn.
    void OpenPause();
    void ClosePause();

    void Pause();
    void Resume();
    void SetUpSound();
    void ChangeSoundState();
    void BackToMainMenu();
    void RestartPong();
    void PlayAgain() {}

    void ScalePauseDialogue() { ScaleDialog(pauseScaling_, pauseDialog, true); }
    void UnscalePauseDialogue() { ScaleDialog(pauseScaling_, pauseDialog, false); }
    void ScaleFinishDialogue();
    void UnscaleFinishDialogue() { ScaleDialog(finishScaling_, finishDialog, false); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ScaleDialog(RoutineHandle& scaling, Handle<Node> dialog, bool shown);
    Routine Scale(Handle<Node> dialog, bool shown);

    RoutineHandle pauseScaling_, finishScaling_;
    bool paused_ = false;
    /// One way out is taken: two fingers on two of them must not leave the menu over a reloaded duel.
    bool leaving_ = false;
};

}  // namespace sf
