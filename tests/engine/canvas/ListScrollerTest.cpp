#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/ListScroller.h"

namespace brim::test {
namespace {

// A row's cell that remembers which row filled it last.
class RowCell : public CellView {
public:
    int shownRow = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// Rows of 20, 30 and 40 pixels in turn.
class Rows : public IListDataSource {
public:
    int count = 100;
    int made = 0;
    std::vector<int> asked;
    CellTemplate cellTemplate{"row", [this](GameObject& inParent) -> CellView& {
                                  ++made;
                                  GameObject& object = inParent.AddChild("Row");
                                  object.AddComponent<RectTransform>();
                                  return object.AddComponent<RowCell>();
                              }};

    static float SizeOf(int inRow) { return 20.f + static_cast<float>(inRow % 3) * 10.f; }
    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int inRow) override { return SizeOf(inRow); }
    CellView& GetCellView(ListScroller& inScroller, int inRow, int) override {
        auto& cell = static_cast<RowCell&>(inScroller.GetCellView(cellTemplate));
        cell.gameObject.SetName("Cell " + std::to_string(inRow));
        cell.shownRow = inRow;
        asked.push_back(inRow);
        return cell;
    }
};

class ListScrollerTest : public CanvasFixture {
protected:
    ListScroller& MakeList(ListScroller::Direction inDirection, glm::vec2 inSize) {
        RectTransform& area = AddElement("List", {0, 0}, inSize);
        area.gameObject.AddComponent<UIImage>().SetAlpha(0.f);  // the backing that takes the pointer
        ListScroller& list = area.gameObject.AddComponent<ListScroller>();
        list.SetDirection(inDirection);
        list.SetDataSource(&rows);
        list.SetSpacing(2);
        return list;
    }

    // The rows in view, as their cells show them.
    static std::vector<int> Shown(const ListScroller& inList) {
        std::vector<int> shown;
        for (CellView* cell : inList.ActiveCellViews()) {
            EXPECT_EQ(static_cast<RowCell*>(cell)->shownRow, cell->DataIndex());
            shown.push_back(cell->DataIndex());
        }
        return shown;
    }
    // Rows overlapping [inStart, inStart + inLength), worked out by hand from the sizes.
    std::vector<int> Expected(float inStart, float inLength) const {
        std::vector<int> expected;
        float offset = 0;
        for (int row = 0; row < rows.count; ++row) {
            const float size = Rows::SizeOf(row);
            if (offset + size > inStart && offset < inStart + inLength) expected.push_back(row);
            offset += size + 2;
        }
        return expected;
    }

    Rows rows;
};

TEST_F(ListScrollerTest, ShowsOnlyTheRowsInViewAndReusesTheirCells) {
    ListScroller& list = MakeList(ListScroller::Direction::VERTICAL, {200, 100});
    list.ReloadData(0);
    EXPECT_EQ(Shown(list), Expected(0, 100));
    // 34 rows of 20, 33 of 30 and 33 of 40, with 2 between.
    EXPECT_FLOAT_EQ(list.ContentLength(), 680 + 990 + 1320 + 99 * 2);
    EXPECT_FLOAT_EQ(list.ScrollSize(), 3188 - 100);

    // Row 1 (30 high) starts 22 down: its centre is 37 below the container's top.
    CellView* second = list.CellViewAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject.GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(0, -37));
    EXPECT_EQ(second->gameObject.GetComponent<RectTransform>()->Size(), glm::vec2(200, 30));

