/*
 * Turns a released tap into the first child of the grid cell under it, or null outside the grid,
 * and hands that to the column booster.
 */
#include "playfield/boosters/ColumnPicker.h"

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/boosters/QvBooster.h"

namespace sf {
namespace {

Handle<Node> ObjectUnder(const QvGrid& grid, Vec2 point) {
    // The distance between two cells serves as both sides of the square tested around each cell.
    const float pitch = Distance(grid.CellAt(0, 0)->CanvasPosition(), grid.CellAt(0, 1)->CanvasPosition());
    for (const Handle<Node> cell : grid.gridSlots) {
        if (Rect::Around(cell->CanvasPosition(), {pitch, pitch}).Contains(point)) return cell->FirstChild();
    }
    return nullptr;
}

}  // namespace

void ColumnPicker::OnPointerUp(Vec2 point) {
    QvBooster::Instance->DestroyColumn(ObjectUnder(*QvGrid::Instance, point));
}

}  // namespace sf
