/*
 * Plays the duel, a game of two paddles and one ball, against the computer and against a friend at
 * the same screen. Begin launches the game, enters by a card of the duel tab and taps the tutorial
 * away, after which the ball is served. Tests then move the paddles with fingers, or use Throw to
 * put the ball where a goal or a bounce must follow. The state is read from Ball::instance and the
 * dialogs, and results from the stored counters. Later tests cover the ways out, where the time
 * scale and the scene must be right again.
 */
#include "challenges/duel/Ball.h"
#include "challenges/duel/DuelMode.h"
#include "challenges/duel/QvArenaUnlock.h"
#include "challenges/duel/QvAvatarEffect.h"
#include "challenges/duel/ScoreManager.h"
#include "challenges/duel/TutorialController.h"
#include "challenges/duel/UISettings.h"
#include "platform/storage/Prefs.h"
#include "playfield/FieldTest.h"
#include "profile/QvGameResources.h"
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

// Canvas heights at which a finger takes the bottom and the top paddle.
constexpr float kBottomFingerY = -660;
constexpr float kTopFingerY = 660;

class DuelTest : public PlayerTest {
protected:
    // Leaves the tutorial open, for the tests that look at it. A launched game showing the menu is
    // needed first.
    void Enter(std::string_view card) {
        game().Click("tab.duel");
        game().Click(card);
        ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("duel.pause"); }));
        game().Step(2);
    }
    void Begin(std::string_view card) {
        LaunchToMenu();
        Enter(card);
        // The tutorial has two steps, and each takes a tap.
        game().Click("duel.tutorial");
        game().Click("duel.tutorial");
    }

    // Gives a reference, so Throw can write through it. It goes through the instance at each call
    // because a restart may bring a new ball.
    static Vec2& Velocity() { return Ball::instance->rbBall->velocity; }
    static Vec2 BallAt() { return Ball::instance->node().CanvasPosition(); }
    static float BottomX() { return Ball::instance->brick1Collision->CanvasPosition().x; }
    static float TopX() { return Ball::instance->brick2Collision->CanvasPosition().x; }
    static bool Over() { return FinishPongDialog::Instance->shade->Active(); }
    // Between rounds the ball rests with zero velocity, so a velocity other than zero means that
    // it has been served.
    bool Serves() {
        return game().WaitUntil([] { return Velocity() != Vec2{}; }, 5);
    }

    static void Throw(Vec2 canvasPoint, Vec2 velocity) {
        Ball::instance->node().SetWorldPosition(Camera::ToWorld(canvasPoint));
        Velocity() = velocity;
    }

    /// Plays rounds in which '1' is a goal for player 1 and '2' one for player 2.
    void ScoreGoals(std::string_view scorers) {
        for (const char scorer : scorers) {
            ASSERT_FALSE(Over());
            ASSERT_TRUE(Serves());
            const int round = Ball::instance->roundCnt;
            // Rounds count down from 6. With an odd number left the ball is served upwards, with
            // an even one downwards.
            EXPECT_EQ(Velocity().y > 0, round % 2 == 1);
            const float way = scorer == '1' ? 1 : -1;
            // The ball is put just before the goal line, at the top for player 1 and at the bottom
            // for player 2, so that no paddle can get in between.
            Throw({0, way * 655}, {0, way * 10});
            // A goal either ends the match or brings the ball to rest for the next serve.
            ASSERT_TRUE(game().WaitUntil([] { return Over() || Velocity() == Vec2{}; }));
        }
    }

    void ExpectMenu() {
        EXPECT_TRUE(game().WaitUntil([&] { return game().CanTap("duel.computer"); }));
        EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kPlayField);
        // A pause stops time, so a way out that forgot to start it again would leave the menu
        // frozen.
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(DuelTest, SharpShotsBeatTheComputerAndTheWinIsKept) {
    Begin("duel.computer");
    const int lives = QvGameResources::Instance->Lives();
    game().Press({0, kBottomFingerY});
    for (int frame = 0; frame < 60 * 300 && !Over(); ++frame) {
        // The paddle stays 80 further out than the ball: for a ball at 100 it goes to 180. The
        // ball then strikes its inner half and is sent back across the field at a slant, which is
        // harder for the computer to reach.
        game().Move({BallAt().x + (BallAt().x > 0 ? 80 : -80), kBottomFingerY});
    }
    game().Release();
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows("You Win!"));
    EXPECT_TRUE(game().Shows("Next"));

    game().Click("duelend.close");
    ExpectMenu();
    EXPECT_EQ(QvGameResources::Instance->Lives(), lives);
    // The win is read after a relaunch, to show that it was stored and not just held in memory.
    Relaunch();
    EXPECT_EQ(Prefs::GetInt(DuelKey::kWins), 1);
}

