#pragma once

namespace sf {

class Node;
class QvBricksUI;
class QvGrid;
class QvMainScript;
class QvScore;

/// The parts of the play-field scene that its features build on.
struct FieldSlots {
    QvGrid& grid;
    QvMainScript& main;
    QvScore& score;
    QvBricksUI& panel;
    /// In world units, drawn over the cells and under the balls.
    Node& world;
    /// The canvas of the level's own interface.
    Node& hud;
    /// The strip of `hud` under the field; hidden during a volley.
    Node& boosterHolder;
    /// The canvas of the windows over a level.
    Node& windows;
};

}  // namespace sf
