#pragma once

#include "challenges/snake/SnakeRoutes.h"
#include "platform/core/Event.h"
#include "platform/core/RunStatic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Image;
class ParticleEffect;

/// The snake's head or a piece of its body. Any of them stops a ball; only the tail is hurt by it.
class MGSnakeSegment : public Component {
public:
    static inline Event<> _segmentHit;
    static inline Event<> _segmentDestroyed;
    /// A destroyed segment is shrinking, and the snake waits for it.
    static inline RunStatic<bool> destroyingSegment;

    int x = 0;
    int y = 0;
    bool isHead = false;
    /// Chooses between the two looks of the body.
    bool stripe1 = true;
    Sprite body1;
    Sprite body2;
    Handle<Image> block;
    /// What shakes; the collider keeps its size.
    Handle<Node> look;
    /// It can be hurt, and by how many more balls.
    bool canShoot = false;
    int hitAmount = 1;
    /// Marks the target; and flashes on a segment that a ball cannot hurt.
    Handle<Node> glow;
    Handle<Node> redGlow;
    Handle<ParticleEffect> particles;
    Handle<ParticleEffect> SparkParticles;
    Handle<Collider> collider;
    bool isDone = false;

    SnakeCell Cell() const { return {x, y}; }
    void SetCoords(int row, int place) { x = row, y = place; }
    bool CanShoot() const { return canShoot; }
    /// Shows its stripe, and the mark if it is the target.
    void SetColor();
    void GetHit();
    void ObjectDestroy();
    void ShakeSlight();

    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    void Deflect();
    Routine Shrink();

    RoutineHandle shakeSlightCrt;
};

/// Keeps the head idling, and makes it wince when a segment is lost.
class MGSnakeHead : public Component {
public:
    /// Has the clips "idle1" to "idle3" and "hit".
    Handle<Animator> skeleton;
    bool hitPlaying = false;
    /// The wince is due.
    bool hit = false;

    void Hit() { hit = true; }

    void OnStart() override;

private:
    Routine Idle();
    Routine Wince();
};

/// A wall, which tells the snake's grid of the ball that touched it.
class QvWallHit : public Component {
public:
    static inline Event<> _wallHit;

    Handle<Node> glow;
    bool isOn = false;

    Routine TurnGlow();

    void OnContact(const Contact& contact) override;
};

}  // namespace sf
