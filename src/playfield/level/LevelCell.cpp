/*
 * Turns the text of one level cell into a grid slot. A cell that equals a fixed item is done at
 * once; otherwise a Reader eats the text from the left while the portal, special and numbered
 * readers are tried in turn. Each of them returns false only with nothing consumed, so the next
 * can start afresh; once its opening has matched, it either succeeds or throws LevelError. Text
 * left over at the end is an error too.
 */
#include "playfield/level/LevelCell.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "playfield/level/LevelFile.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;
using Laser = QvLevel::laserTypes;
using Bomb = QvLevel::bombTypes;

constexpr int kLargestCount = 999;

struct Item {
    std::string_view text;
    Kind kind;
    Laser laser = Laser::Vertical;
};
// These match the whole cell, never a prefix.
constexpr Item kItems[] = {
    {".", Kind::None},
    {"|", Kind::Laser, Laser::Vertical},
    {"-", Kind::Laser, Laser::Horizontal},
    {"+", Kind::Laser, Laser::Both},
    {"o", Kind::PlusBall},
    {"?", Kind::AngleChanger},
    {"fire", Kind::FirePortal},
    {"ice", Kind::IcePortal},
    {"gift", Kind::Gift},
};

struct Special {
    std::string_view prefix;
    Kind kind;
    Bomb bomb = Bomb::Vertical;
};
// The first matching prefix wins. No entry is the beginning of another, so their order is free; a
// longer prefix that starts with a shorter one would have to stand before it. Case matters: "G" is
// gas, while a small "g" is read later as glass.
constexpr Special kSpecials[] = {
    {"B|", Kind::BombBrick, Bomb::Vertical},
    {"B-", Kind::BombBrick, Bomb::Horizontal},
    {"B+", Kind::BombBrick, Bomb::Both},
    {"B#", Kind::BombBrick, Bomb::Square},
    {"F", Kind::Firework},
    {"T", Kind::Toxic},
    {"G", Kind::Gas},
    {"M<", Kind::Monster},
    {"M>", Kind::Monster},
    {"L<", Kind::Bricklop},
    {"L>", Kind::Bricklop},
    {"H", Kind::BlackHoleAlienInvasion},
    {"A", Kind::AlienBrick},
    {"J", Kind::JumperBrick},
};

// Each is a quarter turn anticlockwise from the one before.
constexpr std::string_view kTriangles[] = {"◤", "◣", "◢", "◥"};

// The part of a cell's text that has not been read yet.
class Reader {
public:
    explicit Reader(std::string_view text) : whole_(text), rest_(text) {}

    // Quotes the whole cell, not just the unread rest, so the author can find it in the file.
    [[noreturn]] void Fail(std::string_view reason) const {
        throw LevelError(fmt::format("\"{}\" {}", whole_, reason));
    }

