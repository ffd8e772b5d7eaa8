/*
 * Turns the tuning numbers of the piggy bank into its map button, its window and a deposit panel,
 * and hands the nodes of all three to one `QvPiggyBankController`. `BuildPiggyBank` fills the
 * controller's numbers first, because the texts of the window are formatted from them once, while
 * it is being built. After that the controller and the view meet through nodes: the controller
 * holds handles to them, and per-frame callbacks read which nodes are active to set the payout,
 * the shade and the caption of the map button.
 */
#include <string>
#include <utility>

#include "profile/QvGameResources.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

// Used for the window and for the deposit panel, which differ in place and scale alone. At first
// just the shadow and the whole pig show; the coin, the hoard, both halves and the hammer start
// hidden. The animator that comes back is what the controller keeps.
Animator& AddPig(Node& parent, Vec2 at, float scale) {
    Node& pig = parent.AddChild("pig", at);
    pig.SetScale(scale);
    kit::AddImage(pig, "ui/circle", {0, -176}, {340, 50}, kit::kInk.WithAlpha(0.4f)).fit = Image::Fit::Stretch;
    kit::AddPart(pig, "coin", "icons/coin", {0, 90}, {90, 90}).node().Hide();
    // These four pictures share a parent, so one node hides or moves the unbroken pig. The halves
    // are children of `pig` itself and stay independent of it.
    Node& whole = pig.AddChild("whole");
    kit::AddImage(whole, "piggy/tail", {205, 5});
    kit::AddImage(whole, "piggy/body");
    kit::AddImage(whole, "piggy/eyes", {0, 25});
    kit::AddImage(whole, "piggy/snout", {0, -55});
    kit::AddPart(pig, "hoard", "store/coin_pile", {0, -40}, {280, 280}).node().Hide();
    for (const char* half : {"piggy/half_left", "piggy/half_right"}) kit::AddImage(pig, half).node().Hide();
    Node& hammer = kit::AddImage(pig, "piggy/hammer", {225, 62}, {170, 221}).node();
    // Puts the pivot at the middle of the lower edge, so that a rotation swings the hammer about
    // that end.
    hammer.pivot = {0.5f, 0};
    hammer.Hide();

    auto& animator = pig.Add<Animator>("progression/pig");
    OnClipEvent(pig, &QvShatterfieldSoundFx::coinTileExplode,
                kit::AddParticles(pig, kit::Fountain("icons/coin", 14), {0, 60}));
    return animator;
}

// Both notices hang under one node, whose active state `AddPayout` also reads. `prizePerStar` must
// be set before this runs: the welcome text takes the number once and does not follow later
// changes.
void AddNotices(const Window& window, QvPiggyBankController& bank, QvUIMainController& ui) {
    Node& notices = window.panel.AddChild("notices");
    bank.notificationElements = notices;
    const auto addNotice = [&notices](std::string heading, std::string text) -> Node& {
        Node& notice = notices.AddChild("notice");
        kit::AddLabel(notice, std::move(heading), {.at = {0, -70}, .size = 62, .colour = kit::kGold});
        kit::AddParagraph(notice, std::move(text), {0, -225}, {740, 200}, 42);
        return notice;
    };
    bank.welcomeNotice = addNotice("Meet your piggy bank!",
                                   fmt::format("Every new star puts {} coins in it. Fill it halfway, then break it "
                                               "open and keep them all.",
                                               bank.prizePerStar));
    bank.expiredNotice =
        addNotice("Time is up", "The piggy has trotted off with its coins. A new one will come by in a few days.");
    // Closes through the same toggle as the close button and the map button, so there is one way
    // in and out of the window.
    kit::AddButton(notices, window.ControlName("ok"), {.text = "OK", .at = {0, -450}})
        .OnClick(ui, &QvUIMainController::PiggyBankToggle);
}

// Needs `prizePerStar` and `maxMoneyAmount` to be set. The text names half the capacity, so 1000
// gives "from 500 coins on"; the lower limit of 2 on the capacity keeps that number at 1 or more.
void AddSavings(const Window& window, QvPiggyBankController& bank) {
    Node& savings = window.panel.AddChild("savings");
    bank.regularElements = savings;
    const GaugedBar bar = AddGaugedBar(savings, {20, -80}, {680, 76}, Colour::Yellow);
    bank.bar = bar.gauge;
    bank.currentAmount = bar.label;
    kit::AddIcon(savings, "icons/coin", {-325, -80}, 110);
    kit::AddParagraph(savings,
                      fmt::format("Every new star saves {} coins.\nYou can break it from {} coins on.",
                                  bank.prizePerStar, bank.maxMoneyAmount / 2),
                      {0, -200}, {760, 120});
    bank.breakButton = kit::AddButton(savings, window.ControlName("break"),
                                      {.text = "Break it!", .at = {0, -450}, .icon = "piggy/hammer"})
                           .OnClick(bank, &QvPiggyBankController::CollectReward);

    // Hangs from the panel and not from `savings`, so that either can be hidden without the other.
    Node& countdown = window.panel.AddChild("countdown", {0, -315});
    bank.countDownElements = countdown;
    kit::AddLabel(countdown, "Coins are lost in", {.at = {-150, 0}, .size = 38, .colour = kit::Light(Colour::Red)});
    bank.timerText = kit::AddCounter(countdown, "icons/clock", {190, 0}, 270, "").label;
}

