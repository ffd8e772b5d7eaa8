/*
 * Builds the screens of the alien event: the card on the event page, the level panel with its path
 * of buttons, the invitation, the unlock notice and the grand prize show. BuildEvent creates the
 * QvEventManager and one entry in it, fills the entry from tuning, then passes it or its result
 * handles between the builders. The entry thereby collects handles to the nodes and labels that
 * the manager works with, while menu.ui receives the two windows it toggles. Star totals and the
 * ended state are read again by refreshes while their nodes are shown.
 */
#include <string>
#include <string_view>
#include <utility>

#include "profile/QvGameResources.h"
#include "progression/Stock.h"
#include "progression/event/QvEventLevel.h"
#include "progression/event/QvEventManager.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

using Entry = QvEventManager::EventManager;

constexpr int kLevelCount = QvGameResources::kEventLevelCount;
// The total behind the star counters, the award marker and the tuning limit. The invitation's text
// spells out 30 stars and ten levels by hand, so it has to be edited along with these constants.
constexpr int kStarCount = kMostStarsPerLevel * kLevelCount;
constexpr Vec2 kBannerSize{940, 500};
const std::string kTitle = "Alien Invasion";

// Position and scale go on the outer node, leaving the body and its parts free of them. AddBanner
// passes a different speed for each of its three aliens, 0.85, 1.15 and 1, so that the shared clip
// does not run in step.
void AddAlien(Node& parent, Vec2 at, float scale, float speed) {
    Node& alien = parent.AddChild("alien", at);
    alien.SetScale(scale);
    Node& body = alien.AddChild("body");
    kit::AddPart(body, "arm", "event/alien_arm", {50, -32}, {70, 86}).node().pivot = {0.15f, 0.15f};
    kit::AddImage(body, "event/alien_body");
    kit::AddPart(body, "eye", "event/alien_eye", {0, 4});
    alien.Add<Animator>("progression/alien").speed = speed;
}

/// Returns the ship and its aliens, without the town behind them.
Node& AddBanner(Node& parent, Vec2 at, float scale) {
    Node& town = kit::AddImage(parent, "event/invasion", at, kBannerSize).node();
    town.SetScale(scale);
    // The ship and aliens share one node apart from the town picture, so that AddUnlockedFace can
    // hide them together and leave the town standing.
    Node& invaders = town.AddChild("invaders");
    Node& ship = kit::Bob(invaders.AddChild("ship", {0, 125}), 12, 3);
    kit::Pulse(kit::AddImage(ship, "event/beam", {0, -205}).node());
    kit::Sway(kit::AddImage(ship, "event/mothership").node(), 3);
    AddAlien(invaders, {-235, -150}, 0.75f, 0.85f);
    AddAlien(invaders, {235, -150}, 0.75f, 1.15f);
    AddAlien(invaders, {0, -125}, 1, 1);
    return invaders;
}

Node& AddChest(Node& parent, Vec2 at, float scale) {
    Node& chest = parent.AddChild("chest", at);
    chest.SetScale(scale);
    for (const Vec2 pile : {Vec2{-44, 6}, {44, 6}, {0, 16}}) kit::AddIcon(chest, "store/coin_pile", pile, 130);
    kit::AddPart(chest, "lid", "event/chest_lid", {0, 55});
    kit::AddImage(chest, "event/chest", {0, -40});
    return chest;
}

// Used by both the invitation and the prize show. Four amounts come straight from QvEventManager's
// constants, so the row follows a change made there; the black hole's 1 is written here.
Node& AddPrizeRow(Node& parent, float y) {
    const Prize::Item items[] = {{"icons/coin", QvEventManager::kPrizeCoins},
                                 {"boosters/decrease", QvEventManager::kPrizeDecreaseBoosters},
                                 {"boosters/column", QvEventManager::kPrizeColumnBoosters},
                                 {"icons/key", QvEventManager::kPrizeKeys},
                                 {"brick_icons/black_hole", 1}};
    Node& row = kit::AddWell(parent, {0, y}, {800, 190});
    row.name = "prizes";
    for (int i = 0; i < std::ssize(items); ++i) {
        const float x = kit::Spread(i, std::size(items), 150);
        kit::AddIcon(row, items[i].icon, {x, 26}, 104);
        kit::AddLabel(row, fmt::format("x{}", items[i].amount), {.at = {x, -56}, .size = 40});
    }
    return row;
}

