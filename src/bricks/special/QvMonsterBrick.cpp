#include "bricks/special/QvMonsterBrick.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kWakeSeconds = 0.7f;
constexpr float kVanishSeconds = 0.2f;

template <class T>
std::vector<Handle<T>> Within(std::vector<Handle<T>> targets, Vec2 point, float reach) {
    std::erase_if(targets, [&](Handle<T> it) { return !it || Distance(it->node().WorldPosition(), point) >= reach; });
    return targets;
}

}  // namespace

QvMonsterBrick::QvMonsterBrick() : RowRunner({.shake = 0.2f, .popsOnPlainBall = true}) {}

void QvMonsterBrick::ObjectDestroy() {
    collider->SetEnabled(false);
    monsterMove = StartRoutine(MonsterAnimation());
    ReportDestroyed();
}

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
    const Vec2 mouth = node().WorldPosition();
    WipeOut(Within(affectBricksHor, mouth, distanceDestroy), Within(affectSpecialBricksHor, mouth, distanceDestroy));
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

    co_await Tween(Distance(start, end) / moveSpeed, Clock::Real, [&](float t) {
        node().SetWorldPosition(Lerp(start, end, t));
        CheckDistanceDestroyBrick();
    });

    monster->Play("pacman-idle");
    co_await Shrink(body, kVanishSeconds, Clock::Real);
    CheckForSurvivors();
    Finish();
}

}  // namespace sf
