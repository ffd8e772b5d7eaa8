/*
 * Plays short turns on small fields to check the things that are not ordinary bricks: lasers,
 * pickups, portals, the metal block and the ball's own nudge, and finally the help pages. A
 * typical test lays a field, shoots up column 4 and compares the counts. Objects move down one row
 * when a turn ends, so a cell laid in row 2 is looked up in row 3 afterwards. Tests that look at a
 * ball in flight use Shoot with WaitUntil, and call FinishTurn only after that.
 */
#include "bricks/BrickTest.h"
#include "bricks/QvPortalBrick.h"
#include "playfield/items/QvBallSample.h"
#include "playfield/items/QvFireIceBall.h"
#include "playfield/items/QvFireIcePortal.h"
#include "scenes/bricks/CellTemplates.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

class FieldItemTest : public BrickTest {
protected:
    static Vec2& LaunchBallVelocity() { return shooter().mainBall->Get<Body>()->velocity; }
};

TEST_F(FieldItemTest, ALaserHitsItsLinesOncePerPassAndLastsOneTurn) {
    // Each of three balls passes up and down, and bounces off the brick above.
    const std::pair<std::string, Rows> cases[] = {{"-", {"20 . . . 17", "", "14 . . . . . . . 14"}},
                                                  {"|", {"20 . . . 11", "", "20 . . . . . . . 20"}},
                                                  {"+", {"20 . . . 11", "", "14 . . . . . . . 14"}}};
    // Three balls make six passes. "-" takes 6 from both bricks in its row, 20 to 14, and the
    // brick above loses only the three bounces, 20 to 17. "|" hits that brick as well, so it loses
    // 6 + 3 and ends at 11.
    for (const auto& [laser, after] : cases) {
        Lay({"20 . . . 20", ". -", "20 . . . " + laser + " . . . F20"}, 3);
        PlayTurn(0);
        EXPECT_EQ(Counts(), after) << laser;
        EXPECT_FALSE(grid().ObjectAt(3, 4));
        EXPECT_TRUE(grid().ObjectAt(2, 1)) << "an untouched laser moves down";
    }
}

TEST_F(FieldItemTest, APickupGivesOneBallHoweverManyPass) {
    // The 9 stands clear of the shot and keeps the field from running empty.
    Lay({"9 . . . o"}, 5);
    PlayTurn(0);
    EXPECT_TRUE(BallsAreHome(6));
}

TEST_F(FieldItemTest, AnAngleChangerTurnsABallAtFullSpeed) {
    Lay({"9", ".", ". . . . ?"});
    Shoot(0);
    ASSERT_TRUE(game().WaitUntil([] { return std::abs(LaunchBallVelocity().x) > 0.1f; }, 1));
    EXPECT_NEAR(LaunchBallVelocity().Length(), shooter().speed, 1e-3f);
    FinishTurn();
    EXPECT_FALSE(grid().ObjectAt(3, 4));
}

TEST_F(FieldItemTest, FireAndIcePortalsServeAsManyBallsAsTheyHaveCharges) {
    const std::pair<std::string, Rows> cases[] = {{"fire", {". . . . 49"}}, {"ice", {". . . . 50", ". . . . 50"}}};
    for (const auto& [portal, after] : cases) {
        Lay({". . . . 50", ". . . . 50", ". . . . 50", ".", ". . . . " + portal}, 3);
        EXPECT_THAT(At<QvFireIcePortal>(4, 4).hitAmount, testing::AllOf(testing::Ge(1), testing::Le(4)));
        // The portal's own number varies, so it is fixed at two charges for three balls. With
        // fire, two bricks burn and the plain third ball takes the last from 50 to 49. With ice,
        // the first ball brings the lowest brick to 1, the second breaks it, and the third takes
        // the next one to 49.
        At<QvFireIcePortal>(4, 4).hitAmount = 2;
        PlayTurn(0);
        EXPECT_EQ(Counts(), portal == "ice" ? (Rows{". . . . 50", ". . . . 49"}) : after);
        EXPECT_FALSE(grid().ObjectAt(5, 4));
        EXPECT_EQ(shooter().mainBall->name, "ball");
    }
}

TEST_F(FieldItemTest, AStrongBallThroughAFirePortalBurnsWhileItKeepsItsLook) {
    Lay({"9 . . . B#9", ".", ". . . . fire"});
    shooter().PowerBall(QvMainScript::kStrong);
    Shoot(0);
    const QvFireIceBall& ball = *shooter().mainBall->Get<QvFireIceBall>();
    // A strong hit takes three off a bomb, so a 9 that goes this quickly points to the fire.
    ASSERT_TRUE(game().WaitUntil([] { return CountAt(0, 4) == 0; }, 2));
    EXPECT_EQ(shooter().mainBall->name, "fireBall");
    EXPECT_TRUE(ball.powerBall);
    FinishTurn();
    EXPECT_EQ(shooter().mainBall->name, "ball");
    EXPECT_FALSE(ball.powerBall);
}

TEST_F(FieldItemTest, APortalPairCarriesBallsAndGoesOnceUsed) {
    // The balls enter at column 4 and leave at column 1, so four hits take that 20 to 16 while the
    // 20 above the entry stays whole. Pair b is never touched and must survive the turn.
    Lay({". 20 . . 20 . . in:b", ".", ". out:a . . . . . out:b", ". . . . in:a"}, 4);
    PlayTurn(0);
    EXPECT_EQ(Counts(), Rows{". 16 . . 20"});
    EXPECT_EQ(grid().Objects<QvPortalBrick>().size(), 2u);
    EXPECT_TRUE(BallsAreHome(4));
}

