/*
 * Runs what comes between a level's set-up and its first shot, as one routine that waits for each
 * step in turn. `PrepareLevelStart` offers props, shows and places what was chosen or bought, adds
 * those of the timed offers, and may offer help balls. Windows report back through their open
 * flags, and choices through `startingWithProp`, `propBought` and the setter's selected prop.
 * `LevelStart` comes last, so an open window or store holds back the first shot.
 */
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/props/QvLevelSetter.h"
#include "playfield/props/TimedPropOffer.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kBeat = 0.1f;
/// Long enough to see a new prop arrive.
constexpr float kArrivalSeconds = 1;
constexpr int kCopiesOfChosenProp = 3;
constexpr int kLossesBeforeHelp = 7;

// A store opened in the frame in which a wait ran out holds the start until it closes, as any wait would.
auto StoreClosed() {
    return While([] { return QvGrid::Instance->shopOpen; });
}

void PlaceSelectedProp() {
    QvGrid::Instance->PlaceSelectedProp(QvLevelSetter::Instance->GetSelectedRandomProp());
}

}  // namespace

void QvUIMainController::BeforeStartPopUps() {
    Restart(beforeStartCrt, PrepareLevelStart());
}

void QvUIMainController::StartWithPaidProp(int prop) {
    QvLevelSetter::Instance->OpenPropPreview(prop);
}

Routine QvUIMainController::PrepareLevelStart() {
    const Handle<QvGrid> grid = QvGrid::Instance;
    const Handle<QvLevelSetter> setter = QvLevelSetter::Instance;
    setter->ResetSetter();
    preLevelRunning = true;

    const bool regularLevel = QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal;
    // Other modes, and a negative `LevelReached`, skip the offer and go straight on to the shared
    // steps.
    if (regularLevel && QvGameResources::Instance->LevelReached() >= 0) co_await OfferProps();
    Time::SetScale(1);
    co_await Seconds(kBeat);
    co_await StoreClosed();

    if (grid->startingWithProp) {
        ShowMenu(propGetter);
        propGetterOpen = true;
        co_await WaitForWindow(&QvUIMainController::propGetterOpen);
    }
    co_await NextFrame();

    if (setter->propBought) {
        co_await Seconds(kBeat);
        setter->PutBoughtPropOnGrid();
        co_await Seconds(kArrivalSeconds);
    }
    co_await NextFrame();

    grid->SetUpObjects();
    if (grid->startingWithProp) co_await PlaceChosenProp();
    co_await PlaceTimedProps();
    setter->CheckIfHelpPropsAvailable();
    co_await Seconds(kBeat);
    co_await StoreClosed();

    grid->SetUpObjects();
    co_await OfferHelpBalls();

    setter->generatingSetterProps = false;
    Time::SetScale(1);
    // Cleared before `LevelStart`, so that code run from there no longer finds the preparation in
    // progress.
    preLevelRunning = false;
    QvMainScript::Instance->LevelStart();
}

Routine QvUIMainController::OfferProps() {
    const Handle<QvGrid> grid = QvGrid::Instance;
    // Cleared before the window opens, so that an earlier level's choice doesn't count when
    // `PrepareLevelStart` reads the flag afterwards.
    grid->startingWithProp = false;
    QvMainScript::Instance->canClick = false;
    ShowMenu(levelSetter);
    grid->setterOpen = true;
    levelSetterOpen = true;
    co_await While([grid] { return grid->shopOpen; });
    co_await WaitForWindow(&QvUIMainController::levelSetterOpen);
    grid->SetUpObjects();
}

Routine QvUIMainController::PlaceChosenProp() {
    const QvLevel::brickTypes kind = QvLevelSetter::Instance->GetSelectedRandomProp();
    const bool portal = kind == QvLevel::brickTypes::FirePortal || kind == QvLevel::brickTypes::IcePortal;
    // A portal is placed once, other kinds three times. Three copies take three waits of 0.1
    // seconds and then one of 1 second, 1.3 in all.
    for (int left = portal ? 1 : kCopiesOfChosenProp; left > 0; --left) {
        co_await Seconds(kBeat);
        PlaceSelectedProp();
    }
    co_await Seconds(kArrivalSeconds);
}

Routine QvUIMainController::PlaceTimedProps() {
    // Offers are handled one after another, each waiting for the placements of the one before. One
    // that no longer runs is deactivated here instead of giving props.
    for (const TimedPropOffer& offer : TimedPropOffer::All()) {
        if (offer.Running()) {
            co_await PlaceRandomProps(offer.props);
        } else {
            offer.Deactivate();
        }
    }
    co_await Seconds(kBeat);
}

Routine QvUIMainController::PlaceRandomProps(int count) {
    co_await Seconds(kBeat);
    for (int placed = 0; placed < count; ++placed) {
        // Choosing and placing are kept in separate frames. For a count of 2 the order is choose,
        // wait, place, wait, choose, wait, place; the first prop needs no wait before its choice.
        if (placed > 0) co_await EndOfFrame();
        QvGrid::Instance->ChoseRandomProps(false);
        co_await EndOfFrame();
        PlaceSelectedProp();
    }
    co_await Seconds(kBeat + kArrivalSeconds);
}

Routine QvUIMainController::OfferHelpBalls() {
    const auto losses = QvGameManager::Instance->levelLoseCheck;
    // Six losses bring no offer, seven do, and only when they were counted on the level now in the
    // grid.
    if (losses.lostCount < kLossesBeforeHelp || losses.levelNum != QvGrid::Instance->levelCounter) co_return;
    ShowMenu(helpBallsWindow);
    helpBallsWindowOpen = true;
    co_await WaitForWindow(&QvUIMainController::helpBallsWindowOpen);
}

}  // namespace sf
