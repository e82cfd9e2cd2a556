// The ruined town after the opening trip: the warp trinket that the tavern owner's two talks bring out and
// put away, and the four explanations that lead on to the closing scene.

#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "shell/modules/ModuleTownIntro.h"
#include "town/TownFixture.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

// Drives the module with the dialogue-finished events the town would send, giving it a moment of
// game time after each, and checks what appears in the world, the dialog box and the loader's
// requests.
class TownIntroTest : public TownFixture {
protected:
    void Enter() {
        module = std::make_unique<ModuleTownIntro>(world);
        TownScenes::BuildTownIntro(world);
        module->SceneLoaded("scene_town_intro");
        Steps(1);
    }
    void Finished(int inDialogue) {
        bus.BroadcastEvent(GlobalEvent::NPC_DIALOGUE_FINISHED, nullptr, {std::to_string(inDialogue)});
        Seconds(0.2f);
    }
    // The module exists only once Enter has run, hence the check.
    void TearDown() override {
        if (module) module->Cleanup();
    }
    std::unique_ptr<ModuleTownIntro> module;
};

TEST_F(TownIntroTest, OwnersTalksShowTheTrinketThenExplainAndMoveOn) {
    Enter();
    EXPECT_FALSE(world.Find("Town Normal")) << "the untouched town is only a picture now";
    Finished(166);
    EXPECT_FALSE(world.Find("Warp Trinket"));

    Finished(167);
    ASSERT_NE(world.Find("Warp Trinket"), nullptr);
    ASSERT_NE(module->rendrWarpTrinket, nullptr);
    const Transform& trinket = module->rendrWarpTrinket->transform;
    EXPECT_NEAR(trinket.Position().x, -2.1f, 1e-4f);
    Seconds(0.6f);
    EXPECT_LT(trinket.Position().y, -1.02f) << "it bobs down";
    EXPECT_GT(trinket.Position().y, -1.1f - 1e-4f) << "by a tenth of a unit at most";

    // Cleared by hand, so that the 1 found at the end must have been set during the last talk.
    GameContext::nextTrip.cutscene = 0;
    Finished(168);
    EXPECT_FALSE(world.Find("Warp Trinket"));
    // Each OK brings the next text, with two steps for it to appear. The requests are checked
    // before each press, so only the fourth may ask for the next module.
    for (const char* explanation : {"INTRO_DIALOG_1", "INTRO_DIALOG_2", "INTRO_DIALOG_3", "INTRO_DIALOG_4"}) {
        ASSERT_EQ(uiSystem->DialogBox().Message(), locale.Get(explanation));
        EXPECT_TRUE(loader.requests.empty());
        uiSystem->DialogBox().PressOk();
        Steps(2);
    }
    EXPECT_EQ(GameContext::nextTrip.cutscene, 1);
    EXPECT_EQ(loader.requests, std::vector<std::string>{"CUTSCENE_BOOKEND"});
}

}  // namespace
}  // namespace brim::test
