/*
 * Plays a memory round: the grid puts bricks in random slots, shows them, blinks them until they
 * are hidden, and only then lets the player shoot. The shot makes the hidden bricks solid again,
 * and a hit brings one into view and lowers its count. At zero the brick raises an event from
 * which the controller scores. Once the wanted number is found, shooting stops, the remaining
 * bricks are revealed and the base class ends the game a moment later.
 */
#include "challenges/grid/HideAndSeek.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "challenges/framework/Effects.h"
#include "challenges/framework/MinigameController.h"
#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/BottomCatch.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kSecondHintSeconds = 3;
constexpr float kRevealSeconds = 1;
// Has to outlast BlinckBrick. With fades of 0.1 seconds, three blinks of 0.4 and a last fade take
// about 1.3 seconds when a frame lasts one fixed step.
constexpr float kBlinkingSeconds = 1.8f;
constexpr float kBlinkPause = 0.1f;
constexpr int kBlinks = 3;
constexpr float kFoundSeconds = 0.5f;

const MinigameController& Tuning() {
    return *MinigameController::Instance;
}

}  // namespace

void MGHBController::OnStart() {
    MGHBBrick::_brickDestroyed.Add(*this, &MGHBController::BrickDestroyed);
    EndWithVolley();
    ShowScore();
}

void MGHBController::BrickDestroyed() {
    AddPoint();
    if (_score == Tuning().hiddenBricks_noOfBricks) EndRoundHandle();
}

void MGHBController::ShowTut1() {
    StartRoutine(effects::ShowFor(TutText1, Tuning().hiddenBricks_timeToShowBricks));
}

void MGHBController::ShowTut2() {
    StartRoutine(effects::ShowFor(TutText2, kSecondHintSeconds));
}

void MGHBController::EndRoundHandle() {
    StopShooting();
    GameOver();
}

void MGHBController::GameOver() {
    // Only the first call goes on, so the end is not scheduled twice.
    if (std::exchange(endTriggered, true)) return;
    Log("End round; Score is: {}", _score);
    grid->ShowAllBricks();
    // Names the base class, since this override would return at once now that the flag is set.
    After(kRevealSeconds, [this] { ShooterGame::GameOver(); });
}

void MGHBBrick::OnStart() {
    ShowVariant(Random::Game().Int(0, VariantCount()));
}

void MGHBBrick::GetHit() {
    if (isDone) return;
    particles->PlayDetached();
    // Returns at once for a brick already in view, so later hits do not fade it in again.
    StartRoutine(ShowBrick());
    TakeOne();
    if (hitAmount == 0) StartRoutine(Break());
}

Routine MGHBBrick::Break() {
    // Set before the event, because the last brick's event leads through the controller to
    // ShowAllBricks, which must pass over this one.
    isDone = true;
    _brickDestroyed();
    colliderBrick->SetEnabled(false);
    co_await Seconds(kFoundSeconds);
    co_await effects::ShrinkAway(node());
    Destroy(node());
}

void MGHBBrick::EnableCollider() {
    colliderBrick->SetEnabled(true);
}

Routine MGHBBrick::HideBrick() {
    // The flag changes before the fade, so a second call during it does nothing. ShowBrick does
    // the same in reverse.
    if (std::exchange(hidden, true)) co_return;
    // Off before the fade starts, whereas the node is hidden only after it, so that the fade can
    // be seen.
    colliderBrick->SetEnabled(false);
    co_await Fade(1, 0);
    Variant().Hide();
}

Routine MGHBBrick::ShowBrick() {
    if (!std::exchange(hidden, false)) co_return;
    EnableCollider();
    Variant().Show();
    co_await Fade(0, 1);
}

// Counts frames, so that it can be seen in a sped-up volley too.
Routine MGHBBrick::Fade(float from, float to) {
    // Each frame adds the same share whatever the time scale: a step of 0.02 and a fade of 0.1
    // would make five frames.
    for (float share = 0; share < 1; share += Time::kFixedStep / fadeDuration) {
        Variant().tint.a = Lerp(from, to, share);
        co_await NextFrame();
    }
    // The loop stops without drawing a share of 1, so the exact end value is set here.
    Variant().tint.a = to;
}

Routine MGHBBrick::BlinckBrick() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await HideBrick();
        co_await Seconds(kBlinkPause);
        co_await ShowBrick();
        co_await Seconds(kBlinkPause);
    }
    co_await HideBrick();
}

void MGHBGrid::OnCreate() {
    if (!Instance) Instance = this;
}

Routine MGHBGrid::SetUp() {
    AimingScript::_shoot.Add(*this, &MGHBGrid::ShotsFired);
    BottomCatch::_roundFinished.Add(*this, &MGHBGrid::ShowAllBricks);
    // Shooting stays blocked until the blinking is over, or the player could aim at bricks still
    // in view.
    mainScript->BlockShooting();
    mainScript->DisableShot();
    controller->ShowTut1();
    PlaceBricks();

    co_await Seconds(Tuning().hiddenBricks_timeToShowBricks);
    for (const Handle<MGHBBrick> brick : generatedBricks) brick->StartRoutine(brick->BlinckBrick());
    co_await Seconds(kBlinkingSeconds);

    controller->ShowTut2();
    mainScript->UnblockShooting();
    mainScript->EnableShoot();
}

void MGHBGrid::PlaceBricks() {
    CollectSlots();
    // Shuffles a copy, which leaves the order of `gridSlots` alone.
    std::vector<Handle<Node>> slots = gridSlots;
    Random::Game().Shuffle(slots);
    // Cutting a shuffled list picks slots without repeats: of 20 slots and 8 bricks, the first 8
    // remain. The minimum keeps `resize` from adding empty handles when there are fewer slots than
    // bricks.
    slots.resize(std::min<std::size_t>(slots.size(), Tuning().hiddenBricks_noOfBricks));
    for (const Handle<Node> slot : slots) {
        generatedBricks.push_back(MakeBrick(*slot, Tuning().hiddenBricks_chanceForSquare).Get<MGHBBrick>());
    }
}

void MGHBGrid::ShotsFired() {
    for (const Handle<MGHBBrick> brick : generatedBricks) {
        // Handles of destroyed bricks stay in the list, hence the test. The bricks become solid
        // here but remain out of sight until hit.
        if (brick) brick->EnableCollider();
    }
}

void MGHBGrid::ShowAllBricks() {
    for (const Handle<MGHBBrick> brick : generatedBricks) {
        if (brick && !brick->isDone) brick->StartRoutine(brick->ShowBrick());
    }
}

}  // namespace sf
