/*
 * Builds the daily reward window and the DailyRewardsManager behind it. BuildDailyRewards reads
 * seven prizes from the tuning data, and AddDay turns each into a cell whose DailyRewardInfo joins
 * the manager's day list in calendar order. Once the window is shown, the manager's state drives
 * it: a refresh carries rewardReady over to the collect button and its caption, and the labels
 * beyond a cell's first item follow that cell's multiplier.
 */
#include "progression/daily/DailyRewardInfo.h"
#include "progression/daily/DailyRewardsManager.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

constexpr int kDays = 7;
constexpr int kColumns = 3;
constexpr Vec2 kCellSize{264, 300};
// 824 is three cells of 264 plus the two gaps of 16 that a column step of 280 leaves, so the wide
// cell spans the same width as a full row.
constexpr Vec2 kLastCellSize{824, 300};

/// The last day is a wide cell, with room for a box and further items.
DailyRewardInfo& AddDay(const Window& window, int index, const Prize& prize) {
    const bool last = index == kDays - 1;
    const Vec2 size = last ? kLastCellSize : kCellSize;
    // Integer division picks the row: indexes 0 to 2 lie at 385, 3 to 5 at 69, and 6 opens a third
    // row at -247, which the wide cell has to itself. The step of 316 is the cell height plus a
    // gap of 16.
    const Vec2 at{last ? 0 : kit::Spread(index % kColumns, kColumns, 280), 385 - index / kColumns * 316};
    kit::SlabButton& button = kit::AddBareButton(window, window.ControlName(fmt::format("day{}", index + 1)), at, size);
    button.greysOut = false;
    Node& face = *button.face;
    auto& cell = button.node().Add<DailyRewardInfo>();
    cell.collectButton = button;
    cell.reward = prize.resources;

    kit::AddWell(face, {}, size);
    cell.locked = kit::AddCard(face, {}, size);
    cell.unlocked = kit::AddSlab(face, Colour::Yellow, {}, size);
    kit::AddRays(*cell.unlocked, {}, 290, kit::kWhite);
    kit::AddLabel(face, fmt::format("Day {}", index + 1), {.at = {0, 106}, .size = 42});

    const int count = static_cast<int>(prize.items.size());
    Node& gift = face.AddChild("gift", {0, 4});
    Node& items = gift.AddChild("icon");
    for (int i = 0; i < count; ++i) {
        const float x = kit::Spread(i, count, 170);
        kit::AddIcon(items, prize.items[i].icon, {x, 0}, 132);
        Label& amount = kit::AddLabel(face, fmt::format("X {}", prize.items[i].amount), {.at = {x, -96}, .size = 46});
        if (i == 0) {
            cell.amountText = amount;
            continue;
        }
        // An advert multiplies the first label; the others keep in step with it.
        WhileShown(amount.node(), [&amount, &cell, own = prize.items[i].amount] {
            amount.text = fmt::format("X {}", own * cell.ShownMultiplier());
        });
    }
    if (last) {
        for (const int side : {-1, 1}) kit::Sway(AddGiftBox(face, side + 1, {side * 325, 0}, 0.7f));
    }
    cell.giftImage = gift;
    cell.giftImageAnim = gift.Add<Animator>("progression/gift");
    // ReadPrize rejects a prize without items, so items[0] exists. The animator must already be on
    // the gift, because OnClipEvent looks it up there.
    OnClipEvent(gift, &QvShatterfieldSoundFx::giftOpen,
                kit::AddParticles(face, kit::Fountain(prize.items[0].icon, 10)));

    cell.opened = kit::AddImage(face, "ui/rounded", {}, size, kit::kInk.WithAlpha(0.55f)).node();
    AddTick(*cell.opened, {}, 110);
    return cell;
}

}  // namespace

void BuildDailyRewards(MenuSlots& menu) {
    auto& calendar = menu.services.AddChild("DailyRewards").Add<DailyRewardsManager>();
    const Window window = kit::AddWindow(menu.windows, "daily", {920, 1420}, {.title = "Daily reward"});
    menu.ui.dailyRewardWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::MainToRewardToggle);
    kit::AddParagraph(window, "Come back every day for more!", {0, 585}, {800, 60});

    const Data days = Data::Load("tuning/daily_rewards")["days"];
    // Must come before the loop, which reads entries 0 to 6 without asking for the size.
    if (days.Size() != kDays) days.Reject("must hold seven days");
    for (int i = 0; i < kDays; ++i) calendar.day.emplace_back(AddDay(window, i, ReadPrize(days[i])));

    constexpr float kButtonY = -555;
    kit::SlabButton& collect = kit::AddButton(window, "collect", {.text = "COLLECT", .at = {180, kButtonY}});
    collect.OnClick(calendar, &DailyRewardsManager::ClaimRewardPublic);
    // It stays legible while it counts down.
    collect.greysOut = false;
    calendar.collectBtnText = collect.label;
    Node& nextIn =
        kit::AddLabel(window, "Next reward in", {.at = {180, -450}, .size = 36, .colour = kit::kMuted}).node();
    // What the lambda uses are references, so it binds to the objects behind them and outlasts
    // this function. The window is a local value and must not be used inside.
    WhileShown(window.panel, [&] {
        collect.interactable = calendar.rewardReady;
        collect.slab->sprite = kit::SlabSprite(calendar.rewardReady ? Colour::Green : Colour::Night);
        nextIn.SetActive(!calendar.rewardReady);
    });

    kit::SlabButton& twice = kit::AddButton(
        window, "double",
        {.text = "x2", .at = {-245, kButtonY}, .size = {330, 136}, .colour = Colour::Yellow, .icon = "icons/video"});
    MakeRewardButton(twice.node(), Location::DailyReward);
    calendar.doubleButton = menu.ui.dailyRewardAdsButton = twice;
}

}  // namespace sf
