/*
 * Draws a solid disc from whole-pixel rows and answers hit tests against the same rows.
 * SizeInPixels takes the side of the square from the element's rectangle and RowSpan gives the
 * columns filled in one row. Populate and HitTest both rely on these two and on the same centred
 * corner, so a change to one must be made in the other, or clicks stop matching the drawn pixels.
 */
#include "ui/widgets/UIDisc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brim {

namespace {

// The first and last column of row inRow (0 the top) in a disc of inSize pixels; first > last: none.
std::pair<int, int> RowSpan(int inSize, int inRow) {
    const float middle = static_cast<float>(inSize) / 2.f;
    const float radius = (static_cast<float>(inSize) - 1.f) / 2.f;
    const float dy = static_cast<float>(inRow) + 0.5f - middle;
    if (dy * dy > radius * radius) return {1, 0};
    // Size 5, row 1: middle 2.5, radius 2, dy -1, half about 1.73, so columns 1 to 3. In size 4,
    // row 0 gives {2, 1}, which is empty too.
    const float half = std::sqrt(radius * radius - dy * dy);
    return {static_cast<int>(std::ceil(middle - 0.5f - half)), static_cast<int>(std::floor(middle - 0.5f + half))};
}

int SizeInPixels(const UIRect& inRect) {
    return static_cast<int>(std::lround(std::min(inRect.Width(), inRect.Height())));
}

}  // namespace

void UIDisc::Populate(CanvasMesh& outMesh) {
    const UIRect rect = Rect().Rect();
    const int size = SizeInPixels(rect);
    const glm::vec2 corner = rect.Center() - glm::vec2(static_cast<float>(size) / 2.f);
    // One quad for each run of rows of the same width.
    int row = 0;
    while (row < size) {
        const auto span = RowSpan(size, row);
        int last = row;
        while (last + 1 < size && RowSpan(size, last + 1) == span) ++last;
        if (span.first <= span.second) {
            // Rows count down from the top while y grows upwards. In size 7, rows 1 and 2 share
            // columns 1 to 5 and become one quad from y 4 to 6.
            const float top = static_cast<float>(size - row);
            const float bottom = static_cast<float>(size - last - 1);
            outMesh.AddRect(nullptr,
                            UIRect{corner + glm::vec2(span.first, bottom), corner + glm::vec2(span.second + 1, top)},
                            UIRect{{0, 0}, {1, 1}}, GetColor());
        }
        row = last + 1;
    }
}

bool UIDisc::HitTest(glm::vec2 inLocal) const {
    const UIRect rect = Rect().Rect();
    const int size = SizeInPixels(rect);
    const glm::vec2 corner = rect.Center() - glm::vec2(static_cast<float>(size) / 2.f);
    const glm::vec2 at = inLocal - corner;
    // Tested before the casts, which would turn -0.5 into column 0.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(size) || at.y >= static_cast<float>(size)) return false;
    const auto span = RowSpan(size, size - 1 - static_cast<int>(at.y));
    const int column = static_cast<int>(at.x);
    return column >= span.first && column <= span.second;
}

}  // namespace brim