TEST_F(DuelTest, TheComputerBeatsAnIdlePlayerAndRetryNeedsNoTutorial) {
    Begin("duel.computer");
    ASSERT_TRUE(game().WaitUntil(Over, 300));
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows("You Lose!"));
    EXPECT_TRUE(game().Shows("Retry"));
    EXPECT_EQ(Prefs::GetInt(DuelKey::kLosses), 1);
    EXPECT_EQ(QvAvatarEffect::Instance->oponentImageResult->sprite,
              QvAvatarEffect::Instance->oponentImageFound->sprite);

    game().Click("duelend.again");
    // No tutorial is tapped away here: once a match has been finished, the next one serves without
    // it.
    game().Step(2);
    ASSERT_TRUE(Serves());
    EXPECT_EQ(Ball::instance->roundCnt, 6);
    EXPECT_NEAR(Velocity().x, -2.7, 1e-3);
    // Six rounds left is an even number, so the first serve goes down.
    EXPECT_NEAR(Velocity().y, -13.5, 1e-3);
}

TEST_F(DuelTest, AMatchEndsAtFourGoalsOrSixRounds) {
    Begin("duel.friend");
    // Four goals in a row end the first match early. The second takes six rounds and goes 2 to 4,
    // and the third stands at 3 to 3 after six.
    for (const auto& [goals, title] :
         {std::pair{"1111", "Player 1 Wins!"}, {"122122", "Player 2 Wins!"}, {"121212", "Tie!"}}) {
        ScoreGoals(goals);
        game().Wait(10);
        EXPECT_TRUE(game().Shows(title)) << goals;
        EXPECT_EQ(FinishPongDialog::Instance->Player1Socre->text,
                  std::to_string(std::ranges::count(std::string_view(goals), '1')));
        game().Click("duelend.again");
        game().Step(2);
    }
    EXPECT_EQ(Prefs::GetInt(DuelKey::kVsFriend), 3);
    // Matches against a friend have a counter of their own and must not touch the wins, losses and
    // ties against the computer.
    EXPECT_FALSE(Prefs::HasKey(DuelKey::kWins) || Prefs::HasKey(DuelKey::kLosses) || Prefs::HasKey(DuelKey::kTies));
}

TEST_F(DuelTest, TwoFingersMoveTwoPaddlesOnlyAgainstAFriend) {
    const auto dragBoth = [&] {
        game().Press({0, kBottomFingerY}, 0);
        game().Press({0, kTopFingerY}, 1);
        game().Move({-200, kBottomFingerY}, 0);
        // The finger goes past the paddle's range on purpose: against a friend the paddle stops at
        // 333 instead of reaching 540.
        game().Move({540, kTopFingerY}, 1);
        game().Release(0);
        game().Release(1);
    };
    Begin("duel.friend");
    dragBoth();
    EXPECT_NEAR(BottomX(), -200, 1);
    EXPECT_NEAR(TopX(), 333, 1);

    game().Click("duel.pause");
    game().Click("duelpause.home");
    Enter("duel.computer");
    dragBoth();
    EXPECT_NEAR(BottomX(), -200, 1);
    // The computer owns the top paddle, so the second finger must leave it in the middle.
    EXPECT_NEAR(TopX(), 0, 1);
}

