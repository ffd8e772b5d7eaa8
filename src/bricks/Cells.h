#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace sf {

/// A place on the play field, or beyond it: whatever is looked up outside the grid is absent.
struct Cell {
    int row = 0;
    int column = 0;

    Cell Up() const { return {row - 1, column}; }
    Cell Down() const { return {row + 1, column}; }
    Cell Left() const { return {row, column - 1}; }
    Cell Right() const { return {row, column + 1}; }

    int Index() const;
    /// The node whose children are the cell's contents.
    Handle<Node> Slot() const;
    bool IsEmpty() const;

    /// A component of the cell's first object.
    template <class T>
    Handle<T> First() const {
        const Handle<Node> slot = Slot();
        return slot && slot->ChildCount() > 0 ? slot->Child(0).Get<T>() : nullptr;
    }
    /// The same, unless the object shares the cell.
    template <class T>
    Handle<T> Alone() const {
        const Handle<Node> slot = Slot();
        return slot && slot->ChildCount() == 1 ? slot->Child(0).Get<T>() : nullptr;
    }
};

/// Walks over the grid.
namespace cells {

using List = std::vector<Cell>;

int Columns();
int Rows();
/// The cell that holds an object.
std::optional<Cell> Holding(const Node& object);

List All();
/// From column `first` up to but excluding column `limit`.
List Row(int row, int first = 0, int limit = Columns());
/// From the top down.
List Column(int column);
/// Up, down, left, right.
List Beside(Cell cell);
/// Those four, then the diagonals.
List Around(Cell cell);

template <class T>
std::vector<Handle<T>> AloneIn(const List& list) {
    std::vector<Handle<T>> found;
    for (const Cell cell : list) {
        if (const Handle<T> object = cell.Alone<T>()) found.push_back(object);
    }
    return found;
}

template <class T>
std::vector<Handle<T>> FirstIn(const List& list) {
    std::vector<Handle<T>> found;
    for (const Cell cell : list) {
        if (const Handle<T> object = cell.First<T>()) found.push_back(object);
    }
    return found;
}

}  // namespace cells

}  // namespace sf
