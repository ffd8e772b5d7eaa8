#pragma once

#include "playfield/FieldTest.h"
#include "playfield/boosters/BoosterSlot.h"
#include "profile/QvGameResources.h"

namespace sf {

/// A player at the map who has unlocked every booster.
class BoosterFixture : public FieldTest {
protected:
    void SetUp() override {
        OpenMenu();
        store().SetLevelReached(100);
    }

    static QvGameResources& store() { return *QvGameResources::Instance; }
    static QvBooster& bar() { return *QvBooster::Instance; }
    static int Stock(BoosterKind kind) { return BoosterSlot::Of(kind).Stock(); }
    static void SetStock(BoosterKind kind, int count) { BoosterSlot::Of(kind).AddToStock(count - Stock(kind)); }

    /// Taps a booster and waits until it is the player's turn again.
    FieldState Use(const std::string& name) {
        game().Click("booster." + name);
        return FinishTurn();
    }
    void TapCell(int row, int column) { game().TapAt(grid().CellAt(row, column)->CanvasPosition()); }

    /// The counts of a row's live bricks, with 0 for every other cell.
    static std::vector<int> RowCounts(int row) {
        std::vector<int> counts;
        for (int column = 0; column < grid().gridLength; ++column) counts.push_back(CountAt(row, column));
        return counts;
    }
};

}  // namespace sf
