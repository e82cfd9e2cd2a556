/*
 * Holds text as code points and edits it around a caret and an anchor, which are equal when
 * nothing is selected. Each edit leaves both within the text, since the selection range is cut
 * straight from them. Type builds its result in a copy and takes it over at the end, while the
 * deleting methods first try DeleteSelection and touch a single character if nothing was selected.
 */
#include "engine/canvas/TextEditBuffer.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace brim {

char32_t TextEditBuffer::IntegerValidator(std::u32string_view inText, std::size_t inPosition, char32_t inAdded) {
    if (inAdded >= U'0' && inAdded <= U'9') {
        // Nothing may stand before a minus sign.
        return (inPosition == 0 && !inText.empty() && inText.front() == U'-') ? 0 : inAdded;
    }
    if (inAdded == U'-' && inPosition == 0 && inText.find(U'-') == std::u32string_view::npos) return inAdded;
    return 0;
}

std::string TextEditBuffer::Text() const { return EncodeUtf8(text); }

void TextEditBuffer::SetText(std::string_view inText) {
    text = DecodeUtf8(inText);
    if (characterLimit > 0 && text.size() > characterLimit) text.resize(characterLimit);
    caret = anchor = text.size();
}

void TextEditBuffer::SetCharacterLimit(std::size_t inLimit) {
    characterLimit = inLimit;
    if (characterLimit > 0 && text.size() > characterLimit) text.resize(characterLimit);
    // Cutting the text can leave the caret or anchor past its end: "hello" with the caret at 5 and
    // a limit of 3 becomes "hel", caret 3.
    Clamp();
}

std::string TextEditBuffer::SelectedText() const {
    return EncodeUtf8(std::u32string_view(text).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditBuffer::Clamp() {
    caret = std::min(caret, text.size());
    anchor = std::min(anchor, text.size());
}

void TextEditBuffer::SetCaret(std::size_t inPosition, bool inExtend) {
    caret = std::min(inPosition, text.size());
    if (!inExtend) anchor = caret;
}

void TextEditBuffer::MoveCaret(int inBy, bool inExtend) {
    if (!inExtend && HasSelection()) {
        // An arrow without Shift first collapses the selection towards its side.
        SetCaret(inBy < 0 ? SelectionStart() : SelectionEnd());
        return;
    }
    // The sum is signed so that going below zero can be clamped: caret 1 moved by -3 gives -2,
    // then 0, where an unsigned value would wrap round.
    const auto moved = static_cast<long long>(caret) + inBy;
    SetCaret(static_cast<std::size_t>(std::clamp<long long>(moved, 0, static_cast<long long>(text.size()))), inExtend);
}

void TextEditBuffer::SelectAll() {
    anchor = 0;
    caret = text.size();
}

bool TextEditBuffer::DeleteSelection() {
    if (!HasSelection()) return false;
    const std::size_t start = SelectionStart();
    text.erase(start, SelectionEnd() - start);
    caret = anchor = start;
    return true;
}

bool TextEditBuffer::Type(std::string_view inTyped) {
    const std::u32string typed = DecodeUtf8(inTyped);
    std::u32string accepted;
    const std::size_t start = SelectionStart();
    // What the text would be with the selection gone, for the validator to judge against.
    std::u32string after = text;
    after.erase(start, SelectionEnd() - start);
    std::size_t position = start;
    for (char32_t c : typed) {
        if (c == U'\r') continue;
        // Comes before the control character test, which would otherwise not see a space. With
        // carriage returns skipped above, "\r\n" becomes one space.
        if (!multiLine && (c == U'\n' || c == U'\t')) c = U' ';
        if (c < 0x20 && c != U'\n' && c != U'\t') continue;
        // Measured without the selection, so replaced characters make room: limit 5, "hello" with
        // "ell" selected, typing "abcd" gives "habco".
        if (characterLimit > 0 && after.size() >= characterLimit) break;
        if (validator) c = validator(after, position, c);
        if (c == 0) continue;
        after.insert(after.begin() + static_cast<std::ptrdiff_t>(position), c);
        accepted.push_back(c);
        ++position;
    }
    // If nothing was accepted, the text and the selection stay as they were, so a refused key does
    // not delete what was selected.
    if (accepted.empty()) return false;
    text = std::move(after);
    caret = anchor = position;
    return true;
}

bool TextEditBuffer::Backspace() {
    if (DeleteSelection()) return true;
    if (caret == 0) return false;
    text.erase(caret - 1, 1);
    caret = anchor = caret - 1;
    return true;
}

bool TextEditBuffer::Delete() {
    if (DeleteSelection()) return true;
    if (caret >= text.size()) return false;
    text.erase(caret, 1);
    return true;
}

}  // namespace brim
