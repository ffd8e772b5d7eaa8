#pragma once

#include <vector>

#include "bricks/Breakable.h"
#include "platform/audio/AudioClip.h"

namespace sf {

/// Where a kind differs in how it takes hits.
struct HitRules {
    enum class Dies {
        /// When a hit takes its count to 0 or below.
        AtZero,
        /// When a hit finds its count at 1 or below.
        AtOne,
    };

    Dies dies = Dies::AtZero;
    /// What a double hit takes.
    int doubleHit = 2;
    /// The reach of a hit's shake in units, and its length in seconds; 0 for none.
    float shake = 0;
    /// The pop sounds: from a hit that counts, and after the contact of a plain and of a strong ball.
    bool popsOnHit = false;
    bool popsOnPlainBall = false;
    bool popsOnStrongBall = true;
    /// Halving leaves one more than half.
    bool resistsHalving = false;
    /// Balls still make it sound and glow while it dies.
    bool answersWhenDead = false;
};

/// The hit protocol of every special brick. A kind adds its rules and what its death does.
class SpecialBrick : public Breakable {
public:
    /// The names that some kinds know their number and their dead flag by.
    Handle<Label>& amountText = textAmount;
    const bool& objectDestroyed = isDone;
    /// The frozen look.
    Handle<Node> iceBallFx;
    Handle<QvHitCatcher> thisCatcher;
    /// Played at every hit that counts.
    std::vector<Handle<ParticleEffect>> hitParticle;
    /// For the kinds whose effect has no clip in the sound player.
    AudioClip effectSound;

    void GetHit() { TakeHits(1); }
    void GetDoubleHit() { TakeHits(rules_.doubleHit); }
    void SetToOneAndHit();
    void SplitValueAndHit();
    /// Freezes the brick at 1; it goes on showing its old number.
    void SetIce();
    void ShakeSlight();

    void OnStart() override;
    void OnContact(const Contact& contact) override;
    void OnDisable() override;

protected:
    explicit SpecialBrick(const HitRules& rules) : rules_(rules) {}

    /// Called once, with the brick and its hit front marked dead.
    virtual void Die() = 0;
    /// Plays the effects of a hit that counts.
    virtual void ShowHit();
    /// Gives back whatever an effect that is cut short has taken hold of.
    virtual void LetGo() {}

    /// Keeps the turn from ending, at the longest for as long as the brick is on the field.
    void HoldTurn();
    void ReleaseTurn();
    void PlayEffectSound() const;
    /// Reports to the daily quests and removes the brick.
    void Finish();
    /// Destroys the numbered bricks, then finishes off the special ones, whose own effects start at once.
    /// It takes copies, since a chain of deaths may have the lists rebuilt.
    static void WipeOut(BrickList bricks, SpecialBrickList specials);
    /// Plain and strong balls leave a reserved brick to the effect that picked it.
    static void Reserve(const BrickList& bricks, bool reserved);

    bool holdsTurn_ = false;

private:
    void TakeHits(int hits);

    HitRules rules_;
};

}  // namespace sf
