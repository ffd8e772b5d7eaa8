/*
 * Assembles the play field under one root node. AddSlots creates the scripts and canvases and
 * links them, and the builders then fill them in through the shared FieldSlots. Tuning values are
 * written once the arena, launcher, interface and end windows are there. The struct holds
 * references and lives as long as BuildFieldScene runs, so a callback that outlives the build has
 * to keep a handle to the object it needs, not to the struct.
 */
#include "scenes/field/FieldScene.h"

#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/shot/QvBottomEdge.h"
#include "scenes/CanvasOrder.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/bricks/CellTemplates.h"
#include "scenes/bricks/HelpWindow.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/FieldParts.h"
#include "scenes/gifts/GiftScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/props/PropScene.h"
#include "scenes/tutorial/TutorialScene.h"

namespace sf {
namespace {

FieldSlots AddSlots(Node& root) {
    kit::AddSky(root);
    auto& main = root.AddChild("Shooter").Add<QvMainScript>();
    auto& grid = root.AddChild("Grid").Add<QvGrid>();
    auto& score = root.AddChild("Score").Add<QvScore>();
    auto& panel = root.AddChild("LevelEnd").Add<QvBricksUI>();
    Node& world = root.AddChild("World");
    world.sortingOrder = field::kOverCellsOrder;
    Node& hud = root.AddCanvas("Hud", field::kHudOrder);
    // The strip spans -690 ± 120, from -810 to -570, which leaves 20 pixels above the banner's top
    // at -830.
    Node& bar = hud.AddChild("Boosters", {0, field::kBoosterBarY}, {kCanvasSize.x, field::kBoosterBarHeight});

    grid.mainScript = main;
    main.gridScript = grid;
    main.scoreScript = score;
    main.overlayCanvas = hud;
    main.boosterHolder = bar;
    return {grid, main, score, panel, world, hud, bar, root.AddCanvas("Windows", CanvasOrder::kFieldWindows)};
}

void Tune(FieldSlots& field) {
    const Data tuning = Data::Load("tuning/field");
    field.main.speed = tuning["ballSpeed"].IntIn(1, 100);
    // AddSlots does not assign bottomScript, yet it is dereferenced here, so it has to be set
    // before Tune runs.
    field.main.bottomScript->moveBallSpeed = tuning["gatherSpeed"].IntIn(1, 100);
    field.grid.bricksPoorShotAvoid = tuning["bricksForPoorRemark"].Int();
    field.panel.oneStarNormalCoinPrize = tuning["coinsPerStar"].IntIn(0, 1000);
    field.panel.oneStarAIECoinPrize = tuning["coinsPerEventStar"].IntIn(0, 1000);
}

}  // namespace

void BuildFieldScene(Node& root) {
    FieldSlots field = AddSlots(root);
    BuildArena(field);
    BuildLauncher(field);
    BuildHud(field);
    BuildWinWindow(field);
    BuildFailWindow(field);
    BuildPauseWindow(field);
    Tune(field);

    // Bricks and items
    BuildCellTemplates(field);
    BuildHelpWindow(field);

    // Boosters, props, gifts and hints
    BuildBoosters(field);
    BuildPackWindow(field);
    BuildPropWindows(field);
    BuildGiftWindow(field);
    BuildTutorial(field);
}

}  // namespace sf
