/*
 * Fills the challenge page of the menu with a strip for the doubled rewards and a grid of cards,
 * and puts the challenges' tuning on the root that outlives the scene. The cards' buttons call the
 * menu controller's start methods, and the score labels are handed to that controller to fill in.
 * The strip and the coin card look after themselves instead, through callbacks that compare saved
 * times with the clock on each frame. The offer's window is built before the strip, because the
 * strip's button needs the video manager that the window returns.
 */
#include "challenges/endpanel/EndPanelController.h"
#include "challenges/flyer/QvCoinUFOMove.h"
#include "challenges/framework/MinigameController.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvCountdownHelper.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/challenges/ChallengeLook.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuSlots.h"

namespace sf {
namespace {

using Ui = QvUIMainController;

constexpr Vec2 kCardSize{494, 416};
// The distance between card centres, which leaves gaps of 24 across and 20 down.
constexpr Vec2 kCardStep{518, 436};
constexpr float kFirstRowY = 378;
constexpr float kFootY = -144;

struct Card {
    kit::SlabButton& button;
    Node& play;
    /// At the foot, beside the play sign.
    kit::Labelled note;
};

// Cards fill rows of two, from the top. Index 3 gives column 1 and, by integer division, row 1, so
// y is 378 - 436 = -58.
Card AddCard(MenuSlots& menu, int index, MinigameType type, void (Ui::*start)()) {
    const ChallengeLook look = LookOf(type);
    const Vec2 at{kit::Spread(index % 2, 2, kCardStep.x), kFirstRowY - kCardStep.y * (index / 2)};
    auto& button = kit::AddBareButton(menu.challengePage, "challenge." + look.name, at, kCardSize);
    button.OnClick(menu.ui, start);

    Node& card = kit::AddCard(*button.face, {}, kCardSize);
    // The last argument grows with the index, from 2.2 to 3.05 over the cards, so that the
    // pictures do not bob in step.
    kit::Bob(kit::AddImage(card, look.Picture(), {0, 10}, {336, 208}).node(), 4, 2.2f + 0.17f * index);
    kit::AddRibbon(card, MinigameTitle(type), {0, 162}, {kCardSize.x, 92}, look.colour).style.size = 48;

    Node& play = kit::AddSlab(card, Colour::Green, {156, kFootY}, {140, 88});
    kit::AddIcon(play, "icons/play", {0, 4}, 56);
    return {button, play, kit::AddCounter(card, "icons/trophy", {-66, kFootY}, 270)};
}

// The coin challenge opens at a level and then once a day, as its flyer on the map does.
void ShowCoinOffer(const Card& card) {
    const Handle<QvCoinUFOMove> flyer = QvCoinUFOMove::Instance;
    const bool unlocked = flyer->Unlocked();
    // The flyer is asked whether it is due only once it is unlocked.
    const bool due = unlocked && flyer->CheckIfShouldMove();
    card.button.interactable = due;
    card.play.Get<Image>()->sprite = kit::SlabSprite(due ? Colour::Green : Colour::Steel);
    card.note.image.sprite = due ? "icons/coin" : unlocked ? "icons/clock" : "icons/lock";
    if (due) {
        card.note.label.text = "Free!";
    } else if (unlocked) {
        // Reached only when the flyer is unlocked but not due. The return time is dereferenced
        // without a test, so it has to be set in that state.
        card.note.label.text = TimeLeft::Until(*flyer->ReturnTime()).TwoUnitText();
    } else {
        card.note.label.text = fmt::format("Level {}", flyer->unlockAtLevel);
    }
}

// The indices set the places on the page. Each label but the coin card's goes to the controller;
// that one has no best score and is rewritten by ShowCoinOffer.
void AddCards(MenuSlots& menu) {
    Ui& ui = menu.ui;
    ui.ballsBestScore = AddCard(menu, 0, MinigameType::Balls100, &Ui::Start100Balls).note.label;
    ui.snakeBestScore = AddCard(menu, 1, MinigameType::Snake, &Ui::StartSnake).note.label;
    const Card golf = AddCard(menu, 2, MinigameType::Golf, &Ui::StartGolf);
    golf.note.image.sprite = "icons/flag";
    ui.golfBestsScore = golf.note.label;
    ui.hideBestScore = AddCard(menu, 3, MinigameType::HideNSeek, &Ui::StartHidden).note.label;
    ui.arcanoidBestScore = AddCard(menu, 4, MinigameType::Arcanoid, &Ui::StartArcanoid).note.label;
    const Card coins = AddCard(menu, 5, MinigameType::Coin, &Ui::StartCoin);
    // The card is captured by value because the local ends with this function, while the nodes it
    // refers to belong to the scene.
    menu.challengePage.Add<EveryFrame>([coins] { ShowCoinOffer(coins); });
}

// The badge's offset and size scale with the coin: at size 108 it sits at about (37, -28) and is
// about 65 across.
void AddDoubledCoin(Node& parent, Vec2 at, float size) {
    Node& coin = kit::Sway(kit::AddIcon(parent, "icons/coin", at, size).node());
    kit::AddBadge(coin, "x2", Vec2{0.34f, -0.26f} * size, Colour::Red, size * 0.6f);
}

// Each opening of the offer allows its video once; a run that has not opened it allows none.
void AddOfferStrip(MenuSlots& menu, QV_AdMob_ButtonManager& watch) {
    Node& strip = kit::AddCard(menu.challengePage, {0, 682}, {1012, 148});
    AddDoubledCoin(strip, {-424, 6}, 108);
    kit::AddLabel(strip, "Double rewards", {.at = {-326, 26}, .size = 46, .align = Align::Left});
    Label& note =
        kit::AddLabel(strip, "", {.at = {-326, -30}, .size = 34, .colour = kit::kMuted, .align = Align::Left});

    Label& countdown = kit::AddLabel(strip, "", {.at = {330, 0}, .size = 56, .colour = kit::kGold, .box = {300, 100}});
    // Whether this label is active is what the callback below reads as "running", so hiding it
    // here means that no doubled time is shown at the start.
    countdown.node().Hide();
    menu.ui.doubleRewardCountdownMenu = countdown;

    auto& offer = kit::AddButton(
        strip, "challenge.double",
        {.text = "Get", .at = {330, 0}, .size = {300, 108}, .colour = Colour::Yellow, .icon = "icons/video"});
    offer.OnClick(watch, &QV_AdMob_ButtonManager::ActivateManualLimit).OnClick(menu.ui, &Ui::OpenDoubleChallenge);
    // The names captured here are references to scene objects, so the callback stays valid after
    // this function returns. A plain local captured the same way would dangle.
    strip.Add<EveryFrame>([&] {
        // The offer returns a day after the last doubled period ended. If that was Monday at
        // 14:00, the button works again from Tuesday at 14:00 and the note counts down until then.
        const DateTime nextOffer = QvGameResources::Instance->DoubleRewardChallengeEndDate() + TimeSpan::FromDays(1);
        const bool running = countdown.node().ActiveSelf();
        // The button and the countdown share one place on the strip, so only one of them may show.
        offer.node().SetActive(!running);
        offer.interactable = DateTime::Now() >= nextOffer;
        if (running) {
            note.text = "Running now!";
        } else {
            note.text = offer.interactable ? "for 30 minutes" : "Back in " + TimeLeft::Until(nextOffer).TwoUnitText();
        }
    });
}

// Returns the manager of the "Watch" button, so that the strip can allow a video each time it
// opens this window.
QV_AdMob_ButtonManager& AddOfferWindow(MenuSlots& menu) {
    const Window window = kit::AddWindow(menu.windows, "double", {820, 860}, {.title = "Double rewards"});
    menu.ui.doubleChallengeRewardWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &Ui::CloseDoubleChallenge);
    kit::AddRays(window, {0, 140}, 480);
    AddDoubledCoin(window, {0, 150}, 240);
    kit::AddParagraph(window, "Watch a video, and the reward bars pay twice the coins for 30 minutes!", {0, -116},
                      {680, 180});
    return MakeRewardButton(
        kit::AddButton(
            window, "watch",
            {.text = "Watch", .at = {0, window.Bottom() + 72}, .colour = Colour::Yellow, .icon = "icons/video"})
            .node(),
        Location::OpenChallenge);
}

}  // namespace

void BuildChallengeTab(MenuSlots& menu) {
    Scenes::RunLongRoot().AddChild("ChallengeTuning").Add<MinigameController>(Data::Load("tuning/challenges"));
    AddOfferStrip(menu, AddOfferWindow(menu));
    AddCards(menu);
}

}  // namespace sf
