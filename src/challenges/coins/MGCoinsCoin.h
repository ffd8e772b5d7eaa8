#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace sf {

class Animator;
class ParticleEffect;

/// A coin or a heart that a ball takes by passing through it.
class MGCoinsCoin : public Component {
public:
    static inline Event<> _coinCollected;
    static inline Event<> _heartCollected;

    Handle<Collider> collider;
    /// Has the trigger "still".
    Handle<Animator> anim;
    /// The resting look, and the spinning one that a taken coin shows.
    Handle<Node> coin;
    Handle<Node> rotatingAnim;
    Handle<ParticleEffect> particles;
    bool isHeart = false;
    /// An arcanoid pickup can be taken once ever, and is remembered by its id.
    bool usedInArcaniod = false;
    std::string arcanoidID;
    float tossPower = 3;

    void GetHit();
    /// Throws the pickup up, to tumble and fall out of reach.
    void TossCoin();
    void EnableCollider();

    void OnStart() override;
    void OnTrigger(Collider& other) override;

private:
    std::string TakenKey() const { return "arc_coin_" + arcanoidID; }
    Routine Vanish();
    Routine Tumble(Vec2 velocity, float spin);
};

}  // namespace sf
