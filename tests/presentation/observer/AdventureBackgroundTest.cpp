// The battle backdrop: its covers, the props of each area, the colour cycle of the last primal boss, the
// dark lord's departure from his throne and the lords' prison.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/Option.h"
#include "core/locale/Language.h"
#include "core/services/RuleServices.h"
#include "core/services/StandaloneRuleServices.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"
#include "model/ModelFixture.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewFixture.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/CharacterFixture.h"

namespace brim::test {
namespace {

// Tests the battle backdrop by driving an AdventureBackground component directly and reading back
// its colours, animators, flags and prison scale. The fixture builds seeded rules, a fresh save
// file and placeholder atlases, then hangs the backdrop in the test world, and each test advances
// time with Step, 60 steps to the second. Area tests set the area first and then load its
// graphics. Events travel over the bus that the rules own, where a small counting listener picks
// up the throne announcement. The last test swaps in baked bundles and the shared materials, and
// puts the services back at its end.
class Listener : public IGlobalEventListener {
public:
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) override {
        if (inEvent == GlobalEvent::DARK_LORD_TELEPORTED_OFF_THRONE) ++teleports;
    }
    int teleports = 0;
};

class AdventureBackgroundTest : public ViewFixture {
protected:
    // Order matters here: the rules must exist before the services can point at their bus, and the
    // backdrop is created last, once the save file is current and both atlases are linked.
    AdventureBackgroundTest() {
        GameContext::SetVersion(VersionInfo("r_1.4.0_300"));
        rules = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{SourceDir()});
        services.globalEventQueue = &rules->bus;
        // A function-local static runs its lambda only for the first fixture built in the process,
        // so later tests reuse the catalogues instead of building them again.
        static bool catalogues = [this] {
            BuildRuleCatalogues(rules->dataFiles);
            return true;
        }();
        (void)catalogues;
        file = std::make_shared<SaveFile>();
        file->Init();
        file->StartFresh();
        rules->services.currentFile = file;
        Link("core", {"tex_black", "tex_white", "invisible_pixel", "_shadow12", "particle", "particle_13"});
        std::vector<std::string> adventure = {
            "cave_column",  "armory_foreground",      "kitchen_floor_light", "bg_kitchen_details", "janitor_bucket",
            "janitor_sign", "darker_lord_teleport_1", "gaia_trees",          "lords_prison",       "lords_prison_mask"};
        for (const char* anim : {"kitchen_fire", "kitchen_soup", "kitchen_soup_bubble", "janitor_mop"})
            for (auto& name : Frames(anim, 4)) adventure.push_back(name);
        for (auto& name : Frames("torch_cavern", 5)) adventure.push_back(name);
        for (const char* lord : {"dark_lord", "darker_lord"}) {
            for (auto& name : Frames(std::string(lord) + "_sit", 2)) adventure.push_back(name);
            for (auto& name : Frames(std::string(lord) + "_getup", 2)) adventure.push_back(name);
        }
        for (auto& name : Frames("dark_lord_teleport", 4)) adventure.push_back(name);
        Link("adventure", adventure);
        backdrop = &world().Create("Observer").AddChild("Background").AddComponent<AdventureBackground>();
    }

    // Counts props by the name of their object, "anim_" plus the animation. Objects already marked
    // for destruction are left out, so a replaced prop is not counted beside its successor.
    int Animators(const char* inName) const {
        int count = 0;
        for (SpriteAnimator* each : backdrop->gameObject.GetComponentsInChildren<SpriteAnimator>(true))
            if (each->gameObject.Name() == std::string("anim_") + inName && !each->gameObject.IsDestroying()) ++count;
        return count;
    }

    GlobalEventQueue& bus() { return rules->bus; }

    // Owns the event bus that services.globalEventQueue points to.
    std::unique_ptr<StandaloneRuleServices> rules;
    std::shared_ptr<SaveFile> file;
    // Not owned here: the component belongs to its game object in the test world.
    AdventureBackground* backdrop = nullptr;
};

