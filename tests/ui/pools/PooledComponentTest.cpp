/*
 * Runs one pooled component through two hand-outs and checks that a handle and a tween from the
 * first are dead in the second, while the object itself lives on.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/tween/Tweens.h"
#include "ui/pools/PooledComponent.h"

namespace brim::test {
namespace {

class Icon : public PooledComponent {};

TEST(PooledComponentTest, AHandOutEndsWhatTheLastHolderKeptAndStarted) {
    App app;
    GameObject& object = app.GetWorld().Create("Icon");
    Icon& icon = object.AddComponent<Icon>();
    icon.InitForPool();
    EXPECT_FALSE(icon.IsActiveInPool());

    icon.ActivateForPool();
    EXPECT_TRUE(icon.IsActiveInPool());
    Handle<GameObject> kept(object);
    bool moved = false;
    icon.Tween().LocalMoveX(object, 50.f, 1.f).OnComplete([&] { moved = true; });
    icon.DeactivateForPool();

    icon.ActivateForPool();  // the next holder
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Handle<GameObject>(object));
    // Ninety steps are 1.5 seconds, past the tween's one second, so a surviving tween would have
    // set the flag.
    app.Steps(90);
    EXPECT_FALSE(moved);
    EXPECT_FLOAT_EQ(object.transform.LocalPosition().x, 0.f);
}

}  // namespace
}  // namespace brim::test
