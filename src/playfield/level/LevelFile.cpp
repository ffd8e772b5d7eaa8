/*
 * Reads a level text line by line into a QvLevel and refuses one that breaks the rules. Settings
 * come first; a line with just "feed" or "field" opens a block, and from then on each line is a
 * row whose words go to ParseLevelCell. The first row of either block fixes the width for both.
 * The start row has to be known before the rows, as the height check uses it. Errors gain the file
 * name, line and cell on their way out.
 */
#include "playfield/level/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "platform/core/Data.h"
#include "playfield/level/LevelCell.h"

namespace sf {
namespace {

using Words = std::vector<std::string>;
using Slot = QvLevel::GameGridSlot;

constexpr std::string_view kCovered = "=";

struct Setting {
    std::string_view name;
    int QvLevel::*value;
    int least;
    int most;
};
// The least value of "balls" is 1, which lets Parse take a remaining 0 as a missing setting.
constexpr Setting kSettings[] = {
    {"balls", &QvLevel::startBallsAmount, 1, 999},
    {"start-row", &QvLevel::startSpawnRow, 0, kWidestField - 1},
    {"max-points", &QvLevel::maxPoints, 0, 9'999'999},
};

// The words of a line up to its comment. A "#" inside a word, as in a square bomb, starts none.
Words WordsOf(const std::string& line) {
    Words words;
    // Splitting on white space also drops the carriage return that getline leaves on Windows line
    // ends.
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

class Parser {
public:
    explicit Parser(std::string_view name) : name_(name) {}

    QvLevel Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++line_;
            ReadLine(WordsOf(line));
        }
        if (level_.gameGridRow.empty()) throw LevelError(fmt::format("{}: no rows under \"field\"", name_));
        if (level_.startBallsAmount == 0) throw LevelError(fmt::format("{}: \"balls\" is missing", name_));

        // The file shows the rows as they stand above the field, so the lowest enters first.
        std::ranges::reverse(level_.additionalRows);
        level_.Normalise();
        return level_;
    }

private:
    void ReadLine(const Words& words) {
        if (words.empty()) return;
        // Blocks may be reopened, and their rows are then appended, but nothing leads back to the
        // settings.
        if (words == Words{"feed"} || words == Words{"field"}) {
            block_ = words.front();
        } else if (block_.empty()) {
            ReadSetting(words);
        } else {
            ReadRow(words);
        }
    }

    void ReadSetting(const Words& words) {
        const auto* setting = std::ranges::find(kSettings, words.front(), &Setting::name);
        if (setting == std::end(kSettings)) Fail(fmt::format("\"{}\" is no setting", words.front()));

        const std::string_view digits = words.back();
        int& value = level_.*setting->value;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // The word count matters because only the last word is parsed: "balls 5 6" would otherwise
        // pass as 6. A lone "balls" fails since its last word is the name itself.
        const bool isNumber = words.size() == 2 && error == std::errc() && end == digits.end();
        if (!isNumber || value < setting->least || value > setting->most) {
            Fail(fmt::format("\"{}\" needs one number from {} to {}", setting->name, setting->least, setting->most));
        }
    }

    void ReadRow(const Words& words) {
        // Added before the checks, since both the row number in errors and the height check count
        // the current row.
        Rows().emplace_back();
        CheckRowFits(static_cast<int>(words.size()));
        std::vector<Slot>& slots = Rows().back().gameGridSlot;
        for (int column = 0; column < width_; ++column) {
            try {
                slots.push_back(words[column] == kCovered ? Cover(words, slots) : ParseLevelCell(words[column]));
            } catch (const LevelError& error) {
                // ParseLevelCell and Cover know nothing of the place, so it is added here.
                FailAt(column, error.what());
            }
        }
    }

    void CheckRowFits(int cells) {
        // A first row of 5 cells sets the width to 6 and then fails the next check, so fields
        // outside the limits need no test of their own.
        if (width_ == 0) width_ = std::clamp(cells, kNarrowestField, kWidestField);
        if (cells != width_) {
            // Points at the first missing or first surplus cell: with a width of 9, column 9 for 8
            // cells and column 10 for 10.
            FailAt(std::min(cells, width_), fmt::format("the row has {} cells, not {}", cells, width_));
        }
        // With a width of 9 and start-row 3, six field rows fit (3 + 6 = 9) and the seventh fails.
        if (level_.startSpawnRow + std::ssize(level_.gameGridRow) > width_) {
            FailAt(0, fmt::format("with start-row {} this is below the field's {} rows", level_.startSpawnRow, width_));
        }
    }

    // Stretches the square to the left over the next cell, which stays empty in the record.
    Slot Cover(const Words& words, std::vector<Slot>& slots) const {
        if (block_ != "field" || width_ != kStandardField) {
            throw LevelError(fmt::format("long bricks belong in the start rows of {} columns", kStandardField));
        }
        const size_t column = slots.size();
        // In "12 = =" the first "=" reaches back one cell and marks the square X2; the second
        // reaches back two, clears that and marks it X3. A third would land on a covered, empty
        // slot and throw.
        const size_t reach = column > 0 && words[column - 1] == kCovered ? 2 : 1;
        if (column < reach || slots[column - reach].brickType != QvLevel::brickTypes::Square) {
            throw LevelError("\"=\" can only follow a plain square, once or twice");
        }
        slots[column - reach].isX2Brick = reach == 1;
        slots[column - reach].isX3Brick = reach == 2;
        return {};
    }

    std::vector<QvLevel::GameGridRow>& Rows() { return block_ == "field" ? level_.gameGridRow : level_.additionalRows; }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw LevelError(fmt::format("{}:{}: {}", name_, line_, reason));
    }

    [[noreturn]] void FailAt(int column, std::string_view reason) {
        Fail(fmt::format("{} row {}, column {}: {}", block_, Rows().size(), column + 1, reason));
    }

    std::string_view name_;
    QvLevel level_;
    std::string block_;  // "feed" or "field"; empty among the settings.
    int line_ = 0;
    int width_ = 0;
};

}  // namespace

QvLevel ParseLevel(std::string_view text, std::string_view name) {
    return Parser(name).Parse(text);
}

QvLevel LoadLevel(std::string_view resource) {
    const std::string name = fmt::format("{}.txt", resource);
    try {
        // A LevelError from the parser passes through unchanged; only a failed read is converted,
        // so callers have one type to catch.
        return ParseLevel(Assets::Read(name), name);
    } catch (const AssetError& error) {
        throw LevelError(error.what());
    }
}

}  // namespace sf
