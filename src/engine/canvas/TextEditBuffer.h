#pragma once
// The text of an input field and what the keyboard does to it: a caret and a selection counted in code
// points, typing that replaces the selection, backspace and delete, moves that extend the selection with
// Shift, and a paste that goes through the same checks as typing. A character limit (in code points)
// and a validation callback decide what may go in; a single-line field turns pasted line breaks into
// spaces. No screen here: InputField draws it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brim {

class TextEditBuffer {
public:
    // Asked for each character about to go in at inPosition of inText; answers the character to insert
    // (the same, or another such as its upper case), or 0 to refuse it.
    using Validator = std::function<char32_t(std::u32string_view inText, std::size_t inPosition, char32_t inAdded)>;

    // Accepts digits anywhere and a minus sign at the very start: whole numbers.
    static char32_t IntegerValidator(std::u32string_view inText, std::size_t inPosition, char32_t inAdded);

    std::string Text() const;
    std::u32string_view CodePoints() const { return text; }
    std::size_t Length() const { return text.size(); }
    // Replaces the text as a program does: the limit applies, the validator does not. The caret goes to
    // the end.
    void SetText(std::string_view inText);

    void SetCharacterLimit(std::size_t inLimit);  // 0: no limit
    std::size_t CharacterLimit() const { return characterLimit; }
    void SetValidator(Validator inValidator) { validator = std::move(inValidator); }
    void SetMultiLine(bool inMultiLine) { multiLine = inMultiLine; }

    std::size_t Caret() const { return caret; }
    std::size_t SelectionAnchor() const { return anchor; }
    bool HasSelection() const { return caret != anchor; }
    std::size_t SelectionStart() const { return std::min(caret, anchor); }
    std::size_t SelectionEnd() const { return std::max(caret, anchor); }
    std::string SelectedText() const;

    // Caret moves; with inExtend the selection anchor stays where it was.
    void SetCaret(std::size_t inPosition, bool inExtend = false);
    void MoveCaret(int inBy, bool inExtend = false);
    void MoveToStart(bool inExtend = false) { SetCaret(0, inExtend); }
    void MoveToEnd(bool inExtend = false) { SetCaret(text.size(), inExtend); }
    void SelectAll();

    // Each returns whether the text changed.
    bool Type(std::string_view inTyped);
    bool Backspace();
    bool Delete();
    bool DeleteSelection();

private:
    void Clamp();

    std::u32string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
    std::size_t characterLimit = 0;
    bool multiLine = false;
    Validator validator;
};

}  // namespace brim
