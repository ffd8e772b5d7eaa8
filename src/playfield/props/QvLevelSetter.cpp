/*
 * Keeps the buying state of the screen before a level and the stored counts of props owed as help.
 * A press on a prop marks it active, BuyProp turns the active mark into a bought one for coins,
 * and PutBoughtPropOnGrid later reads the bought marks to change the balls or fill the grid.
 * ResetSetter wipes those marks, so it must not run between the purchase and the placing. Help
 * props take another path: GiveHelpProp raises a count in Prefs, and CheckHelpProps pays it out
 * and deletes it.
 */
#include "playfield/props/QvLevelSetter.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/props/TimedPropOffer.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

// A damaged count must not hold up the level start; no field has room for more.
constexpr int kMostHelpProps = 121;

// GiveHelpProp and PlaceOwedProps both build the key here. It contains the type's name, so a
// renamed type no longer finds the debts stored under its old name.
std::string HelpPropKey(Kind kind) {
    return std::string(BrickTypeName(kind)) + "saveHelp";
}

// False when none was owed.
bool PlaceOwedProps(Kind kind) {
    const std::string key = HelpPropKey(kind);
    if (!Prefs::HasKey(key)) return false;
    // A stored 500 places 121 props; zero or a negative number places none, yet the key is still
    // deleted and the result is true.
    for (int owed = std::min(Prefs::GetInt(key), kMostHelpProps); owed > 0; --owed) {
        Log("props put in is is {}", BrickTypeName(kind));
        QvGrid::Instance->PlaceSelectedProp(kind);
    }
    // There is no suspension between placing and deleting, so a debt is paid once even if the
    // calling routine is stopped between kinds.
    Prefs::DeleteKey(key);
    return true;
}

void Select(QvLevelSetter::SetterProp& prop, bool selected) {
    prop.isActive = selected;
    prop.propPreview->SetActive(selected);
}

// Tick and price exclude each other, and a bought prop's button is dead until ResetSetter revives
// it.
void SetBought(QvLevelSetter::SetterProp& prop, bool bought) {
    prop.isBought = bought;
    prop.tick->SetActive(bought);
    prop.price->SetActive(!bought);
    prop.button->interactable = !bought;
}

}  // namespace

void QvLevelSetter::OnCreate() {
    if (!Instance) Instance = this;
}

void QvLevelSetter::ResetSetter() {
    QvGrid& grid = *QvGrid::Instance;
    propBought = false;
    grid.startingWithProp = false;
    // The counter starts from zero: levelCounter 0 reads "Level 1".
    levelNumber->text = fmt::format("Level {}", grid.levelCounter + 1);
    selectedPropPreview->Hide();
    for (SetterProp& prop : propSetters) {
        Select(prop, false);
        SetBought(prop, false);
    }
    for (SetterProp& prop : randomProps) Select(prop, false);
}

// Compares the propIndex field, not the position in the vector. An index that no prop has leaves
// nothing selected.
void QvLevelSetter::OpenPropPreview(int propIndex) {
    selectedPropPreview->Show();
    for (SetterProp& prop : propSetters) Select(prop, prop.propIndex == propIndex);
}

void QvLevelSetter::BuyProp() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    QvGrid& grid = *QvGrid::Instance;
    // The buttons can still be pressed while the screen shrinks away.
    if (!ui.levelSetterOpen || grid.shopOpen) return;

    QvGameResources& resources = *QvGameResources::Instance;
    // 99 coins lead to the store, while exactly 100 buy the prop and leave 0.
    if (resources.Coins() < kPropPrice) {
        grid.ShopSettings();
        // The screen is hidden only if ShopSettings really set shopOpen; otherwise the player
        // stays here.
        if (grid.shopOpen) ui.HideMenu(ui.levelSetter);
        return;
    }

    selectedPropPreview->Hide();
    // The price is taken once for every active prop, but the check above covers one price, so
    // propIndex values have to be unique. Clearing the active mark makes a second press charge
    // nothing.
    for (SetterProp& prop : propSetters) {
        if (!prop.isActive) continue;
        Select(prop, false);
        SetBought(prop, true);
        propBought = true;
        resources.SetCoins(resources.Coins() - kPropPrice);
    }
}

void QvLevelSetter::PutBoughtPropOnGrid() {
    bounceBought = false;
    for (const SetterProp& prop : propSetters) {
        if (!prop.isBought) continue;
        if (prop.bounceBall) {
            QvMainScript::Instance->PowerBall(QvMainScript::kBouncy);
            bounceBought = true;
        } else if (prop.strongerBall) {
            // The bouncy power takes precedence, but only if its entry stands before the strong
            // one in propSetters, because bounceBought is set during this same pass.
            if (!bounceBought) QvMainScript::Instance->PowerBall(QvMainScript::kStrong);
        } else {
            QvGrid::Instance->PutPropOnGrid(prop.brickType);
        }
    }
}

bool QvLevelSetter::CheckIfBothBallsPurchase() const {
    int powers = 0;
    for (const SetterProp& prop : propSetters) {
        // The two flags add up as 0 or 1 each, so one bought ball gives 1 and both give 2.
        if (prop.isBought) powers += prop.bounceBall + prop.strongerBall;
    }
    return powers == 2;
}

void QvLevelSetter::SetRandomPropWindow(QvLevel::brickTypes brickType) {
    QvGrid::Instance->startingWithProp = true;
    for (SetterProp& prop : randomProps) {
        // At most the matching kind stays active, which GetSelectedRandomProp reads later. Without
        // a match the texts keep their previous content.
        Select(prop, prop.brickType == brickType);
        if (!prop.isActive) continue;
        propName->text = prop.propName;
        propDescrpition->text = prop.propDescrpition;
    }
    QvUIMainController::Instance->CloseLevelSetter();
}

QvLevel::brickTypes QvLevelSetter::GetSelectedRandomProp() const {
    const auto selected = std::ranges::find_if(randomProps, &SetterProp::isActive);
    // With no random prop chosen the answer is Laser, so a caller cannot tell that case from a
    // chosen Laser.
    return selected == randomProps.end() ? Kind::Laser : selected->brickType;
}

void QvLevelSetter::GiveHelpProp(QvLevel::brickTypes propType) {
    const std::string key = HelpPropKey(propType);
    // Debts add up: a stored 2 becomes 3, and the next payout places all three.
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Log("currently help prop {} available amount {}", BrickTypeName(propType), Prefs::GetInt(key));
}

void QvLevelSetter::CheckIfHelpPropsAvailable() {
    Log("props check");
    StartRoutine(CheckHelpProps());
}

Routine QvLevelSetter::CheckHelpProps() {
    Log("props length is {}", QvLevel::kBrickTypeCount);
    for (int kind = 0; kind < QvLevel::kBrickTypeCount; ++kind) {
        // Waits a frame only after a kind that had a stored entry, which spreads the placing over
        // several frames without delay for the rest.
        if (PlaceOwedProps(static_cast<Kind>(kind))) co_await EndOfFrame();
    }
}

void QvLevelSetter::AddRandomPropHours(int propAmount, int hoursAmount) {
    for (const TimedPropOffer& offer : TimedPropOffer::All()) {
        // The offers are for 1, 2 and 3 props; another amount changes nothing.
        if (offer.props == propAmount) offer.AddHours(hoursAmount);
    }
}

}  // namespace sf
