#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "drive/Driver.h"
#include "platform/core/Random.h"

namespace sf {

/// Plays without sense: it taps what is on screen, drags, presses back, pauses, jumps the clock both ways, and quits
/// and starts again. Now and then it proves that ordinary presses still lead back to the map.
class Monkey {
public:
    /// The seed of the options decides everything that it does.
    explicit Monkey(AppOptions options);

    /// Throws a `DriveError` that tells its last doings when the game fails, a balance goes negative or it is stuck.
    void Run(double seconds);

    /// The names of the controls that it has tapped.
    const std::set<std::string>& Tapped() const { return tapped_; }

private:
    void Act();
    void TapAnyControl();
    void DragAnywhere();
    void UseTwoFingers();
    void ShootWell();
    void LeaveForeground();
    void JumpClock();
    void Restart();

    void FindWayToMap();
    bool TapFirstOf(std::initializer_list<std::string_view> endings);
    void Tap(const ControlView& control);
    void Idle(float longest);
    Vec2 AnyPoint();
    void Note(std::string doing);
    double Played() const;

    AppOptions options_;
    RandomStream random_;
    std::unique_ptr<Driver> driver_;
    double playedBefore_ = 0;
    std::deque<std::string> lastDoings_;
    std::set<std::string> tapped_;
};

}  // namespace sf
