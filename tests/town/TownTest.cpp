// The town's street: its layout and bounds by the number of major buildings, the dimension's backdrop,
// gliding to a building, taps through the scroll catcher, and the requests a tap sends.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/PurchaseId.h"
#include "engine/render/CameraView.h"
#include "engine/scene/GameObject.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "presentation/camera/ParallaxController.h"
#include "presentation/characters/PetSprite.h"
#include "progression/story/StoryRuleBook.h"
#include "town/Stables.h"
#include "town/TownFixture.h"

namespace brim::test {
namespace {

class TownTest : public TownFixture {
protected:
    std::vector<std::string> Requests() const { return log.Named(GlobalEvent::TOWN_REQUEST); }
};

TEST_F(TownTest, StreetWidthAndScrollBoundsFollowTheMajorBuildings) {
    struct Case {
        std::vector<std::string_view> extra;  // beyond the tavern and the portal of a new file
        int majors;
        float streetX;
        bool scrolls;
    };
    const Case cases[] = {
        {.extra = {}, .majors = 2, .streetX = -8.2f, .scrolls = false},
        // Centred to the nearest whole pixel: an odd count of segments would leave it on half of one.
        {.extra = {"CARPENTER_SHOP", "MAILBOX"}, .majors = 3, .streetX = -9.22f, .scrolls = false},
        // With a fourth the street scrolls and starts at its left end.
        {.extra = {"CARPENTER_SHOP", "BLACKSMITH_SHOP"}, .majors = 4, .streetX = -8.8f, .scrolls = true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.majors);
        for (std::string_view id : each.extra) file->AddPurchase(id);
        Town& town = StartTown();
        EXPECT_EQ(town.numMajorStructures, each.majors);
        EXPECT_EQ(town.Scrolls(), each.scrolls);
        EXPECT_NEAR(town.StreetX(), each.streetX, 1e-4f);
        const float width = static_cast<float>(each.majors + 6) * 2.05f;
        EXPECT_NEAR(town.townMinX, 8.8f - width, 1e-4f);
        EXPECT_NEAR(town.townMaxX, -8.8f, 1e-4f);
        world.Find("Town")->Destroy();
        Steps(1);
    }
}

TEST_F(TownTest, BuildingsStandInStreetOrderWithTheSmithSecondAndMinorOnesBetween) {
    Own({"CARPENTER_SHOP", "BLACKSMITH_SHOP", "MAILBOX"});
    Town& town = StartTown();
    const auto& sprites = town.structureSprites();
    ASSERT_GE(sprites.size(), 5u);
    EXPECT_EQ(sprites[1]->targetStructure()->id(), "BLACKSMITH_SHOP");
    for (TownStructureSprite* sprite : sprites) {
        const glm::vec3 at = sprite->transform.LocalPosition();
        EXPECT_EQ(sprite->gameObject.Name(), "Btn " + sprite->targetStructure()->id());
        if (sprite->targetStructure()->type() == TownStructureType::MINOR) {
            EXPECT_NEAR(at.y, 0.40f, 1e-5f);
            EXPECT_NEAR(at.z, 0.1f, 1e-5f);
            EXPECT_NEAR(std::fmod(at.x - 8.195f + 20.5f, 2.05f), 0.f, 1e-3f) << "between two major buildings";
            EXPECT_EQ(sprite->GetOrderInLayer(), 6);
        } else {
            EXPECT_NEAR(at.y, 0.52f, 1e-5f);
            EXPECT_EQ(sprite->GetOrderInLayer(), 5);
        }
    }
}

TEST_F(TownTest, LaterDimensionsAlwaysHaveTheirSmith) {
    file->curDimension = 4;
    ASSERT_FALSE(file->HasPurchase(PurchaseId::BLACKSMITH_SHOP));
    Town& town = StartTown();
    EXPECT_TRUE(file->HasPurchase(PurchaseId::BLACKSMITH_SHOP));
    EXPECT_EQ(town.structureSprites()[1]->targetStructure()->id(), "BLACKSMITH_SHOP");
}

TEST_F(TownTest, DimensionsHideTheirMountainsAndClouds) {
    struct Case {
        int dimension;
        float cloudsFar, cloudsNear, mountainsFar, mountainsNear;
    };
    const Case cases[] = {
        {.dimension = 1, .cloudsFar = 0.5f, .cloudsNear = 0.6f, .mountainsFar = 1.f, .mountainsNear = 1.f},
        {.dimension = 3, .cloudsFar = 0.f, .cloudsNear = 0.f, .mountainsFar = 1.f, .mountainsNear = 1.f},
        {.dimension = 9, .cloudsFar = 0.f, .cloudsNear = 0.f, .mountainsFar = 1.f, .mountainsNear = 0.f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dimension);
        file->curDimension = each.dimension;
        Town& town = StartTown();
        EXPECT_FLOAT_EQ(town.cloudsFarAlpha, each.cloudsFar);
        EXPECT_FLOAT_EQ(town.cloudsNearAlpha, each.cloudsNear);
        EXPECT_FLOAT_EQ(town.rendrMountainsFar->GetColor().a, each.mountainsFar);
        EXPECT_FLOAT_EQ(town.rendrMountainsNear->GetColor().a, each.mountainsNear);
        world.Find("Town")->Destroy();
        Steps(1);
    }
}

TEST_F(TownTest, EachDimensionShowsTheMountainsItsRowNames) {
    // The far and near ranges and the great mountain behind the dungeon: several lands keep the home
    // town's great mountain (and some its ranges) while changing everything else.
    struct Case {
        int dimension;
        const char* far;
        const char* near;
        const char* great;
    };
    const Case cases[] = {
        {1, "mountains_far_1", "mountains_near_1", "mountain_1"},
        {2, "mountains_far_2", "mountains_near_1", "mountain_1"},
        {3, "mountains_far_3", "mountains_near_3", "mountain_3"},
        {4, "mountains_far_4", "mountains_near_4", "mountain_4"},
        {5, "mountains_far_5", "mountains_near_5", "mountain_1"},
        {6, "mountains_far_1", "mountains_near_6", "mountain_6"},
        {7, "mountains_far_1", "mountains_near_1", "mountain_1"},
        {8, "mountains_far_8", "mountains_near_8", "mountain_8"},
        {9, "mountains_far_7", "mountains_near_1", "mountain_1"},
        {10, "mountains_far_10", "mountains_near_10", "mountain_10"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dimension);
        file->curDimension = each.dimension;
        Town& town = StartTown();
        EXPECT_TRUE(Shows(*town.rendrMountainsFar, "town", each.far));
        EXPECT_TRUE(Shows(*town.rendrMountainsNear, "town", each.near));
        EXPECT_TRUE(Shows(*town.rendrMountain, "town", each.great));
        world.Find("Town")->Destroy();
        Steps(1);
    }
}

TEST_F(TownTest, LastDimensionWithoutCloudsKeepsTheStripsButShowsThemClear) {
    file->curDimension = 11;
    file->SetTownCustomizationSetting("TOWN_CLOUDS", "CLOUDS_NONE");
    Town& town = StartTown();
    EXPECT_TRUE(town.useTownCustomizationSettings);
    ASSERT_NE(town.pcCloudsFar, nullptr);
    EXPECT_FLOAT_EQ(town.cloudsFarAlpha, 0.f);
    EXPECT_FLOAT_EQ(town.cloudsNearAlpha, 0.f);
}

TEST_F(TownTest, ScrollingToABuildingStopsAtTheStreetsEndUnlessTheBoundsAreUnlocked) {
    // Three majors or fewer: nothing moves and the handler runs at once.
    {
        Town& town = StartTown();
        bool called = false;
        const float before = town.StreetX();
        town.ScrollToStructure(
            "TAVERN", [&] { called = true; }, false);
        EXPECT_TRUE(called);
        EXPECT_FLOAT_EQ(town.StreetX(), before);
        world.Find("Town")->Destroy();
        Steps(1);
    }
    Own({"CARPENTER_SHOP", "BLACKSMITH_SHOP", "WIZARD_SHOP", "ARENA"});
    Town& town = StartTown();
    const std::string leftmost = town.structureSprites().front()->targetStructure()->id();
    const std::string rightmost = town.structureSprites().back()->targetStructure()->id();

    bool arrived = false;
    town.ScrollToStructure(
        rightmost, [&] { arrived = true; }, false);
    Seconds(5.f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(town.StreetX(), town.townMinX, 1e-3f) << "locked: the street's right end, not the building centred";

    town.UnlockBoundsWhenScrollingToTarget();
    town.ScrollToStructure(leftmost, nullptr, true);
    EXPECT_NEAR(town.GetSpriteForStructure(leftmost).transform.Position().x, 0.f, 1e-3f);
    EXPECT_GT(town.StreetX(), town.townMaxX) << "unlocked, the building is centred beyond the normal range";
}

TEST_F(TownTest, TheStreetStandsOnWholePixelsWhereverTheScrollLeavesIt) {
    // Between two pixels the crisp sampling blends every edge of every building into a soft column.
    const auto onPixel = [](float inX) { return std::abs(inX * 100.f - std::round(inX * 100.f)) < 1e-3f; };
    Own({"CARPENTER_SHOP", "BLACKSMITH_SHOP", "WIZARD_SHOP", "ARENA", "MAILBOX"});
    Town& town = StartTown();
    ASSERT_TRUE(town.Scrolls());

    // A slow edge scroll of a third of a pixel a step still moves, and never shows the street between pixels.
    const float start = town.StreetX();
    for (int i = 0; i < 30; ++i) {
        town.ScrollTown({-1.f / 3.f, 0.f, 0.f}, 0.02f);
        ASSERT_TRUE(onPixel(town.StreetX())) << "step " << i << ": " << town.StreetX();
    }
    EXPECT_NEAR(town.StreetX(), start - 0.1f, 0.006f);

    // A small building stands half a segment from the big ones; centring it leaves the street on a pixel.
    town.UnlockBoundsWhenScrollingToTarget();
    town.ScrollToStructure("MAILBOX", nullptr, true);
    EXPECT_TRUE(onPixel(town.StreetX())) << town.StreetX();
    EXPECT_NEAR(town.GetSpriteForStructure("MAILBOX").transform.Position().x, 0.f, 0.0051f);
}

// A pet sits on whole screen pixels, at any window's scale: between two, every edge of its pixels is drawn
// as a smeared column and its fur breaks into uneven runs.
TEST_F(TownTest, PetsSitOnWholeScreenPixels) {
    for (const float canvas : {1.f, 2.f, 2.91f, 4.f}) {
        for (const glm::vec2 at :
             {glm::vec2{0.123456f, -0.98765f}, glm::vec2{-1.99f, 0.5049f}, glm::vec2{0.0025f, 0}}) {
            const glm::vec2 placed = CameraView::OnScreenPixels(at, canvas);
            const glm::vec2 pixels = placed * 100.f * canvas;
            EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-2f) << canvas;
            EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-2f) << canvas;
            EXPECT_LE(glm::abs(placed - at).x, 0.5f / (100.f * canvas) + 1e-6f) << "moved more than half a pixel";
            EXPECT_LE(glm::abs(placed - at).y, 0.5f / (100.f * canvas) + 1e-6f) << "moved more than half a pixel";
        }
    }
    const float canvas = GameContext::canvasScaleFactor;
    for (int i = 0; i < 20; ++i) {
        const glm::vec2 pixels = Stables::GetRandomPetPosition() * 100.f * canvas;
        EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-2f);
        EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-2f);
    }
    // And the pets themselves, where the paddock sets them down, on a window of a fractional scale.
    const float was = GameContext::canvasScaleFactor;
    GameContext::canvasScaleFactor = 1920.f / 660.f;
    Own({"FERRET", "TURTLE", "SHARK", "PLATYPUS", "HEDGEHOG", "PUG"});
    Stables& paddock = world.Create("Stables").AddComponent<Stables>();
    Steps(1);
    int pets = 0;
    for (GameObject* pet : paddock.gameObject.Children()) {
        if (!pet->GetComponent<PetSprite>()) continue;
        ++pets;
        const glm::vec3 pixels = pet->transform.Position() * 100.f * GameContext::canvasScaleFactor;
        EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-2f) << pet->Name();
        EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-2f) << pet->Name();
    }
    EXPECT_GT(pets, 2);
    GameContext::canvasScaleFactor = was;
}

