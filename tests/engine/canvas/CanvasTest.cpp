#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Masks.h"
#include "engine/render/DrawList.h"
#include "engine/render/TestGraphics.h"

namespace brim::test {
namespace {

class CanvasTest : public CanvasFixture {
protected:
    // The canvas's quads as the overlay camera sees them, in screen pixels from the top left.
    std::vector<DrawList::Item> Draw(DrawList& outList) {
        CameraView& camera = CanvasSystem::For(world).OverlayCamera();
        TestGraphics::Get();  // pages go to the card as they are drawn
        DrawPass pass{outList, camera, camera.VisibleRect(1320, 742)};
        canvas->Submit(pass);
        return outList.Items();
    }
    glm::vec2 Screen(const SpriteVertex& inVertex) {
        const glm::ivec2 size = CanvasSystem::For(world).ScreenSize();
        return CanvasSystem::For(world).OverlayCamera().WorldToScreen({inVertex.x, inVertex.y}, size.x, size.y);
    }
    std::vector<GameObject*> PickAt(glm::vec2 inScreenFromTopLeft) {
        auto world = canvas->ScreenToWorld({inScreenFromTopLeft.x, 742 - inScreenFromTopLeft.y});
        std::vector<CanvasHit> hits;
        if (world) canvas->Pick(*world, hits);
        std::vector<GameObject*> objects;
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) objects.push_back(&it->graphic->gameObject);
        return objects;
    }
};

TEST_F(CanvasTest, FillsTheScreenInInterfacePixelsAndFollowsTheScreenSize) {
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(660, 371));
    UIImage& corner = AddImage("Corner", {0, 0}, {20, 10});
    corner.Rect().SetAnchor({1, 1});
    corner.Rect().SetPivot({1, 1});
    DrawList list;
    Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_NEAR(Screen(list.Vertices()[0]).x, 1320 - 40, 1e-3f);
    EXPECT_NEAR(Screen(list.Vertices()[0]).y, 20, 1e-3f);
    EXPECT_NEAR(Screen(list.Vertices()[2]).x, 1320, 1e-3f);
    EXPECT_NEAR(Screen(list.Vertices()[2]).y, 0, 1e-3f);

    CanvasSystem::For(world).SetScreenSize({1920, 1080});
    canvas->SetScaleFactor(1080.f / 371.f);
    canvas->UpdateLayout();
    EXPECT_NEAR(canvas->Rect().Size().x, 1920 * 371.f / 1080.f, 0.01f);
    list.Clear();
    Draw(list);
    const glm::vec2 lowerLeft = Screen(list.Vertices()[0]);
    EXPECT_NEAR(lowerLeft.x, 1920 - 20 * 1080.f / 371.f, 0.01f);
    EXPECT_NEAR(lowerLeft.y, 10 * 1080.f / 371.f, 0.01f);
}

// A pixel-perfect canvas at a scale that is no whole number (a window 566 pixels high): a sliced panel's
// pieces still meet edge to edge on screen, with no gap between the border and the centre for the
// background to show through.
TEST_F(CanvasTest, APixelPerfectCanvasKeepsASlicedPanelWholeAtAnUnevenScale) {
    CanvasSystem::For(world).SetScreenSize({1320, 566});
    canvas->SetScaleFactor(566.f / 371.f);
    canvas->SetPixelPerfect(true);
    canvas->UpdateLayout();
    UIImage& panel = AddImage("Panel", {0.3f, 0}, {101, 41});
    panel.SetSprite(MakeSprite("panel", {0, 0, 12, 12}, SpriteBorder{5, 3, 5, 3}));
    panel.SetType(ImageType::SLICED);
    DrawList list;
    Draw(list);
    ASSERT_EQ(list.QuadCount(), 9u);
    const auto& vertices = list.Vertices();
    // Each quad's corners: 0 the lower left, 2 the upper right. Columns join along each row, rows along
    // each column.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            const std::size_t left = static_cast<std::size_t>(4 * (row * 3 + column)), right = left + 4;
            EXPECT_FLOAT_EQ(vertices[left + 2].x, vertices[right].x) << "row " << row << ", column " << column;
        }
    for (int row = 0; row < 2; ++row) {
        const std::size_t below = static_cast<std::size_t>(4 * row * 3), above = below + 12;
        EXPECT_FLOAT_EQ(vertices[below + 2].y, vertices[above].y) << "row " << row;
    }
    // The panel as a whole still starts on a screen pixel.
    const glm::vec2 start = Screen(vertices[0]);
    EXPECT_NEAR(start.x, std::round(start.x), 1e-3f);
}

