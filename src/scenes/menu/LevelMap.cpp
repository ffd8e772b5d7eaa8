/*
 * Builds the level tab's scrolling map. BuildLevelMap reads the tuning data, sizes the scroll area
 * to the number of rows, adds the scenery, then adds a button for each level and hands the ends of
 * the list to the main controller. PlaceOf is the one source of level positions, so buttons,
 * trails and the trophy agree. A button carries all its looks at once as children, which
 * QvLevelTest finds by position; the looks share one number label, which NumberLook restyles as
 * they come and go.
 */
#include <array>
#include <string_view>
#include <vector>

#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Astronaut.h"
#include "scenes/menu/MenuScreen.h"
#include "ui/map/QvLevelPulsFx.h"
#include "ui/map/QvLevelTest.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf {
namespace {

constexpr int kColumns = QvLevelTest::kLevelsPerRow;
constexpr Vec2 kStep{195, 215};
// Height kept free under the first row and above the last one. The scenery below the path and the
// trophy over it stand in this room.
constexpr float kRoomBelow = 400;
constexpr float kRoomAbove = 480;
constexpr std::array<Vec2, 3> kStarPlaces{{{-44, -58}, {0, -68}, {44, -58}}};
constexpr float kStarSize = 58;
constexpr float kSunkScale = 0.92f;
/// For what lies behind every button, wherever it stands among their children.
constexpr int kBackdropOrder = CanvasOrder::kMenuSky;

/// Dresses a button's number to suit the look that this stands on, whenever that look appears.
class NumberLook : public Component {
public:
    NumberLook(Label& number, TextStyle style, float y) : number_(number), style_(style), y_(y) {}

    // The looks of a button write to the same label, so the one enabled last decides the number's
    // style and height.
    void OnEnable() override {
        number_->style = style_;
        number_->node().SetPosition({0, y_});
    }

private:
    Handle<Label> number_;
    TextStyle style_;
    float y_;
};

/// Sinks as a whole, since the map finds its looks by their places among its children.
class LevelButton : public Button {
public:
    using Button::Button;

    // The sounds are chosen before the base class handles the release, while Pressed() still tells
    // how the press stood. A button that is not interactable fails aloud only if the release lands
    // on it.
    void OnPointerUp(Vec2 point) override {
        QvUIAudioEffects& sounds = *QvUIAudioEffects::ASInstance;
        if (Pressed()) sounds.PlayClick();
        if (!interactable && Covers(point)) sounds.PlayFail();
        Button::OnPointerUp(point);
    }

