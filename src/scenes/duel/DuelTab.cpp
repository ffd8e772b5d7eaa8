/*
 * Fills the menu's duel page with a card for each mode, the record against the computer and a
 * button for the rules, and builds the rules window among the menu's windows. The cards differ
 * just in the ModeCard data handed to AddModeCard, whose mode number goes to StartPong when Play
 * is pressed. TotalsView rereads the stored record when the page is enabled, so results of a duel
 * show up on return. The arena table is loaded from tuning data into a node of its own under the
 * menu's services.
 */
#include "scenes/duel/DuelScene.h"

#include <array>

#include "challenges/duel/DuelMode.h"
#include "challenges/duel/QvArenaUnlock.h"
#include "platform/storage/Prefs.h"
#include "scenes/duel/DuelDialogs.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuSlots.h"

namespace sf {
namespace {

constexpr Vec2 kCardSize{980, 480};

/// Reads the totals against the computer whenever the tab is shown.
class TotalsView : public Component {
public:
    // In the order of AddDuelTotals: wins, losses, ties. OnEnable writes through all three
    // handles, so they have to be set before the component is first enabled.
    std::array<Handle<Label>, 3> labels;

    void OnEnable() override {
        labels[0]->SetNumber(Prefs::GetInt(DuelKey::kWins));
        labels[1]->SetNumber(Prefs::GetInt(DuelKey::kLosses));
        labels[2]->SetNumber(Prefs::GetInt(DuelKey::kTies));
    }
};

/// A small court on which a rally never ends.
Node& AddRally(Node& parent, Vec2 at) {
    // Pictures only, with no colliders or bodies: the movement comes from the animator, so nothing
    // here can miss a ball.
    Node& court = kit::AddImage(parent, "ui/field", at, {300, 320}).node();
    kit::AddFill(court, kit::kLine.WithAlpha(0.5f), {}, {290, 4});
    kit::AddImage(court, "fx/ring", {}, {90, 90}, kit::kLine.WithAlpha(0.5f));
    kit::AddImage(court, "duel/paddle_red", {0, 124}, {120, 28});
    kit::AddImage(court, "duel/paddle_blue", {0, -124}, {120, 28});
    Node& ball = court.AddChild("ball");
    kit::AddGlow(ball, kit::kCyan.WithAlpha(0.7f), {}, 90);
    kit::AddPart(ball, "picture", "duel/ball", {}, {28, 28});
    court.Add<Animator>("duel/rally");
    return court;
}

// Filled by position in BuildDuelTab, so the order of the fields matters. The colour tints both
// the rays and the Play button.
struct ModeCard {
    int mode;
    const char* control;
    const char* title;
    const char* line;
    Sprite opponent;
    Colour colour;
};

void AddModeCard(MenuSlots& menu, float y, const ModeCard& look) {
    Node& card = kit::AddCard(menu.duelPage, {0, y}, kCardSize);
    // The card is 980 wide, so it reaches from -490 to 490. The stage takes -460 to -30 and the
    // text column 0 to 450, which keeps them apart.
    Node& stage = kit::AddWell(card, {-245, 4}, {430, 410});
    kit::AddRays(stage, {}, 400, kit::Light(look.colour));
    kit::Bob(kit::AddIcon(stage, look.opponent, {95, 90}, 200).node(), 8, 2.1f);
    // The opposite sign and the other tempo keep the two figures from bobbing in step. Blue is the
    // bottom player in the duel as well.
    kit::Bob(kit::AddIcon(stage, "duel/player_blue", {-95, -90}, 200).node(), -8, 2.6f);
    kit::AddLabel(stage, "VS", {.size = 84, .colour = kit::kGold}).node().SetRotation(8);

    constexpr float kTextX = 225;
    kit::AddLabel(card, look.title, {.at = {kTextX, 160}, .size = 68, .box = {450, 90}});
    kit::AddParagraph(card, look.line, {kTextX, 40}, {440, 130}, 38).style.colour = kit::kMuted;
    kit::AddButton(card, look.control,
                   {.text = "Play", .at = {kTextX, -130}, .size = {420, 140}, .colour = look.colour})
        .OnClick(menu.ui, &QvUIMainController::StartPong, look.mode);
}

void BuildRulesWindow(MenuSlots& menu) {
    const Window window = kit::AddWindow(menu.windows, "duelrules", {860, 1040}, {.title = "How to duel"});
    // The controller opens and closes the window through this handle. The help button, "Got it"
    // and the close button all call the same toggle.
    menu.ui.duelEventWindow = window.panel;
    AddRally(window, {0, 240});
    // The numbers in this text are not read from anywhere; they rest on the six rounds of the duel
    // scene.
    kit::AddParagraph(window,
                      "Slide your paddle to send the ball back. The nearer its end you hit, the sharper the angle. "
                      "Four goals win; three each is a tie.",
                      {0, -110}, {720, 300}, 42);
    kit::AddButton(window, "ok", {.text = "Got it", .at = {0, -385}})
        .OnClick(menu.ui, &QvUIMainController::MainToEventNotifToggle);
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::MainToEventNotifToggle);
}

void AddArenas(Node& parent) {
    const Data tuning = Data::Load("tuning/duel");
    // Kept under the parent it is given, which is the services node and not the duel page, so the
    // table does not hinge on the tab being shown.
    auto& table = parent.AddChild("Arenas").Add<QvArenaUnlock>();
    for (const Data& arena : tuning["arenas"].Items()) {
        // Name first, then points, while the bar events below take points first. Both lists keep
        // the order of the tuning data.
        table.arenas.push_back({arena["name"].Text(), arena["points"].Int()});
    }
    for (const Data& event : tuning["barEvents"].Items()) {
        table.barEvents.push_back({event["points"].Int(), event["description"].Text()});
    }
}

}  // namespace

void BuildDuelTab(MenuSlots& menu) {
    Node& page = menu.duelPage;
    kit::AddRibbon(page, "Paddle Duel", {0, 680}, {620, 130});
    kit::AddIconButton(page, "duel.rules", "icons/help", {434, 680})
        .OnClick(menu.ui, &QvUIMainController::MainToEventNotifToggle);

    // Cards are 480 high, so this one ends at 100 and the next begins at 70. That leaves a gap of
    // 30, and the record starts below -410.
    AddModeCard(menu, 340,
                {kDuelVsComputer, "duel.computer", "vs Computer", "Outplay a rival from outer space",
                 "duel/rival_rivet", Colour::Green});
    AddModeCard(menu, -170,
                {kDuelVsFriend, "duel.friend", "vs Friend", "Two players on one screen, a finger each",
                 "duel/player_red", Colour::Blue});

    kit::AddLabel(page, "Your record against the computer", {.at = {0, -468}, .size = 40, .colour = kit::kMuted});
    page.Add<TotalsView>().labels = AddDuelTotals(page, {0, -605}, kCardSize.x);
    AddArenas(menu.services);
    BuildRulesWindow(menu);
}

}  // namespace sf
