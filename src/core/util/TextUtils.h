#pragma once
// Small text helpers shared by every tier.

#include <fmt/format.h>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/Trace.h"

namespace brim {

// The first character in upper case, the rest as it is (a first character outside ASCII is kept).
std::string CapitalizeFirstLetter(std::string_view inSource);

// Puts inPiece after ioText with exactly one blank between them: the blanks at ioText's end and inPiece's
// start are dropped, and an empty piece adds nothing. Descriptions are built of sentences this way, so that
// a piece that is missing or ends with its own blank never leaves two blanks on screen. After a full-width
// mark ("。", "！", "）") no blank is put: Chinese sets its sentences close.
void AppendSentence(std::string& ioText, std::string_view inPiece);

// "printing array with N elements", a line break and each element followed by ", "; also traced.
template <typename Container>
std::string PrintList(const Container& inList) {
    std::string text = fmt::format("printing array with {} elements\n", std::size(inList));
    for (const auto& element : inList) text += fmt::format("{}, ", element);
    Trace::Write(text);
    return text;
}

// Copies inSource into inDestination through a buffer of inBufferSize bytes until inSource is exhausted.
void CopyTo(std::istream& inSource, std::ostream& inDestination, std::size_t inBufferSize);

}  // namespace brim