    // Sets the whole node's scale, so a scale given to a level button from elsewhere lasts only
    // until the next call.
    void OnAnimate() override {
        const Vec2 scale = Vec2{1, 1} * (Pressed() && interactable ? kSunkScale : 1);
        if (node().Scale() != scale) node().SetScale(scale);
    }
};

// The path winds upward, each row running against the one below.
Vec2 PlaceOf(int level) {
    // `level` counts from zero. With four columns, levels 0 to 3 would take columns 0 to 3 and
    // levels 4 to 7 columns 3 to 0, so level 4 stands right above level 3 and neighbours are one
    // step apart.
    const int row = level / kColumns;
    const int column = row % 2 == 0 ? level % kColumns : kColumns - 1 - level % kColumns;
    return {kit::Spread(column, kColumns, kStep.x), kStep.y * static_cast<float>(row)};
}

// Built hidden. Only the halo goes to the backdrop order, as it is wide enough to reach the
// neighbouring buttons.
void AddGlow(Node& button) {
    Node& glow = button.AddChild("glow");
    kit::AddGlow(glow, kit::kCyan.WithAlpha(0.7f), {}, 380).node().sortingOrder = kBackdropOrder;
    // The effect holds both rings twice, as image and as node, so the two fields of a ring must
    // name the same one.
    auto& pulse = glow.Add<QvLevelPulsFx>();
    pulse.glow1Image = kit::AddImage(glow, "map/ring", {0, -4}, {170, 170});
    pulse.glow2Image = kit::AddImage(glow, "map/ring", {0, -4}, {170, 170});
    pulse.glow1 = pulse.glow1Image->node();
    pulse.glow2 = pulse.glow2Image->node();
    pulse.glow1Expand = 1.2f;
    pulse.glow2Expand = 1.2f;
    pulse.animationDuration = 1.1f;
    pulse.fadeInColor = Rgba::Hex(0xBDF5FF, 0.9f);
    pulse.fadeOutColor = kit::kCyan.WithAlpha(0.15f);
    glow.Hide();
}

// `onward` leads from this button to the next, and the trail lies halfway along it. A step of
// {195, 0} puts its centre at {97.5, -4}; at the end of a row the step is {0, 215}, which gives
// {0, 103.5} and an upright trail.
Node& AddTrail(Node& button, Vec2 onward) {
    Node& trail = kit::AddImage(button, "map/trail", onward / 2 - Vec2{0, 4}, {56, 14}).node();
    trail.SetRotation(onward.Angle());
    trail.sortingOrder = kBackdropOrder;
    return trail;
}

TextStyle NumberOn(Colour colour) {
    return {.size = 58, .edgeColour = kit::Lip(colour)};
}

// The children come in the order of QvLevelTest::ButtonChild.
void AddLevelButton(QvLevelTest& map, int level, bool last) {
    // Names count from one: level 0 is "Level 1" here and "map.level1" as a control.
    Node& node = map.Buttons->AddChild(fmt::format("Level {}", level + 1), PlaceOf(level), {150, 160});
    Node& open = kit::AddImage(node, "map/level_next").node();

    Node& done = kit::AddImage(node, "map/level_done").node();
    // A child of `done`, not of the button: it can show only while `done` does, and it takes no
    // place in the button's own order.
    Node& special = kit::AddImage(done, "map/special_done").node();
    for (const Vec2 at : kStarPlaces) kit::AddIcon(done, "icons/star_empty", at, kStarSize);

    Node& lock = kit::AddImage(node, "map/level_locked").node();
    kit::AddImage(lock, "map/special_locked");
    kit::AddIcon(lock, "icons/lock", {0, 18}, 62);

    Label& number = kit::AddLabel(node, "", {.box = {116, 70}});
    open.Add<NumberLook>(number, NumberOn(Colour::Green), 2.0f);
    done.Add<NumberLook>(number, NumberOn(Colour::Blue), 6.0f);
    special.Add<NumberLook>(number, NumberOn(Colour::Purple), 6.0f);
    lock.Add<NumberLook>(number, TextStyle{.size = 34, .colour = kit::kMuted, .edge = 0}, -34.0f);

    // The last level gets a trail too, only switched off, so that the children after it keep their
    // places. PlaceOf is plain arithmetic and works for the level past the end.
    AddTrail(node, PlaceOf(level + 1) - PlaceOf(level)).SetActive(!last);

    // These lie exactly over the empty stars of `done`. Each is hidden by itself, so a level can
    // show any number of them.
    Node& stars = node.AddChild("stars");
    for (const Vec2 at : kStarPlaces) kit::AddIcon(stars, "icons/star", at, kStarSize).node().Hide();
    AddGlow(node);

    // The handler is given the button's node, which lets one method serve all the levels.
    node.Add<LevelButton>(fmt::format("map.level{}", level + 1))
        .OnClick(map, &QvLevelTest::GetNumFromButton, Handle(node));
}

// Worlds drift by behind the path, and the astronaut sees the player off.
void AddScenery(Node& scenery, int rows) {
    struct World {
        const char* picture;
        float x;
    };
    constexpr std::array<World, 4> kWorlds{
        {{"map/planet_ringed", 530}, {"map/comet", -400}, {"map/moon", 545}, {"map/planet_ocean", -545}}};
    constexpr int kRowsApart = 3;
    constexpr Rgba kFarAway = Rgba::Hex(0xB0A8E8);
    scenery.sortingOrder = kBackdropOrder;
    // One world for every three rows, taking the pictures in turn. Ten rows give four worlds, at
    // rows 1.5, 4.5, 7.5 and 10.5. The highest is at most 1.5 rows, or 322.5, above the last row,
    // which stays within kRoomAbove.
    for (int i = 0; i * kRowsApart < rows; ++i) {
        const World& world = kWorlds[i % kWorlds.size()];
        const Vec2 at{world.x, kStep.y * (static_cast<float>(i * kRowsApart) + 1.5f)};
        kit::AddImage(scenery, world.picture, at, {}, kFarAway);
    }
    // Negative heights lie below the first row. The moon's centre, at -560, is 160 under the
    // content's lower edge, so only its upper part can rise into view beneath the astronaut.
    kit::AddIcon(scenery, "map/moon", {-330, -560}, 560);
    kit::AddIcon(scenery, "map/planet_ocean", {360, -290}, 150);
    AddAstronaut(scenery, {-330, -215}).SetScale(0.52f);
    // The trophy's column is worked out as if the top row were full.
    const float summit = kStep.y * static_cast<float>(rows - 1);
    kit::Bob(kit::AddIcon(scenery, "icons/trophy", {PlaceOf(rows * kColumns - 1).x, summit + 150}, 110).node());
}

// The place of a gift's name in kTypeNames becomes its enum value, so that list must keep the
// order of GiftTypes.
std::vector<QvLevelTest::GiftLevels> ReadGifts(const Data& list) {
    const std::vector types(QvGiftManager::kTypeNames.begin(), QvGiftManager::kTypeNames.end());
    std::vector<QvLevelTest::GiftLevels> gifts;
    for (const Data& gift : list.Items()) {
        gifts.push_back({static_cast<QvGiftManager::GiftTypes>(gift["giftType"].OneOf(types)), gift["level"].Int()});
    }
    return gifts;
}

}  // namespace

