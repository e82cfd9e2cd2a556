// The tavern room: the counter takes a tap wherever a player sees it, the bar's front as well as the
// owner's corner above it.

#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "town/Tavern.h"
#include "town/TownFixture.h"

namespace brim::test {
namespace {

class TavernTest : public TownFixture {};

TEST_F(TavernTest, TheCounterAnswersATapOnItsFrontAndAboveTheOwner) {
    GameObject& room = world.Create("Tavern");
    room.AddComponent<Tavern>();
    Steps(2);
    GameObject* button = world.Find("Tavern/Btn Counter");
    GameObject* drawn = world.Find("Tavern/counter");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(drawn, nullptr);
    const Collider2D* box = button->GetComponent<Collider2D>();
    ASSERT_NE(box, nullptr);
    const SpriteRenderer* picture = drawn->GetComponent<SpriteRenderer>();
    if (!picture || !picture->GetSprite()) GTEST_SKIP() << "the tavern's atlas is not baked";

    const WorldRect bounds = picture->LocalBounds();
    const glm::vec3 at = drawn->transform.Position();
    const float foot = at.y + bounds.minY;
    const float left = at.x + bounds.minX, right = at.x + bounds.maxX;
    // The front panel, a little above the foot of the picture, across the bar from end to end.
    for (float x : {left + 0.15f, (left + right) / 2.f, right - 0.15f})
        EXPECT_TRUE(box->OverlapPoint({x, foot + 0.1f})) << "the bar's front at x " << x;
    // The owner's corner behind the bar, and the shelves above him.
    EXPECT_TRUE(box->OverlapPoint({-0.8f, 0.5f}));
    EXPECT_TRUE(box->OverlapPoint({0.f, 1.3f}));
    // Not the floor in front of the bar, where patrons stand.
    EXPECT_FALSE(box->OverlapPoint({0.f, foot - 0.3f}));
}

}  // namespace
}  // namespace brim::test
