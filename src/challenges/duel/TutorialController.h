#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Animator;

/// Starts a match; until one of its kind has been finished, after two hints that a tap each puts away.
class TutorialController : public Component {
public:
    static inline Handle<TutorialController> instance;

    /// Takes the taps while it is shown.
    Handle<Node> tapArea;
    Handle<Node> player1Tutorial, player2Tutorial, pauseTutorial;
    Handle<Animator> player1Pointer, player2Pointer, pausePointer;
    /// The taps so far: the paddle hints, the pause hint, and done.
    int finishTutorial = 0;

    void PlayTutorialvsAi();
    void PlayTutorialvsFriend();
    void Tap() { ++finishTutorial; }

    void OnCreate() override { instance = *this; }

private:
    Routine Begin(bool withHints);
    Routine ShowHints();
    void ShowStep(int step);
};

/// Sets the scene up for the mode that was chosen, and starts the match.
class ChoosePongMode : public Component {
public:
    /// The top paddle.
    Handle<Node> SecondPlayerBrick;

    void VsAI() { SetComputer(true); }
    void VsFriend() { SetComputer(false); }

    void OnStart() override;

private:
    void SetComputer(bool plays);
};

}  // namespace sf
