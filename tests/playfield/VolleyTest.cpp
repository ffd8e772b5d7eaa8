/*
 * Follows volleys from the shot until the next one can be fired: how balls leave, what they hit,
 * how they come home and how the level moves on. Most tests start a small level, shoot, and check
 * that the turn ended exactly once, which shows in a field one row lower, all balls at home and
 * time at its normal scale. Event levels are played beside regular ones where their lack of a
 * recall changes the outcome.
 */
#include "bricks/QvBrick.h"
#include "playfield/FieldTest.h"
#include "playfield/items/QvFireIceBall.h"
#include "playfield/shot/QvBottomEdge.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

using Volley = FieldTest;

// Bricks of 900 are tough enough to outlast the volleys, so the field is not cleared and a
// finished turn leaves the level Ready.
std::string Wall(int balls) {
    return fmt::format("balls {}\nfield\n900 900 900 900 900 900 900 900 900", balls);
}

bool AllBallsArePlain(const QvMainScript& main) {
    std::vector<Handle<Node>> balls = main.ballsDepositeHolder->Children();
    // The launch ball is not among the holder's children and has to be added to the list.
    balls.push_back(main.mainBall);
    return std::ranges::all_of(balls, [](Handle<Node> ball) {
        return ball->name == "ball" && !ball->Get<QvFireIceBall>()->bounce && ball->Get<Collider>()->Enabled();
    });
}

TEST_F(Volley, BallsLeaveInAStreamAndGatherWhereTheFirstLands) {
    StartLevel(Wall(10));
    const Handle<Node> launchBall = shooter().mainBall;
    Shoot(10);
    game().Step(6);
    // After six frames four balls fly and the text counts the 6 still to leave. The launch ball is
    // not one of them and stays at rest.
    EXPECT_EQ(shooter().ballSpawnFolder->ChildCount(), 4);
    EXPECT_EQ(shooter().ballsText->text, "6");
    EXPECT_EQ(launchBall->Get<Body>()->velocity, Vec2{});
    EXPECT_TRUE(game().CanTap("hud.recall"));

    FinishTurn();
    EXPECT_TRUE(BallsAreHome(10));
    // Ten balls hit this brick once each, 900 - 10 = 890, and the field has moved down to row 1.
    EXPECT_EQ(CountAt(1, 3), 890);
    EXPECT_NEAR(shooter().mainBall->WorldPosition().x, -4.6, 0.1);
    EXPECT_FALSE(game().CanTap("hud.recall"));
}

TEST_F(Volley, EachPowerDealsItsHitsForOneTurn) {
    const std::pair<int, int> hitsByPower[] = {{QvMainScript::kStrong, 14},
                                               {QvMainScript::kBouncy, 14},
                                               {QvMainScript::kMirror, 14},
                                               {QvMainScript::kTriple, 21}};
    const auto damage = [] {
        int hits = 0;
        // Adds up what the bricks have lost from 900, which is right only as long as none has
        // died.
        for (const Handle<QvBrick> brick : grid().Objects<QvBrick>()) hits += 900 - brick->hitAmount;
        return hits;
    };
    for (const auto& [power, hits] : hitsByPower) {
        StartLevel(Wall(7));
        shooter().PowerBall(power);
        PlayTurn(5);
        EXPECT_EQ(damage(), hits) << power;
        PlayTurn(5);
        // The damage adds up over both turns, so a strong volley and a plain one make 14 + 7 = 21.
        EXPECT_EQ(damage(), hits + 7) << power;
    }
}

