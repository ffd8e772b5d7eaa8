#pragma once

#include <string>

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
    Routine ShakeBrick(float maxX, float maxY, float seconds);
    /// Draws the eye to a number that has changed between turns by scaling it for a moment.
    void PulseNumber(float factor);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool CountsAsLive() const { return true; }
    virtual Handle<Node> ActiveGlow() const { return glow; }

    void ReportDestroyed();
    static void ReportSighting(const std::string& key);

    /// These do nothing while the same effect is running.
    void Flash();
    void Shake(float reach, float seconds);
    void ShowStrongHit();

    Routine Shrink(float seconds, Clock clock = Clock::Game);

private:
    Routine SetGlow();
    Routine StrongBallEffect();
    Routine TextIncreaseFx(float factor);

    RoutineHandle pulse_;
};

}  // namespace sf
