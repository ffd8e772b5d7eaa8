/*
 * Runs one game from its first scene to its quit, one frame for each Step. The free functions of
 * Application only note a wish in a run static; Step acts on a quit once the frame is done, and
 * the getters hand the others to the loop that drives the app. Input is collected by Post and
 * dealt with in the next foreground frame. The scope at the head of Parts seeds the statics before
 * the other parts are built and resets them after the others are gone.
 */
#include "platform/app/App.h"

#include "platform/app/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunStatic.h"
#include "platform/input/InputRouter.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Stage.h"

namespace sf {
namespace {

struct Requests {
    bool quit = false;
    int frameRate = 60;
    bool keepAwake = false;
};

RunStatic<Requests> requests;
RunStatic<std::optional<DateTime>> simulatedClock;

// Sets up the run's statics before its other parts exist, and resets them when those are gone.
struct RunScope {
    explicit RunScope(const AppOptions& options) {
        Random::Seed(options.seed);
        simulatedClock = options.now;
    }
    ~RunScope() { detail::ResetRunStatics(); }
};

}  // namespace

DateTime DateTime::Now() {
    // The outer star takes the value out of the optional that the run static holds.
    return *simulatedClock ? **simulatedClock : FromSystemClock();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void Application::Quit() {
    requests->quit = true;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the frame pacer divides by this: 0 or -5 becomes 1.
    requests->frameRate = std::max(framesPerSecond, 1);
}

void Application::KeepScreenAwake() {
    requests->keepAwake = true;
}

// Each outlives those below it.
struct App::Parts {
    // Members are built in the order of their declaration, so the random seed and the clock are
    // set before the services start, and the scenes are moved out of the options last.
    explicit Parts(AppOptions options)
        : scope(options),
          services(options.services),
          audio(options.services.headless),
          stage(std::move(options.scenes)) {}

    RunScope scope;
    Services services;
    AudioDevice audio;
    PhysicsWorld physics;
    Stage stage;
    InputRouter input;
    bool foreground = true;
    bool hasQuit = false;
};

App::App(AppOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {
    // Asking and changing at once puts the first scene in place before the first Step.
    parts_->stage.RequestScene(0);
    parts_->stage.ChangeSceneIfAsked();
}

App::~App() {
    // An exception that left a destructor would end the process. The stage is emptied here, while
    // the input router, which is destroyed before the stage, still exists.
    try {
        Quit();
        parts_->stage.Clear();
    } catch (const std::exception& error) {
        LogError("while quitting: {}", error.what());
    }
}

void App::Post(InputEvent event) {
    parts_->input.Post(std::move(event));
}

void App::Step(float realSeconds) {
    if (HasQuit()) return;
    Stage& stage = parts_->stage;
    JumpClock(realSeconds);
    // Away from the foreground the game stands still, as a phone holds an app that was switched away from;
    // only the device clock and the system's services go on.
    if (!parts_->foreground) return parts_->services.Update(realSeconds);
    Time::Advance(realSeconds);
    parts_->services.Update(Time::Delta(Clock::Real));
    parts_->input.RunFrame();
    stage.RunStarts();

    constexpr float kRounding = 1e-3f;
    // Splits the frame into equal steps no longer than the fixed one, give or take the rounding. A
    // frame of 2.5 fixed steps runs 3 of 2.5 / 3 each, while 2.0004 stays at 2 rather than 3. A
    // delta of 0 gives no steps, so the division below is never by zero.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / Time::kFixedStep - kRounding));
    for (int step = 0; step < steps; ++step) {
        stage.RunPhysicsStep();
        parts_->physics.Step(Time::Delta() / static_cast<float>(steps));
    }

    stage.RunUpdates();
    stage.RunRoutines();
    stage.RunAnimations();
    stage.FinishFrame();
    parts_->audio.Update(Time::Delta(Clock::Real));
    // Read last, so a component that asks to quit in mid-frame still gets a whole frame.
    if (requests->quit) Quit();
}

void App::SetForeground(bool foreground) {
    // The exchange stores the new state and gives the old, so a repeated call sends nothing.
    if (HasQuit() || std::exchange(parts_->foreground, foreground) == foreground) return;
    parts_->stage.Broadcast([&](Component& component) { component.OnFocus(foreground); });
    parts_->stage.Broadcast([&](Component& component) { component.OnPause(!foreground); });
    parts_->services.Flush();
}

void App::JumpClock(double seconds) {
    // Without a simulated clock this does nothing, so Step can call it in every frame.
    if (*simulatedClock) simulatedClock = DateTime::Now().AddSeconds(seconds);
}

void App::Quit() {
    // The flag is raised before the hooks run, so a hook that quits again returns from here
    // instead of recursing.
    if (std::exchange(parts_->hasQuit, true)) return;
    // One failing hook must not keep the others from saving.
    parts_->stage.Broadcast([](Component& component) {
        try {
            component.OnQuit();
        } catch (const std::exception& error) {
            LogError("while quitting: {}", error.what());
        }
    });
    parts_->services.Flush();
}

bool App::HasQuit() const {
    return parts_->hasQuit;
}

Services& App::services() {
    return parts_->services;
}

int App::TargetFrameRate() const {
    return requests->frameRate;
}

bool App::KeepsScreenAwake() const {
    return requests->keepAwake;
}

int App::NodeCount() const {
    return parts_->stage.NodeCount();
}

int App::RoutineCount() const {
    return parts_->stage.Routines().Count();
}

}  // namespace sf
