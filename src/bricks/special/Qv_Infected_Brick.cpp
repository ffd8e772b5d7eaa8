#include "bricks/special/Qv_Infected_Brick.h"

#include <algorithm>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kSpreadSeconds = 0.7f;

/// The clip for each quarter turn of a triangle, and the number's place toward its right angle.
struct TrianglePose {
    std::string_view clip;
    Vec2 numberAt;
};
constexpr TrianglePose kTrianglePoses[] = {
    {"0", {-0.4f, 0.4f}}, {"90", {-0.4f, -0.4f}}, {"180", {0.4f, -0.4f}}, {"270", {0.4f, 0.4f}}};

struct Direction {
    std::string_view name;
    Cell (Cell::*step)() const;
    std::string_view logLine;
};
constexpr Direction kDirections[] = {{"up", &Cell::Up, "<color=cyan> dodaj gore </color>"},
                                     {"down", &Cell::Down, "<color=cyan> dodaj dole </color>"},
                                     {"left", &Cell::Left, "<color=cyan> dodaj levo </color>"},
                                     {"right", &Cell::Right, "<color=cyan> dodaj desno </color>"}};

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

void Qv_Infected_Brick::Cover(const QvBrick& host) {
    infectionBrick->node().SetActive(!host.isTriangle);
    infectionTriangle->node().SetActive(host.isTriangle);
    if (host.isTriangle) return CoverTriangle(host.triangleRotation);
    // The middle of a long brick is where its number is.
    node().SetPosition({host.textAmount->node().Position().x, 0});
}

// The pose makes the whole quarter turns, so of its host's turn the overlay keeps only the rest.
void Qv_Infected_Brick::CoverTriangle(float degrees) {
    const int quarters = QuarterTurns(degrees);
    node().SetRotation(static_cast<float>(quarters) * -90);
    infectionTriangle->Play(kTrianglePoses[quarters].clip);
    textAmount->node().SetPosition(kTrianglePoses[quarters].numberAt);
    glow = infectionTriangle->node().Find("glow");
}

void Qv_Infected_Brick::InfectionEffect() {
    StartRoutine(WaitForMultiplication());
}

Routine Qv_Infected_Brick::WaitForMultiplication() {
    neighboard.clear();
    for (const Direction& direction : kDirections) {
        if (!IsHealthy((OwnCell().*direction.step)())) continue;
        neighboard.push_back(direction.name);
        Log("{}", direction.logLine);
    }
    if (neighboard.empty()) co_return;

    const Direction& chosen = *std::ranges::find(kDirections, Random::Game().Pick(neighboard), &Direction::name);
    co_await Multiplication((OwnCell().*chosen.step)());
}

Routine Qv_Infected_Brick::Multiplication(Cell target) {
    if (target.row == 0) co_return;
    const float way = Vec2{target.column - gridY, gridX - target.row}.Angle();
    infectonParticle->node().SetWorldRotation(way);
    infectonParticle->Play();
    PlayEffectSound();
    co_await Seconds(kSpreadSeconds);

    const Handle<QvBrick> brick = target.First<QvBrick>();
    if (!brick || brick->isDone) co_return;
    brick->Infect(hitAmount, target.row, target.column);
    // Should the rows move before its first frame, the new overlay must count the step.
    brick->infectedBrickScript->divided = true;
}

void Qv_Infected_Brick::Die() {
    particle->PlayDetached();
    divided = false;
}

}  // namespace sf
