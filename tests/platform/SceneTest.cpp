/*
 * Runs small scenes one frame at a time and checks the order in which hooks, routines, timers and
 * scene changes take effect. Witness components and the test routines append words to the
 * fixture's story, and Told() hands that list over and empties it. An expectation on Told()
 * therefore covers only what happened since the call before it. Stepping the game is what moves
 * time on, so the frame counts in these tests are exact.
 */
#include "platform/core/DateTime.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Story = std::vector<std::string>;

// Tells of every hook that it gets.
class Witness : public Component {
public:
    Witness(Story& story, std::string name = "") : story_(story), name_(std::move(name)) {}

    void Tell(const char* what) { story_.push_back(name_ + what); }

    // Waits before it tells anything, so starting it adds nothing to the story. From then on each
    // frame gives "routine" and, once the frame is over, "end".
    Routine Haunt() {
        for (;;) {
            co_await NextFrame();
            Tell("routine");
            co_await EndOfFrame();
            Tell("end");
        }
    }

    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnPhysicsStep() override { Tell("physics"); }
    void OnUpdate() override { Tell("update"); }
    void OnAnimate() override { Tell("animate"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnFocus(bool focused) override { Tell(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnQuit() override { Tell("quit"); }

private:
    Story& story_;
    std::string name_;
};

class SceneTest : public GameTest {
protected:
    // Witnesses hold a reference to story and still write to it on quit and destroy. The run has
    // to end here, while that member is alive, because members are gone before the base destructor
    // runs.
    ~SceneTest() override { Quit(); }

    Story Told() { return std::exchange(story, {}); }
    // Each call launches a new run, so a test that calls it again leaves its earlier owner behind.
    Component& NewOwner() {
        LaunchScene();
        return Scenes::Root().AddChild("owner").Add<Component>();
    }

    Story story;
};

TEST_F(SceneTest, HooksComeInTheOrderOfAFrame) {
    Handle<Witness> witness;
    LaunchScene([&](Node& root) { witness = root.AddChild("a").Add<Witness>(story); });
    EXPECT_THAT(Told(), ElementsAre("create", "enable"));

    witness->StartRoutine(witness->Haunt());
    game().Step();
    EXPECT_THAT(Told(), ElementsAre("start", "physics", "update", "routine", "animate", "end"));

    // At scale zero only the physics step drops out of the frame. At scale 3, below, one frame
    // holds three physics steps.
    Time::SetScale(0);
    game().Step();
    EXPECT_THAT(Told(), ElementsAre("update", "routine", "animate", "end"));

    Time::SetScale(3);
    game().Step();
    EXPECT_EQ(std::ranges::count(Told(), "physics"), 3);

    // A hidden component gets no update and its routine does not go on, so the step adds nothing
    // after "disable". It still hears blur, pause and quit, and is not disabled a second time when
    // the run ends.
    witness->node().Hide();
    game().Step();
    game().app().SetForeground(false);
    Quit();
    EXPECT_THAT(Told(), ElementsAre("disable", "blur", "pause", "quit", "destroy"));
}

TEST_F(SceneTest, ComponentsWakeTogetherOnceBuiltAndActive) {
    LaunchScene();
    const Template pair{"pair", [&](Node& node) {
                            node.Add<Witness>(story, "a ");
                            // This Instantiate runs inside the outer template's builder, so "b"
                            // must not wake by itself. It waits until the outer builder has
                            // returned, which is why "wired" comes first, then both creates, then
                            // both enables.
                            Instantiate({"inner", [&](Node& inner) { inner.Add<Witness>(story, "b "); }}, node);
                            Node& hidden = node.AddChild("hidden");
                            hidden.Add<Witness>(story, "c ");
                            hidden.Hide();
                            story.push_back("wired");
                        }};
    Node& copy = Instantiate(pair, Scenes::Root());
    EXPECT_THAT(Told(), ElementsAre("wired", "a create", "b create", "a enable", "b enable"));
    copy.Find("hidden")->Show();
    EXPECT_THAT(Told(), ElementsAre("c create", "c enable"));
}

TEST_F(SceneTest, DestroyingEmptiesTheParentAndEveryHandleAtOnce) {
    LaunchScene();
    Node& cell = Scenes::Root().AddChild("cell", {3, 0});
    Node& brick = cell.AddChild("brick", {1, 0});
    const Handle<Node> handle = brick;
    const Handle<Label> label = brick.AddChild("number").Add<Label>();

    // Destroying takes the node out of its parent at once, and a second request for the same node
    // does no harm. The node itself can still be read until the frame is over: its place is (3, 0)
    // + (1, 0) = (4, 0).
    Destroy(brick);
    Destroy(handle);
    EXPECT_EQ(cell.ChildCount(), 0);
    EXPECT_EQ(brick.WorldPosition(), Vec2(4, 0));
    EXPECT_THAT([&] { label->text.clear(); }, ThrowsMessage<Failure>(HasSubstr("Label")));

    game().Step();
    // New nodes may reuse the freed slots. The old handles must stay empty all the same and not
    // point to a newcomer.
    for (int i = 0; i < 10; ++i) cell.AddChild("takes a free slot");
    EXPECT_FALSE(handle);
    EXPECT_FALSE(label);
}

TEST_F(SceneTest, ANewParentKeepsThePlacementAskedFor) {
    LaunchScene();
    Node& turned = Scenes::Root().AddChild("turned", {2, 1});
    turned.SetRotation(90);
    turned.SetScale(2);
    Node& child = Scenes::Root().AddChild("child", {2, 5});
    // The child lies (0, 4) from the new parent. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale of 2 it is (2, 0). Its own scale becomes 1 / 2.
    child.SetParent(turned, Keep::World);
    EXPECT_LT(Distance(child.Position(), {2, 0}), 1e-5);
    EXPECT_LT(Distance(child.Up(), {0, 1}), 1e-5);
    EXPECT_NEAR(child.Scale().y, 0.5, 1e-5);

    turned.SetPosition({0, 0});
    EXPECT_LT(Distance(child.WorldPosition(), {0, 4}), 1e-5);
}

Routine Inner(Story& story) {
    story.push_back("inner");
    co_await Seconds(0.05f);
}

Routine Outer(Story& story) {
    story.push_back("outer");
    co_await Inner(story);
    story.push_back("after");
}

Routine Follow(RoutineHandle leader, Story& story) {
    co_await leader;
    story.push_back("follower");
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndCanWaitForAnother) {
    Component& owner = NewOwner();
    const RoutineHandle outer = owner.StartRoutine(Outer(story));
    owner.StartRoutine(Follow(outer, story));
    // A frame lasts a sixtieth of a second, so the wait of 0.05 s ends on the third step. The
    // outer routine and its follower then both finish within that one frame.
    game().Step(2);
    EXPECT_THAT(Told(), ElementsAre("outer", "inner"));
    game().Step();
    EXPECT_THAT(Told(), ElementsAre("after", "follower"));
    EXPECT_FALSE(outer);
}

Routine Interrupted(std::function<void()> interruption, Story& story) {
    co_await NextFrame();
    interruption();
    story.push_back("ran on");
    // The condition holds from the outset, so nothing but the stop itself can keep "passed a wait"
    // out of the story.
    co_await Until([] { return true; });
    story.push_back("passed a wait");
}

TEST_F(SceneTest, ARoutineStoppedInMidStepRunsOnlyToItsNextWait) {
    RoutineHandle routine;
    const std::function<void(Component&)> ways[] = {
        [&](Component&) { routine.Stop(); },
        [](Component& owner) { owner.node().Hide(); },
        [](Component& owner) { Destroy(owner.node()); },
    };
    for (const auto& way : ways) {
        Component& owner = NewOwner();
        routine = owner.StartRoutine(Interrupted([&] { way(owner); }, story));
        game().Step(3);
        EXPECT_THAT(Told(), ElementsAre("ran on"));
        // A stopped routine has to be dropped altogether, not left suspended.
        EXPECT_EQ(game().app().RoutineCount(), 0);
    }
}

TEST_F(SceneTest, OnlyGameTimeWaitsStandStillAtTimeScaleZero) {
    Component& owner = NewOwner();
    owner.After(0.5f, [&] { story.push_back("game"); });
    owner.After(
        0.5f, [&] { story.push_back("real"); }, Clock::Real);
    Time::SetScale(0);
    game().Wait(2);
    EXPECT_THAT(Told(), ElementsAre("real"));

    Time::SetScale(3);
    // Nine steps at triple speed make 0.45 s of game time, and the tenth completes the 0.5 s.
    game().Step(9);
    EXPECT_THAT(Told(), IsEmpty());
    game().Step();
    EXPECT_THAT(Told(), ElementsAre("game"));
}

TEST_F(SceneTest, ABackgroundSceneWaitsForLeaveAndRunLongNodesSurviveIt) {
    Handle<Node> kept, lost;
    options.scenes = {{"first", [&](Node& root) { kept = root.AddChild("kept"), lost = root.AddChild("lost"); }},
                      {"second", nullptr}};
    Launch();
    Scenes::KeepAcrossScenes(*kept);
    const Handle<SceneLoad> load = Scenes::LoadInBackground("second");
    // Holds the finished load back: progress stays at kWaiting and the first scene remains active
    // until this is set to true.
    load->allowActivation = false;
    game().Wait(1);
    EXPECT_EQ(load->progress, SceneLoad::kWaiting);
    EXPECT_EQ(Scenes::ActiveIndex(), 0);

    load->allowActivation = true;
    game().Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ASecondRunInOneProcessStartsAfresh) {
    // Both statics outlive a run within the process. The next launch has to restore the counter to
    // 7 and drop the listener, or hook() below would fail the test.
    static RunStatic<int> counter(7);
    static Event<> hook;
    Component& owner = NewOwner();
    const Handle<Component> instance = owner;
    const int firstDraw = Random::Game().Int(0, 1'000'000);
    counter = 8;
    hook.Add(owner, [] { ADD_FAILURE() << "a listener outlived its run"; });
    Time::SetScale(0);
    game().Wait(90);
    EXPECT_EQ(DateTime::Now().ToIso(), "2026-03-05T10:01:30");

    NewOwner();
    hook();
    EXPECT_FALSE(instance);
    EXPECT_EQ(*counter, 7);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
    // A cosmetic draw must not advance the game's own sequence, whose first number has to repeat
    // in each run.
    Random::Cosmetic().Int(0, 10);
    EXPECT_EQ(Random::Game().Int(0, 1'000'000), firstDraw);
}

}  // namespace
}  // namespace sf
