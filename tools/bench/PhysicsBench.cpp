/*
 * Times one seeded scene of bouncing balls twice: as whole steps of the engine's App, and as steps
 * of a Box2D world. Both benchmarks draw from the same seed in the same order, the field first and
 * then a point and an aim for each ball, so they start from equal scenes. Measure runs the warm-up
 * and the timed steps for either.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/Arena.h"
#include "drive/Scratch.h"
#include "platform/app/App.h"

namespace sf {

namespace {

constexpr std::uint64_t kSeed = 7;
// The balls spread over the field before the clock starts.
constexpr int kWarmUpSteps = 120;
// The same stretch of play is timed whatever it costs.
constexpr int kTimedSteps = 600;

struct ContactCounter : Component {
    explicit ContactCounter(double& total) : contacts(total) {}
    void OnContact(const Contact&) override { ++contacts; }

    double& contacts;
};

struct ContactListener : b2ContactListener {
    void BeginContact(b2Contact*) override { ++contacts; }

    double contacts = 0;
};

void Measure(benchmark::State& state, double& contacts, const std::function<void()>& step) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    // Drops the contacts of the warm-up. The rest is averaged over the iterations, so 1800
    // contacts in 600 steps are reported as 3.
    contacts = 0;
    for ([[maybe_unused]] auto iteration : state) step();
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

// A whole frame of the engine, with every contact delivered to its brick.
void Sweep(benchmark::State& state) {
    double contacts = 0;
    const auto build = [&](Node& root) {
        RandomStream random(kSeed);
        for (const arena::Polygon& solid : arena::RandomField(random)) {
            arena::AddSolid(root, solid).node().Add<ContactCounter>(contacts);
        }
        for (int i = 0; i < state.range(0); ++i) {
            // The point has a statement of its own because C++ leaves the order of argument
            // evaluation open, and the draws must come in the same order as in WorldStep.
            const Vec2 start = arena::RandomLaunchPoint(random);
            arena::AddBall(root, start, arena::RandomAim(random));
        }
    };
    const ScratchFolder folder;
    App app({.services = {.dataDir = folder.Path(), .headless = true}, .scenes = {{"bench", build}}});
    Measure(state, contacts, [&] { app.Step(Time::kFixedStep); });
}

void AddFixture(b2World& world, const b2BodyDef& body, const b2Shape& shape, int16 group) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    // Without friction and with full restitution a ball leaves a brick as fast as it came. The
    // zero threshold keeps slow hits bouncing too.
    fixture.friction = 0;
    fixture.restitution = 1;
    fixture.restitutionThreshold = 0;
    fixture.filter.groupIndex = group;
    world.CreateBody(&body)->CreateFixture(&fixture);
}

// The same scene under Box2D's own solver.
void WorldStep(benchmark::State& state) {
    // Fixtures that share a negative group never collide, so balls pass through each other, yet
    // they still hit the bricks in group 0.
    constexpr int16 kNeverMeet = -1;
    ContactListener listener;
    b2World world({0, 0});
    world.SetContactListener(&listener);

    RandomStream random(kSeed);
    for (const arena::Polygon& solid : arena::RandomField(random)) {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : solid) corners.emplace_back(corner.x, corner.y);
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        // An empty body definition is a static body at the origin, so the corners serve as world
        // coordinates.
        AddFixture(world, {}, shape, 0);
    }
    b2CircleShape circle;
    circle.m_radius = arena::kBallRadius;
    for (int i = 0; i < state.range(0); ++i) {
        const Vec2 start = arena::RandomLaunchPoint(random);
        const Vec2 velocity = arena::RandomAim(random) * arena::kBallSpeed;
        b2BodyDef ball;
        ball.type = b2_dynamicBody;
        ball.fixedRotation = true;
        ball.position = {start.x, start.y};
        ball.linearVelocity = {velocity.x, velocity.y};
        AddFixture(world, ball, circle, kNeverMeet);
    }
    Measure(state, listener.contacts, [&] { world.Step(Time::kFixedStep, 8, 3); });
}

void BallCounts(benchmark::internal::Benchmark* run) {
    run->ArgName("balls")->Arg(100)->Arg(300)->Arg(1000)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Sweep)->Apply(BallCounts);
BENCHMARK(WorldStep)->Apply(BallCounts);

}  // namespace

}  // namespace sf
