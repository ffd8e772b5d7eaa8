/*
 * Builds the field from level data and answers questions about its cells. GenerateGrid reads the
 * level, takes the width from it, lays out the cells and fills them row by row through
 * GenerateBrick; SetUpObjects then links the objects that depend on each other. The cells lie in
 * gridSlots row after row, and an object belongs to a cell by being its first child. The star
 * target and the count of live bricks are worked out from the same level and scene, so they make
 * sense only once the grid exists.
 */
#include "playfield/QvGrid.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/Qv_Bricklop.h"
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvScore.h"
#include "playfield/boosters/QvBooster.h"
#include "playfield/items/QvLaser.h"
#include "playfield/level/LevelFile.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

int CountScoringSlots(const std::vector<QvLevel::GameGridRow>& rows) {
    constexpr Kind kScoring[] = {Kind::Square, Kind::Triangle, Kind::Protected, Kind::ProtectedTriangle, Kind::Gift};
    int count = 0;
    for (const QvLevel::GameGridRow& row : rows) {
        for (const QvLevel::GameGridSlot& slot : row.gameGridSlot)
            count += std::ranges::count(kScoring, slot.brickType);
    }
    return count;
}

float CellScale(int columns) {
    // A field twice as wide as the standard one gets cells at half scale, so both take up the same
    // width.
    return static_cast<float>(kStandardField) / columns;
}

}  // namespace

void QvGrid::OnCreate() {
    if (!Instance) Instance = this;
}

Handle<Node> QvGrid::CellAt(int row, int column) const {
    // The column is checked by itself because a column past the edge would otherwise land in the
    // next row. With 7 columns, row 2 and column 3 give index 17. Outside the field the result is
    // null.
    const bool inside = row >= 0 && row < Rows() && column >= 0 && column < gridLength;
    return inside ? gridSlots[row * gridLength + column] : nullptr;
}

Handle<Node> QvGrid::ObjectAt(int row, int column) const {
    const Handle<Node> cell = CellAt(row, column);
    return cell ? cell->FirstChild() : nullptr;
}

Handle<Node> QvGrid::ObjectAt(int index) const {
    return index >= 0 && index < CellCount() ? gridSlots[index]->FirstChild() : nullptr;
}

bool QvGrid::IsLiveBrick(Handle<Node> object) {
    if (!object) return false;
    // An object with a QvBrick is judged by that alone; clientDone is consulted only for objects
    // without one.
    if (const Handle<QvBrick> brick = object->Get<QvBrick>()) return !brick->isDone;
    const Handle<QvHitCatcher> special = object->Get<QvHitCatcher>();
    return special && !special->clientDone;
}

QvLevel QvGrid::ReadLevel(int levelIndex) const {
    // A draft goes before every mode and ignores the index. Otherwise index 0 reads Level1, and
    // modes without files of their own return the level already held. A LevelError passes through
    // to the caller.
    if (!draftLevel.empty()) return ParseLevel(draftLevel, "draft");
    switch (QvGameManager::Instance->levelMode) {
        case QvGameManager::LevelMode::Normal:
            return LoadLevel(fmt::format("Levels/Regular/Level{}", levelIndex + 1));
        case QvGameManager::LevelMode::AlienInvasionEvent:
            return LoadLevel(fmt::format("Levels/AIE/Level{}", levelIndex + 1));
        default:
            return currentLevel;
    }
}

bool QvGrid::CheckLevel(int levelIndex) const {
    try {
        // A level that can be read but has no columns also fails, though without a message.
        return ReadLevel(levelIndex).Width() > 0;
    } catch (const LevelError& error) {
        LogError("{}", error.what());
        QvUIMainController& ui = *QvUIMainController::Instance;
        ui.SendPopUp(fmt::format("Level {} is damaged and cannot be played.", levelIndex + 1));
        ui.shopPopUpOpen = true;
        return false;
    }
}

void QvGrid::GetCurrentLevel() {
    try {
        // The assignment happens only after a successful read, so on a LevelError currentLevel
        // keeps the level it had.
        currentLevel = ReadLevel(levelCounter);
    } catch (const LevelError& error) {
        LogError("{}", error.what());
    }
}

std::optional<int> QvGrid::BestStars() const {
    QvGameResources& resources = *QvGameResources::Instance;
    const auto entry = [this](const std::vector<int>& stars) {
        // A level beyond the end of the list has not been scored yet and counts as 0 stars. Modes
        // that keep no stars return nullopt, which is not equal to 0.
        return levelCounter < std::ssize(stars) ? stars[levelCounter] : 0;
    };
    switch (QvGameManager::Instance->levelMode) {
        case QvGameManager::LevelMode::Normal:
            return entry(resources.StarsAmounScore());
        case QvGameManager::LevelMode::AlienInvasionEvent:
            return entry(resources.StarsAmounScoreAIE());
        default:
            return std::nullopt;
    }
}