    bool Take(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    std::string_view TakeAnyOf(std::string_view letters) {
        // If all the rest qualifies, the search gives npos and substr takes everything. If nothing
        // does, the result is empty and the reader stays put.
        const std::string_view taken = rest_.substr(0, rest_.find_first_not_of(letters));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    int TakeCount() {
        const std::optional<int> count = TakeNumber<int>("0123456789");
        // A missing number, one too large for an int and one out of range all end here: "F", "F0"
        // and "F1000" fail, "F999" passes.
        if (!count || *count < 1 || *count > kLargestCount)
            Fail(fmt::format("needs a count from 1 to {}", kLargestCount));
        return *count;
    }

    float TakeDegrees() {
        const std::optional<float> degrees = TakeNumber<float>("-.0123456789");
        if (!degrees) Fail("needs an angle after @");
        return *degrees;
    }

    // False at the end of the text, where the search gives npos.
    bool AtDigit() const { return rest_.find_first_of("0123456789") == 0; }
    std::string_view Rest() const { return rest_; }

private:
    template <class Number>
    std::optional<Number> TakeNumber(std::string_view letters) {
        const std::string_view digits = TakeAnyOf(letters);
        Number number{};
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // The number must use up all the characters taken. "1.2.3" stops after "1.2" and is
        // refused instead of being cut short.
        if (error != std::errc() || end != digits.end()) return std::nullopt;
        return number;
    }

    std::string_view whole_;
    std::string_view rest_;
};

bool ReadItem(std::string_view text, Slot& slot) {
    for (const Item& item : kItems) {
        if (item.text != text) continue;
        slot.brickType = item.kind;
        slot.laserType = item.laser;
        return true;
    }
    return false;
}

bool ReadPortal(Reader& reader, Slot& slot) {
    slot.isExitPortal = reader.Take("out:");
    if (!slot.isExitPortal && !reader.Take("in:")) return false;
    slot.brickType = Kind::Portal;
    slot.PortalCode = reader.TakeAnyOf("abcdefghijklmnopqrstuvwxyz0123456789");
    if (slot.PortalCode.empty()) reader.Fail("needs a code of small letters or digits");
    return true;
}

bool ReadSpecial(Reader& reader, Slot& slot) {
    for (const Special& special : kSpecials) {
        if (!reader.Take(special.prefix)) continue;
        // Only the monster and bricklop prefixes end in an arrow, and each sets its own flag.
        const bool looksRight = special.prefix.ends_with('>');
        slot.brickType = special.kind;
        slot.bombType = special.bomb;
        slot.monsterLooksRight = looksRight && special.kind == Kind::Monster;
        slot.bricklopLooksRight = looksRight && special.kind == Kind::Bricklop;
        slot.hitAmount = reader.TakeCount();
        return true;
    }
    return false;
}

// A sign is several bytes long in UTF-8, so it is compared as a string and not as one character.
// The place in the table gives the angle: "◢" is third, hence 180.
bool ReadTriangleSign(Reader& reader, Slot& slot) {
    float rotation = 0;
    for (const std::string_view sign : kTriangles) {
        if (reader.Take(sign)) {
            slot.triangleRotation = rotation;
            return true;
        }
        rotation += 90;
    }
    return false;
}

// What follows a numbered brick's count decides its kind.
Kind ReadVariant(Reader& reader, Slot& slot, bool triangle) {
    // The sides are kept as written, in any order and with repeats. A triangle takes no R.
    if (reader.Take("[")) {
        slot.protectionSides = reader.TakeAnyOf(triangle ? "LTB" : "LRTB");
        if (slot.protectionSides.empty() || !reader.Take("]")) {
            reader.Fail(triangle ? "needs sides among L, T and B" : "needs sides among L, R, T and B");
        }
        return triangle ? Kind::ProtectedTriangle : Kind::Protected;
    }
    if (reader.Take("~")) return triangle ? Kind::SwitchTriangle : Kind::SwitchSquare;
    if (!triangle && reader.Take("$")) return Kind::BagSquare;
    // Only plain squares and triangles get this far, so "12*5" is an infected square, but
    // "12[L]*5" leaves "*5" unread and is refused.
    if (reader.Take("*")) {
        slot.infectedBrick = true;
        slot.infectionHitAmount = reader.TakeCount();
    }
    return triangle ? Kind::Triangle : Kind::Square;
}

bool ReadNumbered(Reader& reader, Slot& slot) {
    const bool triangle = ReadTriangleSign(reader, slot);
    // Glass takes no count: its hitAmount stays 0, and "g5" fails over the leftover "5".
    if (reader.Take("g")) {
        slot.brickType = triangle ? Kind::GlassTriangle : Kind::GlassSquare;
    } else if (triangle || reader.AtDigit()) {
        slot.hitAmount = reader.TakeCount();
        slot.brickType = ReadVariant(reader, slot, triangle);
    } else {
        return false;
    }
    // The angle adds to that of the sign: "◣8@15" gives 90 + 15 = 105 degrees.
    if (triangle && reader.Take("@")) slot.triangleRotation += reader.TakeDegrees();
    return true;
}

}  // namespace

QvLevel::GameGridSlot ParseLevelCell(std::string_view text) {
    Slot slot;
    if (ReadItem(text, slot)) return slot;

    Reader reader(text);
    const bool known = ReadPortal(reader, slot) || ReadSpecial(reader, slot) || ReadNumbered(reader, slot);
    if (!known) reader.Fail("is no kind of cell");
    if (!reader.Rest().empty()) reader.Fail(fmt::format("cannot end in \"{}\"", reader.Rest()));
    return slot;
}

}  // namespace sf
