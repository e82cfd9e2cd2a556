#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/app/AppHooks.h"

namespace brim::test {
namespace {

class WindowOfChoice : public EventSource {
public:
    void PollEvents(Input&) override {}
    bool QuitRequested() const override { return false; }
    bool HasFocus() const override { return focused; }
    bool focused = true;
};

// A game told not to run in the background stops while its window has lost the player; by default, or
// with its window in front, it runs on.
TEST(RunInBackgroundTest, OnlyAnUnfocusedWindowPausesAndOnlyWhenTheSettingIsOff) {
    struct Case {
        bool runInBackground;
        bool focused;
        bool paused;
    };
    for (const Case c :
         {Case{true, true, false}, Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        App app;
        EXPECT_TRUE(app.RunInBackground());
        EXPECT_FALSE(app.PausedInBackground()) << "no window: nothing to lose";
        WindowOfChoice window;
        window.focused = c.focused;
        app.SetEventSource(&window);
        app.SetRunInBackground(c.runInBackground);
        EXPECT_EQ(app.PausedInBackground(), c.paused) << c.runInBackground << c.focused;
        window.focused = true;
        EXPECT_FALSE(app.PausedInBackground()) << "the focus back, the game goes on";
        app.SetEventSource(nullptr);
    }
}

}  // namespace
}  // namespace brim::test
