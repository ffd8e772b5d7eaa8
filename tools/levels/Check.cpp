/*
 * Loads each level and gathers complaints about it: a file that does not load, no maximum of
 * points, a layout used before, or gifts that disagree with the gift table. Two collections grow
 * across the loop, the outlines met so far and the features seen. The second is compared with
 * `AllFeatures` only after the last level, since any level may be the one that supplies a feature.
 */
#include "levels/Check.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "levels/Census.h"
#include "levels/LevelId.h"
#include "platform/core/Data.h"
#include "playfield/level/LevelFile.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;
using Rows = std::vector<QvLevel::GameGridRow>;
using Faults = std::vector<std::string>;

// Which cells are taken, written the same for a layout and its mirror image.
std::string Outline(const Rows& rows) {
    // Builds the picture both ways round and returns the lesser text, so a row "#.." and its
    // mirror "..#" both end as "#..". The kinds of brick leave no trace: two levels of the same
    // shape match even if their bricks differ.
    std::string plain, mirrored;
    for (const auto& row : rows) {
        std::string line;
        for (const Slot& slot : row.gameGridSlot) line += slot.brickType == Kind::None ? '.' : '#';
        plain += line + '\n';
        mirrored += std::string(line.rbegin(), line.rend()) + '\n';
    }
    return std::min(plain, mirrored);
}

std::string Direction(std::string_view thing, auto direction) {
    constexpr std::string_view kNames[] = {"column", "row", "cross", "square"};
    // The value is an index into the names, whether it comes as an enum or a plain number, so it
    // must lie between 0 and 3 and the names must keep the order of the enums.
    return fmt::format("{} {}", kNames[static_cast<int>(direction)], thing);
}

// Names what is found in the levels and also most of what `AllFeatures` expects, so that the two
// sets spell a feature alike.
void NoteFeatures(const Slot& slot, std::set<std::string>& seen) {
    seen.emplace(BrickTypeName(slot.brickType));
    if (slot.brickType == Kind::BombBrick) seen.insert(Direction("bomb", slot.bombType));
    if (slot.brickType == Kind::Laser) seen.insert(Direction("laser", slot.laserType));
    if (slot.isX2Brick) seen.insert("double brick");
    if (slot.isX3Brick) seen.insert("triple brick");
    if (slot.infectedBrick) seen.insert("infection");
}

std::set<std::string> AllFeatures() {
    std::set<std::string> features;
    for (int index = 0; index < QvLevel::kBrickTypeCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        // These two make no object.
        if (kind != Kind::BlackHole && kind != Kind::BagTriangle) NoteFeatures({.brickType = kind}, features);
    }
    for (const int direction : {0, 1, 2, 3}) features.insert(Direction("bomb", direction));
    for (const int direction : {0, 1, 2}) features.insert(Direction("laser", direction));
    NoteFeatures({.isX2Brick = true, .isX3Brick = true, .infectedBrick = true}, features);
    return features;
}

// Entries that occur twice are kept, because `CheckGifts` counts them.
std::vector<LevelId> ListedGifts() {
    std::vector<LevelId> listed;
    for (const bool event : {false, true}) {
        for (const Data& entry : Data::Load("tuning/level_map")[event ? "giftLevelsAIE" : "giftLevels"].Items()) {
            listed.push_back({event, entry["level"].Int()});
        }
    }
    return listed;
}

void CheckGifts(LevelId id, int placed, const std::vector<LevelId>& listed, Faults& faults) {
    // The table must list the level as often as it holds a gift, and that is once at most. One
    // placed but none listed is a fault, and so are two placed and two listed.
    if (const auto entries = std::ranges::count(listed, id); entries != placed || placed > 1) {
        faults.push_back(
            fmt::format("{}: holds {} gifts, and the gift table lists {}", id.Resource(), placed, entries));
    }
    // The marker of a taken gift does not say which mode it was in.
    if (placed > 0 && id.event && std::ranges::count(listed, LevelId{false, id.number}) > 0) {
        faults.push_back(fmt::format("{}: the regular level of this number holds a gift too", id.Resource()));
    }
}

}  // namespace

std::vector<std::string> CheckLevels() {
    Faults faults;
    std::map<std::string, LevelId> outlines;
    std::set<std::string> seen;
    const std::vector<LevelId> listedGifts = ListedGifts();

    for (const LevelId id : LevelId::All()) {
        QvLevel level;
        try {
            level = LoadLevel(id.Resource());
        } catch (const LevelError& error) {
            faults.push_back(error.what());
            // Nothing more is asked of a level that did not load. Its features stay unseen, so one
            // bad file can also bring a "no level has a" line at the end.
            continue;
        }
        if (level.maxPoints == 0) faults.push_back(id.Resource() + ": has no max-points; see playtest");

        const Rows rows = WholePicture(level);
        // `emplace` leaves an outline that is already there untouched, so a third level of the
        // same layout is also reported against the first.
        if (const auto [twin, isNew] = outlines.emplace(Outline(rows), id); !isNew) {
            faults.push_back(fmt::format("{}: has the layout of level {}", id.Resource(), twin->second.Name()));
        }
        int gifts = 0;
        for (const auto& row : rows) {
            for (const Slot& slot : row.gameGridSlot) {
                NoteFeatures(slot, seen);
                gifts += slot.brickType == Kind::Gift;
            }
        }
        CheckGifts(id, gifts, listedGifts, faults);
    }
    for (const std::string& feature : AllFeatures()) {
        if (!seen.contains(feature)) faults.push_back("no level has a " + feature);
    }
    return faults;
}

}  // namespace sf
