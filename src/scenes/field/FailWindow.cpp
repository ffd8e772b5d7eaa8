/*
 * Builds the window for a lost level and connects it to the end panel, the main script and the
 * menu's controller. It holds two sets of controls in the same space: the offer to play on, which
 * is visible at first, and the choice to retry or leave, which starts hidden. The end panel gets
 * handles to both, and to the countdown bar and the coin warning. The controller and the resources
 * must exist beforehand, as their instances are used during building.
 */
#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

/// Follows the menu's count of lives, so that the one which the countdown takes is seen to go.
class LivesLeft : public Component {
public:
    // Copies the text on each animation step, so it must sit on a node with a label, and the
    // menu's label must exist for as long as this one is shown.
    void OnAnimate() override { node().Get<Label>()->text = QvUIMainController::Instance->livesAmountMain->text; }
};

void AddSadBrick(Node& panel) {
    Node& brick = panel.AddChild("SadBrick", {0, 335});
    kit::AddGlow(brick, kit::Main(Colour::Red).WithAlpha(0.5f), {}, 460);
    // The tear is a child of the body, so it follows when the body is animated.
    kit::AddImage(kit::AddPart(brick, "body", "field/sad_brick").node(), "field/tear", {62, -40});
    brick.Add<Animator>("field/sad_brick");
}

/// A card that names one way to play on; its button goes on the right.
Node& AddWay(Node& offer, Sprite picture, std::string text, float y) {
    Node& card = kit::AddCard(offer, {0, y}, {760, 180});
    kit::AddIcon(card, picture, {-290, 0}, 136);
    // The text spans -190 to 20 across the card. The offer's buttons, 310 wide and centred on 200,
    // begin at 45 and so stay clear of it.
    kit::AddLabel(card, std::move(text), {.at = {-85, 0}, .size = 46, .box = {210, 140}, .wrap = true});
    return card;
}

void AddOffer(const Window& window, QvBricksUI& end) {
    Node& offer = window.panel.AddChild("Offer");
    // Despite its name this handle is the whole offer, with bar and both cards, so hiding it
    // removes them together.
    end.continueButton = offer;
    kit::AddLabel(offer, "Play on?", {.at = {0, 70}, .size = 60, .colour = kit::kGold});
    Image& fill = kit::AddProgressBar(offer, {0, -5}, {700, 40}, Colour::Yellow).fill;
    fill.fillAmount = 1;
    Node& bar = fill.node();
    // Moves the pivot to the left end while the bar stays where it is, so that it shrinks towards
    // the left. A bar 700 wide with its pivot in the middle is shifted by 350. The position must
    // be set first, since it is worked out from the old pivot.
    bar.SetPosition(bar.Position() - Vec2{bar.size.x * bar.pivot.x, 0});
    bar.pivot.x = 0;
    end.countdownBar = bar;

    kit::ButtonOptions button{.at = {200, 0}, .size = {310, 128}};
    kit::AddPriceButton(AddWay(offer, "field/three_rows", "Clear 3 rows", -145), window.ControlName("continue"),
                        QvBricksUI::kContinuePrice, button)
        .OnClick(end, &QvBricksUI::ContinueForPrice);

    // The same options are reused, so place and size match the button above. These changes must
    // come after that one has been built.
    button.text = "Free";
    button.colour = Colour::Yellow;
    button.icon = "icons/video";
    end.destroyOneRow =
        kit::AddButton(AddWay(offer, "field/one_row", "Clear 1 row", -345), window.ControlName("revive"), button);
    // No click handler is attached here; the button is turned into a reward button for the lost
    // level instead.
    MakeRewardButton(end.destroyOneRow->node(), Location::LevelLost);
}

void AddRetry(const Window& window, QvBricksUI& end) {
    Node& choice = window.panel.AddChild("Retry");
    // Takes the same room as the offer, so only one of the two should be visible at a time.
    end.replayButton = choice;
    kit::AddParagraph(choice, "Break the lowest bricks first, and bank your shots off the walls.", {0, 30}, {680, 130},
                      42);
    kit::AddButton(choice, window.ControlName("restart"),
                   {.text = "Try again", .at = {0, -160}, .size = {600, 146}, .icon = "icons/restart"})
        .OnClick(*QvUIMainController::Instance, &QvUIMainController::RestartLevel);
    kit::AddButton(choice, window.ControlName("leave"),
                   {.text = "Leave", .at = {0, -335}, .size = {600, 132}, .colour = Colour::Blue, .icon = "icons/home"})
        .OnClick(end, &QvBricksUI::FromFailToMainToggle);
    choice.Hide();
}

}  // namespace

void BuildFailWindow(FieldSlots& field) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    QvBricksUI& end = field.panel;
    const Window window = kit::AddWindow(field.windows, "fail", {860, 1140}, {.at = {0, -40}, .colour = Colour::Red});
    // The controller and the main script both point to this one panel, so either can show it.
    ui.failWindow = field.main.FailMenu = window.panel;
    end.levelnameLose = window.title;

    AddSadBrick(window);
    kit::AddCounter(window, "icons/heart", {-265, 420}, 220).label.node().Add<LivesLeft>();
    // The label next to the coin, not the heart. It starts with the coins owned while the window
    // is being built.
    ui.hearsLevelFail = kit::AddCounter(window, "icons/coin", {285, 420}, 220).label;
    ui.hearsLevelFail->SetNumber(QvGameResources::Instance->Coins());
    kit::AddLabel(window, "The bricks reached the bottom", {.at = {0, 160}, .size = 48, .box = {760, 70}});
    AddOffer(window, end);
    AddRetry(window, end);
    Node& cost = kit::AddAmount(window, "icons/heart", "Leaving costs a life", {0, -495}, 38, kit::kMuted).node;
    // Runs on the panel, which stays active while the line itself is switched off; on the line it
    // might never turn it on again. The lambda refers to the node itself, which outlives this
    // function.
    window.panel.Add<EveryFrame>([&cost] { cost.SetActive(QvBricksUI::Instance->LeavingCostsALife()); });
    // Closing counts as leaving: it calls the same method as the "Leave" button.
    kit::AddCloseButton(window).OnClick(end, &QvBricksUI::FromFailToMainToggle);

    // Sits just below the coin counter and stays hidden until the end panel shows it through this
    // handle.
    end.continueFailMenu = kit::AddTag(window, "Too few coins", {275, 345}, 240).node;
    end.continueFailMenu->Hide();
}

}  // namespace sf
