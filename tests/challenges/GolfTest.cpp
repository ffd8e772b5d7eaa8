/*
 * Plays golf on its real courses and on a bare one with only a hole, and checks the physics, the
 * progress from course to course and the reading of layouts. The current course lives in the
 * `Golf_levels` preference and the obstacle speed in `increaseSpeed`, so tests write these and
 * reload to set up a game. Watch follows the balls of a volley frame by frame and hands the moving
 * ones to Check, which compares each with its place in the last frame.
 */
#include <map>

#include "challenges/ChallengeTest.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/golf/CoursePieces.h"
#include "challenges/golf/MovingBrickController.h"
#include "challenges/golf/RotatingBrickController.h"
#include "platform/services/Services.h"
#include "scenes/challenges/ChallengeFrame.h"
#include "scenes/challenges/Layouts.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kCourses = 10;

class GolfTest : public ChallengeTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        Enter("golf");
    }

    void LoadCourse(int course) {
        // The preference must be written before the reload, because the game picks its course from
        // it as it starts.
        Prefs::SetInt("Golf_levels", course);
        Reload();
    }

    /// Replaces the course with one that has only a hole, straight above the ball.
    void LayBareCourse() {
        Node& holder = MinigameLevelLoad::instance->node();
        // The old course goes first, since Check takes the first child of this holder to be the
        // course. A later reload brings the stored course back, so call this after LoadCourse.
        holder.DestroyChildren();
        Instantiate(ReadGolfCourses(Data::Parse(R"([{"name": "A", "hole": [0, 0], "pieces": []}])", "test")).front(),
                    holder);
    }

    /// Follows a volley for a while, and checks that no ball leaves the field, loses speed or gets through a piece.
    void Watch(double seconds) {
        // The keys are node addresses, so places left from an earlier volley could be taken for
        // those of new balls and pieces.
        lastSeen_.clear();
        // The condition serves as a hook that runs on each look at the game. It stops at the end
        // of the game or the first failure. Running out of time is not a failure here, so callers
        // check the outcome themselves.
        game().WaitUntil(
            [&] {
                for (const Handle<Node> ball : shooter().ballSpawnHolder->Children()) {
                    // Balls waiting to be fired or already home stand still and would fail the
                    // speed check.
                    if (ball->Get<Body>()->velocity != Vec2{}) Check(*ball);
                }
                return challenge().IsOver() || HasFailure();
            },
            seconds);
    }

private:
    void Check(const Node& ball) {
        EXPECT_TRUE(challenge::kField.Contains(ball.WorldPosition()));
        EXPECT_NEAR(ball.Get<Body>()->velocity.Length(), shooter().speed, 0.05);
        for (const Handle<Node> piece : MinigameLevelLoad::instance->node().Child(0).Children()) {
            const Handle<Collider> collider = piece->Get<Collider>();
            if (!collider || collider->isTrigger) continue;
            // Working in the piece's own coordinates takes out its movement and rotation, so only
            // the ball's path relative to the piece counts.
            const Vec2 now = piece->World().Inverse().Point(ball.WorldPosition());
            // A pair seen for the first time yields a zero vector. Its y of 0 makes the product
            // below 0 and not negative, so the first frame cannot fail.
            const Vec2 before = std::exchange(lastSeen_[{&ball, piece.Get()}], now);
            const Rect body = piece->LocalRect();
            // A ball has gone through when its centre was inside the piece in both frames but
            // changed sides: y from 0.1 to -0.1 gives a negative product. Colliders with a radius
            // are left out of this test.
            EXPECT_FALSE(body.Contains(before) && body.Contains(now) && before.y * now.y < 0 && collider->Radius() == 0)
                << "a ball went through a " << piece->name;
        }
    }

    /// Where each ball was in the last frame, as each piece saw it.
    std::map<std::pair<const Node*, const Node*>, Vec2> lastSeen_;
};

TEST_F(GolfTest, ASearchOverAimsHolesEveryCourse) {
    ASSERT_EQ(MinigameLevelLoad::instance->levelTemplates.size(), kCourses);
    int rounds = 0;
    for (int course = 0; course < kCourses; ++course) {
        bool holed = false;
        for (int attempt = 0; attempt < 120 && !holed; ++attempt) {
            LoadCourse(course);
            // 37 and 121 share no factor, so the 120 attempts give 120 different whole aims
            // between -60 and 60, spread widely from the start: -60, -23, 14, 51, -33.
            Shoot(attempt * 37 % 121 - 60.0f);
            Watch(5);
            holed = challenge().Score() > 0;
        }
        EXPECT_TRUE(holed) << "course " << course + 1;
        EXPECT_EQ(Prefs::GetInt("Golf_levels"), (course + challenge().Score()) % kCourses);
        // Counts passes over the end of the list: course 9 with one ball in gives 10 / 10 = 1,
        // course 8 with one gives 9 / 10 = 0.
        rounds += (course + challenge().Score()) / kCourses;
    }
    ASSERT_GT(rounds, 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("increaseSpeed"), std::min(0.3f + 0.2f * rounds, 0.9f));
    EXPECT_EQ(Services::Get().Events().CountOf("golf_level_10_done_click"), rounds);
}