TEST_F(TownTest, QuickReleaseIsATapAndTheCatcherStepsAsideForAMoment) {
    Town& town = StartTown();
    GameObject* catcher = world.Find("Town")->Find("Btn Scroll");
    ASSERT_NE(catcher, nullptr);

    town.OnTownMouseDown();
    Steps(3);
    town.OnTownMouseUp();
    EXPECT_FALSE(catcher->ActiveSelf());
    EXPECT_GT(town.timeUntilTownClickReenabled, 0.f);

    // A second release while the catcher is away is ignored entirely.
    town.townMouseDown = true;
    town.OnTownMouseUp();
    EXPECT_TRUE(town.townMouseDown);

    Seconds(0.5f);
    EXPECT_TRUE(catcher->ActiveSelf());

    // Held longer than a tap: the catcher stays.
    town.OnTownMouseDown();
    Seconds(0.3f);
    town.OnTownMouseUp();
    EXPECT_TRUE(catcher->ActiveSelf());
}

TEST_F(TownTest, TapsAskForTheBuildingOrTheDungeon) {
    Town& town = StartTown();
    town.ClickBtnStructure(town.GetSpriteForStructure("TAVERN"));
    town.ClickBtnStructure(town.GetSpriteForStructure("PORTAL"));
    town.ClickBtnDungeon();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"TOWN_REQUEST open_tavern", "TOWN_REQUEST open_portal",
                                                    "TOWN_REQUEST enter_dungeon"}));
}