TEST_F(AdventureBackgroundTest, AnEmptyFlashIsTheDefaultWhiteAndTheOptionSwitchesFlashesButNotDarkeningOff) {
    // All four channels at zero stand for "no colour given", so the alpha becomes 0.7 rather than
    // staying invisible.
    backdrop->Flash(Color{0.f, 0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(backdrop->sprWhite->GetColor().a, 0.7f);
    Step(30);
    EXPECT_FLOAT_EQ(backdrop->sprWhite->GetColor().a, 0.f);

    backdrop->Flash(Color{1.f, 0.f, 0.f, 0.5f});
    // Zero green tells the requested red apart from the default white, and the alpha of 0.5 is
    // used as passed.
    EXPECT_FLOAT_EQ(backdrop->sprWhite->GetColor().g, 0.f);
    EXPECT_FLOAT_EQ(backdrop->sprWhite->GetColor().a, 0.5f);
    Step(30);

    // The option is changed between two flashes on the same backdrop, so it has to be read at the
    // time of the flash and not only at creation.
    file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(OptionValue::OFF));
    backdrop->Flash(Color{0.f, 0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(backdrop->sprWhite->GetColor().a, 0.f);
    backdrop->Darken();
    Step(30);
    EXPECT_NEAR(backdrop->sprBlack->GetColor().a, 0.7f, 1e-4);
    backdrop->Lighten();
    Step(30);
    EXPECT_NEAR(backdrop->sprBlack->GetColor().a, 0.f, 1e-4);
}

TEST_F(AdventureBackgroundTest, EachAreaReplacesThePropsOfTheLast) {
    backdrop->SetArea(AdventureArea::KITCHEN);
    backdrop->LoadGraphics();
    // Only the sum is checked, one animator expected from each of the three kitchen animations.
    EXPECT_EQ(Animators("kitchen_fire") + Animators("kitchen_soup") + Animators("kitchen_soup_bubble"), 3);
    EXPECT_TRUE(backdrop->rndrFloorLight);

    backdrop->SetArea(AdventureArea::CAVERNS);
    backdrop->LoadGraphics();
    Step();
    EXPECT_EQ(Animators("kitchen_fire") + Animators("kitchen_soup") + Animators("kitchen_soup_bubble"), 0);
    EXPECT_FALSE(backdrop->rndrFloorLight);
    EXPECT_EQ(Animators("torch_cavern"), 2);

    // An area without props still changes the picture and takes the columns away.
    backdrop->SetArea(AdventureArea::JAIL);
    backdrop->LoadGraphics();
    Step();
    EXPECT_EQ(Animators("torch_cavern"), 0);
    EXPECT_EQ(backdrop->areaGraphicsWereLoadedFor, AdventureArea::JAIL);
}

TEST_F(AdventureBackgroundTest, TheLastPrimalBossesBackdropCyclesRedGreenBlueYellowUntilTheAreaChanges) {
    backdrop->SetArea(AdventureArea::MOUNTAIN);
    backdrop->LoadGraphics();
    backdrop->AddGaiaBG();
    const Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    const Color yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
    // The fifth pair repeats the first, which proves that the cycle wraps from yellow back to red.
    const std::vector<std::pair<Color, Color>> expected = {
        {red, green}, {green, blue}, {blue, yellow}, {yellow, red}, {red, green}};
    Step(30);  // halfway through each blend
    for (const auto& [from, to] : expected) {
        // These three channels are enough to tell the four blends apart. Red and blue both start
        // with green at 0, but red leads to a colour without red, while blue leads to yellow,
        // whose red is 1.
        EXPECT_EQ(backdrop->cycleColor1.g, from.g);
        EXPECT_EQ(backdrop->cycleColor2.b, to.b);
        EXPECT_EQ(backdrop->cycleColor2.r, to.r);
        // One blend lasts 60 steps, so the samples fall at steps 30, 90, 150, 210 and 270, each
        // far from a change of pair.
        Step(60);
    }
    backdrop->SetArea(AdventureArea::VELDT);
    backdrop->LoadGraphics();
    // No step is taken first: the flag must be down by the time LoadGraphics returns.
    EXPECT_FALSE(backdrop->gaiaBGLoaded);
}

TEST_F(AdventureBackgroundTest, TheDarkLordLeavesHisThroneOnceAndAnnouncesItASecondAfterHisTeleport) {
    Listener listener;
    bus().AddListener(listener);
    backdrop->SetArea(AdventureArea::THRONE_ROOM);
    backdrop->LoadGraphics();
    backdrop->AddDarkLordToThrone();
    // The second call must add nothing, or two seated lords would be counted below.
    backdrop->AddDarkLordToThrone();
    EXPECT_EQ(Animators("dark_lord_sit"), 1);
    ASSERT_TRUE(backdrop->DarkLordIsOnThrone());

    backdrop->MakeDarkLordGetUpAndTeleport();
    // 2.3 s to the teleport, four frames of 1/12 s (five steps each at 60 a second), then 1 s.
    Step(60 * 2 + 18 + 4 * 6);
    // This is step 162. The teleport begins at 138 and its four frames take 20 steps, so it is
    // over at about 158, while the announcement is not due until about 218.
    EXPECT_EQ(listener.teleports, 0);
    EXPECT_FALSE(backdrop->DarkLordIsOnThrone());
    // Brings the count to step 232, a little past the announcement.
    Step(70);
    EXPECT_EQ(listener.teleports, 1);
    // Without a seated lord there is nothing to leave, and nothing is announced.
    backdrop->MakeDarkLordGetUpAndTeleport();
    // Five seconds is longer than the whole departure, so a second announcement would have arrived
    // by now.
    Step(300);
    EXPECT_EQ(listener.teleports, 1);
    // The listener is a local and the bus outlives this body, so it must be taken off before
    // returning.
    bus().RemoveListener(listener);
}

TEST_F(AdventureBackgroundTest, TheLordsPrisonPulsesInSixStepsThatQuickenAsItCracks) {
    backdrop->MoveLordsPrisonOntoScreen(0.5f);
    LordsPrison& prison = *backdrop->lordsPrison.Get();
    // The scale now and each new scale that a second of frames shows.
    auto pulse = [&] {
        std::vector<float> seen{prison.transform.LocalScale().x};
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const float x = prison.transform.LocalScale().x;
            // Only neighbouring repeats are dropped; a scale that returns later in the pulse is
            // recorded again, as 0.455 is.
            if (seen.empty() || seen.back() != x) seen.push_back(x);
        }
        return seen;
    };
    const std::vector<float> whole = pulse();
    // The factors on the base scale of 0.5 are 1, 0.95, 0.91, 0.88, 0.91 and 0.95, so the third
    // step is 0.5 * 0.91 = 0.455.
    const std::vector<float> expected = {0.5f, 0.475f, 0.455f, 0.44f, 0.455f, 0.475f};
    ASSERT_GE(whole.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(whole[i], expected[i]) << "step " << i;
    // The starting scale plus at most six changes in the second.
    EXPECT_LE(whole.size(), 7u);

    // Each crack quickens the pulse: a step every 1/8, 1/12 and at the last 1/24 s; the prison grows by a
    // tenth a second once told to.
    prison.SetShatterState(2);
    EXPECT_FLOAT_EQ(prison.pulseDelay, 1.f / 8.f);
    prison.SetShatterState(3);
    EXPECT_FLOAT_EQ(prison.pulseDelay, 1.f / 12.f);
    prison.SetShatterState(4);
    EXPECT_FLOAT_EQ(prison.pulseDelay, 1.f / 24.f);
    // A delay of 1/24 s is 2.5 frames. If each change waits for a third frame, 60 frames still
    // give about 20, so 18 leaves some slack.
    EXPECT_GE(pulse().size(), 18u);
    backdrop->ExpandLordsPrison();
    Step(60);
    // Growth is added, not multiplied: 0.5 + 0.1 = 0.6. The base scale is read because the
    // transform's own scale also carries the pulse.
    EXPECT_NEAR(prison.wholePortalScale, 0.6f, 0.01f);
}

TEST_F(AdventureBackgroundTest, EachCrackStageLaysItsOwnCracksOverTheSphereThroughTheSharedPortalMaterial) {
    const auto folder = CharacterAssetFolder() / "bundles";
    // Skipping comes before any service is replaced, so there is nothing to restore on this path.
    if (!std::filesystem::exists(folder / "not_atlassed.json")) GTEST_SKIP() << "no baked pictures beside the test";
    BundleManager baked(folder.string());
    baked.LoadBundle("not_atlassed");
    baked.LinkAtlas("adventure", MakeAtlas("adventure", {"lords_prison", "lords_prison_mask"}, 4));
    services.bundleManager = &baked;
    ViewServices::materials = &TestGraphics::Get().materials;
    const auto portal = ViewServices::materials->Get("matPathPortal");
    // A value the prison does not use, so that finding 0.7 later proves the prison wrote to the
    // shared material.
    portal->SetFloat("_TextureShrink", 2.f);

    backdrop->MoveLordsPrisonOntoScreen(1.f);
    LordsPrison& prison = *backdrop->lordsPrison.Get();
    // The sphere draws with the shared material, shrinking its texture for every user, and keeps its
    // ripple and shift to itself.
    EXPECT_EQ(prison.sprInside->GetMaterial(), portal);
    EXPECT_FLOAT_EQ(portal->GetFloat("_TextureShrink"), 0.7f);
    EXPECT_FLOAT_EQ(portal->GetFloat("_WaveStrength"), 0.f);
    const PropertyBlock& own = prison.sprInside->Properties();
    EXPECT_EQ(own.GetFloat("_WaveStrength"), 0.03f);
    EXPECT_EQ(own.GetFloat("_PortalOffsetX"), 0.3f);
    EXPECT_EQ(own.GetFloat("_PortalOffsetY"), 0.1f);

    // A new prison shows the first blow; every stage after it its own picture, repeating across its edges.
    std::set<const Texture*> seen;
    for (int stage = 1; stage <= 4; ++stage) {
        // Stage 1 is not set, because the prison must already show it when it arrives.
        if (stage > 1) prison.SetShatterState(stage);
        const std::shared_ptr<Texture> cracks = portal->GetTexture("_PortalTex");
        ASSERT_TRUE(cracks) << "stage " << stage;
        // Shared pointers compare by identity, so asking for a stage again must return the same
        // texture object, not an equal copy.
        EXPECT_EQ(cracks, LordsPrisonTexture(stage)) << "stage " << stage;
        seen.insert(cracks.get());
    }
    EXPECT_EQ(seen.size(), 4u);
    // There are four stages; a number past the last gives null.
    EXPECT_FALSE(LordsPrisonTexture(5));
    backdrop->RemoveLordsPrison();
    // Lets the removal run while the baked bundle and the materials are still in place.
    Step();
    ViewServices::materials = nullptr;
    // The baked manager is a local that dies with this body, so the services go back to the
    // fixture's own bundles.
    services.bundleManager = &bundles;
}

}  // namespace
}  // namespace brim::test
