/*
 * Takes the game from its menu into a level and through its turns. `CurrentFieldState` boils the
 * game's flags down to one state, and the functions that wait step frames until that state or the
 * menu is as needed, closing windows on the way. Shots go through the pointer: a press on the play
 * area, a move to the aim, then a release. Waits for the map or a turn are limited by the game's
 * real clock and end in a `DriveError`.
 */
#include "drive/field/FieldPlay.h"

#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

constexpr int kMostTurns = 500;
// Seconds on the real clock, for a turn as well as for the way to the map.
constexpr double kLongestTurn = 180;
/// A volley that has lasted this many real seconds is caught in a loop.
constexpr double kPatienceWithVolley = 40;
// In world units from the aim's origin. It only places the pointer; the direction carries the aim.
constexpr float kAimReach = 5;
constexpr int kFramesBetweenLooks = 6;

/// The control that dismisses the topmost window, once that stands still.
std::optional<std::string> CloseControl(const Driver& driver) {
    if (QvUIMainController::Instance->CanNotToggle()) return std::nullopt;
    for (const ControlView& control : driver.Controls()) {
        if (control.enabled && control.name.ends_with(".close")) return control.name;
    }
    return std::nullopt;
}

void PressPlayArea(Driver& driver) {
    driver.Press(QvMainScript::Instance->node().CanvasPosition());
}

void PointAt(Driver& driver, float aim) {
    // An aim of 0 means straight up, but `FromAngle` counts from the x axis, hence the 90. An aim
    // of 30 becomes 120 degrees, up and to the left.
    driver.Move(Camera::ToCanvas(QvMainScript::Instance->mainAim.Origin() + Vec2::FromAngle(aim + 90) * kAimReach));
}

// Both instances are tested first, so this can be asked while the game is still loading.
bool InMenu() {
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    return ui && QvGrid::Instance && ui->testLevelsOpen && !ui->loadingBricks && !ui->gamePlayRunning;
}

bool MenuIsClear(const Driver& driver) {
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    // `InMenu` must come first, as it makes sure that `ui` exists.
    return InMenu() && !ui->mainMenuPopupsRunning && !ui->CanNotToggle() && !ui->shortLoading->ActiveSelf() &&
           !CloseControl(driver);
}

/// No level button can be pressed under a window, so those over the menu are dismissed first.
void ClearMenu(Driver& driver, int number, int levels) {
    if (number < 1 || number > levels) throw DriveError(fmt::format("there are levels 1 to {}", levels));
    // From within a level `ReachMap` would step frames until its time runs out, so this case is
    // refused at once.
    if (!InMenu()) throw DriveError("the menu is not showing");
    if (!MenuIsClear(driver)) ReachMap(driver);
}

void RequireStarted(Driver& driver) {
    if (CurrentFieldState() == FieldState::None) throw DriveError("the level did not start");
    driver.Step();
}

}  // namespace

// The order of the tests matters. An ended level is recognised before readiness is asked for, so
// it never reads as ready or busy, and a grid without cells counts as no level.
FieldState CurrentFieldState() {
    const Handle<QvGrid> grid = QvGrid::Instance;
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    if (!grid || !ui->gamePlayRunning || ui->shortLoading->ActiveSelf() || grid->CellCount() == 0)
        return FieldState::None;
    if (grid->gameFinished) return grid->won ? FieldState::Won : FieldState::Lost;
    if (ui->preLevelRunning || grid->mainScript->startSign->ActiveSelf()) return FieldState::Preparing;
    return grid->mainScript->ReadyForShot() ? FieldState::Ready : FieldState::Busy;
}

std::string_view NameOf(FieldState state) {
    // Indexed by the enum's value, so the names must stay in the order of `FieldState`.
    constexpr std::string_view kNames[] = {"none", "preparing", "ready", "busy", "won", "lost"};
    return kNames[static_cast<int>(state)];
}

void ReachMap(Driver& driver) {
    const double begun = Time::Elapsed(Clock::Real);
    do {
        driver.Step(kFramesBetweenLooks);
        if (Time::Elapsed(Clock::Real) - begun > kLongestTurn) throw DriveError("the map does not come up");
        // At most one window is closed per look. The frames before the next look let it go and let
        // another come up.
        if (const auto control = InMenu() ? CloseControl(driver) : std::nullopt) driver.Tap(*control);
    } while (!MenuIsClear(driver));
}

