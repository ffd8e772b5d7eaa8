/*
 * Builds the panel that closes a challenge, along with its reward bar, buttons, confetti and
 * reward pop-up. BuildEndPanel creates the controller and the helpers then store their labels,
 * marks and nodes in it, so the controller can drive them later. Texts that depend on the outcome
 * are worked out again on each frame from the game, the snake's controller or the level loader,
 * since the panel is built before there is a result. Challenges with a score and the coin
 * challenge have separate containers in the same window.
 */
#include <string>
#include <string_view>

#include "challenges/endpanel/EndGameController.h"
#include "challenges/framework/Minigame.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/snake/MGSnakeController.h"
#include "scenes/challenges/ChallengeLook.h"
#include "scenes/challenges/ChallengePanels.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr float kBarWidth = 620;

// The snake is measured in seconds, so its result and best are shown with one decimal; the others
// show the best score alone.
std::string BestText(const EndPanelController& panel) {
    if (panel.Type != MinigameType::Snake) return fmt::format("Best: {}", panel.bestScore);
    return fmt::format("Time: {:.1f} s    Best: {:.1f} s", panel.minigameController->Result(), panel.bestScore);
}

// False when there is no level loader, so callers need not ask whether the challenge has levels at
// all.
bool LevelCompleted() {
    return MinigameLevelLoad::instance && MinigameLevelLoad::instance->Completed();
}

// The snake is settled first, because it is judged by whether it was beaten and not by levels.
// "Score" is left for a game of another type that has completed no level.
std::string Verdict(const EndPanelController& panel) {
    if (panel.Type == MinigameType::Snake) {
        return MGSnakeController::Instance->Beaten() ? "Snake beaten!" : "Time's up!";
    }
    if (LevelCompleted()) return "Level complete!";
    // Only a ball that gets past the paddle ends an arcanoid level early, and the player should hear why.
    return panel.Type == MinigameType::Arcanoid ? "Ball lost" : "Score";
}

// Arcanoid scores a point for every brick and the snake for every piece of tail, so a lost ball or a run out of
// time would still be cheered without this.
bool Cheered(const EndPanelController& panel) {
    if (panel.Type == MinigameType::Arcanoid) return LevelCompleted();
    if (panel.Type == MinigameType::Snake) return MGSnakeController::Instance->Beaten();
    // For the remaining types a single point is enough, while a score of 0 gets no confetti.
    return panel.minigameController->Score() > 0;
}

// Reads the panel's type at once to choose the picture, so the type must be set before this call.
void AddScore(Node& layout, EndPanelController& panel) {
    kit::AddRays(layout, {0, 330}, 380);
    kit::Bob(kit::AddImage(layout, LookOf(panel.Type).Picture(), {0, 356}, {378, 234}).node(), 6);
    Label& verdict = kit::AddLabel(layout, "", {.at = {0, 186}, .size = 52});
    panel.ScoreText = kit::AddLabel(layout, "", {.at = {0, 88}, .size = 132, .colour = kit::kGold});
    Label& best = kit::AddLabel(layout, "", {.at = {0, -10}, .size = 42, .colour = kit::kCyan});
    layout.Add<EveryFrame>([&] {
        verdict.text = Verdict(panel);
        best.text = BestText(panel);
    });
}

// A coin on the bar, which spins and is ticked off when it is paid.
void AddMark(Node& bar, float share, Handle<Animator>& anim, Handle<Label>& amount) {
    // The share is measured from the bar's left end, but positions from its centre: a share of 0.5
    // gives x 0 and a share of 1 gives x 310, the right end.
    Node& mark = bar.AddChild("mark", {(share - 0.5f) * kBarWidth, 0});
    kit::AddIcon(mark, "icons/coin", {}, 96);
    amount = kit::AddLabel(mark, "", {.at = {0, -76}, .size = 44, .colour = kit::kGold});
    Node& paid = kit::AddPart(mark, "paid", "ui/badge_green", {34, -26}, {52, 52}).node();
    kit::AddIcon(paid, "icons/check", {}, 34);
    paid.Hide();

    ParticleEffect& coins = kit::AddParticles(mark, kit::Fountain("icons/coin"));
    anim = mark.Add<Animator>("challenges/reward_mark");
    // The event's name is ignored, so whatever event this animator raises starts the fountain.
    anim->onEvent.Add(coins, [&coins](std::string_view) { coins.Play(); });
}

