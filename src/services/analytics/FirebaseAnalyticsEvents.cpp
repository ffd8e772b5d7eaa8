/*
 * Names analytics events and sends them on, during the first run also as numbered steps. LogEvent
 * chooses by LogType between the plain event, the step or both; LogStep keeps the numbering in the
 * Instance component.
 */
#include "services/analytics/FirebaseAnalyticsEvents.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"

namespace sf {
namespace {

// 0 during the first run, 1 afterwards.
constexpr char kOpenedBeforeKey[] = "isFirstTimeOpened";

std::string_view TextOf(FirebaseAnalyticsEvents::Suffix suffix) {
    using enum FirebaseAnalyticsEvents::Suffix;
    if (suffix == _imp) return "_imp";
    return suffix == _click ? "_click" : "";
}

}  // namespace

void FirebaseAnalyticsEvents::OnCreate() {
    // A second component leaves before it touches the stored flag; otherwise it would find the key
    // just written and end the first run early.
    if (Instance) return Destroy(node());
    Instance = this;
    SetIsGameFirstTimeOpened(!Prefs::HasKey(kOpenedBeforeKey));
}

bool FirebaseAnalyticsEvents::IsGameFirstTimeOpened() {
    return Prefs::GetInt(kOpenedBeforeKey) == 0;
}

void FirebaseAnalyticsEvents::SetIsGameFirstTimeOpened(bool first) {
    Prefs::SetInt(kOpenedBeforeKey, first ? 0 : 1);
}

void FirebaseAnalyticsEvents::LogEvent(std::string_view eventName, LogType logType, Suffix suf, bool saveStep) {
    if (!CanInvokeEvents || eventName.empty()) return;
    const std::string name = fmt::format("{}{}", eventName, TextOf(suf));
    if (logType != LogType::RegularOnly && FirstTimeExperience && IsGameFirstTimeOpened()) {
        // This ends the call, so the plain event is not sent either.
        if (!Instance) return LogError("Firebase event: {}\nthere is no component to number the steps", name);
        Instance->LogStep(name, saveStep);
    }
    if (logType != LogType::FtuOnly) Services::Get().Events().Send(name);
}

void FirebaseAnalyticsEvents::LogStep(const std::string& name, bool saveStep) {
    // With step_ and lastStep_ at 3, a new saved A is sent as step 3. An unsaved B then takes 4,
    // and lastStep_ becomes 5. When A is saved again, step_ goes back to 3 and sending pauses, so
    // the replayed A and B go unsent unless canRepeatEvents is set. A new saved C ends the pause
    // and takes 5, the first unused number.
    if (const auto recorded = stepIndex_.find(name); recorded != stepIndex_.end()) {
        step_ = recorded->second;
        if (saveStep) isLoggingPaused_ = true;
    } else if (saveStep) {
        isLoggingPaused_ = false;
        step_ = stepIndex_[name] = lastStep_;
    }
    lastStep_ = std::max(lastStep_, step_ + 1);
    if (canRepeatEvents || !isLoggingPaused_) Services::Get().Events().Send(fmt::format("ftu_step_{}_{}", step_, name));
    ++step_;
}

}  // namespace sf
