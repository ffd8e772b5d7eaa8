/*
 * Builds the quest window from its tuning file, with a page of daily quests and a page of
 * achievements. Every box is made in advance: `AddBox` lays out the parts, and `AddDaily` or
 * `AddAchievement` stores handles to them next to the quest's numbers in `Quests`. While a page
 * shows, its list stacks the boxes that are active, so showing or hiding a box is enough to
 * rearrange the page. The claim buttons report to `Quests`, a daily one with its box and an
 * achievement with its reward.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "progression/Stock.h"
#include "progression/quests/Quests.h"
#include "progression/quests/QuestsUI.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

constexpr Vec2 kListSize{900, 1200};
constexpr Vec2 kListAt{0, -90};
constexpr Vec2 kBoxSize{884, 280};
// The box height of 280 and a gap of 18. Four boxes take 1192 of the list's height of 1200.
constexpr float kBoxPitch = 298;
/// A new profile starts with the slots 0, 2 and 4.
constexpr int kFewestSlots = 5;

// `name` must be spelled just as the "type" in the tuning file. The position of the match is cast
// to the enum, so "Gifts", at position 1, becomes the daily type with the value 1; moving an entry
// would change what its quests count.
struct Kind {
    std::string_view name;
    std::string_view picture;
};
/// In the order of `Quests::DailyType`.
constexpr Kind kKinds[] = {
    {"Starts", "icons/star"},
    {"Gifts", "icons/gift"},
    {"Levels", "icons/planet"},
    {"Videos", "icons/video"},
    {"PropsBricksBreak", "brick_icons/bomb"},
    {"PropsUse", "rewards/props"},
    {"C_Snake", "challenges/cards/snake"},
    {"C_Hidden", "challenges/cards/hide"},
    {"C_100", "challenges/cards/balls100"},
    {"C_Glof", "challenges/cards/golf"},
    {"C_Arcanoid", "challenges/cards/arcanoid"},
    {"Pong", "icons/paddles"},
};

// Any mix of the five keys may be given, but at least one of them must be.
Quests::Reward ReadReward(const Data& data) {
    QuestReward reward;
    const auto read = [&](std::string_view key, Sprite picture, bool& given, int& amount, Sprite& icon) {
        // A missing key is not an error: it leaves the flag false and the amount 0. The icon is
        // set either way.
        given = data.Has(key);
        amount = given ? data[key].IntIn(1, kLargestAmount) : 0;
        icon = picture;
    };
    read("coins", "icons/coin", reward.coins, reward.coinsValue, reward.coinIncon);
    read("lives", "icons/heart", reward.lifes, reward.lifesValue, reward.lifesIcon);
    read("plusBalls", "boosters/plus_balls", reward.addBallBooster, reward.addBallBoosterValue,
         reward.addBallBoosterIcon);
    read("propHour", "rewards/props", reward.porops1h, reward.porops1hValue, reward.porops1hIcon);
    read("lastRow", "boosters/last_row", reward.UFO, reward.UFOValue, reward.UFOIcon);
    // `AddBox` uses the result of `Shown()` without a check, so a reward that has none must not
    // get past this line.
    if (!reward.Shown()) data.Reject("holds no reward");
    // The box, the entry and the click handler can all hold this one reward, which nobody may
    // change any more.
    return std::make_shared<const QuestReward>(reward);
}

/// A list whose shown children hang one below the other from its top.
ScrollView& AddList(Node& page, float height) {
    ScrollView& list = kit::AddScrollArea(page, kListAt, kListSize, {kListSize.x, height});
    Node& content = *list.content;
    // With the pivot on the upper edge, heights inside the content count down from 0 at its top,
    // whatever its full height is.
    content.pivot = {0.5f, 1};
    // Half the height of the view, 600, brings the top of the content to the top of the view. Set
    // at each showing of the page, it also undoes earlier scrolling.
    const Vec2 top{0, kListSize.y / 2};
    WhenShown(page, [&content, top] { content.SetPosition(top); });
    // Sets the places anew in every frame and skips hidden boxes, so no gaps stay. If just the
    // boxes 0, 2 and 4 show, they stand at -149, -447 and -745. A position given to a box
    // elsewhere does not last.
    WhileShown(content, [&content] {
        float y = -kBoxPitch / 2;
        for (const Handle<Node> box : content.Children()) {
            if (!box->ActiveSelf()) continue;
            box->SetPosition({0, y});
            y -= kBoxPitch;
        }
    });
    return list;
}

// Carries the parts from `AddBox` to its caller, which copies them into longer-lived handles. The
// nodes belong to the list, not to this.
struct Box {
    Node& node;
    kit::ProgressBar bar;
    Node& rewardIcon;
    Label& rewardText;
    kit::SlabButton& claim;
};

// Shared by the claim button and the tick of an achievement, which take the same place; the
// progress bar uses its height.
constexpr Vec2 kClaimAt{310, -66};

// `reward.Shown()` must not be empty, which `ReadReward` sees to. Of a reward with several parts,
// the box names just the one that `Shown()` picks.
Box AddBox(Node& list, std::string controlName, Sprite picture, const QuestReward& reward) {
    Node& box = kit::AddCard(list, {}, kBoxSize);
    kit::AddIcon(kit::AddWell(box, {-335, 4}, {166, 220}), picture, {}, 136);

    Node& rewardIcon = box.AddChild("reward", {255, 62});
    kit::AddPart(rewardIcon, "icon", reward.Shown()->icon, {}, {96, 96});
    // Off at first, so that the clip does not run before something enables the animator.
    rewardIcon.Add<Animator>("progression/reward").SetEnabled(false);
    OnClipEvent(rewardIcon, &QvShatterfieldSoundFx::coinCollect,
                kit::AddParticles(rewardIcon, kit::Sparks(kit::kGold, 14)));
    Label& amount = kit::AddLabel(box, fmt::format("x{}", reward.Shown()->amount),
                                  {.at = {366, 60}, .size = 44, .colour = kit::kGold, .box = {116, 60}});
    return {box, kit::AddProgressBar(box, {-25, kClaimAt.y}, {410, 56}), rewardIcon, amount,
            kit::AddButton(box, std::move(controlName), {.text = "Claim", .at = kClaimAt, .size = {220, 100}})};
}

void AddBoxText(Node& box, std::string text, float y, float height, float size, Rgba colour) {
    kit::AddLabel(
        box, std::move(text),
        {.at = {-20, y}, .size = size, .colour = colour, .box = {410, height}, .align = Align::Left, .wrap = true});
}

void AddDaily(Node& list, Quests& quests, const Data& data) {
    Quests::Daily slot;
    const int kind = PositionIn(kKinds, data["type"]);
    slot.type = static_cast<Quests::DailyType>(kind);
    slot.reach = data["reach"].IntIn(1, kLargestAmount);
    // `ItemsOf` asks for at least one entry, which is why `rewards[0]` can be used for the box
    // below.
    for (const Data& reward : ItemsOf(data["rewards"])) slot.rewards.push_back(ReadReward(reward));
    std::string text = data["text"].Text();
    // Puts the goal into the first gap: "Win {} levels" with a reach of 5 becomes "Win 5 levels".
    // A text without a gap stays as it is, and other braces do no harm as this is plain
    // replacement, not formatting.
    if (const auto gap = text.find("{}"); gap != std::string::npos) text.replace(gap, 2, std::to_string(slot.reach));

    // The slot is not in the list yet, so the size is its own index and the first button is
    // "quests.claim0".
    const Box box =
        AddBox(list, fmt::format("quests.claim{}", quests.daily.size()), kKinds[kind].picture, *slot.rewards[0]);
    box.node.Hide();
    AddBoxText(box.node, text, 52, 134, 42, kit::kWhite);
    // The handle of the box tells `GetRewardDaily` which quest was claimed.
    box.claim.OnClick(quests, &Quests::GetRewardDaily, Handle(box.node));
    slot.UIBox = box.node;
    slot.fill = box.bar.fill;
    slot.progressText = box.bar.label;
    slot.rewardIcon = box.rewardIcon;
    slot.rewardText = box.rewardText;
    slot.button = box.claim.node();
    quests.daily.push_back(std::move(slot));
}

void AddAchievement(Node& list, Quests& quests, const Data& data) {
    Quests::Achievement entry;
    entry.startLvl = data["firstLevel"].IntIn(1, kLargestAmount);
    entry.finishLvl = data["lastLevel"].IntIn(entry.startLvl, kLargestAmount);
    // The limit is what the levels can yield, counting both ends: levels 11 to 20 are 10 levels,
    // so at most 10 times `kMostStarsPerLevel`. `startLvl` and `finishLvl` must be read before it.
    entry.reach = data["stars"].IntIn(1, kMostStarsPerLevel * (entry.finishLvl - entry.startLvl + 1));
    entry.reward = ReadReward(data["reward"]);

    const Box box =
        AddBox(list, fmt::format("quests.achievement{}", quests.achievements.size()), "icons/trophy", *entry.reward);
    AddBoxText(box.node, data["name"].Text(), 80, 60, 46, kit::kWhite);
    AddBoxText(box.node, fmt::format("Stars in levels {}-{}", entry.startLvl, entry.finishLvl), 20, 46, 34,
               kit::kMuted);
    // Hands over the shared reward before `entry` is moved into the list, which would leave it
    // empty here.
    box.claim.OnClick(quests, &Quests::GetReward, entry.reward);
    box.bar.fill.sprite = kit::BarSprite(Colour::Purple);
    entry.fill = box.bar.fill;
    entry.progressText = box.bar.label;
    entry.rewardIcon = box.rewardIcon;
    entry.button = box.claim.node();
    entry.questCheck = AddTick(box.node, kClaimAt, 100);
    quests.achievements.push_back(std::move(entry));
}

Node& AddDailyPage(Node& panel, Quests& quests, QuestsUI& lists, const Data& slots) {
    Node& page = panel.AddChild("daily");
    Node& hint = kit::AddParagraph(page, "Up to three quests run at a time.\nA new one arrives every two minutes.",
                                   {0, -560}, {820, 120}, 36)
                     .node();
    hint.tint = kit::kMuted;
    // Hangs on the page, since a callback on the hint would end with the hint's first hiding.
    WhileShown(page, [&hint, &quests] {
        // Three boxes end above the hint; a fourth would reach from about -393 to -673 on the page
        // and cover it at -560.
        constexpr int kBoxesAboveHint = 3;
        hint.SetActive(quests.BoxesShown() <= kBoxesAboveHint);
    });
    lists.dailyScrollView = AddList(page, kListSize.y);
    lists.dailyContent = lists.dailyScrollView->content;
    for (const Data& slot : ItemsOf(slots, kFewestSlots)) AddDaily(*lists.dailyContent, quests, slot);
    return page;
}

Node& AddAchievementPage(Node& panel, Quests& quests, QuestsUI& lists, const Data& entries) {
    Node& page = panel.AddChild("achievements");
    // Tall enough for all entries at once, since achievements are not hidden here: 8 of them make
    // 2384.
    lists.achievementScrollView = AddList(page, kBoxPitch * static_cast<float>(entries.Size()));
    for (const Data& entry : ItemsOf(entries)) AddAchievement(*lists.achievementScrollView->content, quests, entry);
    return page;
}

}  // namespace

void BuildQuests(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/quests");
    auto& quests = menu.services.AddChild("Quests").Add<Quests>();
    const MapButton entrance = AddMapButton(menu, MapSlot::Quests, "map.quests", "menu_icons/quests", "Quests");
    entrance.button.OnClick(menu.ui, &QvUIMainController::ToggleQuestWindow);
    // Covers the rewards of the quests as a whole, while the alert on the second tab below looks
    // at achievements alone.
    AddAlert(entrance.node, {52, 48}, [&quests] { return quests.HasRewardWaiting(); });

    const Window window = kit::AddWindow(menu.windows, "quests", {980, 1500}, {.title = "Quests", .at = {0, -30}});
    menu.ui.questWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleQuestWindow);
    auto& lists = window.panel.Add<QuestsUI>();

    Node& dailyPage = AddDailyPage(window, quests, lists, tuning["daily"]);
    Node& achievementPage = AddAchievementPage(window, quests, lists, tuning["achievements"]);
    // The order matters: further down, `tabs[0]` is taken for the daily page and `tabs[1]` for the
    // achievements.
    const auto tabs = AddPageButtons(
        window, 590, kBoxSize.x,
        {{"quests.daily", "Daily", dailyPage}, {"quests.achievements", "Achievements", achievementPage}});
    AddAlert(*tabs[1]->face, {205, 44},
             [&quests] { return std::ranges::any_of(quests.achievements, &Quests::Achievement::Claimable); });
    quests.newDailyQuestMark =
        kit::AddRibbon(*tabs[0]->face, "New!", {-150, 50}, {170, 72}, Colour::Red).node().Parent();
    quests.newDailyQuestMark->Hide();
}

}  // namespace sf
