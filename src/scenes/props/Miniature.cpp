/*
 * Builds the small copy of a level shown before play: a frame, a square of empty cells, and one
 * template per brick kind for the level setter to place in them. AddMiniature creates the cells
 * row by row, and SpanLikeItsBrick later turns a cell's place among its siblings back into a row
 * and a column to find the real brick. FitToField scales all cells together to suit the grid's
 * current width.
 */
#include <algorithm>
#include <utility>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/props/QvLevelSetter.h"
#include "scenes/kit/Kit.h"
#include "scenes/props/PropScene.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

constexpr float kCellSide = 56;

constexpr std::pair<Kind, const char*> kPictures[] = {
    {Kind::Square, "props/mini_square"},
    {Kind::Triangle, "props/mini_triangle"},
    {Kind::BagSquare, "props/mini_square"},
    {Kind::Laser, "brick_icons/laser"},
    {Kind::PlusBall, "brick_icons/plus_ball"},
    {Kind::AngleChanger, "brick_icons/angle_changer"},
    {Kind::BombBrick, "brick_icons/bomb"},
    {Kind::Portal, "brick_icons/portal"},
    {Kind::FirePortal, "brick_icons/fire_portal"},
    {Kind::IcePortal, "brick_icons/ice_portal"},
    {Kind::Gift, "icons/gift"},
    {Kind::Bricklop, "brick_icons/bricklop"},
    {Kind::BlackHoleAlienInvasion, "brick_icons/black_hole"},
    {Kind::AlienBrick, "brick_icons/alien"},
    {Kind::JumperBrick, "brick_icons/jumper"},
};

// Scales the cells from their top left corner, so that a field of any width fills the square.
class FitToField : public Component {
public:
    explicit FitToField(float side) : side_(side) {}

    void OnAnimate() override {
        // With a side of 480 and 10 cells across, the scale is 480 / 560, about 0.86. The lower
        // bound of 1 avoids a division by zero while the grid has no width.
        node().SetScale(side_ / (kCellSide * static_cast<float>(std::max(1, QvGrid::Instance->gridLength))));
    }

private:
    float side_;
};

// Widens a square to the cells that its brick spans on the field.
class SpanLikeItsBrick : public Component {
public:
    void OnStart() override {
        // The square's parent is its cell, and cells were added row by row. With 10 columns, for
        // example, index 23 is row 2, column 3. Any other child put among the cells would shift
        // this count.
        const int index = node().Parent()->SiblingIndex();
        const Cell cell{index / QvLevelSetter::kMiniatureColumns, index % QvLevelSetter::kMiniatureColumns};
        const Handle<QvBrick> brick = cell.First<QvBrick>();
        // A cell without a brick, or with a brick of single width, keeps the size from the
        // template.
        if (!brick || !(brick->isX2Brick || brick->isX3Brick)) return;
        node().size.x = kCellSide * (brick->isX2Brick ? 2 : 3);
        // Keeps the middle of the first cell in place, so the square grows to the right only. At
        // double width the pivot is 28 / 112 = 0.25.
        node().pivot.x = kCellSide / 2 / node().size.x;
    }
};

// A slab on the field runs from its light colour to its main one.
Rgba SlabTint(Colour colour) {
    return Lerp(kit::Light(colour), kit::Main(colour), 0.5f);
}

// The setup function captures by value, as it runs for instances made long after this call. A bag
// uses the plain square's picture, and the coin on top tells them apart.
Template MiniTemplate(Kind kind, Sprite picture) {
    return {"mini", [kind, picture](Node& node) {
                node.size = {kCellSide, kCellSide};
                node.Add<Image>(picture);
                if (kind == Kind::Square) node.Add<SpanLikeItsBrick>();
                if (kind == Kind::BagSquare) kit::AddIcon(node, "icons/coin", {0, 2}, kCellSide * 0.66f);
            }};
}

}  // namespace

void AddMiniature(Node& parent, QvLevelSetter& setter, Vec2 at, float side) {
    Node& frame = kit::AddImage(parent, "ui/field", at, {side + 44, side + 44}).node();
    // The origin is the frame's top left corner, from which FitToField scales. The frame is 44
    // larger than the side, which leaves a rim of 22 all round.
    Node& cells = frame.AddChild("cells", {-side / 2, side / 2});
    cells.Add<FitToField>(side);
    for (int row = 0; row < QvLevelSetter::kMiniatureColumns; ++row) {
        for (int column = 0; column < QvLevelSetter::kMiniatureColumns; ++column) {
            // Cells are placed by their centres: row 1, column 2 is at (140, -84) before scaling.
            cells.AddChild("cell", Vec2{column + 0.5, -row - 0.5} * kCellSide);
        }
    }

    setter.brickPreviewHolder = cells;
    for (const auto& [kind, picture] : kPictures) setter.miniPropPrefabs.push_back({MiniTemplate(kind, picture), kind});
    setter.purple = SlabTint(Colour::Purple);
    setter.green = SlabTint(Colour::Green);
    setter.red = SlabTint(Colour::Red);
    setter.yellow = SlabTint(Colour::Yellow);
    setter.blue = SlabTint(Colour::Blue);
    setter.special = kit::Light(Colour::Steel);
    setter.glass = kit::kCyan.WithAlpha(0.45f);
}

}  // namespace sf
