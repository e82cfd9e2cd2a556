/*
 * Lays rows end to end along one axis and finds them again by offset. The search needs ascending
 * offsets, so sizes and spacing must not make a row start before the previous one.
 */
#include "engine/canvas/ListLayout.h"

#include <algorithm>

namespace brim {

void ListLayout::Build(std::span<const float> inSizes, float inSpacing, float inPaddingStart, float inPaddingEnd) {
    sizes.assign(inSizes.begin(), inSizes.end());
    offsets.resize(sizes.size());
    float offset = inPaddingStart;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        offsets[i] = offset;
        // No spacing follows the last row: sizes 20 and 30 with spacing 5 and start padding 10
        // give offsets 10 and 35, ending at 65.
        offset += sizes[i] + (i + 1 < sizes.size() ? inSpacing : 0.f);
    }
    contentLength = offset + inPaddingEnd;
}

std::size_t ListLayout::IndexAt(float inOffset) const {
    if (sizes.empty()) return 0;
    // The last row that starts at or before the offset.
    auto after = std::upper_bound(offsets.begin(), offsets.end(), inOffset);
    return after == offsets.begin() ? 0 : static_cast<std::size_t>(after - offsets.begin()) - 1;
}

std::pair<std::size_t, std::size_t> ListLayout::VisibleRange(float inStart, float inLength) const {
    const float end = inStart + inLength;
    std::size_t first = IndexAt(inStart);
    while (first < sizes.size() && offsets[first] + sizes[first] <= inStart) ++first;  // in a gap of spacing
    std::size_t last = first;
    while (last < sizes.size() && offsets[last] < end) ++last;
    // The range is half-open; equal ends mean no row is in view.
    return {first, std::max(first, last)};
}

}  // namespace brim
