/*
 * Opens the script name entry on a canvas, drives it with clicks and typed text, and checks which
 * name it hands out and what it shows when it refuses one. Open requests the menu and wires its
 * two signals into the fixture, so chosen and order record what a test's clicks caused. Type sends
 * text through the app's input, so it meets the field's own limits, and DialogText tells a refusal
 * from a silent success. Withdrawals and fades take frames to finish, so the tests step the app
 * before they look at those.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

class NameEntryTest : public MenusFixture {
protected:
    // The canvas system reads the app's input, which is where Type pushes its text events.
    NameEntryTest() { CanvasSystem::For(world).SetInput(&app.GetInput()); }

    UIMenuSetScriptName& Open() {
        auto& entry = uiSystem->RequestMenu<UIMenuSetScriptName>();
        connections += entry.ENameChosen.Connect([this, &entry](const std::string& inName) {
            chosen.push_back(inName);
            // Sampled inside the signal, because by the time a test can look the entry has gone.
            // It is true only if the name is sent before the withdrawal is asked for.
            stillOnScreenWhenNamed = entry.IsVisible() && !entry.WithdrawRequested();
        });
        connections += entry.OnWithdrawn.Connect([this](UIManager&) { order.push_back("withdrawn"); });
        Steps(2);
        return entry;
    }
    // The click gives the field focus before the text arrives. Callers clear the field first, so
    // that it ends up holding the typed text alone.
    void Type(UIMenuSetScriptName& inEntry, const std::string& inText) {
        Click(*inEntry.txtInput);
        app.GetInput().Push(InputEvent::Text(inText));
        Steps(1);
    }
    // No dialog gives nullopt, which stays distinct from a dialog with an empty message.
    std::optional<std::string> DialogText() const {
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        if (!box) return std::nullopt;
        return box->Message();
    }

    ConnectionSet connections;
    std::vector<std::string> chosen;
    std::vector<std::string> order;
    bool stillOnScreenWhenNamed = false;
};

TEST_F(NameEntryTest, StartsWithTheNewScriptNameAndAnExistingNameTurnsCreateIntoSet) {
    auto& entry = Open();
    EXPECT_EQ(entry.txtInput->Text(), "New Script");
    EXPECT_EQ(entry.txtLabel->GetText(), "Script Name");
    EXPECT_EQ(entry.btnConfirm.text->GetText(), "Create");
    entry.SetExistingName("Old Faithful");
    EXPECT_EQ(entry.txtInput->Text(), "Old Faithful");
    EXPECT_EQ(entry.btnConfirm.text->GetText(), "Set");
    // Clearing leaves the field empty; it does not bring back "New Script".
    entry.ClearExistingName();
    EXPECT_EQ(entry.txtInput->Text(), "");
}

// The rule is counted after the blanks at either end are gone, and a refusal keeps the entry open with
// what the player typed.
TEST_F(NameEntryTest, ConfirmHandsOverTheTrimmedNameOrRefusesWithTheLengths) {
    const std::string refusal = locale.Get("NAME_LENGTH_ERROR", {"3", "20"});
    struct Case {
        std::string typed;
        std::optional<std::string> named;
    };
    // "  ab  " is six characters long but two after trimming, so it is refused, while "  abc  "
    // trims to the lower limit of three. "Twenty letters exact" sits on the upper limit.
    const std::vector<Case> cases = {
        {.typed = "", .named = std::nullopt},
        {.typed = "  ab  ", .named = std::nullopt},
        {.typed = "  abc  ", .named = "abc"},
        {.typed = "Twenty letters exact", .named = "Twenty letters exact"},
        {.typed = "\xC3\xA9t\xC3\xA9", .named = "\xC3\xA9t\xC3\xA9"},  // three letters, six bytes
    };
    for (const Case& each : cases) {
        SCOPED_TRACE("typed \"" + each.typed + "\"");
        chosen.clear();
        order.clear();
        auto& entry = Open();
        entry.ClearExistingName();
        if (!each.typed.empty()) Type(entry, each.typed);
        Click(*entry.btnConfirm.button);
        Steps(2);
        if (each.named) {
            EXPECT_EQ(chosen, std::vector<std::string>{*each.named});
            EXPECT_TRUE(stillOnScreenWhenNamed);
            EXPECT_EQ(order, std::vector<std::string>{"withdrawn"});
            EXPECT_FALSE(DialogText());
        } else {
            EXPECT_TRUE(chosen.empty());
            EXPECT_EQ(DialogText(), refusal);
            EXPECT_FALSE(entry.WithdrawRequested());
            // The field keeps the untrimmed text, blanks included.
            EXPECT_EQ(entry.txtInput->Text(), each.typed);
            // A refused entry stays open, so it is closed by hand here before the next case opens
            // its own.
            uiSystem->DialogBox().PressOk();
            entry.Withdraw();
        }
        Steps(2);
    }
}

// The refusal's dialog is smaller than the entry: the entry steps out of sight under it rather than
// frame it, and comes back with what was typed once the dialog is answered.
TEST_F(NameEntryTest, TheEntryStepsBackWhileItsRefusalIsShown) {
    auto& entry = Open();
    EXPECT_EQ(entry.ContentAlpha(), 1.f);
    entry.ClearExistingName();
    Type(entry, "ab");
    Click(*entry.btnConfirm.button);
    Seconds(0.5f);
    ASSERT_TRUE(DialogText());
    EXPECT_EQ(entry.ContentAlpha(), 0.f);
    for (const char* part : {"Panel Name Entry", "Txt Label", "Txt Input", "Btn Confirm"}) {
        const GameObject* shown = entry.gameObject.FindDescendant(part);
        ASSERT_NE(shown, nullptr) << part;
        // The alpha is resolved for each part, which shows that the fade reaches the children and
        // not just the entry's own value.
        EXPECT_EQ(CanvasGroup::Resolve(*shown).alpha, 0.f) << part;
    }
    uiSystem->DialogBox().PressOk();
    Seconds(0.5f);
    EXPECT_EQ(entry.ContentAlpha(), 1.f);
    EXPECT_EQ(CanvasGroup::Resolve(*entry.gameObject.FindDescendant("Txt Input")).alpha, 1.f);
    EXPECT_EQ(entry.txtInput->Text(), "ab");
}

TEST_F(NameEntryTest, TheInputTakesNoTwentyFirstCharacterAndShowsTagsAsTyped) {
    auto& entry = Open();
    entry.ClearExistingName();
    // Twenty-one letters are sent and the last, "u", is dropped.
    Type(entry, "abcdefghijklmnopqrstu");
    EXPECT_EQ(entry.txtInput->Text(), "abcdefghijklmnopqrst");

    entry.ClearExistingName();
    Type(entry, "<b>Bold</b>");
    EXPECT_FALSE(entry.txtInput->TextComponent().RichText());
    Click(*entry.btnConfirm.button);
    EXPECT_EQ(chosen, std::vector<std::string>{"<b>Bold</b>"});
}

TEST_F(NameEntryTest, ClosingAnyOtherWayNamesNothing) {
    auto& byButton = Open();
    Click(*byButton.btnClose);
    Steps(2);
    auto& byBacking = Open();
    Click(glm::vec2(0, 170));  // on the dark backing above the panel
    Steps(2);
    auto& byKey = Open();
    byKey.ForceCloseIfPossible();
    EXPECT_TRUE(byKey.WithdrawRequested());
    Steps(2);
    EXPECT_TRUE(chosen.empty());
    // One withdrawal for each of the three openings.
    EXPECT_EQ(order.size(), 3u);
    (void)byBacking;
}

}  // namespace
}  // namespace brim::test
