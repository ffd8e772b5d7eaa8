/*
 * Builds the level's own interface on the hud canvas and hands its widgets to the scripts that
 * drive them. Labels, stars, messages and buttons go into handles on QvMainScript, QvScore and
 * QvUIMainController; the last must already exist, as its Instance is dereferenced at once. Parts
 * for later moments, such as the praise, the start sign and the recall button, start hidden.
 */
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kTopBarY = 860;
constexpr float kStarBarY = 716;
constexpr float kStarBarWidth = 700;
constexpr Vec2 kMessagesAt{0, -170};

/// Keeps a label on the coin total, which boosters, props and gifts change in mid-level.
class CoinTotal : public Component {
public:
    // Reads the total anew at each animation step, so code that changes the coins has no label to
    // notify.
    void OnAnimate() override { node().Get<Label>()->SetNumber(QvGameResources::Instance->Coins()); }
};

void AddTopBar(FieldSlots& field) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    kit::AddIconButton(field.hud, "hud.pause", "icons/pause", {-450, kTopBarY})
        .OnClick(ui, &QvUIMainController::GamePlayPause);
    auto& help = kit::AddIconButton(field.hud, "hud.help", "icons/help", {-320, kTopBarY});
    help.OnClick(ui, &QvUIMainController::OpenHelp);
    field.main.questionRedDot = kit::Pulse(kit::AddBadge(*help.face, "", {46, 46}, Colour::Red, 40).node, 0.15f, 0.9f);
    field.main.questionRedDot->Hide();

    // One label serves two handles, so a level number written through either shows here.
    field.main.levelNum = ui.levelNumSetter =
        kit::AddLabel(field.hud, "", {.at = {0, kTopBarY}, .size = 72, .box = {460, 100}});
    field.main.coinAmountCorner = kit::AddCounter(field.hud, "icons/coin", {396, kTopBarY}).label;
    field.main.coinAmountCorner->node().Add<CoinTotal>();
}

// The earned star lies inside the empty socket at the same size, so hiding the star leaves the
// empty one in view.
void AddStar(Node& hud, float x, Handle<Node>& star, Handle<ParticleEffect>& burst) {
    constexpr float kSize = 104;
    Node& socket = kit::AddIcon(hud, "icons/star_empty", {x, kStarBarY + 4}, kSize).node();
    burst = kit::AddParticles(socket, kit::Sparks(kit::kGold, 14));
    star = kit::AddIcon(socket, "icons/star", {}, kSize).node();
    star->Hide();
}

void AddStarBar(FieldSlots& field) {
    QvScore& score = field.score;
    score.slideBar = kit::AddProgressBar(field.hud, {0, kStarBarY}, {kStarBarWidth, 44}).fill;
    score.currentPoints = kit::AddLabel(field.hud, "0", {.at = {0, kStarBarY - 82}, .size = 46, .colour = kit::kCyan});
    // Half of 700 less 12 is 338, so the outer stars sit 12 pixels inside the bar's ends and the
    // middle one at its centre.
    constexpr float kEnd = kStarBarWidth / 2 - 12;
    AddStar(field.hud, -kEnd, score.star1, score.p1);
    AddStar(field.hud, 0, score.star2, score.p2);
    AddStar(field.hud, kEnd, score.star3, score.p3);
}

// The messages share one point, so two shown together would overlap.
Node& AddMessage(Node& hud, std::string text, Colour colour, float tilt) {
    Node& message = hud.AddChild("Message", kMessagesAt);
    message.SetRotation(tilt);
    kit::AddImage(message, "fx/glow", {}, {640, 260}, kit::Main(colour).WithAlpha(0.55f)).fit = Image::Fit::Stretch;
    kit::AddLabel(message, std::move(text), {.size = 88, .colour = kit::Light(colour)});
    message.Hide();
    return message;
}

void AddMessages(FieldSlots& field) {
    field.score.good = AddMessage(field.hud, "Good!", Colour::Green, 4);
    field.score.great = AddMessage(field.hud, "Great!", Colour::Blue, -4);
    field.score.excellent = AddMessage(field.hud, "Excellent!", Colour::Yellow, 5);
    field.score.poor = AddMessage(field.hud, "Poor shot", Colour::Steel, 0);

    Node& sign = field.hud.AddChild("StartSign", kMessagesAt);
    kit::AddImage(sign, "field/ribbon");
    kit::AddLabel(sign, "Start!", {.size = 120}).node().name = "word";
    sign.Add<Animator>("field/start_sign");
    sign.Hide();
    field.main.startSign = sign;
}

void AddRecallButton(FieldSlots& field) {
    // Takes the place of the booster strip, which is hidden during a volley. It hangs on the hud
    // itself, so hiding the strip does not hide it.
    auto& button = kit::AddButton(
        field.hud, "hud.recall",
        {.text = "Recall", .at = {0, field::kBoosterBarY}, .colour = Colour::Blue, .icon = "field/recall"});
    // The callback keeps a handle because `field` belongs to BuildFieldScene and is gone by the
    // time of a click.
    button.OnClick([main = Handle(field.main)] { main->ReturnBalls(); });
    field.main.returnButton = button.node();
    button.node().Hide();
}

}  // namespace

void BuildHud(FieldSlots& field) {
    AddTopBar(field);
    AddStarBar(field);
    AddMessages(field);
    AddRecallButton(field);
    field.hud.Hide();
}

}  // namespace sf
