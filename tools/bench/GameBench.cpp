// The whole game's budgets. Each benchmark plays a fixed stretch once; its counters are the results.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "bricks/BrickLayers.h"
#include "bricks/QvHitCatcher.h"
#include "bricks/special/QvBombBrick.h"
#include "drive/Scratch.h"
#include "drive/field/FieldPlay.h"
#include "platform/Engine.h"
#include "platform/app/Desktop.h"
#include "platform/render/Renderer.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"
#include "scenes/GameScenes.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

constexpr double kKilo = 1024;
constexpr const char* kChallenges[] = {"challenge.balls100", "challenge.snake", "challenge.golf", "challenge.hide",
                                       "challenge.arcanoid"};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A line of /proc/self/status, such as "VmRSS:", in megabytes.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / kKilo;
}

// Leaves out only what the graphics card does.
class NoSurface : public Surface {
    void AddTexture(int, int) override {}
    void Upload(int, int, int, const Bitmap&) override {}
    void DropTextures() override {}
    void Draw(int, const Rect&, std::span<const Quad>) override {}
};

// A new player's game, at the map.
struct Session {
    Session() { ReachMapWithoutHints(driver); }

    ScratchFolder folder;
    Driver driver{{.services = {.dataDir = folder.Path()}, .now = DateTime(2026, 3, 5, 10)}};
};

void LeaveToMap(Driver& driver, std::initializer_list<const char*> controls) {
    for (const char* control : controls) driver.Click(control);
    ReachMap(driver);
    QvGameResources::Instance->SetLives(5);
}

void PlayAndLeave(Driver& driver, int level) {
    StartRegularLevel(driver, level);
    Autoplay(driver);
    while (CurrentFieldState() != FieldState::None) {
        driver.Back();
        driver.Wait(0.5);
    }
    LeaveToMap(driver, {});
}

void VisitChallenge(Driver& driver, const char* card) {
    driver.Click("tab.challenges");
    driver.Click(card);
    driver.Wait(1);
    while (!driver.CanTap("pause.home")) {
        driver.Back();
        driver.Wait(1);
    }
    LeaveToMap(driver, {"pause.home"});
}

// Seven full rows, with bombs on every fourth diagonal, so that each sets off the next.
std::string FullField(int balls) {
    std::string level = fmt::format("balls {}\nfield\n", balls);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) level += (row + column) % 4 == 0 ? "B#999 " : "999 ";
        level += '\n';
    }
    return level;
}

// Fires the whole volley and keeps it in the air, against bricks that outlast the launch.
void FillTheAir(Driver& driver, float aim) {
    const QvMainScript& shooter = *QvMainScript::Instance;
    for (const Handle<Breakable> brick : QvGrid::Instance->Objects<Breakable>()) brick->hitAmount = 99'999;
    Node& lid = Scenes::Root().AddChild("lid", {0, shooter.ballStartY - 0.8f});
    lid.layer = kWallsLayer;
    lid.Add<Collider>().SetBox({20, 1});
    Shoot(driver, aim);
    driver.WaitUntil([&] { return shooter.ballsDepositeHolder->ChildCount() == 0; });
}

// 300 balls at time scale 3 in a full field, with chains of bombs going off.
void HeaviestFrames(benchmark::State& state) {
    constexpr int kBalls = 300;
    constexpr int kFramesBetweenChains = 30;
    std::vector<double> frames;
    int mostDrawCalls = 0, fewestBalls = kBalls;
    for ([[maybe_unused]] auto once : state) {
        for (float aim = -70; aim <= 70; aim += 20) {
            Session session;
            NoSurface surface;
            Renderer renderer(surface, Atlas::Patience::Wait);
            QvGrid::Instance->draftLevel = FullField(kBalls);
            StartRegularLevel(session.driver, 1);
            AwaitTurn(session.driver);
            FillTheAir(session.driver, aim);

            for (int frame = 1; frame <= 3 * kFramesBetweenChains; ++frame) {
                frames.push_back(MillisecondsOf([&] {
                    const auto bombs = QvGrid::Instance->Objects<QvBombBrick>();
                    if (frame % kFramesBetweenChains == 10) bombs.back()->node().Get<QvHitCatcher>()->SetToOneAndHit();
                    session.driver.Step();
                }));
                if (Time::Scale() != 3) state.SkipWithError("the volley is not at full speed");
                mostDrawCalls = std::max(mostDrawCalls, renderer.DrawFrame(kCanvasSize));
                fewestBalls = std::min(fewestBalls, QvMainScript::Instance->ballSpawnFolder->ChildCount());
            }
        }
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["balls_in_flight"] = fewestBalls;
}

void UndrawnPlay(benchmark::State& state) {
    Session session;
    const double begun = Time::Elapsed(Clock::Real);
    double spent = 0;
    for ([[maybe_unused]] auto once : state) {
        spent = MillisecondsOf([&] {
            for (int level = 10; level <= 130; level += 10) PlayAndLeave(session.driver, level);
        });
    }
    state.counters["times_real_time"] = (Time::Elapsed(Clock::Real) - begun) * 1000 / spent;
}

// Draws every frame as a window would, and times each from the end of the last.
class FrameWatch : public Component {
public:
    explicit FrameWatch(float scale) : scale_(scale) {}

    double longest = 0;

    void OnAnimate() override {
        renderer_.DrawFrame(kCanvasSize * scale_);
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count());
    }

private:
    float scale_;
    NoSurface surface_;
    Renderer renderer_{surface_};
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// From the splash through every kind of scene, with the pictures rasterised for a window of this height.
void SceneChanges(benchmark::State& state) {
    const ScratchFolder folder;
    Driver driver({.services = {.dataDir = folder.Path()}});
    const float scale = static_cast<float>(state.range(0)) / kCanvasSize.y;
    FrameWatch& watch = Scenes::RunLongRoot().AddChild("watch").Add<FrameWatch>(scale);
    driver.Step();
    watch.longest = 0;
    for ([[maybe_unused]] auto once : state) {
        ReachMapWithoutHints(driver);
        StartRegularLevel(driver, 130);
        AwaitTurn(driver);
        LeaveToMap(driver, {"hud.pause", "pause.leave"});
        for (const char* card : kChallenges) VisitChallenge(driver, card);
        LeaveToMap(driver, {"tab.duel", "duel.computer", "duel.pause", "duelpause.home"});
    }
    state.counters["longest_frame_ms"] = watch.longest;
}

// 200 levels, each followed by a challenge's scene and the way back.
void LongSitting(benchmark::State& state) {
    Session session;
    const auto play = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            PlayAndLeave(session.driver, round % 130 + 1);
            VisitChallenge(session.driver, kChallenges[round % std::size(kChallenges)]);
        }
        session.driver.Click("tab.levels");
        session.driver.Wait(5);
    };
    // Progress unlocks features, which have nodes and routines of their own; only growth after that is a leak.
    play(130);
    const double memory = Megabytes("VmRSS:");
    const int nodes = session.driver.app().NodeCount();
    const int routines = session.driver.app().RoutineCount();
    for ([[maybe_unused]] auto once : state) play(200);
    state.counters["MB"] = Megabytes("VmRSS:");
    state.counters["MB_grown"] = Megabytes("VmRSS:") - memory;
    state.counters["nodes_grown"] = session.driver.app().NodeCount() - nodes;
    state.counters["routines_grown"] = session.driver.app().RoutineCount() - routines;
}

