#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Ball;
class QVTimer;
class ScoreManager;

/// The goal behind one side's paddle.
class ScoreZone : public Component {
public:
    Handle<ScoreManager> scoreManager;
    Handle<Ball> ball;
    Handle<QVTimer> timerCount;
    Handle<ScoreZone> opositBar;
    /// This side's markers of a round lost and of a round won. The first round has the last slot.
    std::vector<Handle<Node>> lifes, Xlifes;
    /// The goals that this side has conceded.
    int score = 0;
    /// The match was decided here.
    bool finish = false;

    /// Counts a goal against this side, then serves again or ends the match.
    void Score() { StartRoutine(ScoreWait()); }

private:
    Routine ScoreWait();
};

}  // namespace sf