void AddStarCount(Node& parent, Vec2 at) {
    // The label starts empty and gets its text from the refresh, which is tied to the parent and
    // so runs while the parent is shown.
    Label& count = kit::AddAmount(parent, "icons/star", "", at, 44).label;
    WhileShown(parent, [&count] { count.text = fmt::format("{}/{}", QvEventManager::StarsWon(), kStarCount); });
}

// Needs firstAwardPoint and firstAwardCoins to be set already, since the marker's place and its
// caption are worked out once, here.
void AddStarTrack(Node& parent, float y, Entry& entry) {
    constexpr float kWidth = 700;
    const GaugedBar bar = AddGaugedBar(parent, {0, y}, {kWidth, 56}, Colour::Yellow);
    entry.progressFill = bar.gauge;
    AddStarCount(parent, {-300, y + 80});

    // Turns a star count into a position on a bar centred on 0. Half of kStarCount gives 0, the
    // middle, and the full count gives 350, the right end. Without the cast the division would be
    // between integers and give 0 for anything short of the full count.
    const float x = kWidth * (static_cast<float>(entry.firstAwardPoint) / kStarCount - 0.5f);
    AddTick(parent, {x, y}, 72);
    Node& award = kit::AddIcon(parent, "icons/coin", {x, y}, 92).node();
    kit::AddLabel(award, fmt::format("+{}", entry.firstAwardCoins), {.at = {0, 80}, .size = 42, .colour = kit::kGold});
    entry.firstAwardObject = award;
    kit::Sway(AddChest(parent, {kWidth / 2 + 30, y + 15}, 0.6f), 4);
}

// What is left of the card once the event's button has gone.
Node& AddEndedNotice(Node& parent) {
    Node& ended = parent.AddChild("ended");
    kit::AddLabel(ended, "The invasion is over", {.at = {0, -195}, .size = 64, .colour = kit::kGold});
    Label& result = kit::AddParagraph(ended, "", {0, -340}, {820, 160}, 44);
    kit::AddRays(ended, {0, 190}, 440);
    Image& keepsake = kit::AddIcon(ended, "icons/star", {0, 190}, 260);
    kit::Sway(keepsake.node());
    // Picture and text are chosen on each refresh, not while building, because the prize may be
    // won and stars gained after the notice is made.
    WhileShown(ended, [&result, &keepsake] {
        const bool won = QvGameResources::Instance->PrizeWonAIE();
        keepsake.sprite = won ? "icons/trophy" : "icons/star";
        result.text = won ? "You sent every alien home and won the grand prize. Well played!"
                          : fmt::format("The aliens have flown on.\nYou won {} of {} stars.",
                                        QvEventManager::StarsWon(), kStarCount);
    });
    return ended;
}

