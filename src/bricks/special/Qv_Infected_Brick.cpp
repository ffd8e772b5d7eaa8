#include "bricks/special/Qv_Infected_Brick.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kSpreadSeconds = 0.7f;
// On a triangle the number sits toward the right angle, which is at the top left before any turn.
constexpr Vec2 kTriangleNumberAt{-0.4f, 0.4f};

bool IsHealthy(Cell cell) {
    const Handle<QvBrick> brick = cell.Alone<QvBrick>();
    return brick && !brick->infected;
}

}  // namespace

Qv_Infected_Brick::Qv_Infected_Brick() : SpecialBrick({}) {}

void Qv_Infected_Brick::OnStart() {
    Breakable::OnStart();
    divided = !isDone;
}

// The overlay turns with its host, so one pose serves all four triangles.
void Qv_Infected_Brick::Cover(const QvBrick& host) {
    infectionBrick->node().SetActive(!host.isTriangle);
    infectionTriangle->node().SetActive(host.isTriangle);
    if (host.isTriangle) {
        textAmount->node().SetPosition(kTriangleNumberAt);
        glow = infectionTriangle->node().Find("glow");
    } else {
        node().SetPosition({host.textAmount->node().Position().x, 0});
    }
    StartRoutine(FadeInInfection());
}

// On real time, since a level is built and first shown with the game's clock stopped.
Routine Qv_Infected_Brick::FadeInInfection() {
    co_await Tween(kFadeInSeconds, Clock::Real, [&](float t) { body->tint.a = t; });
}

void Qv_Infected_Brick::InfectionEffect() {
    neighboard = cells::Beside(OwnCell());
    std::erase_if(neighboard, std::not_fn(IsHealthy));
    if (!neighboard.empty()) StartRoutine(Multiplication(Random::Game().Pick(neighboard)));
}

Routine Qv_Infected_Brick::Multiplication(Cell target) {
    if (target.row == 0) co_return;
    const float way = Vec2{target.column - gridY, gridX - target.row}.Angle();
    infectonParticle->node().SetWorldRotation(way);
    infectonParticle->Play();
    PlayEffectSound();
    co_await Seconds(kSpreadSeconds);

    const Handle<QvBrick> brick = target.First<QvBrick>();
    if (brick && !brick->isDone) brick->Infect(hitAmount, target.row, target.column);
}

void Qv_Infected_Brick::Die() {
    particle->PlayDetached();
    divided = false;
}

}  // namespace sf
