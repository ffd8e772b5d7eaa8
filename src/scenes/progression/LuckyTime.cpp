/*
 * Builds the lucky time window, its announcement and its map button, and connects them to
 * QvLuckyTime. BuildLuckyTime reads the limits from tuning, then BuildWindow lays out a holder for
 * each box along kPlaces and puts a locked gift box into it. Box i, holder i and prizeWindows[i]
 * belong together, and the click handler and the halo rely on that shared index. The map button
 * starts hidden, with its caption serving as the menu countdown.
 */
#include "progression/lucky/QvLuckyTime.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

constexpr Vec2 kBoxSize{380, 340};
/// The chain winds down the window from the current box.
constexpr Vec2 kPlaces[] = {{-230, 315}, {230, 315}, {230, -85}, {-230, -85}, {-230, -485}, {230, -485}};

// Fills buttonPositions in chain order and then appends two hidden holders, so six boxes give
// eight entries. AddBox reads the list by box index, so nothing may be inserted ahead of the
// chain.
void AddHolders(Node& panel, QvLuckyTime& lucky, int boxCount) {
    // The places that the shrinking chain leaves empty.
    for (int i = 0; i < boxCount; ++i) {
        Node& socket = kit::AddWell(panel, kPlaces[i], kBoxSize - Vec2{16, 16});
        kit::AddIcon(socket, "lucky/clover", {}, 170).colour = kit::kWhite.WithAlpha(0.12f);
    }
    for (int i = 0; i < boxCount; ++i) {
        Node& holder = panel.AddChild("holder", kPlaces[i]);
        lucky.buttonPositions.emplace_back(holder);
        // The first box has no predecessor, and kPlaces[i - 1] would read before the array.
        if (i == 0) continue;
        // Points from this place to the one before, so half of it is the midpoint, and its
        // opposite is the way the chain runs. For the second box it is {-460, 0}: the arrow lies
        // 230 to the left, turned to angle 0. For the third it is {0, 400}: the arrow lies 200
        // above and points down.
        const Vec2 back = kPlaces[i - 1] - kPlaces[i];
        kit::AddPart(holder, "arrow", "lucky/arrow", back / 2, {60, 60}).node().SetRotation((-back).Angle());
    }
    // The last two holders never hide their arrows, so neither stands in the chain.
    for (const char* name : {"spare", "taken"}) {
        Node& holder = panel.AddChild(name);
        holder.Hide();
        lucky.buttonPositions.emplace_back(holder);
    }
}

Animator& AddLock(Node& box) {
    Node& lock = box.AddChild("lock", {0, -100});
    Node& padlock = lock.AddChild("padlock", {-105, 0});
    padlock.SetScale(0.7f);
    kit::AddPart(padlock, "shackle", "lucky/lock_shackle", {0, 48});
    kit::AddImage(padlock, "lucky/lock_body", {0, -10});
    auto& animator = lock.Add<Animator>("progression/lock");
    OnClipEvent(lock, &QvShatterfieldSoundFx::metalHit);
    return animator;
}

// Expects holder number index to exist already. The face shows the first item of the prize, while
// contents takes the whole of its resources.
QvLuckyTime::PrizeWindow AddBox(QvLuckyTime& lucky, int index, const Prize& prize) {
    Node& box = kit::AddCard(*lucky.buttonPositions[index], {}, kBoxSize);
    Node& halo = kit::AddRays(box, {-80, 60}, 260);
    AddGiftBox(box, index, {-82, 58}, 0.8f);
    Node& contents = box.AddChild("contents", {95, 62});
    kit::AddIcon(contents, prize.items[0].icon, {0, 22}, 108);
    kit::AddLabel(contents, fmt::format("x{}", prize.items[0].amount),
                  {.at = {0, -60}, .size = 46, .colour = kit::kGold});
    // The control name counts from 1, but TakeBox gets the index counted from 0.
    kit::AddButton(box, fmt::format("lucky.box{}", index + 1), {.text = "Free", .at = {0, -100}, .size = {320, 104}})
        .OnClick(lucky, &QvLuckyTime::TakeBox, index);
    // The entry for this index is pushed after AddBox returns, so the refresh must not run before
    // then. Looking it up by index each time also avoids a reference that a later push_back could
    // leave dangling.
    WhileShown(box, [&halo, &lucky, index] { halo.SetActive(lucky.prizeWindows[index].canPurchase); });

    auto& animator = box.Add<Animator>("progression/box");
    OnClipEvent(box, &QvShatterfieldSoundFx::giftOpen,
                kit::AddParticles(box, kit::Fountain(prize.items[0].icon, 9), {-82, 80}));
    // The lock is added after the button and at the same spot, {0, -100}. The sparks start at
    // {-105, -100}, where the padlock sits within the lock.
    return {.lockSpine = AddLock(box),
            .lockPartickle = kit::AddParticles(box, kit::Sparks(kit::kGold, 14), {-105, -100}),
            .shopButton = box,
            .buttonAnimator = animator,
            .contents = prize.resources};
}