// Fills the window while the pig breaks, when the controller has hidden all else.
void AddPayout(const Window& window, QvPiggyBankController& bank) {
    const kit::Labelled payout = kit::AddAmount(window, "icons/coin", "", {0, -250}, 130, kit::kGold);
    kit::Pulse(payout.node);
    WhileShown(window.panel, [payout, &bank] {
        const bool saving = bank.regularElements->ActiveSelf();
        // The amount is copied while the savings show and then stays as it was. With 640 coins
        // saved the label keeps "+640" once the savings are hidden, even if the stored amount
        // drops to 0 by then.
        if (saving) payout.label.text = fmt::format("+{}", QvGameResources::Instance->PiggyCurrentAmount());
        payout.node.SetActive(!saving && !bank.notificationElements->ActiveSelf());
    });
}

// The callback of `AddPayout` follows `regularElements` and `notificationElements`, so
// `AddNotices` and `AddSavings` have to fill those handles before the window first shows.
void BuildWindow(MenuSlots& menu, QvPiggyBankController& bank) {
    const Window window = kit::AddWindow(menu.windows, "piggy", {880, 1160}, {.title = "Piggy bank"});
    menu.ui.piggyBankWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::PiggyBankToggle);
    kit::AddRays(window, {0, 230}, 680);
    bank.pigSpineMain = AddPig(window, {0, 225}, 1.15f);
    bank.pigSpineMain->node().Add<PiggyFullHelper>();
    AddNotices(window, bank, menu.ui);
    AddSavings(window, bank);
    AddPayout(window, bank);
}

// Switching the panel is enough, since the shade copies its state in every frame. The callback
// hangs on `overlays` because one on the panel would stop when the panel hides and leave the shade
// standing.
void BuildDepositPanel(Node& overlays, QvPiggyBankController& bank) {
    Node& shade = kit::AddShade(overlays, 0.5f).node();
    Node& panel = kit::AddImage(overlays, "ui/panel", {0, 40}, {740, 760}).node();
    panel.Hide();
    bank.piggyAfterLevelCanvas = panel;
    // Beside the panel, so that it does not grow with it.
    WhileShown(overlays, [&shade, &panel] { shade.SetActive(panel.ActiveSelf()); });
    kit::AddRibbon(panel, "Piggy bank", {0, 376}, {500, 120});
    kit::AddRays(panel, {0, 90}, 540);
    bank.pigSpineGameplay = AddPig(panel, {0, 80}, 0.95f);
    bank.thisRoundAmount = kit::AddAmount(panel, "icons/coin", "", {0, -170}, 68, kit::kGold).label;
    const GaugedBar bar = AddGaugedBar(panel, {0, -280}, {600, 68}, Colour::Yellow);
    bank.afterLevelBar = bar.gauge;
    bank.afterLevelCurrentAmount = bar.label;
}

}  // namespace

void BuildPiggyBank(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/piggy_bank");
    auto& bank = menu.services.AddChild("PiggyBank").Add<QvPiggyBankController>();
    bank.maxMoneyAmount = tuning["capacity"].IntIn(2, kLargestAmount);
    bank.prizePerStar = tuning["coinsPerStar"].IntIn(1, kLargestAmount);
    bank.daysDuration = tuning["daysToBreak"].IntIn(1, kMostDays);
    // Zero is allowed here, unlike for the other three numbers, and means no days between rounds.
    bank.daysAfterNewRound = tuning["daysBetweenRounds"].IntIn(0, kMostDays);

    const MapButton entrance = AddMapButton(menu, MapSlot::Piggy, "map.piggy", "icons/pig", "Piggy");
    entrance.button.OnClick(menu.ui, &QvUIMainController::PiggyBankToggle);
    // Nothing in this function shows the button again; that is left to the holder of the handle
    // stored next.
    entrance.node.Hide();
    bank.piggyBankMenuButton = entrance.node;
    // The ribbon takes the caption's place.
    Node& caption = entrance.caption.node();
    Label& ribbon =
        caption.Parent()->AddChild("ribbon", caption.Position(), caption.size).Add<Label>("", entrance.caption.style);
    ribbon.style.colour = kit::kGold;
    bank.piggyBankMenuButtonRibbon = ribbon.node();
    bank.piggyBankMenuButtonText = ribbon;
    // Runs on the button's node, as both labels can be hidden: a callback on the caption would
    // stop as soon as it hid the caption, which then could not come back.
    WhileShown(entrance.node, [&caption, &ribbon] { caption.SetActive(!ribbon.node().ActiveSelf()); });

    BuildWindow(menu, bank);
    BuildDepositPanel(menu.overlays, bank);
}

}  // namespace sf