void IdleMenu(benchmark::State& state) {
    Session session;
    // With a life short, the refill's countdown runs too.
    StartRegularLevel(session.driver, 1);
    AwaitTurn(session.driver);
    for (const char* control : {"hud.pause", "pause.leave"}) session.driver.Click(control);
    ReachMap(session.driver);
    session.driver.Wait(5);

    int writes = 0;
    files::SetWriteFault([&](files::WriteStep) { return ++writes, false; });
    const auto bytes = [&] {
        double sum = 0;
        for (const auto& file : fs::directory_iterator(session.folder.Path()))
            sum += static_cast<double>(file.file_size());
        return sum;
    };
    const double before = bytes();
    for ([[maybe_unused]] auto once : state) session.driver.Wait(20 * 60);
    files::SetWriteFault({});
    state.counters["writes"] = writes;
    state.counters["bytes_appended"] = bytes() - before;
}

// Runs the real window's loop, on no screen where there is none.
void RunWindow(SceneList scenes) {
    const ScratchFolder folder;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    RunOnDesktop({.services = {.dataDir = folder.Path()}, .scenes = std::move(scenes)}, "Benchmark", "ui/app_icon");
}

class Hooked : public Visual {
public:
    std::function<void()> onUpdate, onDraw;

    void OnUpdate() override { onUpdate(); }
    void Draw(Painter&) const override { onDraw(); }
};

Hooked& AddHooked(Node& root) {
    return root.AddCanvas("hooked", 10'000).Add<Hooked>();
}

void FirstFrame(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    SceneList scenes = GameScenes();
    scenes[0].build = [&, splash = scenes[0].build](Node& root) {
        splash(root);
        Hooked& hooked = AddHooked(root);
        hooked.onDraw = [] {};
        // The first step comes after the first frame has been presented.
        hooked.onUpdate = [&] {
            state.counters["ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            Application::Quit();
        };
    };
    for ([[maybe_unused]] auto once : state) RunWindow(scenes);
}

void HiddenWindow(benchmark::State& state) {
    static constexpr int kFramesShown = 5;
    int drawnHidden = 0;
    const auto build = [&](Node& root) {
        Hooked& hooked = AddHooked(root);
        hooked.onDraw = [&] { drawnHidden += Time::Frame() >= kFramesShown; };
        hooked.onUpdate = [&] {
            // Without a window manager a window cannot be minimised, only hidden; the game treats both alike.
            for (Uint32 id = 1; Time::Frame() == kFramesShown && id < 100; ++id) {
                if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_HideWindow(window);
            }
            if (Time::Frame() == 60) Application::Quit();
        };
    };
    for ([[maybe_unused]] auto once : state) RunWindow({{"bench", build}});
    state.counters["frames_drawn"] = drawnHidden;
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

// In this order: the first two need cold caches, and the memory is the process's.
BENCHMARK(FirstFrame)->Apply(Once);
BENCHMARK(SceneChanges)->Arg(994)->Arg(1920)->Apply(Once);
BENCHMARK(HeaviestFrames)->Apply(Once);
BENCHMARK(UndrawnPlay)->Apply(Once);
BENCHMARK(LongSitting)->Apply(Once);
BENCHMARK(IdleMenu)->Apply(Once);
BENCHMARK(HiddenWindow)->Apply(Once);

}  // namespace
}  // namespace sf