TEST_F(TownTest, MajorBuildingRisesAsASiteThatOnlyATapFinishes) {
    Town& town = StartTown();
    file->AddPurchase("CARPENTER_SHOP");
    bus.BroadcastEvent(GlobalEvent::PURCHASE_MADE, nullptr, {std::string("CARPENTER_SHOP")});
    TownStructureSprite& site = town.GetSpriteForStructure("CARPENTER_SHOP");
    EXPECT_TRUE(site.isUnderConstruction());
    EXPECT_TRUE(log.Named(GlobalEvent::STRUCTURE_BUILT).empty());
    for (TownStructureSprite* other : town.structureSprites())
        if (other != &site) {
            EXPECT_FALSE(other->isUnderConstruction());
        }

    town.ClickBtnStructure(site);
    EXPECT_FALSE(site.isUnderConstruction());
    EXPECT_EQ(log.Named(GlobalEvent::STRUCTURE_BUILT), std::vector<std::string>{"STRUCTURE_BUILT CARPENTER_SHOP"});
    EXPECT_TRUE(Requests().empty()) << "finishing the site opens nothing";
}

TEST_F(TownTest, BuildingTheArenaIsReportedAsProgressWithTheScripts) {
    std::vector<std::string> reported;
    ScriptAnalytics::reportScriptUse = [&](const std::string& inProgress) { reported.push_back(inProgress); };
    StartTown();
    for (const char* each : {"CARPENTER_SHOP", "ARENA"}) {
        file->AddPurchase(each);
        bus.BroadcastEvent(GlobalEvent::PURCHASE_MADE, nullptr, {std::string(each)});
    }
    ScriptAnalytics::reportScriptUse = nullptr;
    EXPECT_EQ(reported, std::vector<std::string>{"built_arena"});
}