// Starts hidden, while the locked face does not, so the card is built in its locked state. Inside,
// the running and ended views take turns, and the entry gets handles to the face, the countdown,
// the gauge and the play button.
void AddUnlockedFace(Node& card, Node& invaders, QvUIMainController& ui, Entry& entry) {
    Node& face = card.AddChild("active");
    face.Hide();
    entry.activeDetails = face;
    Node& ended = AddEndedNotice(face);
    Node& running = face.AddChild("running");
    entry.eventEndDateCountdown = kit::AddCounter(running, "icons/clock", {0, -62}, 440, "").label;
    AddStarTrack(running, -245, entry);
    kit::SlabButton& play =
        kit::AddButton(running, "event.play", {.text = "Play", .at = {0, -405}, .icon = "icons/play"});
    play.OnClick(ui, &QvUIMainController::ToggleAlienInvasionLevel);
    entry.eventMenuButton = play;
    // The play button's own active flag is the signal: once it is switched off, the event counts
    // as over. The refresh hangs on the face and not on the running view, because it hides that
    // view and must still be able to bring it back.
    WhileShown(face, [&] {
        const bool over = !play.node().ActiveSelf();
        running.SetActive(!over);
        invaders.SetActive(!over);
        ended.SetActive(over);
    });
}

// The face is itself a button as large as the card, so a tap anywhere on it reaches the same
// toggle as the play button does.
void AddLockedFace(Node& card, QvUIMainController& ui, Entry& entry) {
    kit::SlabButton& button = kit::AddBareButton(card, "event.locked", {}, card.size);
    button.OnClick(ui, &QvUIMainController::ToggleAlienInvasionLevel);
    Node& face = button.node();
    entry.inactiveDetails = face;
    entry.lockObject = kit::AddIcon(face, "icons/lock", {0, -150}, 160).node();
    // Formatted once, so unlocksAtLevel must be read from tuning before the card is built.
    const std::string condition = fmt::format("Unlocks at level {}", entry.unlocksAtLevel);
    entry.unlockAtLevelText =
        kit::AddLabel(face, condition, {.at = {0, -290}, .size = 60, .colour = kit::kGold}).node();
    kit::AddParagraph(face, "Ten special levels, five days\nand one grand prize.", {0, -400}, {760, 110});
}

void AddEventCard(MenuSlots& menu, Entry& entry) {
    Node& card = kit::AddCard(menu.eventPage, {0, 190}, {1000, 1030});
    // The banner comes first because the unlocked face needs its invaders to hide them when the
    // event ends.
    Node& invaders = AddBanner(card, {0, 205}, 1);
    kit::AddRibbon(card, kTitle, {0, 500}, {640, 124}, Colour::Green);
    AddUnlockedFace(card, invaders, menu.ui, entry);
    AddLockedFace(card, menu.ui, entry);
}

// A card with no level or window behind it: a tap just passes its lock to ShakeSlightFakeEvent.
// The name serves twice, as the control name "event.survival" and the picture "event/survival".
// Two cards of 488 at -256 and 256 leave a gap of 24 and together span 1000, the width of the main
// card.
void AddLockedEvent(Node& page, QvEventManager& events, float x, const std::string& name, std::string title) {
    kit::SlabButton& button = kit::AddBareButton(page, "event." + name, {x, -545}, {488, 390});
    Node& card = kit::AddCard(*button.face, {}, {488, 390});
    kit::AddImage(card, "event/" + name, {0, 34}, {440, 290}, Rgba::Hex(0xB0ACD8));
    kit::AddLabel(card, std::move(title), {.at = {0, -144}, .size = 40, .colour = kit::kMuted});
    const Handle lock = kit::AddIcon(card, "icons/lock", {0, 50}, 110).node();
    kit::AddTag(card, "Closed", {0, -50}, 170);
    button.OnClick(events, &QvEventManager::ShakeSlightFakeEvent, lock);
}

void BuildInvitation(MenuSlots& menu, Entry& entry) {
    const Window window =
        kit::AddWindow(menu.windows, "invasion", {920, 1260}, {.title = kTitle, .colour = Colour::Green});
    menu.ui.alienInvasionWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleAlienInvasionWindow);
    AddBanner(window, {0, 315}, 0.88f);
    // The invitation has its own countdown label, held in a separate field from the one on the
    // card, so both have to be kept up to date.
    entry.eventEndDateCountdownPopUp = kit::AddCounter(window, "icons/clock", {0, 75}, 440, "").label;
    kit::AddParagraph(window, "Aliens have landed! Win all 30 stars in their ten levels for the grand prize:", {0, -60},
                      {780, 150}, 42);
    AddPrizeRow(window, -255);
    // Captures the controller itself and not the menu, so the handler does not depend on how long
    // the MenuSlots object lives.
    kit::AddButton(window, "play", {.text = "Play", .at = {0, -485}, .icon = "icons/play"}).OnClick([&ui = menu.ui] {
        ui.OpenEventFromWindow();
    });
}

