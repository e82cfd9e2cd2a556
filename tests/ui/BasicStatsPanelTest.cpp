/*
 * Takes one three-place stat panel through a sparse fill, a fuller one, a swap and a clear. The
 * order matters, since each stage starts from what the one before left in the same widgets.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "model/stats/Stats.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UIPanelBasicStats.h"

namespace brim::test {
namespace {

using BasicStatsPanelTest = UIFixture;

glm::vec2 At(const Component& inWidget) { return glm::vec2(inWidget.transform.LocalPosition()); }

TEST_F(BasicStatsPanelTest, HiddenStatsTakeNoRoomAndValuesAreCut) {
    GameObject& parent = world.Create("Parent");
    UIPanelBasicStats& panel = UIPanelBasicStats::AddTo(parent, 10, 20);
    Stats item;
    // Shows as "7": the fraction is dropped, where rounding would give "8".
    item.Set("atk", 7.9);
    panel.ShowStats(item, false, false);
    EXPECT_FALSE(panel.image(0).Enabled());
    EXPECT_TRUE(panel.image(1).Enabled());
    EXPECT_FALSE(panel.image(2).Enabled());
    EXPECT_EQ(At(panel.image(1)), glm::vec2(0, 0));  // attack moves up into the first place
    EXPECT_EQ(At(panel.textBox(1)), glm::vec2(17, -6.5f));
    EXPECT_EQ(panel.textBox(1).GetText(), "7");
    EXPECT_EQ(panel.textBox(0).GetText(), "");

    Stats character;
    character.Set("hp", 40);
    character.Set("atk", 5);
    // No third stat was set, yet with the first flag true its place is lit and reads "0". The
    // places stand 55 apart, at x 0, 55 and 110.
    panel.ShowStats(character, true, false);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel.image(i).Enabled()) << i;
        EXPECT_EQ(At(panel.image(i)).x, 55.f * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(panel.textBox(2).GetText(), "0");

    panel.SwapMPForIngredients(12);
    EXPECT_EQ(panel.textBox(2).GetText(), "12");
    panel.ClearStats();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(panel.image(i).Enabled()) << i;
}

}  // namespace
}  // namespace brim::test