void AddRewardBar(Node& layout, EndPanelController& panel) {
    Node& well = kit::AddWell(layout, {0, -200}, {760, 260});
    kit::AddLabel(well, "Rewards", {.at = {0, 88}, .size = 38, .colour = kit::kMuted});
    const kit::ProgressBar bar = kit::AddProgressBar(well, {-16, 0}, {kBarWidth, 48});
    panel.RewardsFill = bar.fill;
    // The first mark stands at half of the bar and the second at its end, matching the "half" and
    // "full" rewards read below.
    AddMark(bar.node, 0.5f, panel.firstCoinMark, panel.smallRewardText);
    AddMark(bar.node, 1, panel.secondCoinMark, panel.bigRewardText);
    panel.doubleRewardShow = kit::Pulse(kit::AddBadge(well, "x2", {-330, 112}, Colour::Red, 104).node, 0.08f);

    const Data rewards = Data::Load("tuning/challenges")["rewards"];
    panel.SmallReward = rewards["half"].Int();
    panel.BigReward = rewards["full"].Int();
}

// Both buttons follow the controller's buttonsReady flag, so they cannot be pressed before it is
// set.
void AddButtons(const Window& window, EndPanelController& panel) {
    const float y = window.Bottom() + 72;
    Button& close = kit::AddIconButton(window, "close", "icons/home", {-300, y})
                        .OnClick(panel, &EndPanelController::CloseAndGoToMenu);
    kit::SlabButton& retry = kit::AddButton(
        window, "retry", {.text = "Play again", .at = {82, y}, .size = {570, 136}, .icon = "icons/restart"});
    retry.OnClick(panel, &EndPanelController::ResetLevel);
    panel.retryButton = retry.node();
    window.panel.Add<EveryFrame>([&] {
        close.interactable = retry.interactable = panel.buttonsReady;
        // Until a level is completed the retry button keeps the text and icon it was built with.
        // Afterwards only its look changes here; it still calls ResetLevel.
        if (!LevelCompleted()) return;
        retry.label->text = "Next level";
        retry.icon->sprite = "icons/play";
    });
}

// A window within the end window, with its own shade. The controller gets the root and the inner
// panel separately, as the dimming and the container, and the OK button closes through the
// pop-up's own controller.
void AddRewardPopUp(Node& parent, EndPanelController& panel) {
    const Window window = kit::AddWindow(parent, "reward", {640, 520}, {.title = "Reward", .shade = true});
    panel.RewardsDimm = window.root;
    panel.RewardsContainer = window.panel;
    panel.RewardsText = kit::AddAmount(window, "icons/coin", "", {0, 50}, 96, kit::kGold).label;

    auto& popUp = window.panel.Add<RewardsPanelController>();
    popUp.controller = panel;
    popUp.anim = window.panel.Add<Animator>("challenges/panel");
    kit::AddButton(window, "close", {.text = "OK", .at = {0, window.Bottom() + 72}})
        .OnClick(popUp, &RewardsPanelController::Close);
}

void AddConfetti(Node& parent, EndPanelController& panel) {
    Node& confetti = kit::AddParticles(parent, kit::Confetti()).node();
    confetti.Hide();
    // The callback sits on the parent and not on the confetti, so it does not depend on the node
    // that it switches on and off.
    parent.Add<EveryFrame>([&] { confetti.SetActive(Cheered(panel)); });
}

}  // namespace

void BuildEndPanel(Node& canvas, MinigameBase& game) {
    const Window window = kit::AddWindow(canvas, "end", {880, 1130}, {.shade = true});
    auto& panel = window.root.Add<EndPanelController>();
    // The type and the game must be in place before the helpers run, because they and their
    // callbacks read both from the panel.
    panel.Type = game.Type();
    panel.minigameController = game;
    panel.GameNameText = window.title;

    panel.ReguralMinigame = window.panel.AddChild("scored");
    AddScore(*panel.ReguralMinigame, panel);
    AddRewardBar(*panel.ReguralMinigame, panel);
    panel.CoinMinigame = window.panel.AddChild("coins");
    panel.CoinsScoreText = kit::AddAmount(*panel.CoinMinigame, "icons/coin", "", {}, 120, kit::kGold).label;
    AddButtons(window, panel);
    AddConfetti(window.root, panel);
    AddRewardPopUp(window.root, panel);

    auto& relay = window.panel.Add<MinigameEndController>();
    relay.controller = panel;
    panel.anim = window.panel.Add<Animator>("challenges/panel");
    // Hands the window's animation events on to the relay, whatever their name, which then reports
    // that the panel is open.
    panel.anim->onEvent.Add(relay, [&relay](std::string_view) { relay.PanelOpen(); });

    // The opener lives on the canvas, outside the window it opens, so the window's being hidden
    // does not affect it.
    auto& opener = canvas.Add<EndGameController>();
    opener.game = game;
    opener.EndGamePanel = window.root;
}

}  // namespace sf
