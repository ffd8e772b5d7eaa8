/*
 * Builds the scrolling booster bar and starts off the rest of the booster set-up. BuildBoosters
 * creates the QvBooster, links it with the main, grid and score scripts and reads the tuning; the
 * bar, effects, choices and countdown builders then fill in its remaining fields or the grid's.
 * That order matters, because the bar reads the price and reaches the main script through the
 * booster. Buttons are wired from the BoosterSlot table, whose member pointers say which fields
 * and which press method belong to a kind. Names, icons and colours come from one table here,
 * which other booster code reads through BoosterIcon, BoosterName and BoosterColour.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/boosters/BoosterSlot.h"
#include "playfield/boosters/QvBoosterAnimation.h"
#include "playfield/boosters/QvBoosterPurchase.h"
#include "playfield/tutorial/QvTutorialTZ.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

// The name serves as node name, as sprite name and as part of the control name, so `metal` also
// gives boosters/metal and booster.metal. Renaming it changes all three.
struct BoosterLook {
    const char* name;
    Colour colour;
};

// In the order of `BoosterKind`.
constexpr BoosterLook kLooks[] = {
    {"decrease", Colour::Red}, {"last_row", Colour::Blue},  {"plus_balls", Colour::Green}, {"column", Colour::Purple},
    {"metal", Colour::Teal},   {"super_aim", Colour::Blue}, {"timer", Colour::Yellow},     {"color", Colour::Purple},
};

constexpr Vec2 kButtonSize{152, 160};
constexpr Vec2 kBadgeAt{52, -62};
constexpr float kButtonPitch = 170;
// The strip travels exactly between the two places from which the hints point at it.
constexpr float kStripWidth = kCanvasSize.x + QvTutorialTZ::kStripAtFirstBoosters - QvTutorialTZ::kStripAtLastBoosters;
// The strip's left end, measured from its origin. With the strip at kStripAtFirstBoosters this end
// lies on the canvas's left edge, at -kCanvasSize.x / 2; at kStripAtLastBoosters the end of
// kStripWidth lies on the right edge.
constexpr float kStripLeft = -kCanvasSize.x / 2 - QvTutorialTZ::kStripAtFirstBoosters;
// The packs follow the last booster, one step further than the hints ever scroll.
constexpr float kContentWidth = kStripWidth + kButtonPitch;

const BoosterLook& LookOf(BoosterKind kind) {
    // Unchecked, so a new BoosterKind needs its row in kLooks first.
    return kLooks[static_cast<size_t>(kind)];
}

// The store hides the bar while it is open over a level, and may sell boosters meanwhile.
class RefreshWhenShown : public Component {
public:
    void OnEnable() override { QvBooster::Instance->UpdateBoosterUI(); }
};

Node& AddPadlock(Node& button, int firstLevel) {
    Node& padlock = kit::AddSlab(button, Colour::Night, {}, kButtonSize);
    kit::AddIcon(padlock, "icons/lock", {0, 22}, 78);
    kit::AddLabel(padlock, fmt::format("Lv {}", firstLevel), {.at = {0, -40}, .size = 32, .colour = kit::kMuted});
    return padlock;
}

void AddBoosterButton(Node& strip, const BoosterSlot& slot, QvBooster& booster) {
    const BoosterLook& look = LookOf(slot.kind);
    // A strip position of 0 gives the place within the strip itself.
    Node& holder = strip.AddChild(look.name, {BoosterButtonX(slot.kind, 0), 6});
    auto& button = kit::AddButton(holder, fmt::format("booster.{}", look.name),
                                  {.size = kButtonSize, .colour = look.colour, .icon = BoosterIcon(slot.kind)});
    button.icon->node().size = {118, 118};
    button.greysOut = false;
    button.OnClick(booster, slot.press);

    Node& face = *button.face;
    // The count and the buy badge share one place on the button, so they are meant to be shown in
    // turn.
    const kit::Labelled count = kit::AddBadge(face, "0", kBadgeAt, Colour::Night, 64);
    Node& buy = kit::AddBadge(face, "", kBadgeAt, Colour::Yellow, 64).node;
    kit::AddIcon(buy, "icons/plus", {}, 36);
    // The price becomes text here, once, so singleBoosterPrice has to be set before the bar is
    // built.
    kit::AddTag(buy, std::to_string(booster.singleBoosterPrice), {-84, -10}, 104).label.node().SetPosition({17, 0});
    kit::AddIcon(buy, "icons/coin", {-116, -10}, 34);
    kit::AddPart(holder, "flash", "fx/ring", {}, {200, 200}, kit::kGold).node().Hide();

    *booster.mainScript.*slot.button = button;
    booster.*slot.count = count.label;
    booster.*slot.countBackground = count.node;
    booster.*slot.buyBadge = buy;
    // The padlock's text is two above the slot's value: an unlockedAt of 3 reads "Lv 5".
    booster.*slot.padlock = AddPadlock(face, slot.unlockedAt + 2);
    booster.*slot.animator = holder.Add<Animator>("boosters/button");
}

// A mark that says why a booster will not act now; pressing it then says so in words.
Node& AddMark(FieldSlots& field, QvBooster& booster, BoosterKind kind, std::string reason) {
    const BoosterSlot& slot = BoosterSlot::Of(kind);
    // The cast relies on AddBoosterButton having stored a button made by kit::AddButton, so the
    // buttons must be built before the marks.
    auto& button = static_cast<kit::SlabButton&>(*(field.main.*slot.button));
    Node& mark = button.face->AddChild("mark");
    // Takes over the count badge's place among the siblings, so that the badge comes after the
    // mark and stays readable.
    mark.SetSiblingIndex((booster.*slot.countBackground)->SiblingIndex());
    mark.Hide();

    // Hangs on the bar's holder and not on the strip, so it does not scroll away with the buttons.
    Node& message = *kit::AddBubble(field.boosterHolder, std::move(reason), {0, 310}, {820, 110}).node().Parent();
    message.Hide();
    // Drops the press that AddBoosterButton wired. The new handler calls it itself, and keeping
    // both would run it twice for one tap.
    button.onClick.Clear();
    button.OnClick([&booster, &mark, &message, &slot] {
        // With an active mark but a stock of 0 the message is skipped. The press goes through in
        // either case.
        if (mark.ActiveSelf() && slot.Stock() > 0) booster.ShowMessageObj(message);
        (booster.*slot.press)();
    });
    return mark;
}

// After the last booster, the way to the packs: the four boosters that they hold, in turn.
void AddPacksButton(Node& strip, QvGrid& grid) {
    // Relies on Colour being the last row of kLooks. The button falls into the extra pitch that
    // kContentWidth adds to the strip.
    const float x = BoosterButtonX(BoosterKind::Colour, 0) + kButtonPitch;
    auto& button =
        kit::AddButton(strip, "booster.packs", {.at = {x, 6}, .size = kButtonSize, .colour = Colour::Yellow});
    button.OnClick(grid, &QvGrid::PacksWindow);
    AddBoosterShowcase(*button.face, {0, 8}, 124);
    // Where the boosters show their stock, the packs show what one holds, so that they read as packs.
    kit::AddBadge(*button.face, fmt::format("x{}", QvBoosterPurchase::kPackSize), kBadgeAt, Colour::Green, 64);
}

// Returns the mark it was given, so the call can wrap AddMark.
Node& MarkAsRunning(Node& mark) {
    kit::Pulse(kit::AddImage(mark, "ui/outline", {}, kButtonSize + Vec2{10, 10}, kit::kGold).node(), 0.02f);
    kit::AddIcon(kit::AddBadge(mark, "", {-52, 62}, Colour::Green, 52).node, "icons/check", {}, 30);
    return mark;
}

}  // namespace

Sprite BoosterIcon(BoosterKind kind) {
    return fmt::format("boosters/{}", LookOf(kind).name);
}

std::string_view BoosterName(BoosterKind kind) {
    return LookOf(kind).name;
}

Colour BoosterColour(BoosterKind kind) {
    return LookOf(kind).colour;
}

// The pictures start in the showcase's `unvisible` colour and are listed in the order in which
// they were added.
void AddBoosterShowcase(Node& parent, Vec2 at, float size) {
    Node& holder = kit::AddIcon(parent, "ui/round_teal", at, size).node();
    auto& showcase = holder.Add<QvBoosterAnimation>();
    for (const BoosterKind kind :
         {BoosterKind::Decrease, BoosterKind::LastRow, BoosterKind::PlusBalls, BoosterKind::Column}) {
        Image& picture = kit::AddIcon(holder, BoosterIcon(kind), {0, 3}, size * 0.72f);
        picture.colour = showcase.unvisible;
        showcase.smallBooster.push_back(picture.node());
    }
}

// Add the strip's current x as `stripX` to get the place on the canvas, as someone pointing at a
// button from outside the strip needs.
float BoosterButtonX(BoosterKind kind, float stripX) {
    const int count = static_cast<int>(std::size(kLooks));
    return stripX + kStripLeft + kStripWidth / 2 + kit::Spread(static_cast<int>(kind), count, kButtonPitch);
}

void BuildBoosterBar(FieldSlots& field, QvBooster& booster) {
    ScrollView& scroll = kit::AddScrollArea(field.boosterHolder, {}, {kCanvasSize.x, field::kBoosterBarHeight},
                                            {kContentWidth, field::kBoosterBarHeight});
    Node& strip = *scroll.content;
    // Puts the pivot on the strip's origin, so that positions count from there. If kStripLeft were
    // -800 and the content 2000 wide, the pivot would be 800 / 2000 = 0.4 from the left.
    strip.pivot.x = -kStripLeft / kContentWidth;
    strip.SetPosition({QvTutorialTZ::kStripAtFirstBoosters, 0});
    strip.Add<RefreshWhenShown>();
    field.main.boostersScroll = scroll;
    for (const BoosterSlot& slot : BoosterSlot::All()) AddBoosterButton(strip, slot, booster);
    AddPacksButton(strip, field.grid);

    booster.metalEnabled =
        MarkAsRunning(AddMark(field, booster, BoosterKind::Metal, "The blocks are in place. Shoot!"));
    booster.aimEnabled = MarkAsRunning(AddMark(field, booster, BoosterKind::SuperAim, "Super aim is already on."));
    booster.colorEnabled = AddMark(field, booster, BoosterKind::Colour, "No coloured bricks are left.");
    // This booster has nothing running to show, so its mark is a dark cover in place of the gold
    // outline and the tick.
    kit::AddImage(*booster.colorEnabled, "ui/rounded", {}, kButtonSize, kit::kInk.WithAlpha(0.6f));
}

void BuildBoosters(FieldSlots& field) {
    const Data tuning = Data::Load("tuning/boosters");
    // Not on the bar's own node, which is hidden during a volley.
    auto& booster = field.world.AddChild("Boosters").Add<QvBooster>();
    booster.mainScript = field.main;
    booster.gridScript = field.grid;
    booster.scoreScript = field.score;
    booster.singleBoosterPrice = tuning["boosterPrice"].IntIn(1, 100000);
    // The grid and the booster refer to each other; this is the way back.
    field.grid.boosterScript = booster;
    field.grid.timerDuration = static_cast<float>(tuning["superAimSeconds"].IntIn(1, 3600));

    BuildBoosterBar(field, booster);
    BuildBoosterEffects(booster);
    BuildBoosterChoices(booster);
    BuildSuperAimCountdown(field);
}

}  // namespace sf