TEST_F(DuelTest, APaddleTakenByTheSecondFingerDoesNotFollowTheFirst) {
    Begin("duel.friend");
    // Finger 0 is down first, but on the other half. If the bottom paddle followed the first
    // finger instead of the one that took it, it would end near 300.
    game().Press({300, kTopFingerY}, 0);
    game().Press(Ball::instance->brick1Collision->CanvasPosition(), 1);
    game().Move({-200, kBottomFingerY}, 1);
    game().Wait(0.3);
    EXPECT_NEAR(BottomX(), -200, 1);
}

TEST_F(DuelTest, ThePaddleSteersByWhereItIsHit) {
    Begin("duel.computer");
    ASSERT_TRUE(Serves());
    // A hit in the middle goes straight up, and one half a unit to the right leaves to the right.
    // The speed is 15.5 both times, as 4.90 and 14.70 are the sides of a right triangle whose
    // longest side is about 15.5.
    for (const auto& [offset, leaving] : {std::pair{0.0f, Vec2{0, 15.5}}, {0.5f, Vec2{4.90, 14.70}}}) {
        Throw({offset * kPixelsPerUnit, -450}, {0, -10});
        ASSERT_TRUE(game().WaitUntil([] { return Velocity().y > 0; }, 1));
        EXPECT_LT(Distance(Velocity(), leaving), 0.01);
    }
}

TEST_F(DuelTest, APaddleThatJumpsOntoTheBallReturnsIt) {
    Begin("duel.friend");
    ASSERT_TRUE(Serves());
    game().Press({0, kBottomFingerY});
    for (int x = -385; x <= 385; x += 35) {
        for (const int y : {-545, -560, -575}) {
            // Sends the paddle to the other side, so that the next move makes it jump onto a ball
            // that is already level with it or below.
            game().Move({x > 0 ? -500 : 500, kBottomFingerY});
            Throw({x, y}, {0, -9});
            game().Move({x, kBottomFingerY});
            game().Step(8);
            ASSERT_GT(Velocity().y, 0) << x << ", " << y;
            ASSERT_GT(BallAt().y, -535) << x << ", " << y;
            // The ball must also stay between the side walls, and not be pushed through one by a
            // paddle that arrives at the edge.
            ASSERT_LT(std::abs(BallAt().x), 390) << x << ", " << y;
        }
    }
}

TEST_F(DuelTest, PauseHoldsTheBallAndRestartStartsOver) {
    Begin("duel.computer");
    // One round is played first, so that the restart has a score and a round count to clear.
    ScoreGoals("1");
    ASSERT_TRUE(Serves());
    game().Back();
    game().Step();
    const Vec2 held = BallAt();
    // Neither a drag nor the sound button may get through to the match: the ball and the paddle
    // stay where they were while the sound does change.
    game().Drag({0, kBottomFingerY}, {200, kBottomFingerY});
    game().Click("duelpause.sound");
    EXPECT_EQ(BallAt(), held);
    EXPECT_NEAR(BottomX(), 0, 1);
    EXPECT_FALSE(QvGameResources::Instance->Sound());

    game().Click("duelpause.continue");
    game().Step(2);
    EXPECT_NE(BallAt(), held);

    game().Click("duel.pause");
    game().Click("duelpause.restart");
    game().Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Ball::instance->roundCnt, 6);
    EXPECT_TRUE(game().CanTap("duel.tutorial")) << "no match has been finished yet";
}

