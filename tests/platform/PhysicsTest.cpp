/*
 * Fires balls at solids in a bare scene and compares what they met with casts, mirrored aims or
 * geometry worked out here. `Fire` puts a `Probe` on each ball, which records contacts and
 * triggers and can act on them through `onTouch`. `PhysicsTest` builds the scenes from a fixed
 * random seed, and `PhysicsPaceTest` repeats its tests at several time scales and frame lengths. A
 * test launches its balls, lets game time pass and then reads the probes.
 */
#include "bench/Arena.h"
#include "support/GameTest.h"

namespace sf {

namespace {

using namespace arena;

/// Keeps what a ball has met, and can act on it.
struct Probe : Component {
    struct Bounce {
        Handle<Collider> solid;
        Vec2 centre;
        Vec2 velocity;
    };

    void OnContact(const Contact& contact) override {
        // Recorded before `onTouch` runs, since a handler may move, redirect or destroy the ball.
        // The velocity is already the one after the rebound.
        bounces.push_back({contact.other, node().WorldPosition(), node().Get<Body>()->velocity});
        if (onTouch) onTouch(contact.other);
    }
    void OnTrigger(Collider& trigger) override {
        entered.push_back(trigger);
        if (onTouch) onTouch(trigger);
    }

    std::vector<Bounce> bounces;
    std::vector<Handle<Collider>> entered;
    std::function<void(Collider&)> onTouch;
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    // The clamp keeps the nearest point on the segment, and the lower limit on the divisor makes a
    // segment of no length act as a point.
    return Distance(point, from + span * Clamp01(Dot(point - from, span) / std::max(Dot(span, span), 1e-12f)));
}

/// Worked out apart from the engine's own geometry; 0 when the way crosses the outline.
float Clearance(Vec2 from, Vec2 to, const Polygon& polygon) {
    float least = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Two segments cross when each has its ends on opposite sides of the other. If they do not
        // cross, their least distance is at an end of one of them, so measuring corners and end
        // points is enough.
        const bool endsApart = Cross(b - a, from - a) * Cross(b - a, to - a) < 0;
        if (endsApart && Cross(to - from, a - from) * Cross(to - from, b - from) < 0) return 0;
        least = std::min({least, DistanceToSegment(a, from, to), DistanceToSegment(to, a, b)});
    }
    return least;
}

class PhysicsTest : public GameTest {
protected:
    void SetUp() override { LaunchScene(); }

    static Node& root() { return Scenes::Root(); }
    static Probe& Fire(Vec2 from, Vec2 direction) { return AddBall(root(), from, direction).node().Add<Probe>(); }
    static Vec2& VelocityOf(Probe& ball) { return ball.node().Get<Body>()->velocity; }

    static Collider& AddTrigger(Vec2 at, float radius) {
        Collider& trigger = root().AddChild("trigger", at).Add<Collider>().SetCircle(radius);
        trigger.isTrigger = true;
        return trigger;
    }

    std::vector<Polygon> NewField() {
        // Balls and triggers are children of the root too, so probes from an earlier field must
        // not be used after this.
        root().DestroyChildren();
        std::vector<Polygon> field = RandomField(random);
        for (const Polygon& solid : field) AddSolid(root(), solid);
        game().Step();
        return field;
    }