void BuildLevelMap(Node& page, QvUIMainController& ui, Node& services) {
    const Data tuning = Data::Load("tuning/level_map");
    // The map's logic lives under the services, which stay active while the page is switched off.
    auto& map = services.AddChild("LevelMap").Add<QvLevelTest>();
    map.specialLevels = tuning["specialLevels"].Ints();
    map.giftLevels = ReadGifts(tuning["giftLevels"]);
    map.giftLevelsAIE = ReadGifts(tuning["giftLevelsAIE"]);

    // At least one level is needed, since the first and last buttons are fetched at the end.
    const int levels = tuning["buttons"].IntIn(1, 1000);
    // Rounds up, so that a row begun counts as a whole one: with four columns, 10 levels would
    // need (10 + 3) / 4 = 3 rows.
    const int rows = (levels + kColumns - 1) / kColumns;
    const Vec2 size{kCanvasSize.x, kStep.y * static_cast<float>(rows - 1) + kRoomBelow + kRoomAbove};
    Node& content = *kit::AddScrollArea(page, kPageArea.Centre(), kPageArea.Size(), size).content;
    ui.levelContent = content;
    // The content's offset when its lower edge meets the page's: half of what overflows. Ten rows
    // are 9 * 215 + 400 + 480 = 2815 high and the page 1540, so it is 637.5, and -637.5 for the
    // top.
    ui.levelContentBottom = {0, (size.y - kPageArea.Size().y) / 2};
    ui.levelContentTop = -ui.levelContentBottom;
    ui.levelCellHeight = kStep.y;

    // Shared by the scenery and the buttons, so that a height of kStep.y times the row means the
    // same in both.
    const Vec2 firstRow{0, kRoomBelow - size.y / 2};
    AddScenery(content.AddChild("scenery", firstRow), rows);
    map.Buttons = content.AddChild("levels", firstRow);
    for (int level = 0; level < levels; ++level) AddLevelButton(map, level, level == levels - 1);
    // Fetched by index, so `Buttons` must hold nothing but the level buttons, in order.
    ui.levelBoxFirst = map.Buttons->Child(0);
    ui.levelBoxLast = map.Buttons->Child(levels - 1);
}

}  // namespace sf
