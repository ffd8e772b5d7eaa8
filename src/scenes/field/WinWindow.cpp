/*
 * Builds the win window: the star display in gold and in green, the coin line, and the buttons for
 * what comes next. Each star display starts hidden, and its Animator's events set off the bursts
 * and chimes. QvBricksUI holds the parts that depend on the result and takes the clicks of the
 * bottom row and the close button, while the confetti goes to the grid.
 */
#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr Vec2 kStarsAt{0, 215};

// The name serves twice: as the name of the star's node and as the animation event that marks its
// landing.
struct StarPlace {
    const char* name;
    Vec2 at;
    float size;
    float tilt;
};
constexpr StarPlace kStarPlaces[] = {
    {"star1", {-232, -25}, 230, 14},
    {"star2", {0, 25}, 280, 0},
    {"star3", {232, -25}, 230, -14},
};

Animator& AddStarDisplay(Node& panel, Sprite star, Rgba sparkle) {
    Node& display = panel.AddChild("Stars", kStarsAt);
    auto& animator = display.Add<Animator>("field/win_stars");
    display.Add<SpineStarWinTrigger>();
    for (const StarPlace& place : kStarPlaces) {
        Node& socket = kit::AddIcon(display, "field/big_star_empty", place.at, place.size).node();
        socket.SetRotation(place.tilt);
        // The filled star starts fully transparent over its empty socket, so the socket alone
        // shows until something raises the alpha.
        kit::AddPart(socket, place.name, star, {}, socket.size).node().tint.a = 0;

        // Each star's landing is an event of its own name.
        ParticleEffect& burst = kit::AddParticles(socket, kit::Sparks(sparkle, 18));
        // Every listener hears each event and compares names: "star2" runs three callbacks, and
        // the middle star alone bursts. The burst can be held by reference since it hangs under
        // the animator's own node.
        animator.onEvent.Add(burst, [&burst, name = place.name](std::string_view event) {
            if (event != name) return;
            burst.Play();
            QvShatterfieldSoundFx::Play(&QvAudioData::starsChime);
        });
    }
    display.Hide();
    return animator;
}

void AddStars(Node& panel, QvBricksUI& end) {
    const Rgba green = kit::Light(Colour::Green);
    end.starShine = kit::AddRays(panel, kStarsAt, 560, kit::kGold);
    end.starShineGreen = kit::AddRays(panel, kStarsAt, 560, green);
    end.starsGraphic = AddStarDisplay(panel, "field/big_star_gold", kit::kGold);
    end.starsGraphicGreen = AddStarDisplay(panel, "field/big_star_green", green);
}

void AddCoinLine(Node& panel, QvBricksUI& end) {
    Node& well = kit::AddWell(panel, {0, -20}, {660, 130});
    // The hint and the coin amount occupy the same well, so they are separate nodes that can be
    // shown in turn.
    end.noMoney = kit::AddLabel(well, "New stars earn coins", {.size = 46, .colour = kit::kMuted}).node();
    end.giveMoney = well.AddChild("Coins");

    const kit::Labelled amount = kit::AddAmount(*end.giveMoney, "icons/coin", "+0", {}, 80, kit::kGold);
    end.coinAmount = amount.node;
    end.giveMoneyAmount = amount.label;
    end.coinAnimator = amount.image.node().Add<Animator>("field/coin");
}

}  // namespace

void BuildWinWindow(FieldSlots& field) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    QvBricksUI& end = field.panel;
    const Window window = kit::AddWindow(field.windows, "win", {860, 960}, {.at = {0, -40}});
    ui.winWindow = field.main.WinMenu = window.panel;
    end.levelNameWin = window.title;
    AddStars(window, end);
    AddCoinLine(window, end);

    auto& doubler = kit::AddButton(
        window, "double",
        {.text = "Double coins", .at = {0, -186}, .size = {660, 132}, .colour = Colour::Yellow, .icon = "icons/video"});
    MakeRewardButton(doubler.node(), Location::LevelWin);
    ui.doubleCoinsWinButton = doubler;

    constexpr float kRowY = -355;
    kit::AddIconButton(window, "replay", "icons/restart", {-262, kRowY}).OnClick(end, &QvBricksUI::ReplayLevel);
    kit::AddButton(
        window, "duel",
        {.text = "Duel", .at = {-52, kRowY}, .size = {248, 136}, .colour = Colour::Purple, .icon = "icons/paddles"})
        .OnClick(end, &QvBricksUI::WinToDuel);
    // Spans 86 to 330, ending flush with the 660-wide button above and starting 14 pixels from
    // Duel's right edge at 72.
    kit::AddButton(window, "next", {.text = "Next", .at = {208, kRowY}, .size = {244, 136}})
        .OnClick(end, &QvBricksUI::PlayNextLevel);
    kit::AddCloseButton(window).OnClick(end, &QvBricksUI::GameToMainMenuFromWin);

    ParticleStyle confetti = kit::Confetti();
    // The confetti hangs on the windows' canvas, outside this window, so playing on enable would
    // tie it to the canvas and not to a win.
    confetti.playOnEnable = false;
    field.grid.firework = kit::AddParticles(field.windows, confetti);
}

}  // namespace sf