TEST_F(CanvasTest, DrawsInHierarchyOrderWithGroupAlphaMaskClipAndNothingHidden) {
    UIImage& back = AddImage("Back", {0, 0}, {100, 100});
    GameObject& window = back.gameObject;
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    UIImage& inside = AddImage("Inside", {10, 0}, {20, 20}, &window);
    inside.SetColor(Color{1, 0, 0, 1});
    AddImage("Outside", {200, 0}, {20, 20}, &window);  // wholly clipped away: not sent
    AddImage("Hidden", {0, 0}, {20, 20}, &window).gameObject.SetActive(false);
    AddImage("Clear", {0, 0}, {20, 20}, &window).SetAlpha(0.f);
    AddImage("Front", {0, 0}, {10, 10});

    DrawList list;
    auto items = Draw(list);
    ASSERT_EQ(list.QuadCount(), 3u);
    // The back and the inside image are clipped to the window; the front one is not.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].state.clipped);
    EXPECT_EQ(items[0].vertexCount, 8u);
    EXPECT_FALSE(items[1].state.clipped);
    const WorldRect clip = items[0].state.clip;
    EXPECT_NEAR(clip.maxX - clip.minX, 2.f, 1e-5f);  // 100 interface pixels: 200 screen pixels
    EXPECT_EQ(list.Vertices()[4].color, PackColor(Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.Vertices()[0].color, PackColor(Color{1, 1, 1, 0.5f}));
}

TEST_F(CanvasTest, PickingHonoursOrderMasksAndGroups) {
    UIImage& list = AddImage("List", {0, 0}, {100, 100});
    list.gameObject.AddComponent<RectMask>();
    // A row half inside the list: its lower half lies below the mask.
    UIImage& row = AddImage("Row", {0, -50}, {80, 40}, &list.gameObject);
    AddImage("Label", {0, 0}, {10, 10}, &row.gameObject).SetRaycastTarget(false);
    UIImage& cover = AddImage("Cover", {200, 0}, {50, 50});
    UIImage& behind = AddImage("Behind", {0, 0}, {50, 50}, &cover.gameObject);

    // Screen pixels from the top left: the canvas centre is (660, 371), two pixels to an interface pixel.
    EXPECT_EQ(PickAt({660, 371 + 2 * 40}), (std::vector<GameObject*>{&row.gameObject, &list.gameObject}));
    EXPECT_EQ(PickAt({660, 371 + 2 * 60}), (std::vector<GameObject*>{}));         // the row is masked out there
    EXPECT_EQ(PickAt({660, 371}), (std::vector<GameObject*>{&list.gameObject}));  // the label takes no rays

    // The later drawn is in front; a group that lets rays through hides its subtree from the pointer.
    const glm::vec2 overCover{660 + 2 * 200, 371};
    EXPECT_EQ(PickAt(overCover).front(), &behind.gameObject);
    cover.gameObject.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_TRUE(PickAt(overCover).empty());
    canvas->SetEnabled(false);
    EXPECT_TRUE(PickAt({660, 371}).empty());
}

TEST_F(CanvasTest, SpriteMasksOpenDrawAndCloseTheStencil) {
    UIImage& portrait = AddImage("Frame", {0, 0}, {50, 50});
    portrait.gameObject.AddComponent<SpriteMask>();
    AddImage("Face", {0, 0}, {60, 60}, &portrait.gameObject);
    DrawList list;
    auto items = Draw(list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].state.stencil, StencilMode::INCREMENT);
    EXPECT_EQ(items[1].state.stencil, StencilMode::EQUAL);
    EXPECT_EQ(items[1].state.stencilRef, 1);
    EXPECT_EQ(items[2].state.stencil, StencilMode::DECREMENT);
    EXPECT_EQ(items[2].state.stencilRef, 0);
    // The face's corners lie outside the frame: the pointer misses them there.
    EXPECT_TRUE(PickAt({660 + 2 * 28, 371}).empty());
}

}  // namespace
}  // namespace brim::test