void QvGrid::GenerateGrid() {
    GetCurrentLevel();
    // The width has to be set before the setup, which uses it to choose the layout and to cut the
    // children into rows.
    gridLength = currentLevel.Width();
    IntialGridSetup();

    // Three rows with a startSpawnRow of 2 fill rows 2, 3 and 4. They must all fit on the field,
    // since the result of CellAt is dereferenced unchecked.
    int row = currentLevel.startSpawnRow;
    for (const QvLevel::GameGridRow& slots : currentLevel.gameGridRow) {
        for (int column = 0; column < gridLength; ++column) {
            GenerateBrick(*CellAt(row, column), slots.gameGridSlot[column], row, column);
        }
        ++row;
    }
    // Only a level whose own rows fill the whole field is set up here.
    if (std::ssize(currentLevel.gameGridRow) == Rows()) SetUpObjects();
    QvScore::Instance->SetCurrentMaxPoints();
}

void QvGrid::IntialGridSetup() {
    const auto layout = std::ranges::find(gridLayouts, gridLength, &GridLayout::gridWidth);
    // Checked before anything is cleared, so the old grid is still whole when the width is
    // unknown.
    if (layout == gridLayouts.end()) Fail("There is no layout of {} columns", gridLength);

    gridSlots.clear();
    Destroy(grid);
    activeGridLayout = *layout;
    grid = Instantiate(layout->gridPrefab, node());
    // The prefab holds each row from right to left, so every row is read backwards. With 3
    // columns, children 0 to 5 are stored as 2, 1, 0, 5, 4, 3. Children left over from an
    // incomplete last row are not used.
    for (int rowEnd = gridLength; rowEnd <= grid->ChildCount(); rowEnd += gridLength) {
        for (int column = 0; column < gridLength; ++column) gridSlots.push_back(grid->Child(rowEnd - 1 - column));
    }
    // Empty cells too, so that an object keeps its size wherever it moves.
    for (const Handle<Node> cell : gridSlots) cell->SetScale(CellScale(gridLength));
    for (const Handle<Node> sign : warnignSignsHolder->Children()) sign->SetScale(CellScale(gridLength));
}

Template QvGrid::GetSampleFromEnum(QvLevel::brickTypes kind) const {
    const auto entry = std::ranges::find(brickSamples, kind, &BrickSamples::brickType);
    // An empty template means that the kind has no sample, and GenerateBrick then leaves the cell
    // empty.
    return entry == brickSamples.end() ? Template{} : entry->sample;
}

void QvGrid::RescaleBrick(Node& object) const {
    object.Parent()->SetScale(CellScale(gridLength));
}

void QvGrid::SetUpObjects() {
    gameplayActive = true;
    boosterScript->metalBooster = false;
    boosterScript->metalEnabled->Hide();
    RefreshColourBooster();
    Log("gridslot length atm is {}", CellCount());

    // A separate pass after all cells are filled, because portals look for their partner and gas
    // bricks for their neighbours, which may lie in cells generated later.
    for (int index = 0; index < CellCount(); ++index) {
        const Handle<Node> object = ObjectAt(index);
        if (!object) continue;
        if (const auto laser = object->Get<QvLaser>()) laser->PrepareLaser();
        if (const auto bomb = object->Get<QvBombBrick>()) bomb->PrePareBomb();
        if (const auto monster = object->Get<QvMonsterBrick>()) monster->AddBricksToLists();
        if (const auto portal = object->Get<QvPortalBrick>()) portal->FindAnotherPortal();
        if (const auto gas = object->Get<QvGasBrick>()) gas->FindNeighbourBricks();
        if (const auto bricklop = object->Get<Qv_Bricklop>()) bricklop->AddBricksToLists();
    }
}

void QvGrid::RefreshColourBooster() const {
    boosterScript->colorEnabled->SetActive(boosterScript->CheckBricks() == 0);
}

float QvGrid::ThreeStarPointsAmount() const {
    const int atStart = CountScoringSlots(currentLevel.gameGridRow);
    const int bricks = atStart + CountScoringSlots(currentLevel.additionalRows);
    const float fill = static_cast<float>(atStart) / CellCount();
    Log("bricks Amount {}", bricks);
    Log("bricks Amount fill percentage{}", fill);

    // Every brick in one combo, less the fuller the field is and the more turns its rows take to arrive.
    const float oneCombo = (bricks + 1) * bricks * 0.5f * 10 * (1 - fill);
    const auto fedRows = currentLevel.additionalRows.size();
    return fedRows == 0 ? oneCombo : oneCombo / (fedRows / 1.5f);
}

void QvGrid::CheckBricksPoorShot() const {
    QvScore::Instance->showPoor = HasMoreThanBricks();
}

bool QvGrid::HasMoreThanBricks() const {
    // Finished bricks can still be in the scene, so they are left out. A count equal to
    // bricksPoorShotAvoid does not pass; it takes one more.
    const auto isLive = [](Handle<QvBrick> brick) { return !brick->isDone; };
    return std::ranges::count_if(Objects<QvBrick>(), isLive) > bricksPoorShotAvoid;
}

}  // namespace sf
