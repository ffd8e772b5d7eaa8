// The level's miniature on the prop screen.

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/props/QvLevelSetter.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

// The kind whose template stands for this one.
Kind ShapeOf(Kind kind) {
    // Variants borrow the square or triangle template and differ only by tint. A kind that falls
    // to the default needs its own entry in miniPropPrefabs, or its cell stays blank.
    switch (kind) {
        case Kind::Firework:
        case Kind::Toxic:
        case Kind::Gas:
        case Kind::GlassSquare:
        case Kind::Protected:
        case Kind::SwitchSquare:
        case Kind::Monster:
            return Kind::Square;
        case Kind::GlassTriangle:
        case Kind::ProtectedTriangle:
        case Kind::SwitchTriangle:
            return Kind::Triangle;
        default:
            return kind;
    }
}

// Goes by the real kind, not by its shape: a Toxic block is drawn as a square but gets the special
// colour. No value means that the template keeps its own colour.
std::optional<Rgba> TintOf(const QvLevelSetter& setter, Kind kind, int squareHit, int triangleHit) {
    switch (kind) {
        case Kind::Square:
        case Kind::Protected:
        case Kind::SwitchSquare:
        case Kind::BagSquare:
            return setter.GetColorFromHitAmount(squareHit);
        case Kind::Triangle:
        case Kind::ProtectedTriangle:
        case Kind::SwitchTriangle:
            return setter.GetColorFromHitAmount(triangleHit);
        case Kind::Firework:
        case Kind::Toxic:
        case Kind::Gas:
        case Kind::Monster:
            return setter.special;
        case Kind::GlassSquare:
        case Kind::GlassTriangle:
            return setter.glass;
        default:
            return std::nullopt;
    }
}

}  // namespace

void QvLevelSetter::GenerateMiniProp(QvLevel::brickTypes brickType, int i, int j, float rot, int squareHit,
                                     int triangleHit) {
    // Row 2, column 3 is cell 3 + 11 * 2 = 25. Only the combined index is checked, so `j` must
    // stay within 0 to 10: row 0, column 11 would land on the first cell of row 1.
    const int index = j + kMiniatureColumns * i;
    if (index < 0 || index >= brickPreviewHolder->ChildCount()) return;
    Node& cell = brickPreviewHolder->Child(index);
    // Emptying comes before the template lookup, so drawing a cell again replaces its content, and
    // a kind without a template leaves it blank.
    cell.DestroyChildren();

    const Kind shape = ShapeOf(brickType);
    const auto entry = std::ranges::find(miniPropPrefabs, shape, &MiniPropPreview::brickType);
    if (entry == miniPropPrefabs.end()) return;

    Node& preview = Instantiate(entry->miniProp, cell);
    // A template whose kind has a tint must carry an Image on its root node.
    if (const auto tint = TintOf(*this, brickType, squareHit, triangleHit)) preview.Get<Image>()->colour = *tint;
    if (shape == Kind::Triangle) preview.SetRotation(rot);
    // The bag template needs a first child, which shows only while the best star count is 0.
    if (shape == Kind::BagSquare) preview.Child(0).SetActive(QvGrid::Instance->BestStars() == 0);
}

void QvLevelSetter::ClearMiniature() {
    // Only the content of the cells goes. The cells themselves must stay, since GenerateMiniProp
    // finds them by child index.
    for (const Handle<Node> cell : brickPreviewHolder->Children()) cell->DestroyChildren();
}

Rgba QvLevelSetter::GetColorFromHitAmount(int hitAmount) const {
    // Two neighbouring digits share a colour: 17 has the last digit 7, and 7 / 2 = 3 picks yellow;
    // 20 gives 0 and purple. The remainder of a negative count is negative or zero, so -3 is blue
    // but -10 is purple.
    const int lastDigit = hitAmount % 10;
    return lastDigit < 0 ? blue : std::array{purple, green, red, yellow, blue}[lastDigit / 2];
}

}  // namespace sf