TEST_F(DuelTest, AMatchThatEndsDuringAPauseShowsOnlyItsResult) {
    Begin("duel.computer");
    ScoreGoals("222");
    ASSERT_TRUE(Serves());
    Throw({0, -655}, {0, -10});
    // Three goals and this fourth one bring the count from 6 down to 2, which settles the match.
    // Back is then pressed before the result has appeared.
    ASSERT_TRUE(game().WaitUntil([] { return Ball::instance->roundCnt == 2; }));
    game().Back();
    game().Wait(2);
    EXPECT_TRUE(game().Shows("You Lose!"));
    EXPECT_FALSE(game().Shows("Paused"));
    // With the result showing, Back leaves for the menu.
    game().Back();
    ExpectMenu();
}

TEST_F(DuelTest, WithNoModeChosenItIsAgainstTheComputerAndExtraTapsDoNoHarm) {
    LaunchToMenu();
    // Starts the duel directly, without a card that would choose the mode.
    QvUIMainController::Instance->StartDuel(1);
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("duel.tutorial"); }));
    // The ball must wait for the tutorial however long that takes, here longer than a serve would.
    game().Wait(5);
    EXPECT_EQ(Velocity(), Vec2{});
    // Two taps finish the tutorial, and the other three must neither bring it back nor stop the
    // serve.
    for (int tap = 0; tap < 5; ++tap) game().TapAt({});
    EXPECT_TRUE(Serves());
    EXPECT_EQ(Ball::instance->moveSpeed, 15.5f);
    EXPECT_FALSE(game().CanTap("duel.tutorial"));
}

TEST_F(DuelTest, TwoFingersOnTheTutorialAtOnceAreOneTap) {
    LaunchToMenu();
    Enter("duel.computer");
    // Both fingers land inside the tutorial's area, 200 to each side of its centre.
    const Vec2 area = game().FindControl("duel.tutorial")->rect.Centre();
    const auto tapWithTwo = [&] { game().TapTwoAtOnce(area - Vec2{200, 0}, area + Vec2{200, 0}); };
    EXPECT_TRUE(game().Shows("Drag on your half to move the blue paddle"));
    tapWithTwo();
    EXPECT_TRUE(game().Shows("Need a break? The pause button is up here"));
    EXPECT_FALSE(game().Shows("Drag on your half to move the blue paddle"));
    // Counted twice, these would pass the last step and bring the first hint back for good.
    tapWithTwo();
    EXPECT_EQ(TutorialController::instance->finishTutorial, 2);
    EXPECT_TRUE(Serves());
}

using DuelAfterLevel = FieldTest;

TEST_F(DuelAfterLevel, ItServesAndLeadsBackToThePlainMap) {
    // One ball and one brick in the middle column: a shot straight up wins the level, and the win
    // panel offers the duel.
    StartLevel("balls 1\nfield\n. . . . 1 . . . .");
    PlayTurn(0);
    game().Click("win.duel");
    game().Click("duel.tutorial");
    game().Click("duel.tutorial");
    EXPECT_TRUE(game().WaitUntil([] { return Ball::instance->rbBall->velocity != Vec2{}; }, 5));
    game().Click("duel.pause");
    game().Click("duelpause.home");
    game().Wait(1);

    // Back must lead to the plain map with the next level open, and no trace of the finished level
    // may keep the map from being used.
    game().Back();
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("map.level2"));
    EXPECT_TRUE(QvUIMainController::Instance->canChangeBall);
    EXPECT_FALSE(QvUIMainController::Instance->gamePlayRunning);
}

TEST_F(DuelTest, ArenasFollowTheDuelPoints) {
    player.DuelXp = 100;
    LaunchToMenu();
    QvArenaUnlock& table = *QvArenaUnlock::Instance;
    table.arenas = {{"first", 0}, {"second", 100}, {"third", 101}};
    table.barEvents = {{50, "first"}, {60, "second"}};
    // With 100 points the second arena, which starts at 100, is reached, and the third is one
    // point short.
    EXPECT_EQ(table.ActiveArenaIndex(), 1);
    EXPECT_EQ(table.CheckForNewArena(), 100);
    // Both events lie below 100 points, and the one at 50 comes first.
    EXPECT_EQ(table.CheckForBarEvents(), 50);
    // When the points before the match were already 100, no arena has been newly reached and the
    // answer is 0.
    table.pointsBeforePlay = 100;
    EXPECT_EQ(table.CheckForNewArena(), 0);
}

