/*
 * Builds the windows that can come before a level: the prop screen, the reveal of a lucky prop and
 * the offer of help balls. BuildPropWindows adds one QvLevelSetter, and the first two builders
 * fill it with an entry per prop, while all three give their panels to the interface controller.
 * Prop texts and pictures come from constant tables, so a prop is added or changed there. Within
 * the prop screen the preview card must exist before the props on sale, because each of them adds
 * its own preview to it.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/props/QvLevelSetter.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/kit/Kit.h"
#include "scenes/props/PropScene.h"
#include "ui/QvUIMainController.h"
#include "ui/effects/PropGetterAnim.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

// One row of text and art for a prop. The id names both the control and the preview node, so it
// must be unique among the props on sale.
struct PropLook {
    Kind kind;
    const char* id;
    const char* picture;
    const char* name;
    const char* description;
};

constexpr PropLook kBomb{Kind::BombBrick, "bomb", "brick_icons/bomb", "Bomb",
                         "Break it to blow up a whole line of bricks."};
constexpr PropLook kLaser{Kind::Laser, "laser", "brick_icons/laser", "Laser",
                          "Every ball that passes it zaps a whole line of bricks."};
constexpr PropLook kMonster{Kind::Monster, "monster", "brick_icons/monster", "Monster",
                            "Set it free and it eats its way along its row."};
// Props that change the balls and place no brick have the kind None, so the kind alone cannot tell
// this one from the strong balls; the setter gets a flag for each.
constexpr PropLook kBouncy{Kind::None, "bouncy", "gifts/bounce", "Bouncy balls",
                           "Every ball of your first volley bounces off the floor once."};
constexpr PropLook kStrong{Kind::None, "strong", "gifts/strong", "Strong balls",
                           "Every ball hits twice as hard for one volley."};

// The bouncy ball comes before the strong one, so that the strong one waits for the second turn when both are bought.
constexpr std::array kOnSale{&kBomb, &kLaser, &kMonster, &kBouncy, &kStrong};

// The first three are copies of the constants above, so their addresses differ from those in
// kOnSale. Comparing by address, as AddPropOnSale does, would not work on this list.
constexpr PropLook kRandomProps[] = {
    kBomb,
    kLaser,
    kMonster,
    {Kind::Firework, "firework", "brick_icons/firework", "Firework", "Break it to send rockets at three bricks."},
    {Kind::Toxic, "toxic", "brick_icons/toxic", "Toxic barrel",
     "Break it to poison three bricks, which then weaken every turn."},
    {Kind::PlusBall, "plus_ball", "brick_icons/plus_ball", "Extra ball", "Catch it for one more ball in every volley."},
    {Kind::FirePortal, "fire", "brick_icons/fire_portal", "Fire portal",
     "Balls that pass it burn every brick they hit."},
    {Kind::IcePortal, "ice", "brick_icons/ice_portal", "Ice portal",
     "Balls that pass it freeze bricks down to a single hit."},
};

constexpr Vec2 kMiniatureAt{0, 345};
constexpr float kMiniatureSide = 480;
constexpr Vec2 kPropCardSize{160, 220};

// Follows the level's ball count, which an advert on the same screen can raise.
class BallCount : public Component {
public:
    // Expects a label on its own node, which is why it is added to the label's node and not to the
    // window.
    void OnAnimate() override { node().Get<Label>()->SetNumber(QvMainScript::Instance->ballsAmount); }
};

// The button gets its action from MakeRewardButton, so the location decides what the player
// receives and the text has to agree with it.
void AddAdvertButton(const Window& window, std::string_view name, const char* text, Vec2 at, Vec2 size,
                     Location location, float textSize = 0) {
    auto& button = kit::AddButton(
        window, name,
        {.text = text, .at = at, .size = size, .colour = Colour::Yellow, .icon = "icons/video", .textSize = textSize});
    MakeRewardButton(button.node(), location);
}

// Covers the miniature while a prop is being looked at.
Node& AddPreviewCard(const Window& window, QvLevelSetter& setter) {
    Node& card = kit::AddCard(window, kMiniatureAt, {850, 540});
    // Starts hidden, so that the miniature is what the player sees first.
    card.Hide();
    // One buy button serves all the props. It passes no index, so BuyProp has to know from the
    // setter which prop is selected.
    kit::AddPriceButton(card, "props.buy", QvLevelSetter::kPropPrice,
                        {.text = "Buy", .at = {70, -165}, .size = {440, 130}})
        .OnClick(setter, &QvLevelSetter::BuyProp);
    kit::AddIconButton(card, "props.back", "icons/arrow_left", {-250, -165}, Colour::Blue, 130).OnClick([&card] {
        card.Hide();
    });
    return card;
}

// What the preview card says about a prop, and a ring around the prop's button at `buttonAt`.
Node& AddPreview(Node& card, const PropLook& look, Vec2 buttonAt) {
    // A child of its own for each prop, so that text, picture and ring can be switched on or off
    // together.
    Node& preview = card.AddChild(look.id);
    kit::AddRays(preview, {-255, 80}, 320);
    kit::Bob(kit::AddIcon(preview, look.picture, {-255, 80}, 210).node(), 6);
    kit::AddLabel(preview, look.name, {.at = {145, 175}, .size = 62, .colour = kit::kGold, .box = {480, 80}});
    kit::AddParagraph(preview, look.description, {145, 40}, {480, 180});
    // The preview is centred on the card, which sits at kMiniatureAt, so that offset is taken off
    // to reach the button in the window. A button at height -135 is at -135 - 345 = -480 here. The
    // ring stands out by 8 on each side.
    kit::AddImage(preview, "ui/outline", buttonAt - kMiniatureAt, kPropCardSize + Vec2{16, 16}, kit::kGold);
    return preview;
}

// Adds one prop to the row as a card with a price and a tick, and registers it with the setter
// along with its preview.
void AddPropOnSale(const Window& window, QvLevelSetter& setter, int index) {
    const PropLook& look = *kOnSale[index];
    const Vec2 at{kit::Spread(index, static_cast<int>(kOnSale.size()), 172), -135};
    auto& button = kit::AddBareButton(window, window.ControlName(look.id), at, kPropCardSize);
    button.greysOut = false;
    // The index is the place in kOnSale. It also matches the place in propSetters, as the entries
    // are appended in the same order, starting from zero.
    button.OnClick(*QvUIMainController::Instance, &QvUIMainController::StartWithPaidProp, index);
    Node& card = kit::AddCard(*button.face, {}, kPropCardSize);
    kit::AddIcon(card, look.picture, {0, 34}, 116);
    Node& price = kit::AddAmount(card, "icons/coin", std::to_string(QvLevelSetter::kPropPrice), {0, -60}, 36).node;
    // The tick shares the price's place, so one is meant to stand in for the other.
    Node& tick = kit::AddBadge(card, "", {0, -60}, Colour::Green, 64).node;
    kit::AddIcon(tick, "icons/check", {}, 38);

    // This reference holds until the next entry is appended, since the list may then move its
    // contents. Nothing below may add to propSetters.
    QvLevelSetter::SetterProp& prop = setter.propSetters.emplace_back();
    prop.propPreview = AddPreview(*setter.selectedPropPreview, look, at);
    prop.price = price;
    prop.tick = tick;
    prop.button = button;
    prop.propIndex = index;
    prop.brickType = look.kind;
    // Compares addresses, which works because kOnSale points at the very constants named here. A
    // copied look would leave both flags false.
    prop.bounceBall = &look == &kBouncy;
    prop.strongerBall = &look == &kStrong;
}

void BuildPropScreen(FieldSlots& field, QvUIMainController& ui, QvLevelSetter& setter) {
    const Window window = kit::AddWindow(field.windows, "props", {940, 1420}, {.at = {0, -30}});
    // The window is made without a title, and the setter receives the empty label to write the
    // level number into.
    setter.levelNumber = window.title;
    AddMiniature(window, setter, kMiniatureAt, kMiniatureSide);
    kit::AddIcon(window, "boosters/plus_balls", {-356, 385}, 100);
    kit::AddLabel(window, "", {.at = {-356, 300}, .size = 52}).node().Add<BallCount>();
    // Has to come before the loop below, where AddPropOnSale reaches the card through this handle.
    // It also follows the miniature that it covers.
    setter.selectedPropPreview = AddPreviewCard(window, setter);

    kit::AddLabel(window, "Start with a little help?", {.at = {0, 22}, .size = 44, .colour = kit::kMuted});
    for (int index = 0; index < std::ssize(kOnSale); ++index) AddPropOnSale(window, setter, index);
    AddAdvertButton(window, "random", "Lucky prop", {-216, -350}, {416, 124}, Location::LevelBeginProp, 42);
    AddAdvertButton(window, "balls", "+15 balls", {216, -350}, {416, 124}, Location::LevelSetterBalls, 42);

    // Closing the screen starts the level, so a close button would read as a way back that is not one. Play is the
    // screen's one way on, and as it takes no prop it is named as the way out.
    kit::AddButton(window, "close", {.text = "Play", .at = {0, -550}, .size = {560, 160}})
        .OnClick(ui, &QvUIMainController::CloseLevelSetter);
    ui.levelSetter = window.panel;
    // The same card that the setter holds, so hiding it through either handle affects both.
    ui.levelSetterPropPreview = setter.selectedPropPreview;
}

// The reveal keeps an icon for each possible prop in one place, but has a single name and a single
// description label. The texts are stored with the entries so that the setter can fill those
// labels for the prop drawn.
void BuildPropReveal(FieldSlots& field, QvUIMainController& ui, QvLevelSetter& setter) {
    const Window window = kit::AddWindow(field.windows, "prop", {820, 1000}, {.title = "Lucky prop"});
    kit::AddRays(window, {0, 180}, 520);
    Node& prize = window.panel.AddChild("prize", {0, 180});
    // The animation works on the holder and not on an icon, so it is the same whichever prop is
    // revealed.
    window.panel.Add<PropGetterAnim>().scaleObject = prize;
    for (const PropLook& look : kRandomProps) {
        // Unlike the props on sale, these entries have no price, tick, button or index, so code
        // that handles both lists must not count on them.
        QvLevelSetter::SetterProp& prop = setter.randomProps.emplace_back();
        prop.propPreview = kit::Bob(kit::AddIcon(prize, look.picture, {}, 280).node());
        prop.brickType = look.kind;
        prop.propName = look.name;
        prop.propDescrpition = look.description;
    }
    setter.propName = kit::AddLabel(window, "", {.at = {0, -60}, .size = 68, .colour = kit::kGold, .box = {700, 90}});
    setter.propDescrpition = kit::AddParagraph(window, "", {0, -175}, {680, 130});
    kit::AddButton(window, "close", {.text = "Great!", .at = {0, -360}})
        .OnClick(ui, &QvUIMainController::ClosePropGetter);
    ui.propGetter = window.panel;
}

void BuildHelpBallsWindow(FieldSlots& field, QvUIMainController& ui) {
    const Window window = kit::AddWindow(field.windows, "helpballs", {820, 960}, {.title = "Need a hand?"});
    kit::AddRays(window, {0, 160}, 520);
    kit::Bob(kit::AddIcon(window, "gifts/new_balls", {0, 160}, 290).node());
    // The 15 is typed into the text here and into both ball buttons; none of them reads the advert
    // tuning, so a changed reward means editing all three.
    kit::AddParagraph(window, "This is a tough one! Take 15 extra balls along on this try.", {0, -115}, {660, 170}, 46);
    AddAdvertButton(window, "video", "+15 balls", {0, -330}, {560, 140}, Location::LevelBeginHelp);
    kit::AddCloseButton(window).OnClick(ui, &QvUIMainController::CloseHelpBallWindow);
    ui.helpBallsWindow = window.panel;
}

}  // namespace

// Needs the interface controller to exist already, as it is dereferenced at once and the click
// handlers are bound to it.
void BuildPropWindows(FieldSlots& field) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    auto& setter = field.world.AddChild("Props").Add<QvLevelSetter>();
    BuildPropScreen(field, ui, setter);
    BuildPropReveal(field, ui, setter);
    BuildHelpBallsWindow(field, ui);

    ParticleStyle arrival = kit::Sparks(kit::kGold, 22);
    arrival.life = {0.5f, 0.9f};
    arrival.size = {34, 60};
    // The particles hang on the setter's node, though the grid is what holds the handle to them.
    field.grid.boosterAppear = kit::AddParticles(setter.node(), arrival);
}

}  // namespace sf
