#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIText.h"
#include "engine/device/Clipboard.h"
#include "engine/text/TestFont.h"

namespace brim::test {
namespace {

class WidgetTest : public CanvasFixture {
protected:
    WidgetTest() { CanvasSystem::For(world).SetInput(&app.GetInput()); }

    void Type(std::string inText) {
        app.GetInput().Push(InputEvent::Text(std::move(inText)));
        app.Step();
    }
    void Press(Key inKey, std::uint8_t inModifiers = MOD_NONE) {
        app.GetInput().Push(InputEvent::KeyDown(inKey, inModifiers));
        app.GetInput().Push(InputEvent::KeyUp(inKey, inModifiers));
        app.Step();
    }

    std::shared_ptr<Font> font = MakeTestFont();
};

TEST_F(WidgetTest, SliderJumpsToThePressFollowsTheDragAndKeepsWholeNumbers) {
    UIImage& track = AddImage("Slider", {0, 0}, {200, 10});
    Slider& slider = track.gameObject.AddComponent<Slider>();
    RectTransform& fill = AddImage("Fill", {0, 0}, {0, 0}, &track.gameObject).Rect();
    RectTransform& handle = AddImage("Handle", {0, 0}, {8, 14}, &track.gameObject).Rect();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    auto connection = slider.onValueChanged.Connect([&](float inValue) { changes.push_back(inValue); });

    Click({-100 + 200 * 0.33f, 0});  // a third along: 3.3, kept whole
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(fill.Size().x, 60);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.3f);
    Drag({-40, 0}, {500, 0});  // dragged past the end: the maximum
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(changes.front(), 3);
    EXPECT_EQ(changes.back(), 10);
    slider.SetValueWithoutNotify(-5);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(changes.back(), 10);
}

TEST_F(WidgetTest, ScrollViewClampsFlingsAndDrivesItsScrollbar) {
    RectTransform& view = AddImage("View", {0, 0}, {100, 100}).Rect();
    ScrollRect& scroll = view.gameObject.AddComponent<ScrollRect>();
    RectTransform& content = AddElement("Content", {0, 0}, {100, 400}, &view.gameObject);
    content.SetAnchor({0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetMovementType(ScrollRect::Movement::CLAMPED);
    RectTransform& bar = AddImage("Bar", {60, 0}, {8, 100}).Rect();
    Scrollbar& scrollbar = bar.gameObject.AddComponent<Scrollbar>();
    RectTransform& knob = AddImage("Handle", {0, 0}, {0, 0}, &bar.gameObject).Rect();
    knob.SetAnchors({0, 0}, {1, 1});
    scrollbar.SetHandleRect(&knob);
    scroll.SetVerticalScrollbar(&scrollbar);
    EXPECT_FLOAT_EQ(scrollbar.Size(), 0.25f);
    EXPECT_EQ(scroll.Range(), glm::vec2(0, 300));

    // A quick flick upwards keeps the content moving after the finger leaves, and it stops at the end.
    Drag({0, -40}, {0, 40}, 2);
    const float released = scroll.Offset().y;
    EXPECT_GT(scroll.Velocity().y, 0);
    for (int i = 0; i < 240; ++i) app.Step();
    EXPECT_GT(scroll.Offset().y, released);
    EXPECT_LE(scroll.Offset().y, 300);
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));

    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(scrollbar.Value(), 0.5f);
    EXPECT_NEAR(knob.AnchorMax().y, 1 - 0.5f * 0.75f, 1e-5f);  // from the top down
    scrollbar.SetValue(1);
    EXPECT_FLOAT_EQ(scroll.Offset().y, 300);
    EXPECT_EQ(content.AnchoredPosition(), glm::vec2(0, 300));
}

// A bar that hides its handle while all is in view: the handle goes and comes back with the content's
// size, and a handle swapped out while hidden is given back in sight, the new one taking its place. A bar
// that stops hiding shows its handle again; one that never hides its handle leaves it, or one swapped
// out, as its owner left it.
TEST_F(WidgetTest, AScrollbarHidesItsHandleWhileAllIsInViewAndLetsASwappedOneGo) {
    RectTransform& bar = AddImage("Bar", {60, 0}, {8, 100}).Rect();
    Scrollbar& scrollbar = bar.gameObject.AddComponent<Scrollbar>();
    RectTransform& first = AddImage("Handle", {0, 0}, {0, 0}, &bar.gameObject).Rect();
    RectTransform& second = AddImage("Other Handle", {0, 0}, {0, 0}, &bar.gameObject).Rect();
    scrollbar.SetHandleRect(&first);
    scrollbar.SetHidesHandleWhenAllInView(true);
    scrollbar.SetSize(0.5f);
    EXPECT_TRUE(first.gameObject.ActiveSelf());
    scrollbar.SetSize(1);
    EXPECT_FALSE(first.gameObject.ActiveSelf());
    scrollbar.SetHandleRect(&second);
    EXPECT_TRUE(first.gameObject.ActiveSelf()) << "the handle let go stays out of sight";
    EXPECT_FALSE(second.gameObject.ActiveSelf());
    scrollbar.SetSize(0.5f);
    EXPECT_TRUE(second.gameObject.ActiveSelf());

    scrollbar.SetSize(1);
    EXPECT_FALSE(second.gameObject.ActiveSelf());
    scrollbar.SetHidesHandleWhenAllInView(false);
    EXPECT_TRUE(second.gameObject.ActiveSelf()) << "the handle stays hidden after the bar stops hiding it";
    second.gameObject.SetActive(false);  // the owner's own choice
    scrollbar.SetHidesHandleWhenAllInView(false);
    EXPECT_FALSE(second.gameObject.ActiveSelf()) << "a bar no longer hiding shows a handle its owner hid";
    scrollbar.SetHandleRect(&first);
    EXPECT_FALSE(second.gameObject.ActiveSelf()) << "a bar that never hid it shows it again";
}

TEST_F(WidgetTest, InputFieldTypesEditsPastesAndLetsGo) {
    UIImage& box = AddImage("Name", {0, 0}, {120, 20});
    InputField& field = box.gameObject.AddComponent<InputField>();
    field.SetFont(font);
    field.SetFontSize(10);
    field.SetCharacterLimit(8);
    std::vector<std::string> events;
    ConnectionSet connections;
    connections +=
        field.onValueChanged.Connect([&](const std::string& inText) { events.push_back("change " + inText); });
    connections += field.onSubmit.Connect([&](const std::string& inText) { events.push_back("submit " + inText); });
    connections += field.onEndEdit.Connect([&](const std::string& inText) { events.push_back("end " + inText); });

    Type("ignored");  // not focused yet
    Click({0, 0});
    EXPECT_TRUE(field.IsFocused());
    Type("<b>Bo");
    Press(Key::BACKSPACE);
    Type("ob!");
    EXPECT_EQ(field.Text(), "<b>Bob!");
    // Typed tags stay text: every character is drawn.
    EXPECT_EQ(field.TextComponent().Layout().glyphs.size(), 7u);
    Press(Key::HOME);
    Press(Key::RIGHT, MOD_SHIFT);
    Press(Key::RIGHT, MOD_SHIFT);
    Press(Key::RIGHT, MOD_SHIFT);
    Press(Key::X, MOD_CTRL);
    EXPECT_EQ(field.Text(), "Bob!");
    EXPECT_EQ(Clipboard::GetText(), "<b>");
    Press(Key::END);
    Clipboard::SetText("Tables and more");
    Press(Key::V, MOD_CTRL);
    EXPECT_EQ(field.Text(), "Bob!Tabl");  // the limit holds for pasted text
    Press(Key::RETURN);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(events.back(), "end Bob!Tabl");
    EXPECT_EQ(events[events.size() - 2], "submit Bob!Tabl");

    // A press elsewhere lets the keyboard go too; a read-only field can be focused but not changed.
    Click({0, 0});
    Click({0, 100});
    EXPECT_FALSE(field.IsFocused());
    field.SetReadOnly(true);
    Click({0, 0});
    Type("x");
    Press(Key::BACKSPACE);
    EXPECT_EQ(field.Text(), "Bob!Tabl");
}

TEST_F(WidgetTest, InputFieldCaretGoesWhereThePressIsAndStaysInView) {
    UIImage& box = AddImage("Code", {0, 0}, {52, 20});  // a text area of 40 after the padding
    InputField& field = box.gameObject.AddComponent<InputField>();
    field.SetFont(font);
    field.SetFontSize(10);
    field.SetText("abcdef");  // 36 wide
    // The text area starts 6 in: "ab" ends 12 further on.
    Click({-26 + 6 + 12 + 1, 0});
    EXPECT_EQ(field.Buffer().Caret(), 2u);
    Press(Key::END);
    Type("ghjk");  // now 60 wide
    // The text has moved left so that the caret at its end shows at the area's right edge.
    EXPECT_NEAR(field.TextComponent().Rect().OffsetMin().x, -(60 - 40), 1e-4f);
}

}  // namespace
}  // namespace brim::test
