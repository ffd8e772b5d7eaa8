#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/RunStatic.h"
#include "platform/scene/Component.h"

namespace sf {

/// The game's way to send an analytics event. In the first run on a device it also numbers the player's steps.
class FirebaseAnalyticsEvents : public Component {
public:
    /// Whether an event is sent plainly, as a numbered step of the first run, or both.
    enum class LogType { RegularOnly, Regular_Or_Ftu, FtuOnly };
    enum class Suffix { none, _imp, _click };
    enum class Prefix { none, ftu_ };

    static inline Handle<FirebaseAnalyticsEvents> Instance;
    static inline RunStatic<bool> CanInvokeEvents{true};
    /// Switches the numbering of steps.
    static inline RunStatic<bool> FirstTimeExperience{true};

    /// Whether a step that is met again is sent again.
    bool canRepeatEvents = false;

    void OnCreate() override;
    void OnQuit() override { SetIsGameFirstTimeOpened(false); }

    /// With `saveStep` the event is a step of its own; without, it takes the running number. Never fails.
    static void LogEvent(std::string_view eventName, LogType logType, Suffix suf, bool saveStep = false);

    static bool IsGameFirstTimeOpened();
    static void SetIsGameFirstTimeOpened(bool first);

private:
    void LogStep(const std::string& name, bool saveStep);

    int step_ = 1;
    /// One above the highest number handed out.
    int lastStep_ = 1;
    std::map<std::string, int> stepIndex_;
    /// The player is going over old ground.
    bool isLoggingPaused_ = false;
};

}  // namespace sf
