/*
 * Drives the text buffer directly, without a widget or key events: typing over a selection,
 * deleting, moving the caret, and filtering input through a limit and a validator. Text goes in
 * and out as byte strings, while the caret and the limit count code points.
 */
#include <gtest/gtest.h>

#include "engine/canvas/TextEditBuffer.h"

namespace brim::test {
namespace {

TEST(TextEditBuffer, TypingReplacesTheSelectionAndRespectsTheLimit) {
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(6);
    buffer.SetText("Bob");
    buffer.Type("by");
    EXPECT_EQ(buffer.Text(), "Bobby");
    buffer.Type("Tables");  // one more fits
    EXPECT_EQ(buffer.Text(), "BobbyT");
    EXPECT_EQ(buffer.Caret(), 6u);

    buffer.MoveToStart();
    buffer.MoveCaret(3, true);  // "Bob" selected
    EXPECT_EQ(buffer.SelectedText(), "Bob");
    // Two characters replace three, which leaves five in all, and the caret lands behind the
    // inserted ones.
    buffer.Type("\u4f60\u597d");  // code points count, not bytes
    EXPECT_EQ(buffer.Text(), "\u4f60\u597dbyT");
    EXPECT_EQ(buffer.Caret(), 2u);
    EXPECT_FALSE(buffer.HasSelection());

    buffer.SetText("much too long a name");
    EXPECT_EQ(buffer.Text(), "much t");
}

TEST(TextEditBuffer, BackspaceDeleteAndCaretMoves) {
    TextEditBuffer buffer;
    buffer.SetText("ab\u00e9cd");
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.Text(), "ab\u00e9c");
    // The caret steps back from the end to between b and é, so the backspace takes the b and the
    // Delete after it takes the é.
    buffer.MoveCaret(-2);
    EXPECT_TRUE(buffer.Backspace());  // the two-byte é goes as one
    EXPECT_EQ(buffer.Text(), "a\u00e9c");
    EXPECT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "ac");
    buffer.MoveToStart();
    // False reports that there was nothing to remove on that side of the caret.
    EXPECT_FALSE(buffer.Backspace());
    buffer.MoveToEnd();
    EXPECT_FALSE(buffer.Delete());

    buffer.SelectAll();
    buffer.MoveCaret(-1);  // collapses to the start of the selection
    EXPECT_EQ(buffer.Caret(), 0u);
    buffer.MoveCaret(-5);
    EXPECT_EQ(buffer.Caret(), 0u);
    buffer.SelectAll();
    EXPECT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "");
}

TEST(TextEditBuffer, PasteGoesThroughTheValidatorAndStaysOnOneLine) {
    TextEditBuffer buffer;
    buffer.SetValidator(TextEditBuffer::IntegerValidator);
    // Characters are judged one by one: the letter and the line break are dropped and the rest
    // still goes in.
    buffer.Type("-12a3\n4");
    EXPECT_EQ(buffer.Text(), "-1234");
    buffer.MoveToStart();
    EXPECT_FALSE(buffer.Type("5"));  // nothing before a minus sign
    EXPECT_FALSE(buffer.Type("-"));
    buffer.SelectAll();
    EXPECT_FALSE(buffer.Type("x"));  // a refused character leaves the selection alone
    EXPECT_EQ(buffer.Text(), "-1234");

    TextEditBuffer name;
    // The validator returns the character to insert, so it can change one as well as refuse it:
    // 'a' (97) becomes 'A' (65).
    name.SetValidator([](std::u32string_view, std::size_t, char32_t inAdded) -> char32_t {
        return inAdded >= U'a' && inAdded <= U'z' ? inAdded - 32 : inAdded;
    });
    // The pair \r\n becomes a single space, and so does the tab.
    name.Type("line one\r\nline\ttwo");
    EXPECT_EQ(name.Text(), "LINE ONE LINE TWO");
}

}  // namespace
}  // namespace brim::test
