#pragma once

#include "challenges/framework/iMinigameController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Label;

/// What the six challenge controllers share: the score, its label, and an end that is announced once.
class MinigameBase : public Component, public iMinigameController {
public:
    Handle<Label> scoreText;
    Handle<Animator> scoreAnim;

    int Score() const override { return _score; }
    int LastScore() const override;
    /// Raises the game-over event, however often it is called, once.
    void GameOver() override;
    bool IsOver() const { return over_; }

    /// What the best score is measured in.
    virtual float Result() const { return static_cast<float>(_score); }
    /// The `_gameOver` event of this controller's class.
    virtual Event<>& GameOverEvent() = 0;

protected:
    /// One more point and a pulse of the label, whose text is left alone.
    void CountPoint();
    void ShowScore();
    /// Both of the above.
    void AddPoint();

    int _score = 0;

private:
    bool over_ = false;
};

/// Gives a controller class its kind, its single instance and its game-over event.
template <class Game, MinigameType kType, class Base = MinigameBase>
class Minigame : public Base {
public:
    static inline Handle<Game> Instance;
    static inline Event<> _gameOver;

    MinigameType Type() const override { return kType; }
    Event<>& GameOverEvent() override { return _gameOver; }

    void OnCreate() override {
        if (Instance) return this->SetEnabled(false);
        Instance = static_cast<Game&>(*this);
    }
};

}  // namespace sf