// Stacks two looks in one place. The disc, lock and small number of a locked level lie on the
// place itself, and a button of the same size with the open look goes over them, held as
// levelUnlockedButton. The level component must exist before the button, whose click calls its
// StartLevel.
void AddLevelButton(const Window& window, int number, Vec2 at) {
    constexpr Vec2 kSize{170, 170};
    Node& place = window.panel.AddChild("level", at);
    auto& level = place.Add<QvEventLevel>();
    level.eventMode = QvGameManager::LevelMode::AlienInvasionEvent;
    level.levelNum = number;
    kit::AddImage(place, kit::RoundSprite(Colour::Night), {}, kSize);
    kit::AddIcon(place, "icons/lock", {0, 22}, 68);
    kit::AddLabel(place, std::to_string(number), {.at = {0, -38}, .size = 38, .colour = kit::kMuted, .edge = false});
    level.glow = kit::AddRays(place, {}, 330, kit::Light(Colour::Green));

    kit::SlabButton& button = kit::AddBareButton(place, window.ControlName(fmt::format("level{}", number)), {}, kSize);
    button.OnClick(level, &QvEventLevel::StartLevel);
    level.levelUnlockedButton = button;
    Node& face = *button.face;
    kit::AddImage(face, kit::RoundSprite(Colour::Purple), {}, kSize);
    // At 1.06 times the size, about 180 against 170, the green disc covers the purple one and
    // stands out a little around it.
    level.activeLevel = kit::Pulse(kit::AddImage(face, kit::RoundSprite(Colour::Green), {}, kSize * 1.06f).node());
    level.levelNumText = kit::AddLabel(face, "", {.at = {0, 12}, .size = 72});
    for (int i = 0; i < kMostStarsPerLevel; ++i) {
        // The star at index 1 hangs 12 lower than the others, which makes the row follow the round
        // button.
        const Vec2 starAt{kit::Spread(i, kMostStarsPerLevel, 56), i == 1 ? -80 : -68};
        kit::AddIcon(face, "icons/star_empty", starAt, 62);
        // The empty star stays in place underneath; the filled one goes into level.stars, in
        // order, so that index i is star i + 1.
        level.stars.emplace_back(kit::AddIcon(face, "icons/star", starAt, 62).node());
    }
}

void AddLevelPath(const Window& window) {
    // The path climbs in a winding line, left to right, back again, then right once more and up.
    // There are ten points: a smaller kLevelCount will not compile, and a larger one needs more
    // points added, or the extra levels share a default position.
    constexpr Vec2 kPath[kLevelCount] = {{-290, -520}, {0, -520},   {290, -520}, {290, -280}, {0, -280},
                                         {-290, -280}, {-290, -40}, {0, -40},    {290, -40},  {290, 200}};
    for (int i = 1; i < kLevelCount; ++i) {
        // Three dots close to the middle of each stretch. Between the first two levels, from x
        // -290 to 0, they fall at about -168, -145 and -122, clear of the buttons at either end.
        for (const float share : {0.42f, 0.5f, 0.58f}) {
            kit::AddImage(window, "ui/circle", Lerp(kPath[i - 1], kPath[i], share), {12, 12}, kit::kLine);
        }
    }
    for (int i = 0; i < kLevelCount; ++i) AddLevelButton(window, i + 1, kPath[i]);
}