TEST_F(Volley, EveryBallIsAccountedForHoweverAPoweredVolleyEnds) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"flown out", [] {}},
        {"recalled", [&] { game().Tap("hud.recall"); }},
        {"paused", [&] { game().Back(), game().Click("pause.resume"); }},
        {"restarted", [&] { game().Back(), game().Click("pause.restart"); }},
        {"left", [&] { game().Back(), game().Click("pause.leave"), ReachMap(game()), game().Click("map.level1"); }},
    };
    for (int power = QvMainScript::kStrong; power <= QvMainScript::kTriple; ++power) {
        for (const auto& [name, interrupt] : endings) {
            // While the balls are still leaving, and while they are landing.
            for (const int frames : {5, 70}) {
                SCOPED_TRACE(fmt::format("power {}, {} after {} frames", power, name, frames));
                StartLevel(Wall(7));
                // Set anew for each pass, so that lives lost by restarting or leaving cannot add
                // up over the cases.
                QvGameResources::Instance->SetLives(5);
                shooter().PowerBall(power);
                Shoot(20);
                game().Step(frames);
                interrupt();
                ASSERT_EQ(FinishTurn(), FieldState::Ready);
                EXPECT_TRUE(BallsAreHome(7));
                EXPECT_TRUE(AllBallsArePlain(shooter()));
                EXPECT_EQ(Time::Scale(), 1);
            }
        }
    }
}

TEST_F(Volley, TheTriplePowersLaunchPointsStayInsideTheField) {
    // The points lie 3 apart. From 0 they go to both sides, but from -2.5 a point at -5.5 would be
    // outside, so both go to the right: -2.5 + 3 = 0.5 and -2.5 + 6 = 3.5.
    const std::tuple<float, float, float> cases[] = {{0, -3, 3}, {-2.5f, 0.5f, 3.5f}, {2.5f, -0.5f, -3.5f}};
    for (const auto& [x, second, third] : cases) {
        StartLevel(Wall(1));
        // Moved before the power is given, because the other two aims are placed from where this
        // ball lies.
        shooter().mainBall->SetWorldPosition({x, shooter().ballStartY});
        shooter().PowerBall(QvMainScript::kTriple);
        EXPECT_FLOAT_EQ(shooter().secondAim.Origin().x, second);
        EXPECT_FLOAT_EQ(shooter().thirdAim.Origin().x, third);
        PlayTurn(0);
        EXPECT_TRUE(BallsAreHome(1));
    }
}

TEST_F(Volley, ALoneBallEndsItsTurnOnceWhetherItLandsOrIsRecalled) {
    StartLevel(Wall(1));
    PlayTurn(0);
    Shoot(0);
    game().Tap("hud.recall");
    game().Tap("hud.recall");
    FinishTurn();
    game().Wait(2);
    // The landed and the recalled ball take one turn each, which brings the row to 2. If the
    // second tap ended the turn again, it would be in row 3.
    EXPECT_EQ(CountAt(2, 0), 900);
    EXPECT_TRUE(BallsAreHome(1));
}

TEST_F(Volley, TheLastBrickDyingBetweenTurnsBringsOneNewRowAtOnceInARegularLevelOnly) {
    for (const bool event : {false, true}) {
        SCOPED_TRACE(event ? "event level" : "regular level");
        StartLevel("balls 3\nfeed\n8 . . . . . . . .\n7 . . . . . . . .\nfield\n5 . . . . . . . .", 1, event);
        HoldAim(game(), 0);
        grid().Objects<QvBrick>().at(0)->ObjectDestroy();
        game().Release();
        game().Wait(0.5);
        // An event level has no recall: the aim held on, and the row comes with the volley's landing.
        EXPECT_EQ(shooter().isShooting, event);
        EXPECT_EQ(grid().addCounter, event ? 0 : 1);
        EXPECT_EQ(FinishTurn(), FieldState::Ready);
        EXPECT_EQ(grid().addCounter, 1);
    }
}

