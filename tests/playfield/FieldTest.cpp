/*
 * Brings the real game to a given level and turn, and reads the field for the tests built on it.
 * StartLevel goes through BeginLevel, which opens the menu if no level is being played, and then
 * runs until the first shot is possible. The helpers reach the game through its Instance pointers,
 * so a run must be under way before the field is read.
 */
#include "playfield/FieldTest.h"

#include "bricks/Breakable.h"
#include "playfield/QvGameManager.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {

void FieldTest::OpenMenu() {
    if (!QvGameResources::Instance) Launch();
    ReachMapWithoutHints(game());
}

void FieldTest::BeginLevel(std::string text, int number, bool event) {
    if (CurrentFieldState() == FieldState::None) OpenMenu();
    using Mode = QvGameManager::LevelMode;
    QvGameManager::Instance->levelMode = event ? Mode::AlienInvasionEvent : Mode::Normal;
    // The draft has to be in place before CheckLevel and the start, which both work on it. Levels
    // count from 1 here and from 0 in the grid.
    grid().draftLevel = std::move(text);
    // A failed assertion leaves only this function, and the caller goes on.
    ASSERT_TRUE(grid().CheckLevel(number - 1));
    if (CurrentFieldState() == FieldState::None) {
        QvUIMainController::Instance->CloseLevelStartGame(number - 1);
    } else {
        // With a level already on the field there is no map to start from, so the counter is set
        // and the level replayed.
        grid().levelCounter = number - 1;
        grid().ReplayLevel();
    }
}

void FieldTest::StartLevel(std::string text, int number, bool event) {
    BeginLevel(std::move(text), number, event);
    ASSERT_EQ(FinishTurn(), FieldState::Ready);
}

FieldState FieldTest::PlayTurn(float aim) {
    Shoot(aim);
    return FinishTurn();
}

void FieldTest::CloseWindowsBeforeTheWinWindow() {
    ASSERT_TRUE(game().WaitUntil([&] {
        for (const ControlView& control : game().Controls()) {
            // "win.close" is spared because tapping it would close the very window being waited
            // for.
            if (control.name.ends_with(".close") && control.name != "win.close") game().Tap(control.name);
        }
        return game().CanTap("win.close") && !QvUIMainController::Instance->CanNotToggle();
    }));
}

int FieldTest::CountAt(int row, int column) {
    const Handle<Node> object = grid().ObjectAt(row, column);
    return QvGrid::IsLiveBrick(object) ? object->Get<Breakable>()->hitAmount : 0;
}

int FieldTest::LiveBricks() {
    // An empty cell has no first child and does not count.
    const auto holdsOne = [](Handle<Node> cell) { return QvGrid::IsLiveBrick(cell->FirstChild()); };
    return static_cast<int>(std::ranges::count_if(grid().gridSlots, holdsOne));
}

testing::AssertionResult FieldTest::BallsAreHome(int balls) {
    const QvMainScript& main = shooter();
    const int inPlay = main.ballSpawnFolder->ChildCount();
    const int pooled = main.ballsDepositeHolder->ChildCount();
    const bool resting = main.mainBall == main.ballSpawnFolder->FirstChild() &&
                         main.mainBall->Get<Body>()->velocity == Vec2{} &&
                         std::abs(main.mainBall->WorldPosition().y - main.ballStartY) < 1e-3f;
    // With 3 balls, for example, the total is 3, two are pooled and one is in play, lying still
    // within 0.001 of its start height.
    if (main.ballsAmount == balls && pooled == balls - 1 && inPlay == 1 && resting) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "counted " << main.ballsAmount << ", pooled " << pooled << ", in play "
                                       << inPlay << (resting ? "" : ", and the launch ball is not at rest");
}

}  // namespace sf
