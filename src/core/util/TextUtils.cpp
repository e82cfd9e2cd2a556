/*
 * Edits UTF-8 text byte by byte and copies streams in blocks. AppendSentence trims both sides of
 * the joint, then asks EndsWithFullWidthMark whether a blank belongs there.
 */
#include "core/util/TextUtils.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <vector>

namespace brim {

std::string CapitalizeFirstLetter(std::string_view inSource) {
    std::string result(inSource);
    // toupper sees one byte; changing the lead byte of a longer UTF-8 sequence would break the
    // character.
    if (!result.empty() && static_cast<unsigned char>(result[0]) < 0x80)
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

namespace {

// A full stop, comma or bracket of Chinese type (U+3000 to U+303F, U+FF00 to U+FF60) carries its own room;
// a blank after it would show as a gap.
bool EndsWithFullWidthMark(std::string_view inText) {
    // These marks take three bytes in UTF-8.
    if (inText.size() < 3) return false;
    const auto lead = static_cast<unsigned char>(inText[inText.size() - 3]);
    const auto second = static_cast<unsigned char>(inText[inText.size() - 2]);
    const auto last = static_cast<unsigned char>(inText[inText.size() - 1]);
    // E3 80 covers U+3000 to U+303F; "。" is E3 80 82. EF BC covers U+FF00 to U+FF3F, and EF BD up
    // to A0 the rest to U+FF60.
    if (lead == 0xE3 && second == 0x80) return true;
    return lead == 0xEF && (second == 0xBC || (second == 0xBD && last <= 0xA0));
}

}  // namespace

// inPiece must not view ioText's own characters, since ioText is changed and may move while
// inPiece is still needed.
void AppendSentence(std::string& ioText, std::string_view inPiece) {
    while (!inPiece.empty() && inPiece.front() == ' ') inPiece.remove_prefix(1);
    while (!inPiece.empty() && inPiece.back() == ' ') inPiece.remove_suffix(1);
    // Returns before ioText is trimmed, so an empty piece leaves even its trailing blanks alone.
    if (inPiece.empty()) return;
    while (!ioText.empty() && ioText.back() == ' ') ioText.pop_back();
    if (!ioText.empty() && !EndsWithFullWidthMark(ioText)) ioText += ' ';
    ioText += inPiece;
}

void CopyTo(std::istream& inSource, std::ostream& inDestination, std::size_t inBufferSize) {
    // A buffer of 0 is raised to 1: reading zero bytes would never reach the end, and the loop
    // would not stop.
    std::vector<char> buffer(inBufferSize == 0 ? 1 : inBufferSize);
    while (inSource) {
        inSource.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = inSource.gcount();
        // The last, short read sets the fail bit but still delivers bytes, so they are written
        // before the loop tests the stream again.
        if (got > 0) inDestination.write(buffer.data(), got);
    }
}

}  // namespace brim
