/*
 * Checks that a TextWrapper changes the UIText it was built on, and that the render order
 * constants keep their relative layering. The wrapper tests create labels in the fixture's world,
 * change them through the wrapper and read the results back from the component itself. The render
 * order test needs no fixture, since it only compares constants.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewFixture.h"
#include "presentation/text/TextWrapper.h"

namespace brim::test {
namespace {

class TextWrapperTest : public ViewFixture {
protected:
    UIText& Label(float inSize) {
        auto& text = world().Create("label").AddComponent<UIText>(nullptr, inSize);
        return text;
    }
};

TEST_F(TextWrapperTest, AutosizeTakesTheCurrentSizeAsItsLargest) {
    UIText& wrapping = Label(22);
    // The largest size is not an argument: it is the font size at the time of this call, so 22
    // with a minimum of 6 gives 6 to 22.
    TextWrapper(wrapping).AllowAutosize(true, 6);
    EXPECT_TRUE(wrapping.AutoSize());
    EXPECT_FLOAT_EQ(wrapping.AutoSizeMin(), 6);
    EXPECT_FLOAT_EQ(wrapping.AutoSizeMax(), 22);
    EXPECT_TRUE(wrapping.Wrap()) << "multiline keeps word wrapping";

    UIText& oneLine = Label(22);
    TextWrapper handle(oneLine);
    handle.AllowAutosize(false, 6);
    EXPECT_FALSE(oneLine.Wrap());
    handle.SetSize(30);
    EXPECT_FLOAT_EQ(oneLine.AutoSizeMax(), 22) << "a later size does not raise the largest";
    EXPECT_FLOAT_EQ(oneLine.FontSize(), 30);
}

TEST_F(TextWrapperTest, AlphaKeepsTheHue) {
    UIText& label = Label(16);
    TextWrapper handle(label);
    EXPECT_EQ(&handle.sceneObject, &label.gameObject);
    handle.SetColor({1.f, 0.f, 0.f, 1.f});
    // Going through zero first shows that the red channel survives full transparency; a wrapper
    // that scaled the colour by alpha could not bring it back.
    handle.SetAlpha(0.f);
    EXPECT_EQ(label.GetColor(), (Color{1.f, 0.f, 0.f, 0.f}));
    handle.SetAlpha(1.f);
    EXPECT_EQ(label.GetColor(), (Color{1.f, 0.f, 0.f, 1.f}));
    handle.Set("Gold");
    handle.SetTextAlign(TextAlign::RIGHT);
    handle.AddOutline();
    EXPECT_EQ(label.GetText(), "Gold");
    EXPECT_EQ(label.Alignment(), TextAlign::RIGHT);
    EXPECT_TRUE(label.Outline());
    Button& button = handle.AddButton();
    EXPECT_EQ(label.gameObject.GetComponent<Button>(), &button);
}

TEST(RenderOrderTest, TheLayersStackAsTheScreensNeed) {
    EXPECT_EQ(RenderOrder::MENU_RANGE.max + 1, 401) << "above every menu, open or not";
    EXPECT_TRUE(RenderOrder::ADVENTURE_CHARACTER_RANGE.Contains(5000));
    EXPECT_TRUE(RenderOrder::ADVENTURE_CHARACTER_RANGE.Contains(0));
    // The range reaches 5000, so the pet must sit above that, with the stat containers and then
    // FX_FRONT higher still.
    EXPECT_GT(RenderOrder::ADVENTURE_PET, RenderOrder::ADVENTURE_CHARACTER_RANGE.max);
    EXPECT_LT(RenderOrder::ADVENTURE_PET, RenderOrder::ADVENTURE_STAT_CONTAINERS);
    EXPECT_LT(RenderOrder::ADVENTURE_STAT_CONTAINERS, RenderOrder::FX_FRONT);
    EXPECT_LT(RenderOrder::ADVENTURE_CHARACTER_SHADOWS, RenderOrder::FX_BACK);
    EXPECT_LT(RenderOrder::HUD, RenderOrder::MENU_RANGE.min);
    EXPECT_LT(RenderOrder::DIALOG_BOX, RenderOrder::LOAD_SCREEN);
    EXPECT_LT(RenderOrder::UI_BLACK_COVER, RenderOrder::CURSOR);
    // Equality, not just order: no whole number may fit between these two layers.
    EXPECT_EQ(RenderOrder::TOWN_STRUCTURES + 1, RenderOrder::TOWN_CHARACTER_SHADOWS);
}

}  // namespace
}  // namespace brim::test
