/*
 * Turns time spans into label text and runs the countdowns that show it. TimeLeft rounds and
 * splits a span, SetFormat picks the two units to show, and the routines rewrite their labels each
 * frame until the trigger. The lives countdown then hands over to QvLifeManager::GainLife, which
 * may start the next one through StartLivesGainCountdown.
 */
#include "progression/lives/QvCountdownHelper.h"

#include <algorithm>

#include "platform/Engine.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/QvUIMainController.h"

namespace sf {

TimeLeft TimeLeft::Of(TimeSpan span) {
    // Adding half a second before the parts are cut rounds the whole: 59.6 s becomes 60.1 s and
    // reads 01m00s.
    const TimeSpan rounded = std::max(span, TimeSpan()) + TimeSpan::FromSeconds(0.5);
    return {rounded.Days(), rounded.Hours(), rounded.Minutes(), rounded.Seconds()};
}

std::string TimeLeft::TwoUnitText() const {
    return QvCountdownHelper::SetFormat(std::to_string(days), std::to_string(hours), std::to_string(minutes),
                                        std::to_string(seconds));
}

std::string TimeLeft::FullText() const {
    const std::string tail = fmt::format("{:02}m{:02}s", minutes, seconds);
    // Zero hours are kept once there are days, as in 03d00h10m07s.
    if (days > 0) return fmt::format("{:02}d{:02}h{}", days, hours, tail);
    return hours > 0 ? fmt::format("{:02}h{}", hours, tail) : tail;
}

void QvCountdownHelper::OnCreate() {
    if (!instance) instance = this;
}

std::string QvCountdownHelper::SetDigitFormat(std::string_view number) {
    return fmt::format("{}{}", number.size() == 1 ? "0" : "", number);
}

std::string QvCountdownHelper::SetFormat(std::string_view days, std::string_view hours, std::string_view minutes,
                                         std::string_view seconds) {
    // The comparison is with the text "0", so the numbers must come unpadded: "00" days would
    // count as days and read 00d05h.
    if (days != "0") return fmt::format("{}d{}h", SetDigitFormat(days), SetDigitFormat(hours));
    if (hours != "0") return fmt::format("{}h{}m", SetDigitFormat(hours), SetDigitFormat(minutes));
    return fmt::format("{}m{}s", SetDigitFormat(minutes), SetDigitFormat(seconds));
}

void QvCountdownHelper::StartLivesGainCountdown(DateTime trigger) {
    SetEnabled(true);
    StopLivesCountdown();
    // A life that is due at once starts the next countdown before this call returns; that is the one to keep.
    const RoutineHandle started = StartRoutine(CountDownLife(trigger));
    if (started) livesCountdownCrt = started;
}

void QvCountdownHelper::DoubleRewardChallengeCrtStart(Handle<Label> label, DateTime trigger, Handle<Node> endObject) {
    doubleRewardChallegneCrt = BundleCountDownCrt(label, trigger, endObject, doubleRewardChallegneCrt);
}

RoutineHandle QvCountdownHelper::BundleCountDownCrt(Handle<Label> label, DateTime trigger, Handle<Node> endObject,
                                                    RoutineHandle routine) {
    SetEnabled(true);
    routine.Stop();
    return StartRoutine(CountDown(label, trigger, endObject));
}

Routine QvCountdownHelper::CountDown(Handle<Label> label, DateTime trigger, Handle<Node> endObject) {
    // The wait runs its full length without a label too, so endObject is still hidden on time.
    while (CheckIfShouldMove(trigger)) {
        if (label) label->text = TwoUnitText(trigger);
        co_await NextFrame();
    }
    if (endObject) endObject->Hide();
}

Routine QvCountdownHelper::CountDownLife(DateTime trigger) {
    while (CheckIfShouldMove(trigger)) {
        QvUIMainController& ui = *QvUIMainController::Instance;
        // Both labels get one text, so the menu and the window cannot differ by a second.
        ui.livesCountdownMain->text = ui.livesCountdownWindow->text = TwoUnitText(trigger);
        co_await NextFrame();
    }
    QvLifeManager::Instance->GainLife();
}

}  // namespace sf
