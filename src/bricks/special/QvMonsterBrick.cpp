/*
 * On death, runs along its row to the farthest target on the side that it faces and wipes out
 * whatever comes within reach on the way. MonsterAnimation holds the turn while it wakes, runs and
 * shrinks, then releases it, checks for survivors and finishes.
 */
#include "bricks/special/QvMonsterBrick.h"

#include <algorithm>

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kWakeSeconds = 0.7f;

constexpr RowRunner::WalkWords kWords{"start for je ", "end for je ", "grid slots length je", "Broj je ",
                                      "x je ",         "y je ",       "proveravamo slot "};

}  // namespace

QvMonsterBrick::QvMonsterBrick() : RowRunner({.shake = 0.2f, .popsOnPlainBall = true}, kWords) {}

void QvMonsterBrick::ObjectDestroy() {
    collider->SetEnabled(false);
    monsterMove = StartRoutine(MonsterAnimation());
    ReportDestroyed();
}

// The sign of way turns the comparison round. For a monster at x 3 and way -1, a target at 1 gives
// (1 - 3) * -1 = 2 and is taken, while one at 5 gives a negative number and is passed over. With
// no target on that side, the monster's own node is returned.
Node& QvMonsterBrick::Farthest(float way) const {
    Node* farthest = &node();
    const auto consider = [&](Handle<Component> target) {
        if (target && (target->node().WorldPosition().x - farthest->WorldPosition().x) * way > 0)
            farthest = &target->node();
    };
    std::ranges::for_each(affectBricksHor, consider);
    std::ranges::for_each(affectSpecialBricksHor, consider);
    return *farthest;
}

void QvMonsterBrick::CheckDistanceDestroyBrick() {
    // Read afresh at each call, because the run moves the node between calls.
    const Vec2 mouth = node().WorldPosition();
    WipeOutAt([&](Vec2 place) { return Distance(place, mouth) < distanceDestroy; });
}

Routine QvMonsterBrick::MonsterAnimation() {
    HoldTurn();
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::monsterStart);
    const Vec2 start = node().WorldPosition();
    // A target may itself be leaping or being pulled away; the monster keeps to its row.
    const Vec2 end{(isTurnedRight ? FindRightObject() : FindLeftObject()).WorldPosition().x, start.y};
    iceBallFx->Hide();
    textAmount->node().Hide();
    SetRaised(true);
    monster->Play("pacman-eat");
    co_await Seconds(kWakeSeconds);

    // Dividing by the speed keeps the pace the same for any distance: 6 units at speed 3 take 2
    // seconds.
    co_await Tween(Distance(start, end) / moveSpeed, Clock::Real, [&](float t) {
        node().SetWorldPosition(Lerp(start, end, t));
        CheckDistanceDestroyBrick();
    });

    monster->Play("pacman-idle");
    co_await Shrink(body, kShrinkSeconds, Clock::Real);
    ReleaseTurn();
    CheckForSurvivors();
    Finish();
}

}  // namespace sf
