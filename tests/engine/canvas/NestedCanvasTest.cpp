#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/render/TestGraphics.h"

namespace brim::test {
namespace {

using NestedCanvasTest = CanvasFixture;

// A currency display above the menus: a canvas inside a canvas, drawn and picked at its own order.
TEST_F(NestedCanvasTest, ACanvasInsideAnotherDrawsAndPicksAtItsOwnOrder) {
    canvas->SetSortingOrder(250);
    UIImage& hud = AddImage("Hud", {0, 0}, {100, 100});
    GameObject& display = AddImage("Currency", {0, 0}, {40, 20}, &hud.gameObject).gameObject;
    Canvas& nested = display.AddComponent<Canvas>();
    AddImage("Gold", {0, 0}, {10, 10}, &display);

    TestGraphics::Get();
    CameraView& camera = CanvasSystem::For(world).OverlayCamera();
    DrawList list;
    DrawPass pass{list, camera, camera.VisibleRect(1320, 742)};
    canvas->Submit(pass);
    ASSERT_EQ(list.QuadCount(), 1u);  // the nested subtree is not the outer canvas's to draw
    EXPECT_EQ(list.Items()[0].state.order, 250);
    nested.Submit(pass);
    ASSERT_EQ(list.QuadCount(), 3u);
    EXPECT_EQ(list.Items().back().state.order, 250);  // without overriding it sorts with its root
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10000);
    list.Clear();
    nested.Submit(pass);
    EXPECT_EQ(list.Items().back().state.order, 10000);

    // The root's raycaster picks the nested canvas too, in front by its order.
    std::vector<RaycastHit> hits;
    canvas->gameObject.GetComponent<CanvasRaycaster>()->Raycast(ScreenOf({0, 0}), hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, &hud.gameObject);
    EXPECT_EQ(hits[0].sortingOrder, 250);
    EXPECT_EQ(hits[1].sortingOrder, 10000);
    EXPECT_EQ(hits[2].sortingOrder, 10000);
    EXPECT_FALSE(nested.IsRoot());
    EXPECT_EQ(&nested.RootCanvas(), canvas);
}

}  // namespace
}  // namespace brim::test
