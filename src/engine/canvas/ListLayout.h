#pragma once
// Where the rows of a scrolling list lie along its scroll direction: each row's offset from the start
// of the content, the content's total length, and which rows a window of the list shows. Rows may each
// have their own size; the spacing lies between rows and the padding before the first and after the last.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace brim {

class ListLayout {
public:
    void Build(std::span<const float> inSizes, float inSpacing, float inPaddingStart, float inPaddingEnd);

    std::size_t Count() const { return sizes.size(); }
    float Offset(std::size_t inIndex) const { return offsets[inIndex]; }
    float Size(std::size_t inIndex) const { return sizes[inIndex]; }
    float ContentLength() const { return contentLength; }

    // The rows that overlap [inStart, inStart + inLength): first and one past the last; empty when none.
    std::pair<std::size_t, std::size_t> VisibleRange(float inStart, float inLength) const;
    // The row at a content offset (the last row for offsets past the end); 0 for an empty list.
    std::size_t IndexAt(float inOffset) const;

private:
    std::vector<float> sizes;
    std::vector<float> offsets;
    float contentLength = 0;
};

}  // namespace brim
