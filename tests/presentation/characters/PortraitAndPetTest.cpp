// The figures behind the portraits, and the pets: where each stands, which record a portrait follows,
// and how a pet roams.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/context/GameContext.h"
#include "model/pets/PetData.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "presentation/characters/PetSprite.h"
#include "ui/input/InputAdapter.h"

namespace brim::test {
namespace {

class PortraitAndPetTest : public CharacterFixture {
protected:
    // Tests that draw at a window's own scale set the shared one; it is the window's again after each.
    void TearDown() override {
        GameContext::canvasScaleFactor = windowScale;
        CharacterFixture::TearDown();
    }
    const float windowScale = GameContext::canvasScaleFactor;
};

TEST_F(PortraitAndPetTest, ThePartyStandsInTheGridWithTheExtraFigureLast) {
    CharacterPortraitRenderer empty(glm::vec3(10.f, 20.f, 0.f));
    EXPECT_TRUE(empty.charactersBeingRendered.empty());
    auto stranger = Hire("nurse");
    EXPECT_EQ(empty.GetCharacterOffset(*stranger, true), glm::vec3(0.f));

    SaveFile& file = StartFile();
    for (const char* id : {"thief", "miner", "huntress"}) file.AddPartyMember(Hire(id));
    CharacterPortraitRenderer portraits(glm::vec3(10.f, 20.f, 0.f));
    portraits.SetExtraCharacter(stranger);
    portraits.RefreshCharacters();
    ASSERT_EQ(portraits.charactersBeingRendered.size(), 4u);
    const Character& extra = *portraits.charactersBeingRendered[3];
    EXPECT_EQ(extra.data, stranger.get());
    EXPECT_NEAR(extra.transform.Position().x, 11.1f, 1e-5f);
    EXPECT_NEAR(extra.transform.Position().y, 20.2f, 1e-5f);
    EXPECT_EQ(extra.GetOrderInLayer(), CharacterPortraitRenderer::BASE_ORDER);

    const PlayerCharacterData& second = *file.GetParty()[1];
    const glm::vec3 head = portraits.GetCharacterOffset(second, true);
    EXPECT_NEAR(head.x, 0.5f, 1e-5f);
    EXPECT_NEAR(head.y, -0.6f, 1e-5f);
    EXPECT_NEAR(portraits.GetCharacterOffset(second, false).y, -0.53f, 1e-5f);
    auto lookalike = std::static_pointer_cast<PlayerCharacterData>(second.GetCopy());
    EXPECT_EQ(portraits.GetCharacterOffset(*lookalike, true), glm::vec3(0.f));

    portraits.Cleanup();
    EXPECT_EQ(characters->characterPool.ActiveCount(), 0u);
    portraits.RefreshCharacters();
    EXPECT_EQ(portraits.charactersBeingRendered.size(), 3u);
}

TEST_F(PortraitAndPetTest, PetsOnTheGroundStayPutAndTheRestRoam) {
    GameObject& rockObject = world().Create("pet_ROCK");
    auto& rock = rockObject.AddComponent<PetSprite>();
    rock.SetPet(PetData::GetPet("ROCK"));
    rock.RoamFree();
    EXPECT_FALSE(rock.isFreeRoaming);
    EXPECT_FLOAT_EQ(rock.animPet->transform.LocalPosition().y, -0.1f);

    GameObject& batObject = world().Create("pet_FAIRY");
    auto& fairy = batObject.AddComponent<PetSprite>();
    fairy.SetPet(PetData::GetPet("FAIRY"));
    fairy.RoamFree();
    EXPECT_TRUE(fairy.isFreeRoaming);
    EXPECT_EQ(Shown(fairy.animPet->spriteRenderer).rfind("pet_fairy_", 0), 0u);

    // A new pet flipped before it ever walked has no facing to turn from: it stays mirrored.
    fairy.FlipDirection();
    EXPECT_LT(fairy.transform.LocalScale().x, 0.f);
    fairy.FlipDirection();
    EXPECT_LT(fairy.transform.LocalScale().x, 0.f);

    PetSprite::randomPetPosition = [] { return glm::vec2(3.f, 0.f); };
    fairy.MoveTo({3.f, 0.f});
    EXPECT_EQ(fairy.direction, 1);
    Step(2 * 60);
    EXPECT_TRUE(fairy.isMoving);
    Step(62);
    EXPECT_FALSE(fairy.isMoving);
    EXPECT_NEAR(fairy.transform.Position().x, 3.f, 1e-4f);
    PetSprite::randomPetPosition = nullptr;

    int clicks = 0;
    auto connection = fairy.EClicked.Connect([&clicks](PetSprite&) { ++clicks; });
    fairy.inputAdapter->OnClick.Emit();
    fairy.Cleanup();
    fairy.inputAdapter->OnClick.Emit();
    EXPECT_EQ(clicks, 1);
}

// What walks is drawn on whole screen pixels at every frame of its way, at the window's own scale: a
// tavern patron stepping about his spot and a pet trotting across the paddock, both from a spot between
// two pixels. At 2.91 (a 1080-line window) a whole native pixel is no whole screen pixel, so only the
// screen's grid passes there.
TEST_F(PortraitAndPetTest, WalkersStayOnWholeScreenPixelsAsTheyMove) {
    // Every patron's figure stays in the world, and goes on reading its member, until the test ends.
    std::vector<std::shared_ptr<PlayerCharacterData>> patrons;
    for (const float scale : {2.f, 3.f, 1080.f / 371.f}) {
        GameContext::canvasScaleFactor = scale;
        const auto onPixel = [scale](float inUnits) {
            const float pixels = inUnits * 100.f * scale;
            return std::abs(pixels - std::round(pixels)) < 1e-2f;
        };

        Character& walker = Request(*patrons.emplace_back(Hire("thief")));
        walker.transform.SetPosition({0.1234f, 0.f, 0.f});
        walker.MillAroundTavern();
        int moving = 0;
        for (int frame = 0; frame < 60 * 60 && moving < 120; ++frame) {
            const float before = walker.transform.Position().x;
            Step(1);
            const float x = walker.transform.Position().x;
            if (x == before) continue;
            ++moving;
            EXPECT_TRUE(onPixel(x)) << "the patron at " << x << " on frame " << frame << " at scale " << scale;
        }
        EXPECT_GT(moving, 0) << "the patron never stepped at scale " << scale;

        GameObject& petObject = world().Create("pet_FAIRY");
        auto& pet = petObject.AddComponent<PetSprite>();
        pet.SetPet(PetData::GetPet("FAIRY"));
        petObject.transform.SetPosition({0.0051f, 0.0033f, 0.f});
        pet.MoveTo({1.f, 0.5f});
        for (int frame = 0; pet.isMoving && frame < 3 * 60; ++frame) {
            Step(1);
            const glm::vec3 at = petObject.transform.Position();
            EXPECT_TRUE(onPixel(at.x) && onPixel(at.y))
                << "the pet at " << at.x << ", " << at.y << " on frame " << frame << " at scale " << scale;
        }
        EXPECT_NEAR(petObject.transform.Position().x, 1.f, 1.f / (100.f * scale)) << scale;
        pet.Cleanup();
    }
}

// The marks the game lays over a figure keep its pixels: each is drawn at the size it is shown and set at
// the figure's own scale, never shrunk or blown up to fit.
TEST_F(PortraitAndPetTest, MarksOverFiguresAreDrawnAtTheSizeTheyAreShown) {
    auto whole = [](const SpriteRenderer* inMark) {
        const glm::vec3 scale = inMark->transform.LocalScale();
        return scale.x == 1.f && scale.y == 1.f;
    };
    auto lord = Hire("dual_wield");
    Character& captive = Request(*lord);
    captive.AddBackingBubble();
    GameObject& petObject = world().Create("pet_FAIRY");
    auto& pet = petObject.AddComponent<PetSprite>();
    pet.SetPet(PetData::GetPet("FAIRY"));
    pet.Highlight();
    const std::vector<std::pair<const char*, const SpriteRenderer*>> marks = {
        {"the captive lord's bubble", captive.rendrBackingBubble},
        {"the chosen pet's arrow", pet.rendrHighlight},
    };
    for (const auto& [name, mark] : marks) {
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_TRUE(whole(mark)) << name << " at " << mark->transform.LocalScale().x;
        EXPECT_NE(mark->GetSprite(), nullptr) << name;
    }
    Recycle(captive);
    pet.Cleanup();
}

}  // namespace
}  // namespace brim::test
