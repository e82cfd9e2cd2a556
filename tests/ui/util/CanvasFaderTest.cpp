// Widgets stepping back under what stands over them: one that joins the fader late, while the others are
// out or on their way, joins them where they are, and never shows or takes the pointer for a frame.

#include "engine/canvas/CanvasGroup.h"
#include "ui/UIFixture.h"
#include "ui/util/CanvasFader.h"

namespace brim::test {
namespace {

using CanvasFaderTest = UIFixture;

TEST_F(CanvasFaderTest, AGroupAddedLateTakesTheAlphaAndPointerTheOthersHave) {
    const struct {
        const char* when;
        bool out;
        float seconds;  // stepped before the late one joins
        float alpha;
        bool blocks;
    } cases[] = {
        {"at rest", false, 0.5f, 1.f, true},
        {"wholly out", true, 0.5f, 0.f, false},
        {"half way out", true, 0.1f, 0.5f, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.when);
        CanvasFader fader({.seconds = 0.2f, .passPointerWhileOut = true});
        fader.Add(world.Create("Early"));
        fader.Step(each.out, each.seconds);
        GameObject& late = world.Create("Late");
        fader.Add(late);
        const CanvasGroup* group = late.GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_NEAR(group->Alpha(), each.alpha, 1e-5f);
        EXPECT_EQ(group->BlocksRaycasts(), each.blocks);
        EXPECT_NEAR(fader.Alpha(), each.alpha, 1e-5f);
    }
}

}  // namespace
}  // namespace brim::test