void BuildLevelPanel(MenuSlots& menu) {
    const Window window = kit::AddWindow(menu.windows, "event", {1010, 1420},
                                         {.title = kTitle, .at = {0, -14}, .colour = Colour::Green, .shade = true});
    // It stays open beneath other windows, such as that of the lives.
    window.root.sortingOrder = CanvasOrder::kDimLayer - 1;
    menu.ui.alienInvasionLevel = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleAlienInvasionLevel);

    kit::AddWell(window, {0, -10}, {920, 1280});
    // Unlike the banner, this ship belongs directly to the window and stays there when the event
    // is over.
    Node& ship = kit::Bob(window.panel.AddChild("ship", {-150, 490}), 10, 3);
    kit::AddImage(ship, "event/beam", {0, -205});
    kit::AddImage(ship, "event/mothership");
    AddAlien(window, {-150, 240}, 1, 1);
    kit::AddRays(window, {280, 480}, 330);
    kit::Sway(AddChest(window, {280, 490}, 0.8f), 4);
    AddStarCount(window, {280, 365});
    AddLevelPath(window);
}

Node& BuildUnlockNotice(Node& overlays) {
    Node& notice = overlays.AddChild("eventUnlocked", {0, 868});
    notice.Hide();
    Node& slab = kit::AddSlab(notice, Colour::Green, {}, {860, 150});
    kit::AddIcon(slab, "icons/alien", {-340, 10}, 130);
    kit::AddLabel(slab, "New event: " + kTitle + "!", {.at = {60, 6}, .size = 50, .box = {660, 100}});
    // The notice hides itself when its clip completes, so whoever shows it has no need to time its
    // end.
    notice.Add<Animator>("progression/notice").onComplete.Add(notice, [&notice](std::string_view) { notice.Hide(); });
    return notice;
}

Node& BuildPrizeShow(Node& overlays) {
    Node& show = overlays.AddChild("eventPrize");
    show.Hide();
    kit::AddShade(show, 0.96f);
    kit::AddRays(show, {0, 100}, 1100);
    kit::AddRibbon(show, "Grand prize!", {0, 520}, {680, 150}, Colour::Yellow);
    AddChest(show, {0, 60}, 2);
    AddPrizeRow(show, -330);
    kit::AddParticles(show, kit::Confetti());
    // Has to come before OnClipEvent, which fetches the animator from this node and uses it
    // without a check.
    show.Add<Animator>("progression/chest");
    OnClipEvent(show, &QvShatterfieldSoundFx::win, kit::AddParticles(show, kit::Fountain("icons/coin", 28), {0, 120}));
    return show;
}

}  // namespace

void BuildEvent(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/event");
    auto& events = menu.services.AddChild("Events").Add<QvEventManager>();
    // A reference to an element inside eventManagers. If another entry is added, finish with this
    // one first, as growth of the container may move its elements.
    Entry& entry = events.eventManagers.emplace_back();
    entry.eventName = QvGameManager::LevelMode::AlienInvasionEvent;
    // These three values must be in place before the builders run, because labels and the award
    // marker are made from them once. The limit of kStarCount on the award keeps its marker within
    // the bar.
    entry.unlocksAtLevel = tuning["unlockAtLevel"].IntIn(1, kLargestAmount);
    entry.firstAwardPoint = tuning["firstAwardStars"].IntIn(1, kStarCount);
    entry.firstAwardCoins = tuning["firstAwardCoins"].IntIn(0, kLargestAmount);

    AddEventCard(menu, entry);
    AddLockedEvent(menu.eventPage, events, -256, "survival", "Mission Survival");
    AddLockedEvent(menu.eventPage, events, 256, "explorer", "Space Explorer");
    BuildLevelPanel(menu);
    BuildInvitation(menu, entry);
    entry.levelUnlockedNotif = BuildUnlockNotice(menu.overlays);
    entry.giftWindow = BuildPrizeShow(menu.overlays);
}

}  // namespace sf
