#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/widgets/Screen.h"

namespace sf {

struct AppOptions {
    ServiceOptions services;
    SceneList scenes;
    std::uint64_t seed = 1;
    /// The device clock starts here and moves with the frames; unset, it is the system's.
    std::optional<DateTime> now;
};

/// One run of the game; one exists at a time. When it ends all static state is back at its start.
class App {
public:
    explicit App(AppOptions options);
    /// Quits in good order first, unless that has happened.
    ~App();

    /// Input for the next frame.
    void Post(InputEvent event);
    /// Runs one frame; nothing once the game has quit. In the background only the clock moves.
    void Step(float realSeconds);

    /// The application loses or regains the foreground: the game's pause and resume.
    void SetForeground(bool foreground);
    /// Moves a simulated device clock, forward or back.
    void JumpClock(double seconds);
    void Quit();
    bool HasQuit() const;

    Services& services();
    int TargetFrameRate() const;
    bool KeepsScreenAwake() const;
    /// What is alive, for finding leaks.
    int NodeCount() const;
    int RoutineCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sf
