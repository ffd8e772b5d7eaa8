/*
 * Builds the surroundings of the main field: frame, grid marks, danger sign, walls, the sweeping
 * comets and the area that takes presses. BuildArena hands the finished nodes to the grid and the
 * main script, which use them during play. It also registers one layout of cells for each field
 * width; CellCentre does the sums for these, so cells of any width fill the same square. GridMarks
 * and RowSlide read the current width from the grid when they run, and thus follow a change of
 * field.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/level/LevelFile.h"
#include "playfield/shot/QvBottomEdge.h"
#include "scenes/field/FieldFrame.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using namespace field;

constexpr Rect kPlayArea{{kLeft, kFloorY}, {kRight, kTop}};
constexpr float kWallThickness = 2;
constexpr float kSlideSeconds = 0.2f;

// Row 0 is at the top and column 0 at the left. With a width of 4, row 1 and column 2 give a point
// 2.5 cells from the left edge and 1.5 cells below the top, where a cell is a quarter of
// kGridSize.
Vec2 CellCentre(int row, int column, int width) {
    const float cell = kGridSize / width;
    return {kLeft + (column + 0.5f) * cell, kTop - (row + 0.5f) * cell};
}

Template LayoutTemplate(int width) {
    // The width is captured by value because the template is kept in the grid's list, long after
    // the loop variable in BuildArena is gone.
    return {"Layout", [width](Node& layout) {
                for (int row = 0; row < width; ++row) {
                    // Columns run from right to left, which fixes each cell's place among the
                    // children: row * width + (width - 1 - column). With a width of 7, row 2 and
                    // column 0 is child 20. Code that finds cells by index depends on this order.
                    for (int column = width - 1; column >= 0; --column)
                        layout.AddChild("Cell", CellCentre(row, column, width));
                }
            }};
}

/// Dots at the cells' corners, and a tint on the row that no brick may reach.
class GridMarks : public Visual {
public:
    void Draw(Painter& painter) const override {
        const int width = QvGrid::Instance->gridLength;
        // Without a field there is no cell size, and the division below would be by zero.
        if (width == 0) return;
        const float cell = kGridSize / width;
        const Rect lastRow{{kLeft, kGridBottom}, {kRight, kGridBottom + cell}};
        painter.Picture({}, lastRow, kit::Main(Colour::Red).WithAlpha(0.12f), lastRow);
        // Starting at 1 and stopping before the width leaves out the outer edge, so a field of 7
        // gets 6 * 6 = 36 dots.
        for (int row = 1; row < width; ++row) {
            for (int column = 1; column < width; ++column) {
                painter.Stamp(dot_, {kLeft + column * cell, kTop - row * cell}, {0.08f, 0.08f}, 0,
                              kit::kLine.WithAlpha(0.35f));
            }
        }
    }

private:
    Sprite dot_{"field/dot"};
};

/// Lets the rows glide to the place that they already have. A press ends it, so that no aim meets a moving brick.
class RowSlide : public Component {
public:
    void OnCreate() override {
        // The grid is looked up on the same node, so it must already be there when this component
        // is created. A new drop restarts the slide.
        node().Get<QvGrid>()->onRowsDropped.Add(*this, [this] { Restart(slide_, Slide()); });
    }

private:
    Routine Slide() {
        const Handle<Node> rows = QvGrid::Instance->grid;
        const float cell = kGridSize / QvGrid::Instance->gridLength;
        // The rows start one cell too high, so the topmost would stick out above the field if it
        // were not clipped.
        node().clipsChildren = true;
        for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::Delta(Clock::Real)) {
            // The rows may be destroyed between two frames, hence the check on each turn. If the
            // pointer is already down at the start, there is no slide at all.
            if (!rows || Input::PointerHeld()) break;
            // The rows already stand in their new place, so the offset begins at a whole cell,
            // where they seemed to be before, and shrinks to nothing.
            rows->SetPosition({0, cell * (1 - EaseOut(elapsed / kSlideSeconds))});
            co_await NextFrame();
        }
        // Reached after a full slide and after a press alike, so the rows end exactly in place and
        // not a fraction off.
        if (rows) rows->SetPosition({});
        node().clipsChildren = false;
    }

    RoutineHandle slide_;
};

void AddWalls(FieldSlots& field) {
    constexpr float kOuterLeft = kLeft - kWallThickness;
    constexpr float kOuterRight = kRight + kWallThickness;
    constexpr float kOuterTop = kTop + kWallThickness;
    constexpr float kOuterBottom = kFloorY - kWallThickness;
    // The side walls run the full outer height and the top and floor the full outer width. They
    // overlap in the corners, so there is no gap there.
    AddWall(field.world, "LeftWall", {{kOuterLeft, kOuterBottom}, {kLeft, kOuterTop}});
    AddWall(field.world, "RightWall", {{kRight, kOuterBottom}, {kOuterRight, kOuterTop}});
    AddWall(field.world, "UpWall", {{kOuterLeft, kTop}, {kOuterRight, kOuterTop}});

    Node& floor = AddWall(field.world, "Floor", {{kOuterLeft, kOuterBottom}, {kOuterRight, kFloorY}});
    floor.tag = kFloorTag;
    auto& edge = floor.Add<QvBottomEdge>();
    edge.mainScript = field.main;
    edge.gridScript = field.grid;
    // The edge and the main script each hold the other, so both links are set here.
    field.main.bottomScript = edge;

    // A ball that is ever squeezed through a wall still comes home.
    constexpr float kReach = 2 * kGridSize;
    // Each catcher is a square of side 2 * kGridSize whose near face is kGridSize from the origin.
    // Neighbours meet at their corners, so together they close a ring around the field.
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        AddWall(field.world, "Catcher", Rect::Around(side * kReach, {kReach, kReach})).Add<QvBallCatcher>();
    }
}

void AddDangerSign(QvGrid& grid, Node& backdrop) {
    Node& warning = backdrop.AddChild("Danger");
    // Two cells high and centred one cell above the grid's bottom, so it covers exactly the lowest
    // two rows of standard cells. The signs sit in the middle of the lowest.
    Image& band = kit::AddImage(warning, "field/danger_band", {0, kGridBottom + kCellSize}, {kGridSize, 2 * kCellSize});
    band.fit = Image::Fit::Stretch;
    Node& signs = warning.AddChild("Signs", {0, kGridBottom + kCellSize / 2});
    for (int i = 0; i < 3; ++i) kit::AddIcon(signs, "field/danger_sign", {kit::Spread(i, 3, 3 * kCellSize), 0}, 1.1f);
    warning.Add<Animator>("field/danger");
    warning.Hide();
    grid.warning = warning;
    grid.warnignSignsHolder = signs;
}

void AddSweeps(FieldSlots& field) {
    // Both ends lie off the screen.
    constexpr float kReach = 12;
    QvGrid& grid = field.grid;
    const float height = CellCentre(kStandardField - 1, 0, kStandardField).y;
    grid.startPos = field.world.AddChild("SweepStart", {-kReach + 3, height});
    grid.endPos = field.world.AddChild("SweepEnd", {kReach, height});
    // Goes through the addresses of the three handles so that each gets a comet of its own.
    for (Handle<Node>* effect : {&grid.lastRowParticle, &grid.lastRowParticle2, &grid.lastRowParticle3}) {
        Node& comet = field.world.AddChild("Sweep");
        kit::AddParticles(comet, kit::Trail(kit::kGold, 60));
        // Set back to the left, so the streak trails behind a comet on its way from the left end
        // to the right.
        kit::AddImage(comet, "field/sweep", {-1.4f, 0});
        comet.Hide();
        *effect = comet;
    }
}

}  // namespace

void BuildArena(FieldSlots& field) {
    Node& backdrop = field.world.AddChild("Backdrop");
    backdrop.sortingOrder = kBackdropOrder;
    AddFieldFrame(backdrop, kPlayArea);
    backdrop.AddChild("Marks").Add<GridMarks>();
    AddDangerSign(field.grid, backdrop);
    AddWalls(field);
    AddSweeps(field);

    Node& area = field.main.node();
    area.SetPosition(kPlayArea.Centre());
    area.size = kPlayArea.Size();
    field.main.collider = area.Add<PressArea>();

    // Both limits are included. Layouts are added by rising width, so the first belongs to
    // kNarrowestField, and each also carries its width.
    for (int width = kNarrowestField; width <= kWidestField; ++width) {
        field.grid.gridLayouts.push_back({LayoutTemplate(width), width});
    }
    // Half of this height is kTop. RowSlide clips to this size, so a change here moves the edge at
    // which sliding rows are cut.
    field.grid.node().size = {kCanvasSize.x / kPixelsPerUnit, 2 * kTop};
    field.grid.node().Add<RowSlide>();
}

}  // namespace sf