TEST_F(FieldItemTest, APortalPairsWithTheLastOtherPortalOfItsCode) {
    Lay({"9", "in:a . in:a . in:a . out:b"});
    // Portals are searched to the end and the last match wins, leaving out the portal itself:
    // columns 0 and 2 both get 4, and 4 gets 2. The lone b has no partner and stays null.
    const auto twin = [](int column) { return At<QvPortalBrick>(1, column).portalPair.Get(); };
    EXPECT_EQ(twin(0), &At<QvPortalBrick>(1, 4));
    EXPECT_EQ(twin(2), &At<QvPortalBrick>(1, 4));
    EXPECT_EQ(twin(4), &At<QvPortalBrick>(1, 2));
    EXPECT_EQ(twin(6), nullptr);
    // A ball comes out of an entry that it was sent to, instead of being sent straight back.
    Shoot(0);
    ASSERT_TRUE(game().WaitUntil([] { return At<QvPortalBrick>(1, 4).isUsed; }));
    const auto atTheSecondEntry = [] { return shooter().mainBall->WorldPosition().x < -1; };
    ASSERT_TRUE(game().WaitUntil(atTheSecondEntry, 1));
    // Long enough for a ball that was sent straight back to show up at column 4 again.
    game().Wait(0.1);
    EXPECT_TRUE(atTheSecondEntry());
    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(grid().Objects<QvPortalBrick>().size(), 2u);
    EXPECT_TRUE(grid().ObjectAt(2, 0)) << "the portal that no ball touched moves down";
}

TEST_F(FieldItemTest, AnExitThatFacesItsEntryDoesNotKeepABallForEver) {
    // The exit lies below the entry in the same column, so a ball that leaves it upward meets the
    // entry again.
    Lay({"9", ". . . . in:a", ".", ". . . . out:a"});
    Shoot(0);
    EXPECT_TRUE(game().WaitUntil([] { return CurrentFieldState() == FieldState::Ready; }, 5));
}

TEST_F(FieldItemTest, ARecallTakesABallThatIsHalfWayThroughAPortal) {
    Lay({"9", ". out:a . . in:a"});
    Shoot(0);
    ASSERT_TRUE(game().WaitUntil([] { return At<QvPortalBrick>(1, 4).isUsed; }));
    shooter().ReturnBalls();
    game().Wait(0.2);
    EXPECT_EQ(LaunchBallVelocity(), Vec2{});
    FinishTurn();
    EXPECT_TRUE(BallsAreHome(1));
}

TEST_F(FieldItemTest, AMetalBlockRingsAndShieldsForOneTurn) {
    Lay({". . . . 9"});
    // A handle, not a reference, because the block is gone by the end of the turn and the last
    // check asks for just that.
    const Handle<Node> block = Instantiate(MetalBlockTemplate(), *grid().CellAt(8, 4));
    Touch(8, 4, BallMode::Strong, {0, 1});
    EXPECT_EQ(TimesHeard(QvShatterfieldSoundFx::Instance->metalHit), 2);
    PlayTurn(0);
    EXPECT_EQ(Counts(), Rows{". . . . 9"});
    EXPECT_FALSE(block);
}

TEST_F(FieldItemTest, OnlyANearlyLevelBallIsNudgedDownward) {
    Lay({"9"});
    // Headings within two degrees of level turn about 8.5 degrees toward the floor, so 178 passes
    // 180 and reads -173.4. At four degrees off level the heading stays as it was.
    const std::pair<float, float> angles[] = {{0, -8.5f},      {2, -6.6f}, {178, -173.4f},
                                              {-178, -169.5f}, {4, 4},     {176, 176}};
    for (const auto& [before, after] : angles) {
        LaunchBallVelocity() = Vec2::FromAngle(before) * 25;
        // The contact is reported by hand with the ball's own collider, so no wall has to be hit.
        shooter().mainBall->Get<QvBallSample>()->OnContact({*shooter().mainBall->Get<Collider>()});
        EXPECT_NEAR(LaunchBallVelocity().Angle(), after, 0.1f);
        EXPECT_NEAR(LaunchBallVelocity().Length(), 25, 1e-3f);
    }
}

TEST_F(FieldItemTest, ANewKindMarksTheHelpButtonAndThePagesExplainEveryKind) {
    Lay({"9 B#9"});
    EXPECT_TRUE(shooter().questionRedDot->Active());
    game().Click("hud.help");
    std::vector<std::string> read;
    for (int page = 0; page < 6; ++page) {
        game().Click("help.next");
        std::ranges::copy(game().Texts(), std::back_inserter(read));
    }
    EXPECT_THAT(read, testing::IsSupersetOf(
                          {"Bomb", "Jumper", "Bricklop", "Monster", "Firework", "Black hole", "Alien", "Laser"}));
    EXPECT_THAT(read, testing::Each(testing::Not(testing::HasSubstr("{"))));
    game().Click("help.close");

    // The same kind is laid again, now that the help has been opened, and must no longer count as
    // new.
    Lay({"9 B#9"});
    EXPECT_FALSE(shooter().questionRedDot->Active());
}

}  // namespace

}  // namespace sf
