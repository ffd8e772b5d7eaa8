/*
 * Draws one page of tiles, each a photograph of the running game. `DrawSheet` copies the tiles in
 * from left to right and line by line. For each, `DrawTile` starts a game of its own, waits for
 * the turn, and has `Pose` rearrange the live nodes of the grid before the photograph. The driver
 * ends with the tile, so the next level starts from a new one.
 */
#include "levels/Sheet.h"

#include "drive/Scratch.h"
#include "drive/field/FieldPlay.h"
#include "platform/Engine.h"
#include "platform/render/MemorySurface.h"
#include "platform/render/Rasteriser.h"
#include "playfield/QvGrid.h"
#include "playfield/items/QvLaser.h"

namespace sf {
namespace {

constexpr int kLevelsPerLine = 10;
constexpr float kTileScale = 0.2f;
constexpr int kBackdropOrder = 5000;
// World units above the middle of the canvas.
constexpr float kTopRowY = 9.8f;
constexpr float kTitleY = 11.7f;

// Lays the waiting rows above the field, and shows both alone on a plain ground.
void Pose(QvGrid& grid, LevelId level) {
    const float pitch = grid.CellAt(0, 0)->Position().y - grid.CellAt(1, 0)->Position().y;
    const auto& waiting = grid.currentLevel.additionalRows;
    // Ends as a cell of the highest waiting row, or stays the field's own top cell when no rows
    // wait. The grid is then moved to bring this cell to `kTopRowY`.
    Handle<Node> topCell = grid.CellAt(0, 0);
    for (int row = 0; row < std::ssize(waiting); ++row) {
        for (int column = 0; column < grid.gridLength; ++column) {
            const Vec2 place = grid.CellAt(0, column)->Position() + Vec2{0, pitch * static_cast<float>(row + 1)};
            topCell = grid.grid->AddChild("waiting", place);
            grid.GenerateBrick(*topCell, waiting[row].gameGridSlot[column], 0, column);
        }
    }
    for (const Handle<Node> cell : grid.grid->Children()) {
        if (const auto laser = cell->GetInChildren<QvLaser>()) laser->PrepareLaser();
    }
    grid.grid->SetPosition(grid.grid->Position() + Vec2{0, kTopRowY - topCell->WorldPosition().y});

    Node& backdrop = Scenes::Root().AddChild("sheet", {}, kCanvasSize / kPixelsPerUnit * 0.99f);
    backdrop.sortingOrder = kBackdropOrder;
    backdrop.Add<Image>(Sprite(), Rgba::Hex(0x1B1548));
    backdrop.AddChild("title", {0, kTitleY}).Add<Label>(level.Name(), TextStyle{.size = 130});
    // Half a row above the centre of the first row, which is the field's upper edge. Read after
    // the grid has moved, since the place is in world units.
    const Vec2 fieldTop{0, grid.CellAt(0, 0)->WorldPosition().y + pitch / 2};
    backdrop.AddChild("top of the field", fieldTop, {backdrop.size.x, 0.1f}).Add<Image>(Sprite(), Rgba::Hex(0x8F86FF));

    // Parts of bricks have orders of their own.
    std::vector<Node*> nodes{grid.grid.Get()};
    grid.grid->sortingOrder = 0;
    // The list grows while it is walked, so it is indexed. Every order in the tree gets the same
    // lift, which keeps the parts of a brick in order among themselves: 0 becomes 5100, above the
    // backdrop's 5000.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->sortingOrder) *nodes[i]->sortingOrder += kBackdropOrder + 100;
        for (const Handle<Node> child : nodes[i]->Children()) nodes.push_back(child.Get());
    }
}

Bitmap DrawTile(LevelId level) {
    const ScratchFolder folder;
    Driver driver({.services = {.dataDir = folder.Path()}});
    ReachMapWithoutHints(driver);
    (level.event ? StartEventLevel : StartRegularLevel)(driver, level.number);
    AwaitTurn(driver);
    Pose(*QvGrid::Instance, level);
    driver.Wait(0.5);
    return Photograph(kTileScale);
}

}  // namespace

void DrawSheet(const std::vector<LevelId>& levels, const std::string& file) {
    const auto width = static_cast<int>(kCanvasSize.x * kTileScale);
    const auto height = static_cast<int>(kCanvasSize.y * kTileScale);
    const auto count = static_cast<int>(levels.size());
    Bitmap page(width * std::min(count, kLevelsPerLine), height * ((count + kLevelsPerLine - 1) / kLevelsPerLine));
    for (int index = 0; index < count; ++index) {
        const Bitmap tile = DrawTile(levels[index]);
        for (int y = 0; y < height; ++y) {
            std::copy_n(&tile.At(0, y), width,
                        &page.At(index % kLevelsPerLine * width, index / kLevelsPerLine * height + y));
        }
    }
    SavePng(page, file);
}

}  // namespace sf