    // The seed is fixed and each test has its own fixture, so a test draws the same numbers on
    // every run.
    RandomStream random{11};
};

struct Pace {
    float timeScale;
    float frameSeconds;
};

class PhysicsPaceTest : public PhysicsTest, public testing::WithParamInterface<Pace> {
protected:
    void Play(float gameSeconds) {
        Time::SetScale(GetParam().timeScale);
        // Ends by the game's clock and not by a number of frames, so every pace covers at least
        // the same game time.
        const double end = Time::Elapsed() + gameSeconds;
        while (Time::Elapsed() < end) game().app().Step(GetParam().frameSeconds);
    }
};

INSTANTIATE_TEST_SUITE_P(Paces, PhysicsPaceTest,
                         testing::Values(Pace{1, 1 / 60.0f}, Pace{3, 1 / 60.0f}, Pace{1, 0.1f}, Pace{3, 0.1f}));

TEST_P(PhysicsPaceTest, FirstContactAndReboundAreThoseOfTheAimCast) {
    struct Shot {
        Probe& ball;
        Vec2 aim;
        CastHit cast;
    };
    for (int field = 0; field < 40; ++field) {
        NewField();
        std::vector<Shot> shots;
        for (int i = 0; i < 100; ++i) {
            const Vec2 start = RandomLaunchPoint(random);
            const Vec2 aim = RandomAim(random);
            shots.push_back({Fire(start, aim), aim, Physics::CircleCast(start, kBallRadius, aim, 100)});
        }
        Play(1);

        for (const auto& [ball, aim, cast] : shots) {
            ASSERT_FALSE(ball.bounces.empty());
            const Probe::Bounce& first = ball.bounces.front();
            ASSERT_TRUE(first.solid == cast.collider);
            ASSERT_LT(Distance(first.centre, cast.centre), 1e-3f);
            // Both vectors have length 1, so for small angles their distance is about the angle
            // between them in radians.
            ASSERT_LT(Distance(first.velocity / kBallSpeed, Reflect(aim, cast.normal)), Radians(0.1f));
        }
    }
}

TEST_P(PhysicsPaceTest, NoBallChangesSpeedTunnelsOrMissesATrigger) {
    constexpr float kTriggerRadius = 0.05f;
    constexpr float kTolerance = 2e-3f;
    int passes = 0;
    for (int round = 0; round < 10; ++round) {
        const std::vector<Polygon> field = NewField();
        const Vec2 spot{random.Real(-5, 5), -kHalfWidth - 0.3f};
        AddTrigger(spot, kTriggerRadius);
        std::vector<std::pair<Probe*, Vec2>> balls;
        for (int i = 0; i < 25; ++i) {
            const Vec2 start = RandomLaunchPoint(random);
            balls.emplace_back(&Fire(start, RandomAim(random)), start);
        }
        Play(2);

        for (auto [ball, from] : balls) {
            ASSERT_NEAR(VelocityOf(*ball).Length(), kBallSpeed, 1e-3f);
            // Adds the present position as a last stop, so the leg still being flown is checked
            // like the finished ones.
            ball->bounces.push_back({.centre = ball->node().WorldPosition()});
            int surely = 0, perhaps = 0;
            for (const Probe::Bounce& bounce : ball->bounces) {
                for (const Polygon& solid : field) {
                    ASSERT_GT(Clearance(from, bounce.centre, solid), kBallRadius - kTolerance);
                }
                const float gap = DistanceToSegment(spot, from, bounce.centre) - kBallRadius - kTriggerRadius;
                const float gapAtStart = Distance(spot, from) - kBallRadius - kTriggerRadius;
                // A leg enters the trigger if it starts outside and comes within both radii. Near
                // misses are left open by the tolerance: a gap of -0.01 counts as sure, one of
                // 0.001 only as possible, and the entries recorded must lie between the two
                // counts. Requiring a start outside keeps a bounce inside the trigger from
                // counting twice.
                surely += gap < -kTolerance && gapAtStart > kTolerance;
                perhaps += gap < kTolerance && gapAtStart > -kTolerance;
                from = bounce.centre;
            }
            ASSERT_GE(std::ssize(ball->entered), surely);
            ASSERT_LE(std::ssize(ball->entered), perhaps);
            passes += surely;
        }
    }
    // Guards against a run in which hardly any ball came near a trigger.
    EXPECT_GT(passes, 50);
}

TEST_F(PhysicsTest, ARowOfBricksReflectsAsOneWall) {
    for (int column = 0; column < kColumns; ++column) AddSolid(root(), Square(5, column));
    std::vector<std::pair<Probe*, Vec2>> shots;
    for (int i = 0; i < 3000; ++i) {
        // At and around the seams, from steep to skimming.
        const float seam = Square(5, random.Int(2, 8))[0].x;
        // The ball's centre at the moment of contact: exactly below a seam for even `i`, up to
        // 0.02 beside it for odd. The shot starts 2 units back along its aim, and a hit on an
        // inner corner would show as a second bounce or a changed x.
        const Vec2 touch{seam + (i % 2) * random.Real(-0.02f, 0.02f), Square(5, 0)[0].y - kBallRadius};
        const Vec2 aim = Vec2::FromAngle(random.Real(1, 179));
        shots.emplace_back(&Fire(touch - aim * 2, aim), aim);
    }
    game().Wait(0.3);

    for (const auto& [ball, aim] : shots) {
        ASSERT_EQ(ball->bounces.size(), 1u);
        ASSERT_LT(Distance(VelocityOf(*ball) / kBallSpeed, {aim.x, -aim.y}), 1e-5f);
    }
}

TEST_F(PhysicsTest, SpeedHoldsOverAMinuteOfBouncing) {
    NewField();
    Probe& ball = Fire(RandomLaunchPoint(random), RandomAim(random));
    game().Wait(60);
    EXPECT_GT(ball.bounces.size(), 200u);
    EXPECT_NEAR(VelocityOf(ball).Length(), kBallSpeed, 1e-3f);
    EXPECT_TRUE(kInside.Contains(ball.node().WorldPosition()));
}

TEST_F(PhysicsTest, AHandlerMayDestroyMoveOrRedirectWithinAStep) {
    // One step holds the whole chain: the ball rebounds from `first`, which moves away, falls into
    // `gate`, is sent to x = 10 and is destroyed on reaching `last`. The probe is gone after that,
    // so only the handle `node` may be asked about it.
    const Handle<Collider> first = AddSolid(root(), Box({-1, 0.25f}, {1, 1}));
    const Handle<Collider> gate = AddTrigger({0, -0.3f}, 0.05f);
    const Handle<Collider> last = AddSolid(root(), Box({10.25f, -1}, {11, 1}));
    Probe& ball = Fire({0, 0}, {0, 1});
    const Handle<Node> node = ball.node();
    std::vector<Handle<Collider>> touched;
    ball.onTouch = [&](Collider& other) {
        touched.push_back(other);
        if (&other == first.Get()) other.node().SetPosition({0, 5});
        if (&other == last.Get()) Destroy(node);
        if (&other != gate.Get()) return;
        node->SetPosition({10, 0});
        VelocityOf(ball) = {kBallSpeed, 0};
    };
    game().Step();

    EXPECT_TRUE(touched == (std::vector{first, gate, last}));
    EXPECT_FALSE(node);
    // The box's lower side was at 0.25 and moved up by 5, so a circle of radius 0.25 travels
    // exactly 5 to reach it.
    EXPECT_FLOAT_EQ(Physics::CircleCast({0, 0}, 0.25f, {0, 1}, 100).distance, 5);
}

TEST_F(PhysicsTest, BallsPassOtherLayersSwitchedOffSolidsAndEachOther) {
    AddSolid(root(), Box({-1, 1}, {1, 2})).node().layer = 5;
    AddSolid(root(), Box({-1, 3}, {1, 4})).SetEnabled(false);
    Destroy(AddSolid(root(), Box({-1, 5}, {1, 6})).node());
    // A resting ball in the way, beyond the three boxes. Passing all four unhindered takes the
    // moving ball 12.5 units in half a second.
    Fire({0, 7}, {});
    Probe& ball = Fire({0, 0}, {0, 1});
    ball.node().Get<Body>()->collidesWith = ~LayerMask(5);
    game().Wait(0.5);
    EXPECT_TRUE(ball.bounces.empty());
    EXPECT_NEAR(ball.node().Position().y, 12.5f, 1e-3f);
}

TEST_F(PhysicsTest, ASolidThatMovesOntoABallPushesItOutButNeverThroughAWall) {
    AddSolid(root(), Box({2, -50}, {3, 50}));
    Node& paddle = AddSolid(root(), Box({-1, -20}, {0, 20})).node();
    Probe& ball = Fire({1, 0}, Vec2{-0.01f, 0.05f});
    // The paddle's right side is at its node's x, so it now overlaps the ball at x = 1 and must
    // push it to the right.
    paddle.SetPosition({0.95f, 0});
    game().Step();
    ASSERT_EQ(ball.bounces.size(), 1u);
    EXPECT_GE(ball.node().Position().x, 0.95f + kBallRadius);
    EXPECT_GT(VelocityOf(ball).x, 0);

    // The gap to the wall at x = 2 closes by 0.03 a step until the ball no longer fits; even then
    // its centre must stay a radius short of the wall.
    for (float x = 1; x < 2; x += 0.03f) {
        paddle.SetPosition({x, 0});
        game().Step();
        ASSERT_LE(ball.node().Position().x, 2 - kBallRadius + 1e-3f);
    }
    EXPECT_GT(ball.node().Position().y, 0.5f) << "a squeezed ball flies on";
}

}  // namespace

}  // namespace sf
