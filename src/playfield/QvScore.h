#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Image;
class Label;
class ParticleEffect;

/// The points of the level in play, the star bar that they fill and the praise for a good turn.
class QvScore : public Component {
public:
    static inline Handle<QvScore> Instance;

    Handle<Image> slideBar;
    Handle<Node> star1, star2, star3;
    Handle<ParticleEffect> p1, p2, p3;
    Handle<Node> good, great, excellent, poor;
    Handle<Label> currentPoints;

    /// The points that fill the bar.
    float maxPointsAmount = 0;
    float points = 0;
    float percent = 0;
    int starNum = 0;
    /// The combo: one more than the numbered bricks destroyed in this turn.
    int thisRoundAmount = 1;
    float thisRoundPoints = 0;
    float thisRoundPercent = 0;
    bool goodShown = false, greatShown = false, excellentShown = false;
    /// A weak turn would be remarked on.
    bool showPoor = true;

    void OnCreate() override;

    void SetCurrentMaxPoints();
    void ResetStars();
    /// A numbered brick was destroyed.
    void BrickDestroyed();
    void CalculatePercentage();
    void ResetMessageInfo();
    void TurnOfCurrentMessages();
    void CheckForPoor();
    Routine ShowMessage(Handle<Node> message);
    Routine ShowStar(Handle<Node> star);
    void PlayRandomSound();

private:
    float PercentOf(float amount) const;
    void Praise();
    void Pop(Handle<Node> message);

    RoutineHandle message_;
};

}  // namespace sf
