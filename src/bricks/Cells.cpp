/*
 * Turns row and column pairs into grid slots and lists of cells, with the size asked from the grid
 * on each call. Neighbour lists are not clipped, so they can hold places off the field.
 */
#include "bricks/Cells.h"

#include "playfield/QvGrid.h"

namespace sf {

int Cell::Index() const {
    return row * cells::Columns() + column;
}

Handle<Node> Cell::Slot() const {
    return QvGrid::Instance->CellAt(row, column);
}

// False for an occupied cell and also for one without a slot, so a long brick cannot spread past
// the edge.
bool Cell::IsEmpty() const {
    const Handle<Node> slot = Slot();
    return slot && slot->ChildCount() == 0;
}

namespace cells {

int Columns() {
    return QvGrid::Instance->gridLength;
}

int Rows() {
    return QvGrid::Instance->Rows();
}

std::optional<Cell> Holding(const Node& object) {
    for (const Cell cell : All()) {
        if (cell.Slot() == object.Parent()) return cell;
    }
    return std::nullopt;
}

List All() {
    List list;
    // Goes row by row, the reverse of `Index()`: with 7 columns, 9 becomes row 1, column 2.
    for (int index = 0; index < Rows() * Columns(); ++index) list.push_back({index / Columns(), index % Columns()});
    return list;
}

List Row(int row, int first, int limit) {
    List list;
    for (int column = first; column < limit; ++column) list.push_back({row, column});
    return list;
}

List Column(int column) {
    List list;
    for (int row = 0; row < Rows(); ++row) list.push_back({row, column});
    return list;
}

List Beside(Cell cell) {
    return {cell.Up(), cell.Down(), cell.Left(), cell.Right()};
}

List Around(Cell cell) {
    List list = Beside(cell);
    list.insert(list.end(), {cell.Up().Left(), cell.Down().Right(), cell.Down().Left(), cell.Up().Right()});
    return list;
}

}  // namespace cells

}  // namespace sf
