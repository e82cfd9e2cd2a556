// The portrait window over the shared capture: its sizes, and where the capture stands behind it.

#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UICharacterPortrait.h"

namespace brim::test {
namespace {

using CharacterPortraitTest = UIFixture;

TEST_F(CharacterPortraitTest, TheWindowSitsInsideItsFrameAndTheCaptureShiftsByTheFiguresPlace) {
    GameObject& slot = world.Create("Slot");
    GameObject& object = world.Create("portrait");
    object.SetParent(&slot, false);
    UICharacterPortrait& portrait = object.AddComponent<UICharacterPortrait>();
    EXPECT_EQ(portrait.mainPanel().Rect().SizeDelta(), glm::vec2(30, 30));

    portrait.SetSize(75, 75);
    EXPECT_EQ(portrait.mainPanel().Rect().SizeDelta(), glm::vec2(75, 75));
    EXPECT_EQ(portrait.imgMask().Rect().SizeDelta(), glm::vec2(67, 67));
    ASSERT_NE(portrait.imgMask().gameObject.GetComponent<SpriteMask>(), nullptr);
    EXPECT_FALSE(portrait.imgMask().gameObject.GetComponent<SpriteMask>()->ShowMaskGraphic());
    EXPECT_FALSE(portrait.imgMask().RaycastTarget());
    EXPECT_EQ(portrait.imgPortrait().gameObject.Parent(), &portrait.imgMask().gameObject)
        << "the capture is clipped by the window";

    // The figure in the first slot of the grid, 1.3 left of the camera and 0.2 up, centred on his head.
    portrait.SetPortraitTextureAndOffset(nullptr, {1.3f, -0.6f, 0.f});
    EXPECT_FLOAT_EQ(portrait.imgPortrait().Rect().AnchoredPosition().x, 130.f);
    EXPECT_FLOAT_EQ(portrait.imgPortrait().Rect().AnchoredPosition().y, -60.f);

    portrait.HideBackingPanel();
    EXPECT_FALSE(portrait.mainPanel().Enabled());
    EXPECT_TRUE(portrait.imgPortrait().Enabled());
}

}  // namespace
}  // namespace brim::test
