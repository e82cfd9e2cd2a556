/*
 * Checks how anchors, pivot, anchored position and size delta resolve into a concrete rectangle,
 * and what follows when a parent is resized, a transform is moved or an element changes parent.
 * The fixture makes a 660x371 root, and most expected rectangles are compared in that root's space
 * through InRoot. No frame is stepped and no layout pass is asked for, so every result must be
 * right as soon as the setter before it returns.
 */
#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"

namespace brim::test {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        // The pointer refers into an object created by world, so it must not be used once world is
        // gone.
        root = &world.Create("Canvas").AddComponent<RectTransform>();
        root->SetSize({660, 371});
    }

    RectTransform& Add(const char* inName, RectTransform& inParent) {
        return world.Create(inName, &inParent.gameObject).AddComponent<RectTransform>();
    }

    // The element's rectangle in the root's space.
    UIRect InRoot(const RectTransform& inRect) const {
        // Corners 0 and 2 are opposite, lower left and upper right, which matches the
        // minimum-first order of the expected rectangles.
        auto corners = inRect.WorldCorners();
        return {root->WorldToLocal(corners[0]), root->WorldToLocal(corners[2])};
    }

    World world;
    RectTransform* root = nullptr;
};

TEST_F(RectTransformTest, AnchorsAndPivotsResolveToRectsAndFollowAResize) {
    // Take "bottom right": its anchor is the root's corner (330, -185.5), and the offset (-55, 30)
    // puts the pivot at (275, -155.5). The centred 40x40 size then spans x 255 to 295 and y -175.5
    // to -135.5. Between separated anchors the size delta is added to the span instead:
    // "stretched" is 660 - 20 = 640 wide.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        UIRect before, after;  // in the root's space, whose origin is its centre
    };
    // The root goes from 660x371 to 800x400.
    const std::vector<Case> cases = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {{-40, -5}, {60, 45}},
         {{-40, -5}, {60, 45}}},
        {"bottom right",
         {1, 0},
         {1, 0},
         {.5f, .5f},
         {-55, 30},
         {40, 40},
         {{330 - 75, -185.5f + 10}, {330 - 35, -185.5f + 50}},
         {{400 - 75, -200 + 10}, {400 - 35, -200 + 50}}},
        {"top left, pivot at its corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {25, -1},
         {80, 20},
         {{-305, 185.5f - 21}, {-225, 185.5f - 1}},
         {{-375, 200 - 21}, {-295, 200 - 1}}},
        {"stretched",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {{-320, -180.5f}, {320, 180.5f}},
         {{-390, -195}, {390, 195}}},
        {"stretched across, fixed height",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, -5},
         {0, 30},
         {{-330, 185.5f - 35}, {330, 185.5f - 5}},
         {{-400, 200 - 35}, {400, 200 - 5}}},
    };
    std::vector<RectTransform*> elements;
    for (const Case& c : cases) {
        RectTransform& element = Add(c.name, *root);
        element.SetAnchors(c.anchorMin, c.anchorMax);
        element.SetPivot(c.pivot);
        element.SetSizeDelta(c.sizeDelta);
        element.SetAnchoredPosition(c.anchored);
        elements.push_back(&element);
        EXPECT_EQ(InRoot(element), c.before) << c.name;
    }
    // Only the root is touched here, so the second set of rectangles comes from the anchors alone.
    root->SetSize({800, 400});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(InRoot(*elements[i]), cases[i].after) << cases[i].name;
        // The anchored position is measured from the anchor, so it stays the same while the
        // rectangle moves with the resize.
        EXPECT_EQ(elements[i]->AnchoredPosition(), cases[i].anchored) << cases[i].name;
    }
}

TEST_F(RectTransformTest, ResizesReachGrandchildrenThroughStretchingParents) {
    RectTransform& panel = Add("Panel", *root);
    panel.Stretch();
    RectTransform& corner = Add("Corner", panel);
    corner.SetAnchor({1, 1});
    corner.SetSizeDelta({10, 10});
    corner.SetAnchoredPosition({-5, -5});
    // The panel's top right corner is (330, 185.5); 5 back from it puts the centre at (325,
    // 180.5), with 5 to each side.
    EXPECT_EQ(InRoot(corner), (UIRect{{320, 175.5f}, {330, 185.5f}}));
    root->SetSize({700, 400});
    EXPECT_EQ(panel.Size(), glm::vec2(700, 400));
    EXPECT_EQ(InRoot(corner), (UIRect{{340, 190}, {350, 200}}));
}

TEST_F(RectTransformTest, OffsetsAndTheTransformAgree) {
    RectTransform& element = Add("Element", *root);
    element.SetAnchors({0, 0}, {1, 0});
    element.SetPivot({0, 0});
    element.SetOffsetMin({10, 5});
    element.SetOffsetMax({-10, 25});
    // The offsets are measured from the two anchors: the width is 660 - 10 - 10 = 640, and the
    // height 25 - 5 = 20, as both anchors share the bottom edge.
    EXPECT_EQ(element.Size(), glm::vec2(640, 20));
    EXPECT_EQ(element.AnchoredPosition(), glm::vec2(10, 5));
    EXPECT_EQ(InRoot(element), (UIRect{{-320, -180.5f}, {320, -160.5f}}));

    // Moving the transform (as a tween does) moves the anchored position with it.
    element.transform.SetLocalX(element.transform.LocalPosition().x + 30);
    EXPECT_EQ(element.AnchoredPosition(), glm::vec2(40, 5));
    // The size is unchanged, so the lower-left offset shifts by the same 30.
    EXPECT_EQ(element.OffsetMin(), glm::vec2(40, 5));
}

TEST_F(RectTransformTest, AnElementMovedUnderAnotherParentKeepsItsLocalPosition) {
    RectTransform& box = Add("Box", *root);
    box.SetPivot({0, 0});
    box.SetSizeDelta({200, 100});
    RectTransform& label = world.Create("Label").AddComponent<RectTransform>();
    label.transform.SetLocalPosition(glm::vec2(12, 7));
    label.gameObject.SetParent(&box.gameObject, false);
    EXPECT_EQ(glm::vec2(label.transform.LocalPosition()), glm::vec2(12, 7));
    // Centred anchors in a box whose pivot is its lower-left corner: the anchor point is (100, 50).
    EXPECT_EQ(label.AnchoredPosition(), glm::vec2(-88, -43));
    // The anchor point moves from x 100 to 150 and the anchored x stays -88, which gives a local x
    // of 62.
    box.SetSizeDelta({300, 100});
    EXPECT_EQ(glm::vec2(label.transform.LocalPosition()), glm::vec2(62, 7));
}

}  // namespace
}  // namespace brim::test
