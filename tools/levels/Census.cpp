/*
 * Counts what in a level's layout calls for aim: its bricks, those shelved by a barrier along the
 * bottom, and the cells that hold each device. `TakeCensus` goes once over the rows from
 * `WholePicture`, asks each test in `kDevices` about each slot, and keeps the devices that reach
 * `kLeaningCells`. `CensusLines` does this for all levels and sums the results up by runs of ten.
 * A new entry in `kDevices` is counted and reported without further changes.
 */
#include "levels/Census.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <map>

#include "playfield/level/LevelFile.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;

constexpr int kRun = 10;

bool IsOneOf(Kind kind, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// Whatever a ball breaks; items, portals and the gift it passes through.
bool IsBrick(const Slot& slot) {
    return slot.brickType != Kind::None &&
           !IsOneOf(slot.brickType, {Kind::Laser, Kind::PlusBall, Kind::AngleChanger, Kind::Portal, Kind::FirePortal,
                                     Kind::IcePortal, Kind::Gift});
}

// One of the given sides is enough, so "LR" fits a barrier on the left or the right. Only bricks
// qualify, which keeps a census's `shelved` from exceeding its `bricks`.
bool Barred(const Slot& slot, std::string_view sides) {
    return IsBrick(slot) && slot.protectionSides.find_first_of(sides) != std::string::npos;
}

/// The cells that a long brick covers beside its own.
int Covered(const Slot& slot) {
    // The triple flag is asked first and wins if both are set.
    return slot.isX3Brick ? 2 : slot.isX2Brick ? 1 : 0;
}

/// The kinds and items that ask for aim of their own; pickups, bombs and other special bricks only reward it.
const std::pair<const char*, bool (*)(const Slot&)> kDevices[] = {
    {"side barriers", [](const Slot& slot) { return Barred(slot, "LR"); }},
    {"portals", [](const Slot& slot) { return slot.brickType == Kind::Portal; }},
    {"fire and ice portals",
     [](const Slot& slot) {
         return IsOneOf(slot.brickType, {Kind::FirePortal, Kind::IcePortal});
     }},
    {"angle changers", [](const Slot& slot) { return slot.brickType == Kind::AngleChanger; }},
    {"switch bricks",
     [](const Slot& slot) {
         return IsOneOf(slot.brickType, {Kind::SwitchSquare, Kind::SwitchTriangle});
     }},
    {"lasers", [](const Slot& slot) { return slot.brickType == Kind::Laser; }},
    {"triangles",
     [](const Slot& slot) {
         return IsOneOf(slot.brickType, {Kind::Triangle, Kind::GlassTriangle, Kind::ProtectedTriangle,
                                         Kind::SwitchTriangle, Kind::BagTriangle});
     }},
};
/// A way in is narrow where a row of bricks lets balls through at one or two cells only; the gaps of a shelf are the
/// shelf's own.
constexpr const char* kNarrowWays = "narrow ways in";
constexpr int kNarrowestRow = 2;

// Gives the number of open cells, not of gaps, or 0 when the row is not narrow. Of 11 cells with 9
// single bricks, 2 are open and the result is 2; if 4 of those bricks are shelved, more than a
// third are, and it is 0. A full row gives 0 as well.
int NarrowWays(const QvLevel::GameGridRow& row) {
    int solid = 0, shelved = 0;
    for (const Slot& slot : row.gameGridSlot) {
        solid += IsBrick(slot) ? 1 + Covered(slot) : 0;
        shelved += Barred(slot, "B");
    }
    const int open = static_cast<int>(row.gameGridSlot.size()) - solid;
    return open <= kNarrowestRow && shelved <= solid * kShelvedLevel ? open : 0;
}

std::string RunName(LevelId first) {
    const std::string prefix = first.event ? "E" : "";
    // The end is always nine above the start, as in "21–30" or "E1–E10", even if fewer levels
    // exist.
    return fmt::format("{}{}–{}{}", prefix, first.number, prefix, first.number + kRun - 1);
}

}  // namespace

std::vector<QvLevel::GameGridRow> WholePicture(const QvLevel& level) {
    // The additional rows are stored from the bottom up, so they are reversed: the last of them
    // becomes the top row, and the ordinary rows follow in their own order.
    std::vector<QvLevel::GameGridRow> rows(level.additionalRows.rbegin(), level.additionalRows.rend());
    rows.insert(rows.end(), level.gameGridRow.begin(), level.gameGridRow.end());
    return rows;
}

Census TakeCensus(const QvLevel& level) {
    Census census;
    std::map<std::string, int> cells;
    for (const auto& row : WholePicture(level)) {
        // Open cells add up over the level: one row with 2 and another with 1 reach the 3 that
        // `kLeaningCells` asks for.
        cells[kNarrowWays] += NarrowWays(row);
        for (const Slot& slot : row.gameGridSlot) {
            census.bricks += IsBrick(slot);
            census.shelved += Barred(slot, "B");
            // A slot may count for several devices: a `SwitchTriangle` is both a switch brick and
            // a triangle.
            for (const auto& [device, holds] : kDevices) cells[device] += holds(slot);
        }
    }
    for (const auto& [device, count] : cells) {
        if (count >= kLeaningCells) census.devices.insert(device);
    }
    return census;
}

Census TakeCensus(LevelId level) {
    return TakeCensus(LoadLevel(level.Resource()));
}

std::vector<std::string> CensusLines() {
    std::vector<std::string> lines;
    std::map<std::string, std::pair<int, std::set<std::string>>> runs;
    // The map sorts its keys as text, which would put "101–110" before "11–20"; this list keeps
    // the order of the levels.
    std::vector<std::string> runOrder;
    for (const LevelId level : LevelId::All()) {
        const Census census = TakeCensus(level);
        lines.push_back(fmt::format(
            "level {}: {:.0f}% of {} bricks shelved; leans on {}", level.Name(), 100 * census.ShelvedShare(),
            census.bricks, census.devices.empty() ? "nothing" : fmt::format("{}", fmt::join(census.devices, ", "))));
        // Subtracting 1 first keeps the tenth level in its own run: 20 gives 19 / 10 * 10 + 1 =
        // 11, and 21 gives 21.
        const std::string run = RunName({level.event, (level.number - 1) / kRun * kRun + 1});
        if (!runs.contains(run)) runOrder.push_back(run);
        auto& [shelves, devices] = runs[run];
        shelves += census.Shelves();
        devices.insert(census.devices.begin(), census.devices.end());
    }
    for (const std::string& run : runOrder) {
        const auto& [shelves, devices] = runs[run];
        lines.push_back(
            fmt::format("levels {}: {} with more than a third of their bricks shelved; leaning on {} devices: {}", run,
                        shelves, devices.size(), fmt::join(devices, ", ")));
    }
    return lines;
}

}  // namespace sf
