#include "drive/field/FieldPlay.h"
#include "drive/monkey/Monkey.h"
#include "drive/monkey/Sanity.h"
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

constexpr double kLongestWayToMap = 400;
constexpr double kLongestWayToShot = 180;
/// A volley that lasts longer is called back, as a player would.
constexpr double kPatienceWithVolley = 40;
constexpr double kSecondsBetweenTries = 0.5;
/// More than any one life takes to come back.
constexpr double kSecondsForLife = 3600;
constexpr int kMostWaitsForLife = 24 * 30;

bool IsOpenLevel(const ControlView& control) {
    return control.enabled && control.name.starts_with("map.level");
}

bool AtRestOnMap(const Driver& driver) {
    const auto isLevel = [](const ControlView& control) { return control.name.starts_with("map.level"); };
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    return std::ranges::any_of(driver.Controls(), isLevel) && Time::Scale() == 1 && !ui->mainMenuPopupsRunning &&
           !ui->gamePlayRunning && !ui->faderOnGlobal && !ui->CanNotToggle() && !ui->loadingBricks &&
           Scenes::ActiveIndex() == SceneIndex::kPlayField;
}

bool InLevel() {
    const FieldState state = CurrentFieldState();
    return state != FieldState::None && state != FieldState::Won && state != FieldState::Lost;
}

bool CanShoot() {
    if (CurrentFieldState() != FieldState::Ready) return false;
    const Handle<PressArea> area = QvMainScript::Instance->collider;
    return Screen::TargetAt(area->node().CanvasPosition()) == area;
}

}  // namespace

void Monkey::Prove() {
    // Half of the time from the very state that its deeds have left.
    if (OneIn(2) && FindWayToShot()) {
        PlayTurn(CarefulPlayer());
        FindWayToShot();
    }
    FindWayToMap();
    ledger_.Check();
    if (!OneIn(3)) return;

    StartLevelFromMap();
    if (!FindWayToShot()) throw DriveError("a level that was started from the map cannot be played");
    PlayTurn(CarefulPlayer());
    FindWayToShot();
    if (OneIn(2)) FindWayToMap();
}

// False when there is no level, or it ends first.
bool Monkey::FindWayToShot() {
    const auto arrived = [] { return !InLevel() || CanShoot(); };
    const double begun = Played();
    while (!driver_->WaitUntil(arrived, kSecondsBetweenTries)) {
        const double waited = Played() - begun;
        if (waited > kLongestWayToShot) throw DriveError("no press lets the level go on");
        if (OneIn(2) && TapFirstOf({".free", ".key", "gift.buy", ".video"})) continue;
        if (TapFirstOf({".resume", ".close"})) continue;
        if (waited > kPatienceWithVolley && TapFirstOf({".recall"})) continue;
        // A hint or a booster may be waiting for a tap.
        if (!QvMainScript::Instance->isShooting && OneIn(4)) TapAnywhere();
    }
    return InLevel();
}

void Monkey::PlayTurn(const Player& player) {
    Note("play a turn");
    sanity::CheckReadyField();
    Shoot(*driver_, player());
    const auto flying = [] { return QvMainScript::Instance->isShooting || !CanShoot(); };
    if (!driver_->WaitUntil(flying, 1)) throw DriveError("the shot is not taken");
}

void Monkey::FindWayToMap() {
    Note("look for the map");
    for (const double limit = Played() + kLongestWayToMap; !AtRestOnMap(*driver_);) {
        if (Played() > limit) throw DriveError("no press leads back to the map");
        // What stands in the way may want to be played first; either way a control never pressed comes first.
        const bool tapped = OneIn(4) ? TapFirstOf({".ok", ".play", ".collect", ".keep", ".local"})
                                     : TapFirstOf({".leave", ".home", ".menu", ".close", ".pause", "tab.levels", ".ok",
                                                   ".play", ".collect", ".keep", ".local"});
        if (!tapped) DragAnywhere();
        driver_->Wait(kSecondsBetweenTries);
        if (driver_->app().HasQuit()) Restart();
    }
    sanity::CheckRestingMenu();
}

void Monkey::StartLevelFromMap() {
    Note("start a level");
    for (int waits = 0; QvGameResources::Instance->Lives() == 0; ++waits) {
        if (waits == kMostWaitsForLife) throw DriveError("the lives do not come back");
        driver_->app().JumpClock(kSecondsForLife);
        driver_->Wait(0.1);
    }
    FindWayToMap();
    // The tab scrolls the map to the next level.
    TapFirstOf({"tab.levels"});
    const std::vector<ControlView> controls = driver_->Controls();
    const auto level = std::ranges::find_if(controls.rbegin(), controls.rend(), IsOpenLevel);
    if (level == controls.rend()) throw DriveError("the map offers no level");
    Tap(*level);
}

bool Monkey::TapFirstOf(Endings endings) {
    const std::vector<ControlView> controls = driver_->Controls();
    std::vector<ControlView> fitting;
    for (const std::string_view ending : endings) {
        for (const ControlView& control : controls) {
            if (control.enabled && control.name.ends_with(ending)) fitting.push_back(control);
        }
    }
    if (fitting.empty()) return false;
    // Curious even on its way: a control that it has never pressed comes before the order of the endings, and one
    // that takes what a window offers before one that only closes it.
    const auto fresh = [this](const ControlView& each) { return coverage_.TapsOn(each.name) == 0; };
    const auto freshOffer = [&](const ControlView& each) { return fresh(each) && !each.name.ends_with(".close"); };
    auto choice = std::ranges::find_if(fitting, freshOffer);
    if (choice == fitting.end()) choice = std::ranges::find_if(fitting, fresh);
    Tap(choice == fitting.end() ? fitting.front() : *choice);
    return true;
}

}  // namespace sf