TEST_F(TownTest, MinorBuildingAppearsAtOnceWithItsLetter) {
    Town& town = StartTown();
    file->AddPurchase("MAILBOX");
    bus.BroadcastEvent(GlobalEvent::PURCHASE_MADE, nullptr, {std::string("MAILBOX")});
    EXPECT_FALSE(town.GetSpriteForStructure("MAILBOX").isUnderConstruction());
    EXPECT_EQ(log.Named(GlobalEvent::STRUCTURE_BUILT), std::vector<std::string>{"STRUCTURE_BUILT MAILBOX"});
    EXPECT_TRUE(file->HasReceivedLocalMailMessage(1));
}

// As the wizard's mending words end, the story lights the portal in the file and asks the town for the
// repair, which the town only shows: asked alone, it lights nothing in the file.
TEST_F(TownTest, PortalRepairLightsThePortalAndGivesTheTownBack) {
    Town& town = StartTown();
    bus.BroadcastEvent(GlobalEvent::PORTAL_CAN_BE_FIXED);
    Seconds(1.f);  // without effects the gems arrive at once
    EXPECT_FALSE(file->FlagIsSet(Flag::PORTAL_IS_ACTIVE)) << "the town wrote the story's flag";
    EXPECT_TRUE(town.interactionAllowed);
    world.Find("Town")->Destroy();
    Steps(1);
    log.events.clear();

    Town& mended = StartTown();
    const StoryEffects answer =
        StoryRulesFor(*file, {.name = GlobalEvent::NPC_DIALOGUE_FINISHED,
                              .params = {std::to_string(static_cast<int>(NPCDialogueId::WIZARD_END_D1))}});
    CommitStory(*file, answer);
    EXPECT_TRUE(file->FlagIsSet(Flag::PORTAL_IS_ACTIVE));
    for (const StoryEffect& each : answer)
        if (each.kind == StoryEffect::Kind::BROADCAST) bus.BroadcastEvent(*each.event, nullptr, each.texts);
    Seconds(1.f);
    EXPECT_TRUE(mended.interactionAllowed);
    EXPECT_EQ(log.Named(GlobalEvent::PORTAL_IS_FIXED).size(), 1u);
    EXPECT_TRUE(Shows(*mended.GetSpriteForStructure("PORTAL").sprMain, "town", "portal_fixed"));
}