    const int madeAtStart = rows.made;
    for (float position : {150.f, 700.f, 2998.f, 1200.f, 33.f, 0.f}) {
        list.SetScrollPosition(position);
        EXPECT_EQ(Shown(list), Expected(position, 100)) << "at " << position;
    }
    // Never more cells than fit in the view (plus the row cut at each end).
    EXPECT_LE(rows.made, madeAtStart + 2);
    EXPECT_EQ(list.ActiveCellViews().size() + list.RecycledCount(), static_cast<std::size_t>(rows.made));
}

TEST_F(ListScrollerTest, FollowsTheWheelAndADragBothWays) {
    ListScroller& list = MakeList(ListScroller::Direction::VERTICAL, {200, 100});
    list.ReloadData(0);
    list.Scroll().SetScrollSensitivity(25);
    Wheel({0, 0}, -4);  // towards the player: down the list
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 100);
    EXPECT_EQ(Shown(list), Expected(100, 100));
    Wheel({0, 0}, 10);  // back past the start: stops there
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0);

    // Dragging up 40 canvas pixels moves the list 40 down it (and then it coasts on a little).
    list.Scroll().SetInertia(false);
    Drag({0, -20}, {0, 20});
    EXPECT_NEAR(list.ScrollPosition(), 40, 0.01f);
    EXPECT_EQ(Shown(list), Expected(list.ScrollPosition(), 100));
    Drag({0, 20}, {0, -10});
    EXPECT_NEAR(list.ScrollPosition(), 10, 0.01f);
    EXPECT_EQ(Shown(list), Expected(list.ScrollPosition(), 100));

    // Pulled past the start, the list stretches and springs back when let go.
    Drag({0, 0}, {0, -60});
    for (int i = 0; i < 60; ++i) app.Step();
    EXPECT_NEAR(list.ScrollPosition(), 0, 0.01f);
    EXPECT_EQ(Shown(list), Expected(0, 100));
}

TEST_F(ListScrollerTest, JumpsToARowAndReloadsAtTheSameFraction) {
    ListScroller& list = MakeList(ListScroller::Direction::VERTICAL, {200, 100});
    list.ReloadData(0);
    list.JumpToDataIndex(50);
    EXPECT_EQ(Shown(list).front(), 50);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 50 * 30 - 10 + 50 * 2);  // rows 0..49 sum to 1490 plus spacing
    list.JumpToDataIndex(99, 1.f, 1.f);                             // the last row's end at the view's end
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1.f);

    list.SetNormalizedScrollPosition(0.5f);
    rows.count = 50;
    rows.asked.clear();
    list.ReloadDataPreservingPosition();
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 0.5f);
    EXPECT_NEAR(list.ScrollPosition(), (1490 + 49 * 2 - 100) / 2.f, 0.01f);
    EXPECT_EQ(Shown(list), Expected(list.ScrollPosition(), 100));
    EXPECT_EQ(rows.asked, Shown(list));  // every row in view was asked for again

    list.RefreshActiveCellViews();
    for (CellView* cell : list.ActiveCellViews()) EXPECT_EQ(static_cast<RowCell*>(cell)->refreshes, 1);

    list.ClearAll();
    app.Step();
    EXPECT_TRUE(list.ActiveCellViews().empty());
    EXPECT_EQ(list.RecycledCount(), 0u);
    EXPECT_EQ(list.Container().gameObject.ChildCount(), 0u);
}

TEST_F(ListScrollerTest, RunsSidewaysToo) {
    ListScroller& list = MakeList(ListScroller::Direction::HORIZONTAL, {150, 40});
    list.ReloadData(0);
    EXPECT_EQ(Shown(list), Expected(0, 150));
    CellView* first = list.CellViewAt(0);
    EXPECT_EQ(first->gameObject.GetComponent<RectTransform>()->Size(), glm::vec2(20, 40));
    list.Scroll().SetInertia(false);
    Drag({50, 0}, {-50, 0});  // dragged left: further along the list
    EXPECT_NEAR(list.ScrollPosition(), 100, 0.01f);
    EXPECT_EQ(Shown(list), Expected(100, 150));
    list.SetScrollPosition(1000);
    EXPECT_EQ(Shown(list), Expected(1000, 150));
    list.SetScrollPosition(40);
    EXPECT_EQ(Shown(list), Expected(40, 150));
}

}  // namespace
}  // namespace brim::test
