#pragma once

#include "challenges/shooter/ShooterGame.h"

namespace sf {

class MGSnakeGrid;

/// Shoot the snake down from its tail, one ball at a time, before the countdown ends.
class MGSnakeController : public Minigame<MGSnakeController, MinigameType::Snake, ShooterGame> {
public:
    Handle<MGSnakeGrid> grid;
    Handle<Label> timerTextSeconds;
    Handle<Label> timerTextColon;
    /// Hundredths.
    Handle<Label> timerTextMilliseconds;
    Handle<Animator> timerAnim;
    /// The countdown's colour, and the one of its last seconds.
    Rgba calmColour;
    Rgba warningColour;
    /// Where a stopped or recalled ball is put.
    Vec2 startBallPos;
    bool ballFlying = false;

    /// Seconds on the clock so far.
    float Elapsed() const { return _elapsed; }
    /// The whole snake is destroyed.
    bool Beaten() const;
    float Result() const override { return _elapsed; }

    void StartTimer() { StartRoutine(GameTimerCRTN()); }
    /// Pulses the countdown once for each whole second.
    void TryPulse(int sec);
    void TailDestroyed() { AddPoint(); }
    /// Ends the shot, with the ball back at its start.
    void ResetBall();
    void ObstacleHit() { ResetBall(); }
    void ShotFired() { ballFlying = true; }
    void BallStop();
    /// A ball in the air still counts.
    void GameOver() override { StartRoutine(GameOverCRTN()); }

    void OnStart() override;

private:
    void ShowTimeLeft(float seconds);
    Routine GameTimerCRTN();
    Routine GameOverCRTN();

    float _elapsed = 0;
    int lastSeconds = 0;
    bool _isGameOver = false;
};

}  // namespace sf
