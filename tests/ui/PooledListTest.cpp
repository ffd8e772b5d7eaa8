/*
 * Runs two list components that show long lists through a few row nodes. Each row writes its
 * number into its node's name, and HeightOf looks that name up to learn where a number is on show.
 * AddList starts a new scene with the list on the view node, which is also the list's content, so
 * the view's child count tells how many rows were made.
 */
#include <numeric>

#include "support/GameTest.h"
#include "ui/lists/CustomScrollRect.h"
#include "ui/lists/ScrollableList.h"

namespace sf {
namespace {

constexpr Vec2 kView{400, 500};
// Half the view is 250 and half a row 50, so a row at the top edge sits at 200 and one at the
// bottom edge at -200.
constexpr Vec2 kRow{400, 100};

// Both kinds of row show their data as their node's name.
struct Row : ScrollableItem<int> {
    void SetData(const int& value) override { node().name = std::to_string(value); }
};

struct FixedRow : IScrollableListItem<int> {
    // The list places rows from the view's top left corner, (-200, 250), while a node's own
    // position counts from the middle; both accessors convert by this offset.
    static constexpr Vec2 kCorner{-kView.x / 2, kView.y / 2};

    void SetData(const int& value) override { node().name = std::to_string(value); }
    Vec2 Size() const override { return kRow; }
    void SetAnchoredPosition(Vec2 position) override { node().SetPosition(kCorner + position); }
    Vec2 GetAnchoredPosition() const override { return node().Position() - kCorner; }
};

class PooledLists : public GameTest {
protected:
    static std::vector<int> Numbers(int count, int first = 0) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    template <class View>
    static Template RowTemplate() {
        return {"row", [](Node& row) {
                    row.size = kRow;
                    row.Add<View>();
                }};
    }

    template <class List>
    List& AddList() {
        LaunchScene([this](Node& root) {
            view_ = root.AddCanvas("canvas", 100).AddChild("view", {}, kView);
            view_->Add<List>().content = view_;
        });
        game().Step();
        return *view_->Get<List>();
    }

    CustomScrollRect<int>& Growing(int rows) {
        auto& list = AddList<CustomScrollRect<int>>();
        list.elementTemplate = RowTemplate<Row>();
        list.spacing = 10;
        list.Setup(Numbers(rows));
        return list;
    }

    /// The height of the live row that shows a number, from the view's middle; NaN when there is none.
    float HeightOf(int number) const {
        for (const Handle<Node> row : view_->Children()) {
            // An inactive row can still carry the name of the number it showed last, so it must
            // not count.
            if (row->Active() && row->name == std::to_string(number)) return row->Position().y;
        }
        return NAN;
    }

    Handle<Node> view_;
};

TEST_F(PooledLists, AHandfulOfViewsShowsAnyPartOfALongList) {
    CustomScrollRect<int>& list = Growing(1000);
    struct Case {
        int index;
        float height;
    };
    // With the gap, rows lie 110 apart. Rows 500 and 37 come to rest at 5, half the gap above the
    // middle, while the first and last stop at the ends of the list, 200 and -200.
    for (const Case& focus : {Case{500, 5}, {999, -200}, {37, 5}, {0, 200}}) {
        list.FocusElement(focus.index, true);
        EXPECT_NEAR(HeightOf(focus.index), focus.height, 0.5f) << "row " << focus.index;
    }
    EXPECT_FALSE(list.Scroll(-1));
    EXPECT_LE(view_->ChildCount(), 8);

    list.UpdateContent(Numbers(1000, 5000));
    // 5001 has index 1, one step below the top row: 200 - 110 = 90.
    EXPECT_NEAR(HeightOf(5001), 90, 0.5f);
}

TEST_F(PooledLists, AGlideTakesLongerForMoreRows) {
    CustomScrollRect<int>& list = Growing(1000);
    // The list starts at its top, so the first glide crosses some 250 rows and the second only 20.
    // Each is checked 0.05 seconds before and after its expected end.
    for (const auto& [index, seconds] : {std::pair{252, 2.5}, {272, 0.5}}) {
        list.FocusElement(index, false);
        game().Wait(seconds - 0.05);
        EXPECT_FALSE(std::abs(HeightOf(index) - 5) < 1);
        game().Wait(0.1);
        EXPECT_NEAR(HeightOf(index), 5, 0.5f);
    }
}

TEST_F(PooledLists, ADragFromAnywhereScrollsAndAPressStopsItsFling) {
    Growing(1000);
    // The press lies far outside the 400 by 500 view. Row 2 starts at 200 - 220 = -20, and the
    // move of 50 brings it to 30.
    game().Press({500, -800});
    game().Move({500, -750});
    EXPECT_NEAR(HeightOf(2), 30, 0.1f);
    game().Release();
    game().Step();
    game().Press({});
    const float caught = HeightOf(2);
    EXPECT_GT(caught, 60);
    game().Wait(0.5);
    EXPECT_EQ(HeightOf(2), caught);
}

TEST_F(PooledLists, AListShorterThanItsViewHoldsStill) {
    for (const int rows : {0, 2}) {
        CustomScrollRect<int>& list = Growing(rows);
        // Row 1 exists in the list of two but not in the empty one, where the call must change
        // nothing.
        list.FocusElement(1, true);
        EXPECT_FALSE(list.Scroll(80) || list.Scroll(-80));
        EXPECT_EQ(view_->ChildCount(), rows);
        Quit();
    }
}

TEST_F(PooledLists, TheFixedVariantMakesNoViewAfterItIsBuilt) {
    auto& list = AddList<ScrollableList<int>>();
    list.rowTemplate = RowTemplate<FixedRow>();
    list.visibleItems = 6;
    list.poolItems = 1;
    list.CreateItems(Numbers(200));
    for (const auto& [index, height] : {std::pair{120, 0}, {199, -200}, {50, 0}, {0, 200}}) {
        list.FocusElement(index);
        game().Wait(0.6);
        EXPECT_NEAR(HeightOf(index), height, 0.5f) << "row " << index;
    }
    // Six visible rows and one spare; the four jumps have added none.
    EXPECT_EQ(view_->ChildCount(), 7);
    list.UpdateRanks(Numbers(200, 5000));
    // Rows lie 100 apart here, so 5004, with index 4, sits at 200 - 400 = -200.
    EXPECT_NEAR(HeightOf(5004), -200, 0.5f);
}

}  // namespace
}  // namespace sf
