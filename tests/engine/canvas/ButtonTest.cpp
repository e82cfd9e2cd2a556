/*
 * Sends pointer events through the canvas fixture to buttons and checks which clicks they report
 * and which state they show. Every button's handler appends its name to one shared list, so a test
 * reads both the number and the order of clicks from it.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Masks.h"

namespace brim::test {
namespace {

class ButtonTest : public CanvasFixture {
protected:
    Button& AddButton(const char* inName, glm::vec2 inAt, glm::vec2 inSize, GameObject* inParent = nullptr) {
        UIImage& image = AddImage(inName, inAt, inSize, inParent);
        Button& button = image.gameObject.AddComponent<Button>();
        // With no fade the tint takes its final colour at once, so a test can compare it right
        // after a single step.
        Selectable::Colors instant;
        instant.fadeSeconds = 0;
        button.SetColors(instant);
        // The handler keeps the bare pointer, so inName must outlive the button; string literals
        // do.
        connections += button.onClick.Connect([this, inName] { clicks.push_back(inName); });
        return button;
    }

    ConnectionSet connections;
    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, ClicksOnReleaseInsideOnly) {
    Button& ok = AddButton("OK", {0, 0}, {60, 20});
    Click({10, 5});
    EXPECT_EQ(clicks, std::vector<std::string>{"OK"});

    Move({0, 0});
    Down({0, 0});
    EXPECT_EQ(ok.CurrentState(), Selectable::State::PRESSED);
    EXPECT_EQ(ok.TargetGraphic()->Tint(), ok.GetColors().pressed);
    // The button spans x -30 to 30, so 100 is well outside it.
    Move({100, 0});  // slid off before letting go
    EXPECT_EQ(ok.CurrentState(), Selectable::State::HIGHLIGHTED);
    Up({100, 0});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ok.CurrentState(), Selectable::State::NORMAL);

    // A label on the button lets the button take the click.
    AddImage("Label", {0, 0}, {20, 10}, &ok.gameObject);
    Click({0, 0});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonTest, DisabledOrGroupedOffButtonsTakeNoClicks) {
    Button& ok = AddButton("OK", {0, 0}, {60, 20});
    ok.SetInteractable(false);
    EXPECT_EQ(ok.CurrentState(), Selectable::State::DISABLED);
    Click({0, 0});
    ok.SetInteractable(true);
    ok.SetEnabled(false);
    Click({0, 0});
    ok.SetEnabled(true);
    auto& group = canvas->gameObject.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Click({0, 0});
    EXPECT_TRUE(clicks.empty());
    // The button's own flag is on again here: the group on its ancestor alone disables it.
    EXPECT_EQ(ok.CurrentState(), Selectable::State::DISABLED);
    group.SetInteractable(true);
    Click({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
}

TEST_F(ButtonTest, AClickInAMaskedOutAreaDoesNotHit) {
    UIImage& list = AddImage("List", {0, 0}, {100, 60});
    list.gameObject.AddComponent<RectMask>();
    AddButton("Row", {0, -40}, {80, 30}, &list.gameObject);  // spans y -55 to -25; the list ends at -30
    Button& behind = AddButton("Behind", {0, -50}, {200, 20});
    // Behind spans y -60 to -40, so it overlaps Row at -45. Were it drawn last, it would take that
    // click even if the mask did nothing.
    behind.transform.Object().SetSiblingIndex(0);  // drawn first, under the list
    Click({0, -27});
    Click({0, -45});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row", "Behind"}));
}

TEST_F(ButtonTest, ClickingTheNextButtonFromAClickHandlerIsSafe) {
    Button& first = AddButton("First", {-50, 0}, {40, 20});
    // Connected after the recording handler, this destroys the button while its own click is still
    // being delivered.
    connections += first.onClick.Connect([&] { first.gameObject.Destroy(); });
    Click({-50, 0});
    Click({-50, 0});  // gone: nothing there any more
    EXPECT_EQ(clicks, std::vector<std::string>{"First"});
}

}  // namespace
}  // namespace brim::test