void ReachMapWithoutHints(Driver& driver) {
    // The profile is reached through an instance of the loaded game, so loading has to come first.
    if (!driver.WaitUntil([] { return static_cast<bool>(QvGrid::Instance); }))
        throw DriveError("the game does not load");
    Profile& profile = QvGameResources::Instance->Record();
    // False marks a hint as seen. The flags are cleared before any level is started.
    for (bool Profile::*hint : {&Profile::FirstTimeLevel1, &Profile::FirstTimeLevel2, &Profile::FirstTimeLevel4,
                                &Profile::FirstTimeLevel7, &Profile::FirstTimeLevel10, &Profile::FirstTimeLevel20,
                                &Profile::FirstTimeLevel35, &Profile::FirstTimeLevel50, &Profile::FirstTimeLevel100}) {
        profile.*hint = false;
    }
    ReachMap(driver);
}

void StartRegularLevel(Driver& driver, int number) {
    ClearMenu(driver, number, QvGameManager::kRegularLevels);
    QvLevelTest& map = *QvLevelTest::Instance;
    // Calls the button's handler directly, so the button need not be scrolled into view. Level 1
    // is child 0.
    map.GetNumFromButton(map.Buttons->Child(number - 1));
    RequireStarted(driver);
}

void StartEventLevel(Driver& driver, int number) {
    ClearMenu(driver, number, QvGameManager::kEventLevels);
    QvLevelTest::Instance->StartAlienInvasionLevel(number - 1);
    RequireStarted(driver);
}

FieldState AwaitTurn(Driver& driver) {
    const double begun = Time::Elapsed(Clock::Real);
    for (int frame = 0; Time::Elapsed(Clock::Real) - begun < kLongestTurn; ++frame) {
        const FieldState state = CurrentFieldState();
        if (state == FieldState::None) throw DriveError("no level is being played");
        if (state == FieldState::Won || state == FieldState::Lost) return state;
        const Handle<PressArea> area = QvMainScript::Instance->collider;
        // Being ready is not enough: a window may lie over the play area and would catch the
        // press. The shot is allowed only when a press there would reach the area itself.
        if (state == FieldState::Ready && Screen::TargetAt(area->node().CanvasPosition()) == area) return state;

        if (frame % kFramesBetweenLooks == 0) {
            // After 40 seconds the balls are called back if that button can be reached. The turn
            // then has until 180 seconds to come to an end.
            const bool overdue = Time::Elapsed(Clock::Real) - begun > kPatienceWithVolley;
            if (const auto control = CloseControl(driver)) driver.Tap(*control);
            if (overdue && driver.CanTap("hud.recall")) driver.Tap("hud.recall");
        }
        driver.Step();
    }
    throw DriveError("the turn does not end");
}

void HoldAim(Driver& driver, float aim) {
    PressPlayArea(driver);
    PointAt(driver, aim);
}

void Shoot(Driver& driver, float aim) {
    HoldAim(driver, aim);
    driver.Release();
}

LevelResult Autoplay(Driver& driver, const Player& player) {
    LevelResult result;
    const double begun = Time::Elapsed(Clock::Real);
    while (AwaitTurn(driver) == FieldState::Ready) {
        // Counting before the test allows 500 shots and throws on the way to the 501st.
        if (++result.turns > kMostTurns) throw DriveError("the level does not end");
        // The rows come to rest under a press, as they would while a player looks.
        PressPlayArea(driver);
        // The player chooses while the press is held, so it judges the rows where they have come
        // to rest. `Shoot` would need the aim before its press.
        PointAt(driver, player());
        driver.Release();
    }
    // Taken before the wait below, so the time for the closing window is not counted.
    result.seconds = Time::Elapsed(Clock::Real) - begun;
    result.won = CurrentFieldState() == FieldState::Won;
    result.stars = result.won ? QvScore::Instance->starNum : 0;
    result.points = static_cast<int>(QvScore::Instance->points);
    // The result stands either way, so it does not matter if no window shows up in time.
    driver.WaitUntil([&] { return CloseControl(driver).has_value(); });
    return result;
}

}  // namespace sf