// Two buttons of one dialog to be pressed together. atTheEnd tells whether they belong to the
// result of a finished match or to the pause.
struct TwoWaysOut {
    const char* name;
    const char* first;
    const char* second;
    bool atTheEnd;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter, so it has
// to stay beside the struct.
void PrintTo(const TwoWaysOut& exits, std::ostream* out) {
    *out << exits.first << " and " << exits.second;
}

class DuelExits : public DuelTest, public testing::WithParamInterface<TwoWaysOut> {};

// Two fingers on two ways out take one of them, and the menu is shown exactly when the duel has gone.
TEST_P(DuelExits, TwoPressedTogetherTakeOne) {
    Begin("duel.computer");
    if (GetParam().atTheEnd) {
        // Nobody moves the bottom paddle, so the computer wins and the result comes up.
        ASSERT_TRUE(game().WaitUntil(Over, 300));
    } else {
        game().Click("duel.pause");
    }
    const auto centre = [&](const char* name) { return game().FindControl(name)->rect.Centre(); };
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap(GetParam().first) && game().CanTap(GetParam().second); }));
    game().Wait(1);  // Until the dialog has grown.
    game().TapTwoAtOnce(centre(GetParam().first), centre(GetParam().second));
    game().Wait(3);
    // The two sides must agree: a menu that can be tapped while the duel scene is active, or one
    // that cannot after it has gone, both fail.
    EXPECT_EQ(game().CanTap("tab.duel"), Scenes::ActiveIndex() != SceneIndex::kDuel);
}

// The back key in the frame that leaves must not pause the duel on its way out, and so hold still what follows.
TEST_F(DuelTest, BackWithAWayOutLeavesTheGameRunning) {
    for (const char* way : {"duelpause.restart", "duelpause.home"}) {
        SCOPED_TRACE(way);
        Begin("duel.computer");
        game().Click("duel.pause");
        game().Wait(1);
        game().Back();  // The pause lets go at once, and its buttons are still there while it shrinks.
        game().Press(game().FindControl(way)->rect.Centre());
        // Post adds the Back event without letting a frame pass, so it arrives together with the
        // release that clicks the button.
        game().app().Post({.kind = InputEvent::Kind::Back});
        game().Release();
        game().Wait(3);
        EXPECT_EQ(Time::Scale(), 1);
        if (std::string_view(way) == "duelpause.home") {
            ExpectMenu();
            // Opening another challenge shows that nothing was left paused, since the game behind
            // the info panel has to start within 3 seconds.
            game().Click("tab.challenges");
            game().Click("challenge.snake");
            game().Click("challenge.info");
            game().Click("info.ok");
            EXPECT_TRUE(game().WaitUntil([&] { return game().CanTap("challenge.pause"); }, 3));
        }
        // Each way gets a fresh launch through Begin, so the running game is closed first.
        Quit();
    }
}

// The first string of each entry becomes the end of the test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Duel, DuelExits,
                         testing::Values(TwoWaysOut{"AgainAndClose", "duelend.again", "duelend.close", true},
                                         TwoWaysOut{"HomeAndAgain", "duelend.home", "duelend.again", true},
                                         TwoWaysOut{"RestartAndHome", "duelpause.restart", "duelpause.home", false},
                                         TwoWaysOut{"HomeAndRestart", "duelpause.home", "duelpause.restart", false}),
                         [](const testing::TestParamInfo<TwoWaysOut>& info) { return info.param.name; });

}  // namespace
}  // namespace sf
