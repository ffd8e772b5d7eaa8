#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace sf {

class Label;

/// The saucer that offers the coin challenge once a day, and the countdown that stands in for it meanwhile.
class QvCoinUFOMove : public Component {
public:
    static inline Handle<QvCoinUFOMove> Instance;

    /// The loop that it cruises, in the space of the saucer's parent.
    std::vector<Vec2> stops;
    Handle<Node> ufo;
    Handle<Node> countdown;
    Handle<Label> countdownText;
    /// The number of the first level before which it is offered.
    int unlockAtLevel = 0;
    /// World units a second.
    int moveSpeed = 1;
    /// The stop that it last left.
    int posCount = 0;
    /// When it comes back.
    DateTime triggerTime;

    /// "04m09s", "30h00m00s", or from two days on "02d03h00m00s".
    static std::string CountdownText(TimeSpan left);

    /// A day has passed since the challenge was last started, or it never was.
    static bool CheckIfShouldMove();
    /// When that day is over; none if it never was started.
    static std::optional<DateTime> ReturnTime();
    bool Unlocked() const;
    /// Shows the saucer or the countdown.
    void TryMovement();
    void StartMove();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cruise();
    Routine CountDown();

    RoutineHandle movementCrt, countdownCrt;
};

}  // namespace sf
