#pragma once

#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace sf {

class Label;

/// What a countdown shows. It is rounded to the second as a whole, so no part ever reads 60.
struct TimeLeft {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    /// All zero for a span that is negative.
    static TimeLeft Of(TimeSpan span);
    static TimeLeft Until(DateTime trigger) { return Of(trigger - DateTime::Now()); }

    /// The largest unit that is not zero and the next: "03d05h", "05h10m", "12m05s".
    std::string TwoUnitText() const;
    /// From the largest unit that is not zero down to the seconds: "03d05h10m07s", "05h10m07s", "00m07s".
    std::string FullText() const;
};

/// Draws the menu's time-left labels.
class QvCountdownHelper : public Component {
public:
    static inline Handle<QvCountdownHelper> instance;

    RoutineHandle livesCountdownCrt, doubleRewardChallegneCrt;

    void OnCreate() override;

    /// Pads a single digit with a zero.
    static std::string SetDigitFormat(std::string_view number);
    /// The two-unit text from four number texts.
    static std::string SetFormat(std::string_view days, std::string_view hours, std::string_view minutes,
                                 std::string_view seconds);
    /// True until the trigger is reached.
    static bool CheckIfShouldMove(DateTime trigger) { return DateTime::Now() < trigger; }

    /// Counts down on the lives labels, then calls `QvLifeManager::GainLife`.
    void StartLivesGainCountdown(DateTime trigger);
    void StopLivesCountdown() { livesCountdownCrt.Stop(); }
    /// Counts down on a label, then hides `endObject` if there is one.
    void DoubleRewardChallengeCrtStart(Handle<Label> label, DateTime trigger, Handle<Node> endObject);
    /// The same in place of `routine`; the caller keeps the result to pass it next time.
    RoutineHandle BundleCountDownCrt(Handle<Label> label, DateTime trigger, Handle<Node> endObject,
                                     RoutineHandle routine);

private:
    Routine CountDown(Handle<Label> label, DateTime trigger, Handle<Node> endObject);
    Routine CountDownLife(DateTime trigger);
};

/// The two-unit text of the time left until a moment.
inline std::string TwoUnitText(DateTime trigger) {
    return TimeLeft::Until(trigger).TwoUnitText();
}

}  // namespace sf