TEST_F(Volley, PoisonTakingTheLastBrickAtATurnsEndBringsOneMoreRowOrTheWin) {
    const std::string emptyRow = ". . . . . . . . .\n";
    const std::string brickRow = "80 . . . . . . . .\n";
    // Feed rows are used from the last line up. In the third case the empty row comes first and a
    // row of 80 follows, so the level goes on after two rows.
    const std::tuple<std::string, bool, FieldState, int> cases[] = {
        {emptyRow, false, FieldState::Won, 1},
        {emptyRow + emptyRow, false, FieldState::Won, 2},
        {brickRow + brickRow + emptyRow, false, FieldState::Ready, 2},
        // An event level, which has no recall either, brings its next row with the next volley.
        {emptyRow, true, FieldState::Won, 1},
        {emptyRow + emptyRow, true, FieldState::Ready, 1},
    };
    for (const auto& [feed, event, state, rowsFed] : cases) {
        StartLevel("balls 1\nfeed\n" + feed + "field\n1 . . . . . . . .", 1, event);
        // The shot goes up the empty middle column, so the poison alone takes the brick.
        grid().Objects<QvBrick>().at(0)->SetPoison();
        EXPECT_EQ(PlayTurn(0), state) << feed << event;
        game().Wait(3);
        EXPECT_EQ(grid().addCounter, rowsFed) << feed << event;
    }
    // Goes on with the last case, where one empty row is left to feed: this volley brings it and
    // wins.
    EXPECT_EQ(PlayTurn(0), FieldState::Won);
}

TEST_F(Volley, AClearedFieldRecallsTheBallsInARegularLevelOnly) {
    for (const bool event : {false, true}) {
        StartLevel("balls 60\nfield\n. . . . 1 . . . .", 1, event);
        Shoot(0);
        // The first ball breaks the only brick. A regular level recalls the others and is won by
        // now, while an event level waits for them to land.
        game().Wait(1.5);
        EXPECT_EQ(grid().won, !event);
        EXPECT_EQ(FinishTurn(), FieldState::Won);
    }
}

TEST_F(Volley, SpeedsUpAndKeepsItsSpeedAcrossAPause) {
    StartLevel(Wall(300));
    Shoot(70);
    game().Wait(5.1);
    EXPECT_EQ(Time::Scale(), 2);
    game().Wait(2.5);
    game().Back();
    game().Wait(3);
    EXPECT_EQ(Time::Scale(), 0);
    game().Back();
    EXPECT_EQ(Time::Scale(), 3);
    FinishTurn();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Volley, APauseAroundTheTurnsEndNeverStallsTheLevel) {
    StartLevel(Wall(2));
    Shoot(0);
    const auto begun = Time::Frame();
    FinishTurn();
    // Measures the turn in frames, so that the loop can pause in each of its last five. This
    // relies on the same shot taking the same number of frames again.
    const int length = static_cast<int>(Time::Frame() - begun);

    for (int frames = length - 4; frames <= length; ++frames) {
        StartLevel(Wall(2));
        Shoot(0);
        game().Step(frames);
        game().Back();
        game().Wait(1);
        EXPECT_EQ(Time::Scale(), 0) << frames;
        game().Back();
        ASSERT_EQ(FinishTurn(), FieldState::Ready) << frames;
        EXPECT_EQ(CountAt(1, 0), 900) << frames;
    }
}

// Whichever of them takes the last ball in play, that ball is the next launch ball and the turn ends.
TEST_F(Volley, HolesAndCatchersTakeBallsOutOfPlay) {
    for (const auto& [hole, balls] : {std::pair{true, 5}, {true, 1}, {false, 5}, {false, 1}}) {
        SCOPED_TRACE(fmt::format("{} balls into a {}", balls, hole ? "hole" : "catcher"));
        StartLevel(Wall(balls));
        Node& trap = Scenes::Root().AddChild("Trap");
        trap.Add<Collider>().SetCircle(1).isTrigger = hole;
        if (hole) {
            trap.Add<QvBlackHole>().bottomScript = QvBottomEdge::Instance;
        } else {
            trap.Add<QvBallCatcher>();
        }
        ASSERT_EQ(PlayTurn(0), FieldState::Ready);
        // The trap stands in the way of the straight shot, so the brick above it in column 4 keeps
        // its 900.
        EXPECT_EQ(CountAt(1, 4), 900);
        EXPECT_TRUE(BallsAreHome(balls));
        // The trap hangs from the scene root, not from the level, so it is removed by hand before
        // the next pass adds its own.
        Destroy(trap);
    }
}

}  // namespace
}  // namespace sf
