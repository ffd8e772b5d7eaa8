#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// The main mode's first-time hints, each shown once a profile: how to aim, the returning balls, and each new booster.
class QvTutorialTZ : public Component {
public:
    /// Where the booster strip stands to show its first four boosters, and its last four.
    static constexpr float kStripAtFirstBoosters = -187.6f;
    static constexpr float kStripAtLastBoosters = -507.6f;

    static inline Handle<QvTutorialTZ> Instance;

    /// The hints of levels 2, 4, 7 and 10, which stay until a booster is used.
    Handle<Node> boosterPanel1, boosterPanel2, boosterPanel3, boosterPanel4;
    /// The hints of levels 20, 35, 50 and 100, which also go at the next aim.
    Handle<Node> metalBoosterPanel, superAimBoosterPanel, timerBoosterPanel, colorBoosterPanel;
    /// Further hints that a scene may show; the next aim hides them.
    Handle<Node> ballPanel, laserPanel, bombPanel, anglePanel;
    Handle<Node> returnBallCloud;
    /// Touch areas that a scene may want switched off under a booster hint.
    Handle<Component> screenT, ballT;
    Handle<Node> aimAnimation, aimText;
    /// The booster bar's scrolling strip.
    Handle<Node> boosters;
    /// A booster hint is up.
    bool tutorialOpen = false;
    /// While set, every aim is cancelled.
    bool smallTutorialOpen = false;

    /// Shows the hint that is due at the start of this level, if any, and enables shooting.
    void CheckForBoosterTutorial();
    Routine ShowPullTutorialCr();
    /// Both follow a press to aim.
    void DisableAimAnim();
    void TurnOffTutorials();
    /// Follows a press on a booster.
    void CloseTutorialTabs();
    void DisableColliders();
    void EnableColliders();
    /// Takes down every hint when its level is left.
    void HideAllHints();

    void OnCreate() override;

private:
    struct BoosterHint;

    void ShowBoosterHint(const BoosterHint& hint);
    void CloseBoosterHint();
};

}  // namespace sf
