/*
 * Runs a small animation set on a two-node rig and checks poses, events and clean-up against game
 * time. `Hopper` supplies the clips, and `Build` launches a scene with the rig and collects the
 * animator's event names in `events`, which the tests read after waiting.
 */
#include "platform/animation/AnimationSet.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using testing::ElementsAre;

const AnimationSet& Hopper() {
    // Parsed once and kept until the program ends, so it outlives the animators built from it.
    static const AnimationSet set = AnimationSet::Read(Data::Parse(R"({
        "default": "idle", "triggers": {"again": "hop"},
        "clips": {
            "idle": {"length": 0.1, "loop": true, "events": [[0.05, "blink"]]},
            "hop": {"length": 1, "next": "idle", "events": [[0, "off"], [0.5, "top"]],
                    "tracks": {"body.y": [[0, 0], [1, 150, "linear"]], "body.scale": [[0, 2]]}}}})",
                                                                   "hopper"),
                                                       "hopper");
    return set;
}

class AnimationTest : public GameTest {
protected:
    void Build(bool inCanvas) {
        LaunchScene([&](Node& root) {
            Node& node = inCanvas ? root.AddCanvas("canvas", 100) : root.AddChild("world");
            // The tracks name `body`, which lies under `rig` and not directly under the animator's
            // node.
            body = node.AddChild("rig").AddChild("body", {0, 3});
            animator = node.Add<Animator>(Hopper());
            animator->onEvent.Add(node, [&](std::string_view name) { events.emplace_back(name); });
        });
    }

    Handle<Node> body;
    Handle<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimationTest, AClipMovesItsNodesTellsItsEventsAndGivesThePoseBack) {
    Build(false);
    animator->SetTrigger("again");
    game().Wait(0.75);
    // At 0.75 s the linear track stands at 112.5, which moves the body 1.5 up from its own height
    // of 3: the track adds to the resting position.
    EXPECT_NEAR(body->Position().y, 3 + 1.5, 1e-3);
    EXPECT_EQ(body->Scale(), Vec2(2, 2));
    game().Wait(0.45);
    // 1.2 s have passed: `hop` ended at 1 s, and `idle` has since blinked at 1.05 and 1.15 s.
    EXPECT_THAT(events, ElementsAre("off", "top", "blink", "blink"));
    EXPECT_NEAR(body->Position().y, 3, 1e-3);
    EXPECT_EQ(body->Scale(), Vec2(1, 1));
}

TEST_F(AnimationTest, OnlyTheInterfaceMovesWhilePlayIsPaused) {
    for (const bool inCanvas : {false, true}) {
        Build(inCanvas);
        Time::SetScale(0);
        game().Wait(0.2);
        // `events` is not cleared between the passes; the count holds because the paused world
        // pass, which comes first, adds none.
        EXPECT_EQ(events.size(), inCanvas ? 2 : 0);
    }
}

TEST_F(AnimationTest, DetachedParticlesOutliveTheirNodeAndThenLeaveNothing) {
    LaunchScene();
    // Counted before the brick exists, so the final comparison covers both the brick and its
    // detached particles.
    const int before = game().app().NodeCount();
    Node& brick = Scenes::Root().AddChild("brick");
    brick.Add<ParticleEffect>(ParticleStyle{.burst = 5, .rate = 10}).PlayDetached();
    Destroy(brick);
    game().Wait(0.2);
    EXPECT_TRUE(Scenes::Root().GetInChildren<ParticleEffect>()->Playing());
    game().Wait(2);
    EXPECT_EQ(game().app().NodeCount(), before);
}

}  // namespace
}  // namespace sf
