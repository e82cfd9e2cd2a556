#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/canvas/ListScroller.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "ui/UIFixture.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/tutorial/UITutorialArrow.h"

namespace brim::test {

// A menu that lists forty numbered rows in general cells and remembers the one picked.
class UIMenuRows : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRows";
    ListScrollerManager* list = nullptr;
    std::optional<int> featured;
    std::vector<int> picks;

    int rows = 40;

    int GetNumberOfCells(ListScroller&) override { return rows; }
    float GetCellViewSize(ListScroller&, int) override { return 30; }
    CellView& GetCellView(ListScroller& inScroller, int inRow, int) override {
        auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
        cell.gameObject.SetName("Cell " + std::to_string(inRow));
        cell.SetData(inRow);
        cell.SetText("Row " + std::to_string(inRow));
        if (featured == inRow)
            cell.HighlightWithArrow();
        else
            cell.Dehighlight();
        connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) {
            featured = *inCell.GetDataAs<int>();
            picks.push_back(*featured);
            list->RefreshActiveCellViews();
            inCell.HighlightWithArrow();
        });
        return cell;
    }

protected:
    void Awake() override {
        UIManager::Awake();
        list = &GameServices::Get().uiBuilder->AddListScrollRectTo(gameObject, 0, 0, false);
        list->SetGenericBackingAndSize();
        list->SetScrollableAreaSize(240, 150);
        list->SetDelegate(this);
        list->ReloadData(0);
    }
    void Cleanup() override {
        list->Cleanup();
        UIManager::Cleanup();
    }
};

