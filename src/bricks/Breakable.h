#pragma once

#include "bricks/GridObject.h"

namespace sf {

/// What numbered and special bricks share: a count, a place in the live-brick count, and the reactions to a hit.
class Breakable : public GridObject {
public:
    int hitAmount = 1;
    /// Destroyed; set once.
    bool isDone = false;

    Handle<Label> textAmount;
    Handle<Collider> collider;
    /// All that is drawn. It shakes while the collider stays put, so no gap opens between neighbours.
    Handle<Node> body;
    Handle<Node> glow;
    Handle<ParticleEffect> strongBallParticle;

    /// Each is true while its effect runs.
    RoutineHandle glowOn;
    RoutineHandle strongParticle;
    RoutineHandle shakeSlightCrt;

    void ShowNumber();
    /// Jolts the picture at random, less and less.
    Routine ShakeBrick(float maxX, float maxY, float seconds);
    /// Draws the eye to a number that has changed between turns by scaling it for a moment.
    void PulseNumber(float factor);
    /// Draws the brick over the rest of the field, while it is away from its cell.
    void SetRaised(bool raised);
    /// Lights the whole brick, however many cells it spans.
    void ShowGlow(bool shown) { ActiveGlow()->SetActive(shown); }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnAnimate() override;

protected:
    virtual bool CountsAsLive() const { return true; }
    virtual Handle<Node> ActiveGlow() const { return glow; }

    /// Lowers the live-brick count.
    void ReportDestroyed();

    /// These do nothing while the same effect is running.
    void Flash();
    void Shake(float reach, float seconds);
    void ShowStrongHit();

    static constexpr float kShrinkSeconds = 0.2f;
    /// Scales a part of the brick, or all of it, down to nothing.
    static Routine Shrink(Handle<Node> part, float seconds = kShrinkSeconds, Clock clock = Clock::Game);

private:
    void ShowUpright();
    Routine SetGlow();
    Routine StrongBallEffect();
    Routine TextIncreaseFx(float factor);

    RoutineHandle pulse_;
};

}  // namespace sf
