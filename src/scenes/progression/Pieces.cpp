/*
 * Holds the helpers that the progression windows share: refreshes tied to a node's visibility,
 * sounds and bursts on clip events, small composite pieces, and the reading of prizes from data.
 * The live pieces rest on WhileShown, which adds a Refresher to a node; the gauged bar, the page
 * buttons and the alert mark use it to follow state that other code changes. ReadPrize yields both
 * the resources to grant and the items to draw, so the two agree.
 */
#include "scenes/progression/Pieces.h"

#include <utility>

#include "ui/effects/QvUIItemAnim.h"

namespace sf {
namespace {

constexpr float kPageButtonHeight = 108;
constexpr float kPageButtonGap = 16;

// Runs its function whenever the node is enabled and, if everyFrame is set, on every OnAnimate as
// well. The function must not be empty, since calling an empty std::function throws.
class Refresher : public Component {
public:
    Refresher(std::function<void()> refresh, bool everyFrame) : refresh_(std::move(refresh)), everyFrame_(everyFrame) {}

    void OnEnable() override { refresh_(); }
    void OnAnimate() override {
        if (everyFrame_) refresh_();
    }

private:
    std::function<void()> refresh_;
    bool everyFrame_;
};

// The name is both the word used in the tuning data and the end of the sprite path, so "bomb" also
// selects "brick_icons/bomb".
struct HelpProp {
    std::string_view name;
    QvLevel::brickTypes kind;
};
constexpr HelpProp kHelpProps[] = {
    {"bomb", QvLevel::brickTypes::BombBrick},  {"firework", QvLevel::brickTypes::Firework},
    {"laser", QvLevel::brickTypes::Laser},     {"toxic", QvLevel::brickTypes::Toxic},
    {"monster", QvLevel::brickTypes::Monster},
};

}  // namespace

void WhenShown(Node& node, std::function<void()> refresh) {
    node.Add<Refresher>(std::move(refresh), false);
}

void WhileShown(Node& node, std::function<void()> refresh) {
    node.Add<Refresher>(std::move(refresh), true);
}

// The node must already have an Animator. The event's name is ignored, so every event in the clip
// sets off the same sound and, if one was given, the same burst.
void OnClipEvent(Node& animated, AudioClip QvShatterfieldSoundFx::*sound, Handle<ParticleEffect> burst) {
    animated.Get<Animator>()->onEvent.Add(animated, [sound, burst](std::string_view) {
        QvShatterfieldSoundFx::Play(sound);
        if (burst) burst->Play();
    });
}

GaugedBar AddGaugedBar(Node& parent, Vec2 at, Vec2 size, Colour colour) {
    const kit::ProgressBar bar = kit::AddProgressBar(parent, at, size, colour);
    // An empty node whose x scale stands for the filled share: a scale of 0.5 fills half the bar.
    // Whoever holds the gauge scales it, and the refresh copies the value to the fill.
    Node& gauge = bar.node.AddChild("gauge");
    gauge.SetScale({0, 1});
    WhileShown(bar.node, [&fill = bar.fill, &gauge] { fill.fillAmount = gauge.Scale().x; });
    return {gauge, bar.label};
}

std::vector<Handle<kit::SlabButton>> AddPageButtons(Node& parent, float y, float width,
                                                    const std::vector<SubPage>& pages) {
    const int count = static_cast<int>(pages.size());
    // Adding one gap to the width lets every button own a gap. For two pages in a width of 800 the
    // step is 408 and a button 392 wide, and 392 + 16 + 392 is 800 again.
    const float step = (width + kPageButtonGap) / static_cast<float>(count);
    std::vector<Handle<kit::SlabButton>> buttons;
    for (int i = 0; i < count; ++i) {
        kit::SlabButton& button = kit::AddButton(parent, pages[i].controlName,
                                                 {.text = pages[i].caption,
                                                  .at = {kit::Spread(i, count, step), y},
                                                  .size = {step - kPageButtonGap, kPageButtonHeight}});
        const Handle<Node> page = pages[i].page;
        page->SetActive(i == 0);
        // Takes a copy of the page list, because the caller's vector may be gone by the time of a
        // click.
        button.OnClick([pages, page] {
            for (const SubPage& each : pages) each.page->SetActive(each.page == page);
        });
        // The colours follow the page's state and not the click, so they stay right if other code
        // switches pages.
        WhileShown(button.node(), [&button, page] {
            button.slab->sprite = kit::SlabSprite(page->ActiveSelf() ? Colour::Blue : Colour::Night);
            button.label->style.colour = page->ActiveSelf() ? kit::kWhite : kit::kMuted;
        });
        buttons.emplace_back(button);
    }
    return buttons;
}

void AddAlert(Node& parent, Vec2 at, std::function<bool()> due) {
    Node& mark = kit::AddBadge(parent, "", at, Colour::Red, 54).node;
    mark.Add<QvUIItemAnim>();
    kit::AddLabel(mark, "!", {.size = 46});
    // Tied to the parent and not to the mark, which could not bring itself back once hidden.
    WhileShown(parent, [&mark, due = std::move(due)] { mark.SetActive(due()); });
}

Node& AddTick(Node& parent, Vec2 at, float size) {
    Node& disc = kit::AddIcon(parent, kit::RoundSprite(Colour::Green), at, size).node();
    kit::AddIcon(disc, "icons/check", {0, size * 0.03f}, size * 0.6f);
    return disc;
}

Node& AddGiftBox(Node& parent, int number, Vec2 at, float scale) {
    constexpr std::string_view kColours[] = {"red", "blue", "green", "purple", "teal", "yellow"};
    // Numbers beyond the six colours wrap round, so 6 is red again. A negative number would give a
    // negative index.
    const std::string_view colour = kColours[number % std::ssize(kColours)];
    Node& gift = parent.AddChild("gift", at);
    gift.SetScale(scale);
    kit::AddPart(gift, "box", fmt::format("lucky/box_{}", colour), {0, -38});
    kit::AddPart(gift, "lid", fmt::format("lucky/lid_{}", colour), {0, 56});
    return gift;
}

std::vector<Data> ItemsOf(const Data& list, int least) {
    if (list.Size() < least) list.Reject(fmt::format("needs at least {} entries", least));
    return list.Items();
}

// Items come out in the order of the calls below, whatever the order in the data: with both
// "column" and "coins" present, items[0] is the coins. The windows use that first item as the main
// picture.
Prize ReadPrize(const Data& data) {
    Prize prize;
    QvResourceHelper::Resources& resources = prize.resources;
    // A missing key leaves the amount untouched and adds no item. The lower bound is 1, so a
    // reward is left out by dropping its key, not by writing 0.
    const auto read = [&](std::string_view key, Sprite icon, int& amount) {
        if (!data.Has(key)) return;
        amount = data[key].IntIn(1, kLargestAmount);
        prize.items.push_back({icon, amount});
    };
    read("coins", "icons/coin", resources.heartsAmt);
    read("decrease", "boosters/decrease", resources.decreaseBoosterAmt);
    read("lastRow", "boosters/last_row", resources.lastRowBoosterAmt);
    read("plusBalls", "boosters/plus_balls", resources.plusBallBoosterAmt);
    read("column", "boosters/column", resources.columnBoosterAmt);
    if (data.Has("helpProp")) {
        const HelpProp& prop = kHelpProps[PositionIn(kHelpProps, data["helpProp"])];
        resources.gives1HelpProp = true;
        resources.HelpPropType = prop.kind;
        prize.items.push_back({fmt::format("brick_icons/{}", prop.name)});
    }
    resources.give1RandomBooster = data.Bool("randomBooster", false);
    if (resources.give1RandomBooster) prize.items.push_back({"rewards/mystery"});
    // Callers read items[0] without a check and depend on this.
    if (prize.items.empty()) data.Reject("holds no reward");
    return prize;
}

}  // namespace sf