namespace {

using ListsTest = UIFixture;

TEST_F(ListsTest, AReusedCellReachesOnlyItsCurrentRowsHandler) {
    auto& menu = uiSystem->RequestMenu<UIMenuRows>();
    Steps(2);
    ListScroller& scroller = *menu.list->listScroller;
    Click(*scroller.CellViewAt(1));
    EXPECT_EQ(menu.picks, std::vector<int>{1});
    scroller.SetScrollPosition(600);  // row 20 at the top; the early cells are handed to later rows
    Steps(2);
    CellView* reused = scroller.CellViewAt(21);
    ASSERT_NE(reused, nullptr);
    Click(*reused);
    EXPECT_EQ(menu.picks, (std::vector<int>{1, 21}));
    int arrows = 0;
    for (CellView* cell : scroller.ActiveCellViews()) arrows += static_cast<CellViewGeneric*>(cell)->IsHighlighted();
    EXPECT_EQ(arrows, 1);
    scroller.SetScrollPosition(0);
    Steps(2);
    EXPECT_FALSE(static_cast<CellViewGeneric*>(scroller.CellViewAt(1))->IsHighlighted());
}

// Every list's scrollbar shows its handle only while there is more than fits to scroll to: a short list
// (the mail's two letters, five rows that just fill the view) leaves the bare track.
TEST_F(ListsTest, TheHandleShowsOnlyWhileThereIsMoreToScrollTo) {
    for (const auto& [rows, shows] : {std::pair{2, false}, std::pair{5, false}, std::pair{6, true}}) {
        auto& menu = uiSystem->RequestMenu<UIMenuRows>();
        menu.rows = rows;
        menu.list->ReloadData(0);
        Steps(2);
        EXPECT_EQ(menu.list->imgScrollbarHandle->gameObject.ActiveInHierarchy(), shows) << rows << " rows";
        EXPECT_TRUE(menu.list->imgScrollbarBacking->gameObject.ActiveInHierarchy()) << rows << " rows";
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// White names on the pale default backing read only in the outlined face, on new and recycled cells alike.
TEST_F(ListsTest, RowNamesAreOutlinedWhiteOnThePaleBacking) {
    auto& menu = uiSystem->RequestMenu<UIMenuRows>();
    Steps(2);
    ListScroller& scroller = *menu.list->listScroller;
    scroller.SetScrollPosition(600);
    Steps(2);
    for (CellView* view : scroller.ActiveCellViews()) {
        auto& cell = *static_cast<CellViewGeneric*>(view);
        EXPECT_TRUE(cell.txtName().Outline()) << cell.gameObject.Name();
        EXPECT_EQ(cell.txtName().GetColor(), Color::White());
        EXPECT_EQ(cell.imgBacking().GetSprite()->name, "panel_7");
    }
}

TEST_F(ListsTest, TheScrollableAreaSizesTheBackingAndTheScrollbar) {
    auto& menu = uiSystem->RequestMenu<UIMenuRows>();
    ListScrollerManager& list = *menu.list;
    list.SetScrollableAreaSize(199, 238);
    EXPECT_EQ(list.imgBacking->Rect().SizeDelta(), glm::vec2(215, 256));
    EXPECT_FLOAT_EQ(list.rectTransformScrollbar->transform.LocalPosition().x, 99);
    EXPECT_FLOAT_EQ(list.rectTransformScrollbar->SizeDelta().y, 256);
    EXPECT_THROW(list.SetPanelBacking(8, 10, 10, 0, 0), std::logic_error);
}

// Every way a list places its scrollbar leaves the rows clear of it, a pixel or more apart, with the
// rows' middles on whole pixels: the plain layout (the bar riding on the viewport's edge, thin or wide)
// and a frame the list fits inside.
TEST_F(ListsTest, RowsStopShortOfTheScrollbar) {
    struct Layout {
        const char* name;
        int width;
        float handle;  // 0: the default handle
        bool insideFrame;
    };
    for (const Layout& layout : {Layout{"plain", 240, 0, false}, Layout{"book", 199, 11, false},
                                 Layout{"wide strap", 200, 20, false}, Layout{"framed", 240, 20, true}}) {
        SCOPED_TRACE(layout.name);
        auto& menu = uiSystem->RequestMenu<UIMenuRows>();
        ListScrollerManager& list = *menu.list;
        list.SetScrollableAreaSize(layout.width, 150);
        if (layout.handle > 0) list.SetScrollbarHandleWidth(layout.handle);
        if (layout.insideFrame) list.FitInsideBacking(12);
        Steps(2);
        const float barLeft =
            list.rectTransformScrollbar->transform.LocalPosition().x - std::max(10.f, layout.handle) / 2.f;
        const std::vector<CellView*> rows = list.listScroller->ActiveCellViews();
        ASSERT_FALSE(rows.empty());
        for (CellView* row : rows) {
            const auto* rect = row->gameObject.GetComponent<RectTransform>();
            // The row in the list's own space: the viewport's middle plus the row's offset in it.
            const float middle =
                list.rectTransformScroller->transform.LocalPosition().x + rect->AnchoredPosition().x -
                (rect->AnchorMin().x + rect->AnchorMax().x - 1.f) * list.rectTransformScroller->SizeDelta().x / 2.f;
            const float width = list.rectTransformScroller->SizeDelta().x + rect->SizeDelta().x;
            EXPECT_LE(middle + width / 2.f, barLeft - 1.f);
            EXPECT_EQ(middle, std::round(middle));
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// A frame the list is fitted into may stand anywhere, its centre off the grid (the quest board's does) and
// its size odd or even, with a strap of any width: the viewport and the scrollbar end on whole pixels inside
// the rim, and the viewport's sizes are even, so that its middle, where the rows measure from, is whole too.
TEST_F(ListsTest, AListFittedInsideAFrameEndsOnWholePixelsInsideTheRim) {
    struct Frame {
        glm::vec2 centre;
        glm::vec2 size;
        float handle;  // 0: the default handle
        float inset;
    };
    for (const Frame& frame :
         {Frame{{0, 0}, {256, 168}, 0, 12}, Frame{{0, 0}, {257, 169}, 20, 12}, Frame{{13.6f, 10}, {300, 250}, 20, 12},
          Frame{{0.5f, 0.5f}, {256, 168}, 0, 6}, Frame{{0.5f, -0.5f}, {255, 167}, 20, 6}}) {
        SCOPED_TRACE(testing::Message() << frame.size.x << "x" << frame.size.y << " at " << frame.centre.x << ","
                                        << frame.centre.y << ", strap " << frame.handle);
        auto& menu = uiSystem->RequestMenu<UIMenuRows>();
        ListScrollerManager& list = *menu.list;
        list.imgBacking->transform.SetLocalPosition(frame.centre);
        list.imgBacking->Rect().SetSizeDelta(frame.size);
        if (frame.handle > 0) list.SetScrollbarHandleWidth(frame.handle);
        list.FitInsideBacking(frame.inset);
        const glm::vec2 rimMin = frame.centre - frame.size / 2.f + frame.inset;
        const glm::vec2 rimMax = frame.centre + frame.size / 2.f - frame.inset;
        for (const RectTransform* part : {list.rectTransformScroller, list.rectTransformScrollbar}) {
            SCOPED_TRACE(part->gameObject.Name());
            const glm::vec2 middle = glm::vec2(part->transform.LocalPosition());
            const glm::vec2 half = part->SizeDelta() / 2.f;
            for (const glm::vec2 corner : {middle - half, middle + half})
                EXPECT_EQ(corner, glm::round(corner)) << "an edge between pixels";
            EXPECT_GE(middle.x - half.x, rimMin.x);
            EXPECT_GE(middle.y - half.y, rimMin.y);
            EXPECT_LE(middle.x + half.x, rimMax.x);
            EXPECT_LE(middle.y + half.y, rimMax.y);
        }
        const glm::vec2 viewport = glm::vec2(list.rectTransformScroller->transform.LocalPosition());
        EXPECT_EQ(viewport, glm::round(viewport)) << "the rows' middle between pixels";
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

using PointerTest = UIFixture;

TEST_F(PointerTest, TheArrowPlaysItsFramesOncePerBounceAndTheHandLoops) {
    UITutorialArrow& pointer = UITutorialArrow::Create(world);
    pointer.ResetAnchors();
    pointer.SendTo(40, 20);
    pointer.ShowArrow();
    pointer.PointTo(DiscreteInput::DOWN);
    pointer.Activate();
    EXPECT_FLOAT_EQ(pointer.ArrowContainer().transform.LocalRotation(), 180);
    pointer.PointTo(static_cast<DiscreteInput>(9));
    EXPECT_FLOAT_EQ(pointer.ArrowContainer().transform.LocalRotation(), 0);
    Seconds(0.5f);
    EXPECT_EQ(pointer.ArrowFrame(), 7);  // rests on its last frame for the rest of the bounce
    EXPECT_GT(pointer.HandFrame(), 2);
    Seconds(0.3f);
    EXPECT_LT(pointer.ArrowFrame(), 3);          // the bounce started over
    EXPECT_TRUE(log.Starting("MENU_").empty());  // never a menu

    pointer.Deactivate();
    const int hand = pointer.HandFrame();
    Seconds(0.5f);
    EXPECT_EQ(pointer.HandFrame(), hand);
}

}  // namespace
}  // namespace brim::test