void BuildWindow(MenuSlots& menu, QvLuckyTime& lucky, const Data& boxes) {
    const Window window =
        kit::AddWindow(menu.windows, "lucky", {940, 1440}, {.title = "Lucky time", .colour = Colour::Green});
    menu.ui.luckyTimeWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleLuckyTime);
    kit::AddParagraph(window, "Each box unlocks the next!", {-150, 565}, {540, 70});
    lucky.countdownWindow = kit::AddCounter(window, "icons/clock", {290, 565}, 260, "").label;

    // The upper limit is the number of places. AddHolders indexes kPlaces by box with no check of
    // its own, so this has to come first.
    if (boxes.Size() < 1 || boxes.Size() > std::ssize(kPlaces)) boxes.Reject("must hold one to six boxes");
    AddHolders(window, lucky, boxes.Size());
    for (int i = 0; i < boxes.Size(); ++i) lucky.prizeWindows.push_back(AddBox(lucky, i, ReadPrize(boxes[i])));
    lucky.blockClick = kit::AddBlocker(window.root);
    lucky.blockClick->Hide();
}

void BuildAnnouncement(MenuSlots& menu) {
    const Window window =
        kit::AddWindow(menu.windows, "luckyoffer", {860, 940}, {.title = "Lucky time", .colour = Colour::Green});
    menu.ui.lukcyTimePopup = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleLuckyTimePopUp);
    kit::AddRays(window, {0, 170}, 560, kit::Light(Colour::Green));
    // Sides -1 and 1 become box numbers 0 and 2, which AddGiftBox draws in red and green.
    for (const int side : {-1, 1}) kit::Bob(AddGiftBox(window, side + 1, {side * 240, 120}, 0.95f));
    kit::Sway(kit::AddIcon(window, "lucky/clover", {0, 180}, 300).node());
    kit::AddParagraph(window, "A chain of free gifts is waiting! Tap the clover above the map before time runs out.",
                      {0, -110}, {720, 190}, 42);
    kit::AddButton(window, "ok", {.text = "Great!", .at = {0, -335}})
        .OnClick(menu.ui, &QvUIMainController::ToggleLuckyTimePopUp);
}

}  // namespace

void BuildLuckyTime(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/lucky_time");
    auto& lucky = menu.services.AddChild("LuckyTime").Add<QvLuckyTime>();
    lucky.unlockAtLevel = tuning["unlockAtLevel"].IntIn(1, kLargestAmount);
    lucky.daysDuration = tuning["days"].IntIn(1, kMostDays);

    const MapButton entrance = AddMapButton(menu, MapSlot::LuckyTime, "map.lucky", "lucky/clover", "");
    entrance.button.OnClick(menu.ui, &QvUIMainController::ToggleLuckyTime);
    // Hidden until something shows it through luckyTimeButton, which refers to the whole node and
    // not just its button.
    entrance.node.Hide();
    kit::Sway(entrance.icon.node());
    lucky.luckyTimeButton = entrance.node;
    lucky.countdownMenu = entrance.caption;

    BuildWindow(menu, lucky, tuning["boxes"]);
    BuildAnnouncement(menu);
}

}  // namespace sf