TEST_F(GolfTest, TheFastestObstaclesNeitherSwallowNorHoldABall) {
    Prefs::SetFloat("increaseSpeed", 0.9f);
    for (int course = 0; course < kCourses; ++course) {
        LoadCourse(course);
        // Courses where nothing moves or turns are skipped; the course is loaded once beforehand
        // just to find out.
        if (!MovingBrickController::instance && !Scenes::Root().GetInChildren<RotatingBrickController>()) continue;
        for (float aim = -45; aim <= 45; aim += 3) {
            SCOPED_TRACE(fmt::format("course {} at {} degrees", course + 1, aim));
            LoadCourse(course);
            Shoot(aim);
            Watch(60);
            // A ball that is held or swallowed would keep the game from ending within the 60
            // seconds.
            EXPECT_TRUE(challenge().IsOver());
        }
    }
}

TEST_F(GolfTest, EveryBallThatDropsInMovesTheCourseOnOnce) {
    const struct {
        int course, next;
        float factor;
    } cases[] = {{0, 5, 0.3f}, {8, 3, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from course {}", c.course + 1));
        Prefs::DeleteKey("increaseSpeed");
        const int roundsBefore = Services::Get().Events().CountOf("golf_level_10_done_click");
        LoadCourse(c.course);
        LayBareCourse();
        Shoot(0);
        AwaitEndPanel();
        ASSERT_EQ(challenge().Score(), 5);
        EXPECT_EQ(Prefs::GetInt("Golf_levels"), c.next);
        // The key was deleted above, so the default of 0.3 stands for a factor that was not
        // raised.
        EXPECT_FLOAT_EQ(Prefs::GetFloat("increaseSpeed", 0.3f), c.factor);
        EXPECT_EQ(Services::Get().Events().CountOf("golf_level_10_done_click") - roundsBefore, c.factor > 0.3f ? 1 : 0);
        game().Click("end.retry");
        game().Step(3);
        EXPECT_TRUE(game().Shows(fmt::format("Level:{}", c.next + 1)));
    }
}

TEST_F(GolfTest, TheGameEndsWhenSomeBallsLandAndTheLastDropsIn) {
    LayBareCourse();
    Shoot(-15);
    const Handle<Node> launchBall = shooter().mainBall;
    ASSERT_TRUE(game().WaitUntil([&] { return launchBall->Get<Body>()->velocity != Vec2{}; }));
    // Held still until the others are home, then put on its way to the hole.
    launchBall->Get<Body>()->velocity = {};
    game().Wait(20);
    ASSERT_FALSE(challenge().IsOver());
    // Two units below the hole at the origin and moving straight up, so this ball alone drops in.
    launchBall->SetWorldPosition({0, -2});
    launchBall->Get<Body>()->velocity = {0, 10};
    AwaitEndPanel();
    EXPECT_EQ(challenge().Score(), 1);
}

TEST_F(GolfTest, AMissKeepsTheCourseAndTheCardShowsNoLevelZero) {
    LayBareCourse();
    Shoot(-15);
    AwaitEndPanel();
    EXPECT_TRUE(game().Shows("Play again"));
    game().Click("end.close");
    AwaitMenu();
    // The default of -1 tells a stored 0 from a missing key. The card shows the index plus one,
    // hence the "1" below.
    EXPECT_EQ(Prefs::GetInt("Golf_levels", -1), 0);
    EXPECT_EQ(QvUIMainController::Instance->golfBestsScore->text, "1");
}

TEST_F(GolfTest, ACourseBeyondTheListStartsOver) {
    for (const int stored : {kCourses, -1}) {
        LoadCourse(stored);
        EXPECT_TRUE(game().Shows("Level:1"));
        EXPECT_EQ(Prefs::GetInt("Golf_levels"), 0);
    }
}

TEST_F(GolfTest, TheSpeedFactorRisesToItsLimitWithoutAMovingObstacle) {
    // The raise must work through the preference alone, as this course has no controller to hold
    // the factor.
    ASSERT_FALSE(MovingBrickController::instance);
    for (const float factor : {0.5f, 0.7f, 0.9f, 0.9f}) {
        MovingBrickController::RaiseSharedFactor();
        EXPECT_FLOAT_EQ(Prefs::GetFloat("increaseSpeed"), factor);
    }
}

TEST(ChallengeLayoutsTest, AFaultyLayoutIsRejectedByName) {
    // Returns a function instead of reading at once, so that the matcher can make the call and
    // catch what it throws.
    const auto course = [](std::string piece) {
        return [=] {
            ReadGolfCourses(Data::Parse(R"([{"name": "A", "hole": [0, 0], "pieces": [)" + piece + "]}]", "golf"));
        };
    };
    const auto rejected = [](const char* reason) {
        return testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason));
    };
    EXPECT_THAT(course(R"({"kind": "pond", "at": [0, 1]})"), rejected("kind"));
    EXPECT_THAT(course(R"({"kind": "portal", "at": [0, 1], "to": [9, 0]})"), rejected("outside the field"));
    EXPECT_THAT(course(R"({"kind": "mover", "at": [0, 1], "to": [1, 1], "length": 2, "speed": 0})"), rejected("speed"));
    EXPECT_THAT([] { ReadCoinLayouts(Data::Parse(R"([{"name": "A", "rows": ["..o..?....."]}])", "coins")); },
                rejected("rows"));
}

}  // namespace
}  // namespace sf