// A file stored with the wizard's mending words heard and the portal still dark (the game ended while
// the gem flew) has its portal mended as the town opens; the words of an earlier dimension mend nothing.
TEST_F(TownTest, ATownOpenedAfterThePortalsMendingWordsHasItsPortalMended) {
    struct Case {
        int dimension;
        std::vector<NPCDialogueId> heard;
        bool mended;
    };
    const Case cases[] = {
        {1, {NPCDialogueId::WIZARD_END_D1}, true},
        {7, {NPCDialogueId::WIZARD_END_D6, NPCDialogueId::WIZARD_END_D7}, true},
        {10, {NPCDialogueId::WIZARD_END_D10}, true},
        {2, {NPCDialogueId::WIZARD_END_D1}, false},
        {3, {}, false},
        {11, {NPCDialogueId::WIZARD_END_D10}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dimension);
        file->curDimension = each.dimension;
        file->completedDialogues.clear();
        file->SetFlag(Flag::PORTAL_IS_ACTIVE, false);
        for (NPCDialogueId id : each.heard) file->MarkNPCDialogueComplete(static_cast<std::int32_t>(id));
        Town& town = StartTown();
        EXPECT_EQ(file->FlagIsSet(Flag::PORTAL_IS_ACTIVE), each.mended);
        EXPECT_EQ(Shows(*town.GetSpriteForStructure("PORTAL").sprMain, "town", "portal_fixed"), each.mended);
        world.Find("Town")->Destroy();
        Steps(1);
    }
}

}  // namespace
}  // namespace brim::test
