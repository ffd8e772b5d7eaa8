/*
 * Carries out the commands that describe, start, play and aim at a level. Each takes its values
 * from the arguments, leaves the work on the game to the functions of FieldPlay, and puts what it
 * learns into the answer. Describing only reads the field, whereas the others run frames and
 * change the game. A command that cannot be done ends in a `DriveError`.
 */
#include "drive/field/FieldCommands.h"

#include "bricks/QvBrick.h"
#include "bricks/QvMetalBrick.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvFireWorkBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/QvToxicBrick.h"
#include "bricks/special/Qv_Alien_Brick.h"
#include "bricks/special/Qv_Black_hole.h"
#include "bricks/special/Qv_Bricklop.h"
#include "bricks/special/Qv_Jumper_brick.h"
#include "drive/field/FieldPlay.h"
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/gifts/QvGiftBrick.h"
#include "playfield/items/QvAngleChanger.h"
#include "playfield/items/QvExtraBall.h"
#include "playfield/items/QvFireIcePortal.h"
#include "playfield/items/QvLaser.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

// Gives every component type a test of the same signature, so that the tests fit in one table of
// function pointers.
template <class T>
bool Is(const Node& object) {
    return static_cast<bool>(object.Get<T>());
}

// The first matching trait wins: a glass brick that also has a protection code is reported as
// glass. The shape only chooses between the two variants of a trait, and a bag has just one.
Kind KindOf(const QvBrick& brick) {
    if (brick.isGlass) return brick.isTriangle ? Kind::GlassTriangle : Kind::GlassSquare;
    if (brick.isSwitch) return brick.isTriangle ? Kind::SwitchTriangle : Kind::SwitchSquare;
    if (!brick.protectionCode.empty()) return brick.isTriangle ? Kind::ProtectedTriangle : Kind::Protected;
    if (brick.isBag) return Kind::BagSquare;
    return brick.isTriangle ? Kind::Triangle : Kind::Square;
}

/// Empty for what is no object of its own, as the further cells of a long brick.
std::string_view KindName(const Node& object) {
    // These are tried before the plain brick, so an object that has both a listed component and a
    // `QvBrick` gets the special name.
    constexpr std::pair<bool (*)(const Node&), Kind> kKinds[] = {
        {Is<QvLaser>, Kind::Laser},
        {Is<QvExtraBall>, Kind::PlusBall},
        {Is<QvAngleChanger>, Kind::AngleChanger},
        {Is<QvBombBrick>, Kind::BombBrick},
        {Is<QvFireWorkBrick>, Kind::Firework},
        {Is<QvToxicBrick>, Kind::Toxic},
        {Is<QvGasBrick>, Kind::Gas},
        {Is<QvPortalBrick>, Kind::Portal},
        {Is<QvMonsterBrick>, Kind::Monster},
        {Is<QvGiftBrick>, Kind::Gift},
        {Is<Qv_Bricklop>, Kind::Bricklop},
        {Is<Qv_Black_hole>, Kind::BlackHoleAlienInvasion},
        {Is<Qv_Alien_Brick>, Kind::AlienBrick},
        {Is<Qv_Jumper_brick>, Kind::JumperBrick},
    };
    for (const auto& [matches, kind] : kKinds) {
        if (matches(object)) return BrickTypeName(kind);
    }
    if (const auto brick = object.Get<QvBrick>()) return BrickTypeName(KindOf(*brick));
    if (const auto portal = object.Get<QvFireIcePortal>()) {
        return BrickTypeName(portal->isIcePortal ? Kind::IcePortal : Kind::FirePortal);
    }
    return Is<QvMetalBrick>(object) ? "Metal" : "";
}

// One cell can give several entries or none, since each child of its slot is looked at by itself.
Answer DescribeCells(const QvGrid& grid) {
    Answer cells = Answer::array();
    for (int index = 0; index < grid.CellCount(); ++index) {
        for (const Handle<Node> object : grid.gridSlots[index]->Children()) {
            const Handle<Breakable> brick = object->Get<Breakable>();
            const std::string_view kind = KindName(*object);
            // A broken brick can still hang in its slot, so `isDone` has to be checked as well.
            if (kind.empty() || (brick && brick->isDone)) continue;
            // Cells are numbered row by row, and rows and columns count from 0. With a row length
            // of 7, index 16 is row 2, column 2. Objects that cannot be broken have a count of 0.
            cells.push_back({{"row", index / grid.gridLength},
                             {"column", index % grid.gridLength},
                             {"kind", kind},
                             {"count", brick ? brick->hitAmount : 0}});
        }
    }
    return cells;
}

}  // namespace

void DescribeField(Driver&, Arguments&, Answer& answer) {
    const FieldState state = CurrentFieldState();
    answer["state"] = NameOf(state);
    // The answer keeps the same keys without a level, so its reader need not test for them.
    // Returning here also matters because the grid may not exist in this state, and the code below
    // dereferences it.
    if (state == FieldState::None) {
        answer.update({{"level", 0}, {"mode", nullptr}, {"balls", 0}, {"launch", nullptr}, {"cells", Answer::array()}});
        return;
    }
    const QvGrid& grid = *QvGrid::Instance;
    const Vec2 launch = FromTopLeft(grid.mainScript->mainBall->CanvasPosition());
    // The counter starts at 0, while `start` takes levels from 1.
    answer["level"] = grid.levelCounter + 1;
    answer["mode"] = QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal ? "regular" : "event";
    answer["balls"] = grid.mainScript->ballsAmount;
    answer["launch"] = {std::lround(launch.x), std::lround(launch.y)};
    answer["cells"] = DescribeCells(grid);
}

void StartLevel(Driver& driver, Arguments& arguments, Answer&) {
    const std::string mode = arguments.Word();
    // This range is only a coarse one. The real number of levels depends on the mode and is
    // checked when the level is started.
    const int number = arguments.Int(1, 9999);
    arguments.End();
    if (mode == "regular") return StartRegularLevel(driver, number);
    if (mode == "event") return StartEventLevel(driver, number);
    throw DriveError(fmt::format("\"{}\" is neither regular nor event", mode));
}

void AutoplayLevel(Driver& driver, Arguments&, Answer& answer) {
    // Seeded by the frame, so that a second try is a different game.
    const LevelResult result = Autoplay(driver, CarefulPlayer(Time::Frame()));
    // `Autoplay` returns only after the level has ended, so whatever is not won is lost.
    answer["result"] = result.won ? "won" : "lost";
    answer["stars"] = result.stars;
    answer["turns"] = result.turns;
    answer["points"] = result.points;
}

void AimAt(Driver& driver, Arguments& arguments, Answer&) {
    const auto aim = static_cast<float>(arguments.Number(-kWidestAim, kWidestAim));
    // Waiting for the turn can play out the end of a level, and then there is no shot left to aim.
    if (AwaitTurn(driver) != FieldState::Ready) throw DriveError("the level has ended");
    // The finger is still down when the command returns, so the aim stays up for later commands
    // until something releases it.
    HoldAim(driver, aim);
}

void ShootAt(Driver& driver, Arguments& arguments, Answer& answer) {
    // The same arguments and checks apply as for `aim`; letting go is what fires.
    AimAt(driver, arguments, answer);
    driver.Release();
}

}  // namespace sf
