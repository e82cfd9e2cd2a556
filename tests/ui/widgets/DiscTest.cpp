// The round window's disc: whole pixels, the ring's own rule, and the pointer only inside it.

#include <cmath>
#include <set>
#include <utility>

#include "engine/canvas/RectTransform.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UIDisc.h"

namespace brim::test {
namespace {

using DiscTest = UIFixture;

// The pixels a painted ring's window holds: those whose middles lie within (n - 1) / 2 of the middle.
std::set<std::pair<int, int>> RingWindow(int inSize) {
    std::set<std::pair<int, int>> pixels;
    // For size 1 the radius is 0 and the one pixel's middle lies exactly on it, so the comparison
    // must include equality. For size 6 the middle is 3 and the radius 2.5: pixel (0, 2) gives
    // 6.25 + 0.25 = 6.5, over 6.25, and is out, while (1, 1) gives 4.5 and is in.
    const double middle = inSize / 2.0, radius = (inSize - 1) / 2.0;
    for (int y = 0; y < inSize; ++y)
        for (int x = 0; x < inSize; ++x)
            if (std::pow(x + 0.5 - middle, 2) + std::pow(y + 0.5 - middle, 2) <= radius * radius) pixels.insert({x, y});
    return pixels;
}

TEST_F(DiscTest, TheDiscCoversTheRingsWindowPixelForPixelAndTakesThePointerOnlyThere) {
    for (int size : {1, 6, 61}) {
        SCOPED_TRACE(size);
        GameObject& object = world.Create("Disc");
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({static_cast<float>(size), static_cast<float>(size)});
        UIDisc& disc = object.AddComponent<UIDisc>();
        const glm::vec2 corner = rect.Rect().min;
        std::set<std::pair<int, int>> drawn;
        int overlaps = 0;
        for (const CanvasQuad& quad : disc.Mesh().Quads()) {
            const glm::vec2 low = quad.position[0] - corner, high = quad.position[2] - corner;
            // Whole corners also make the casts to int below exact.
            EXPECT_EQ(low, glm::round(low)) << "a quad's corner off the pixel grid";
            EXPECT_EQ(high, glm::round(high));
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                    overlaps += drawn.insert({x, size - 1 - y}).second ? 0 : 1;
        }
        const auto window = RingWindow(size);
        EXPECT_EQ(drawn, window);
        EXPECT_EQ(overlaps, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                EXPECT_EQ(disc.HitTest(corner + glm::vec2(x + 0.5f, size - 1 - y + 0.5f)), window.contains({x, y}))
                    << x << "," << y;
    }
}

}  // namespace
}  // namespace brim::test
