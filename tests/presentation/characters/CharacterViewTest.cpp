// The characters as the player sees them, drawn with the shipped art into pictures: every class at a
// glance, creatures of every size, a fully dressed dual wielder through his swing beside his portrait,
// and the four visual statuses, each put on and taken off again. With BRIMHOLD_SHOTS set the pictures
// are written there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "model/items/EnhancedItem.h"
#include "model/items/Item.h"
#include "presentation/RenderOrder.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/ItemSprite.h"

namespace brim::test {
namespace {

class CharacterViewTest : public CharacterFixture {
protected:
    static constexpr int WIDTH = 1320, HEIGHT = 742;
    static constexpr std::uint8_t BG_R = 40, BG_G = 34, BG_B = 58;

    void SetUp() override {
        CharacterFixture::SetUp();
        if (IsSkipped()) return;
        const auto fonts = CharacterAssetFolder() / "fonts";
        if (std::filesystem::exists(fonts / "latin.json")) {
            services.fonts.mainFont = Font::LoadWithOutline(fonts, "latin");
            services.fonts.fontMaterialDefault = TestGraphics::Get().materials.Get("fontDefault").get();
        }
        target = std::make_unique<RenderTexture>(WIDTH, HEIGHT);
        camera = &world().Create("Main Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(WIDTH) / HEIGHT));
        camera->SetClear(CameraClear::SOLID_COLOR, Color::FromBytes(BG_R, BG_G, BG_B));
        camera->SetTarget(target.get());
    }

    // Draws the stage and keeps the picture; writes it out when asked to.
    void Shoot(const std::string& inName) {
        ASSERT_TRUE(camera->Render());
        pixels = target->ReadPixels();
        if (const char* shots = std::getenv("BRIMHOLD_SHOTS")) {
            std::filesystem::create_directories(shots);
            WritePng(std::filesystem::path(shots) / (inName + ".png"), WIDTH, HEIGHT, pixels);
        }
    }
    // Closer: inFactor times the two screen pixels a native pixel.
    void Zoom(float inFactor) {
        zoom = inFactor;
        camera->SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(WIDTH) / HEIGHT) / inFactor);
    }
    // World (0, 0) at the middle.
    std::size_t At(int inX, int inY) const {
        return (static_cast<std::size_t>(inY) * WIDTH + static_cast<std::size_t>(inX)) * 4;
    }
    int PixelX(float inWorldX) const { return WIDTH / 2 + static_cast<int>(std::lround(inWorldX * 200.f * zoom)); }
    int PixelY(float inWorldY) const { return HEIGHT / 2 - static_cast<int>(std::lround(inWorldY * 200.f * zoom)); }
    // How much of the box (world units, feet at the bottom middle) is drawn over the backdrop.
    int DrawnIn(glm::vec2 inFeet, float inWidth, float inHeight) const {
        int drawn = 0;
        for (int y = PixelY(inFeet.y + inHeight); y < PixelY(inFeet.y); ++y)
            for (int x = PixelX(inFeet.x - inWidth / 2); x < PixelX(inFeet.x + inWidth / 2); ++x) {
                const std::size_t i = At(x, y);
                drawn += pixels[i] != BG_R || pixels[i + 1] != BG_G || pixels[i + 2] != BG_B;
            }
        return drawn;
    }
    // How many pixels of the box are near black: outlines, lids and lashes.
    int DarkIn(glm::vec2 inFeet, float inWidth, float inHeight) const {
        int dark = 0;
        for (int y = PixelY(inFeet.y + inHeight); y < PixelY(inFeet.y); ++y)
            for (int x = PixelX(inFeet.x - inWidth / 2); x < PixelX(inFeet.x + inWidth / 2); ++x) {
                const std::size_t i = At(x, y);
                dark += pixels[i] + pixels[i + 1] + pixels[i + 2] < 120;
            }
        return dark;
    }
    // The pixels of two boxes of equal size that differ.
    int Differences(glm::vec2 inA, glm::vec2 inB, float inWidth, float inHeight) const {
        int different = 0;
        const int dx = PixelX(inB.x) - PixelX(inA.x), dy = PixelY(inB.y) - PixelY(inA.y);
        for (int y = PixelY(inA.y + inHeight); y < PixelY(inA.y); ++y)
            for (int x = PixelX(inA.x - inWidth / 2); x < PixelX(inA.x + inWidth / 2); ++x) {
                const std::size_t a = At(x, y), b = At(x + dx, y + dy);
                different += pixels[a] != pixels[b] || pixels[a + 1] != pixels[b + 1] || pixels[a + 2] != pixels[b + 2];
            }
        return different;
    }
    Character& Place(CharacterData& inData, glm::vec2 inFeet, int inOrder) {
        Character& character = Request(inData);
        character.transform.SetLocalPosition(glm::vec3(inFeet, 0.f));
        character.SyncDirection();
        character.SetOrderInLayer(inOrder);
        character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
        return character;
    }

    std::unique_ptr<RenderTexture> target;
    Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;
    float zoom = 1.f;
    std::vector<std::shared_ptr<CharacterData>> keep;
};

TEST_F(CharacterViewTest, EveryClassStandsInItsOwnLook) {
    const auto& classes = PlayerCharacterData::playerCollection();
    std::vector<glm::vec2> feet;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        auto member = classes[i]->GetPlayerCopy();
        keep.push_back(member);
        const glm::vec2 at{-3.f + 0.6f * static_cast<float>(i % 11), i < 11 ? 0.35f : -1.35f};
        Character& character = Place(*member, at, 100 + static_cast<int>(i) * 20);
        character.LoadEquipmentSprites();
        feet.push_back(at);
    }
    Step(2);
    Shoot("characters_classes");
    for (glm::vec2 at : feet) EXPECT_GT(DrawnIn(at, 0.3f, 0.6f), 2000) << at.x << ", " << at.y;
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CharacterViewTest, CreaturesOfEverySizeStandOnTheirFeet) {
    const std::vector<std::pair<std::string, float>> lineup = {
        {"rat", -3.0f},    {"fly", -2.6f},   {"friendly_ghost", -2.15f}, {"mushroom", -1.6f},
        {"guard", -0.95f}, {"brute", -0.1f}, {"dragon", 1.1f},           {"ghost_dragon", 2.55f}};
    for (std::size_t i = 0; i < lineup.size(); ++i) {
        auto enemy = Enemy(lineup[i].first);
        keep.push_back(enemy);
        enemy->direction = -1;
        Character& character = Place(*enemy, {lineup[i].second, -1.f}, 100 + static_cast<int>(i) * 20);
        character.LoadAdventureSprites();
        character.PlayAnim(CharacterAnimation::IDLE);
    }
    Step(20);
    Shoot("characters_creatures");
    for (const auto& [id, x] : lineup) EXPECT_GT(DrawnIn({x, -1.05f}, 0.3f, 0.5f), 400) << id;
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CharacterViewTest, ACapedPlatedSocketedDualWielderSwingsAndDefendsWithEverythingOn) {
    SaveFile& file = StartFile();
    auto plated = Item::GetLeveledItem("65", 10).GetEnhancedCopy("9", 1);
    plated->SetPlating("9", 1);
    file.GetItemList().push_back(plated);
    file.AddItem("12", 1);
    file.AddItem("107", 1);
    file.AddItem("247", 1);
    auto hero = Hire("dual_wield");
    hero->EquipSlot("ARMOR_1", "107");
    hero->EquipSlot("WEAPON_1", plated->id());
    hero->EquipSlot("WEAPON_2", "12");
    hero->GetEquipmentSlot("WEAPON_2")->SetGem(0, "247", file);

    Zoom(2.f);
    const std::vector<glm::vec2> feet = {
        {-1.45f, -0.4f}, {-0.9f, -0.4f}, {-0.35f, -0.4f}, {0.2f, -0.4f}, {0.75f, -0.4f}};
    std::vector<Character*> poses;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        Character& character = Place(*hero, feet[i], 100 + static_cast<int>(i) * 20);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        poses.push_back(&character);
    }
    poses[1]->GetHumanSprite()->SetEyesClosed();
    poses[2]->SetPose(CharacterPose::ATTACK_1);
    poses[3]->PlayAnim(CharacterAnimation::ATTACK);
    poses[4]->PlayAnim(CharacterAnimation::DEFEND);
    GameObject& portrait = world().Create("portrait");
    portrait.transform.SetLocalPosition(glm::vec3(1.35f, -0.05f, 0.f));
    auto& picture = portrait.AddComponent<SpriteRenderer>();
    picture.SetSprite(CharacterViews::GetSprite("ui", "char_portrait_dual_wield_1"));
    Step(10);
    Shoot("characters_dual_wielder");

    CustomHumanSprite& idle = *poses[0]->GetHumanSprite();
    ASSERT_EQ(idle.equipmentSprites.size(), 3u);
    auto worn = [&idle](std::string_view inBaseId) -> ItemSprite& {
        for (ItemSprite* each : idle.equipmentSprites)
            if (each->targetItem->baseId() == inBaseId) return *each;
        throw std::logic_error("not worn");
    };
    EXPECT_EQ(MaterialOf(worn("65").spriteRenderer), "matEnhancedItem");
    ASSERT_EQ(worn("12").slottedGems.size(), 1u);
    EXPECT_EQ(Shown(worn("12").slottedGems[0]), "i247_socket");
    EXPECT_EQ(Shown(idle.sprCape), "i107_cape");
    EXPECT_TRUE(poses[4]->GetHumanSprite()->sprDefendGraphic->Enabled());
    for (glm::vec2 at : feet) EXPECT_GT(DrawnIn(at, 0.4f, 0.66f), 4 * 3000) << at.x;
    EXPECT_NE(picture.GetSprite(), nullptr);
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CharacterViewTest, ClosedEyesAreALashLineAndNoDarkerThanOpenOnes) {
    // Every face of the classes, eyes open above and shut below: the shut eyes hide the whites and the
    // pupils behind a lash, and blacken no more of the face than the open eyes' lids do.
    const auto& classes = PlayerCharacterData::playerCollection();
    Zoom(2.f);
    std::vector<CustomHumanSprite*> opened;
    for (std::size_t i = 0; i < classes.size() && i < 8; ++i) {
        auto member = classes[i]->GetPlayerCopy();
        keep.push_back(member);
        const float x = -1.4f + 0.4f * static_cast<float>(i);
        opened.push_back(Place(*member, {x, 0.05f}, 100 + static_cast<int>(i) * 40).GetHumanSprite());
        Place(*member, {x, -0.75f}, 120 + static_cast<int>(i) * 40).GetHumanSprite()->SetEyesClosed();
    }
    // Once more with the open eyes taken out: a face whose eyes its headwear hides (dark glasses) cannot
    // show a blink, and only such a face may look the same with its eyes shut.
    for (CustomHumanSprite* each : opened) {
        each->sprEyes->SetEnabled(false);
        each->sprPupils->SetEnabled(false);
    }
    Step(1);
    Shoot("characters_blink_eyeless");
    for (CustomHumanSprite* each : opened) {
        each->sprEyes->SetEnabled(true);
        each->sprPupils->SetEnabled(true);
    }
    const std::vector<std::uint8_t> eyeless = pixels;
    Step(1);
    Shoot("characters_blink");
    int hidden = 0;
    for (std::size_t i = 0; i < classes.size() && i < 8; ++i) {
        const float x = -1.4f + 0.4f * static_cast<float>(i);
        // The head, from the chin to the brow.
        const glm::vec2 open{x + 0.05f, 0.05f + 0.3f}, shut{x + 0.05f, -0.75f + 0.3f};
        int eyesShown = 0;
        for (int y = PixelY(open.y + 0.14f); y < PixelY(open.y); ++y)
            for (int px = PixelX(open.x - 0.06f); px < PixelX(open.x + 0.06f); ++px)
                for (std::size_t c = 0; c < 3; ++c) eyesShown += pixels[At(px, y) + c] != eyeless[At(px, y) + c];
        hidden += eyesShown == 0;
        if (eyesShown > 0) {
            EXPECT_GT(Differences(open, shut, 0.12f, 0.14f), 0) << classes[i]->id();
        }
        EXPECT_LE(DarkIn(shut, 0.12f, 0.14f), DarkIn(open, 0.12f, 0.14f)) << classes[i]->id();
    }
    EXPECT_LE(hidden, 1) << "faces whose eyes do not show";
}

TEST_F(CharacterViewTest, EveryGemSitsInItsSocketAtTheItemsScale) {
    // Each socketed item twice, bare and with a gem in every socket: the socket the data names is drawn
    // on the bare item, and the gem changes nothing but the socket and its rim.
    std::vector<const Item*> socketed;
    for (const auto& each : Item::itemCollectionList())
        if (each->HasAGemSlot() && each->id() == each->baseId()) socketed.push_back(each.get());
    ASSERT_FALSE(socketed.empty());
    // Side by side; armour is 36 pixels wide about a pivot 11 from its left.
    const float left = -1.9f, step = 0.42f, top = 0.3f, bottom = -0.9f;
    Zoom(1.5f);
    std::vector<std::pair<ItemSprite*, ItemSprite*>> shown;
    for (std::size_t i = 0; i < socketed.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        ItemSprite& bare = items->RequestItemSprite();
        bare.SetItem(*socketed[i]);
        bare.transform.SetLocalPosition(glm::vec3(x, top, 0.f));
        ItemSprite& set = items->RequestItemSprite();
        set.SetItem(*socketed[i]);
        set.RefreshGemsFromList(std::vector<std::string>(socketed[i]->slotPositions.size(), "11"));
        set.transform.SetLocalPosition(glm::vec3(x, bottom, 0.f));
        bare.SetOrderInLayer(100);
        set.SetOrderInLayer(100);
        // Each gem shows its socket picture at the item's own scale, pixel for pixel with it.
        for (const SpriteRenderer* gem : set.slottedGems) {
            EXPECT_EQ(gem->transform.LocalScale(), glm::vec3(1.f)) << socketed[i]->id();
            EXPECT_EQ(Shown(gem), "i11_socket") << socketed[i]->id();
        }
        shown.emplace_back(&bare, &set);
    }
    Step(1);
    Shoot("items_socketed");
    const float rim = 0.035f;  // the socket's ring and the outline about it, in world units
    ASSERT_LT(left + step * static_cast<float>(socketed.size()), 2.2f) << "more socketed items than the stage holds";
    for (std::size_t i = 0; i < socketed.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        for (const GemSlotPosition& slot : socketed[i]->slotPositions) {
            const glm::vec2 on{x + slot.x / 100.f, top + slot.y / 100.f};
            const std::size_t socket = At(PixelX(on.x), PixelY(on.y));
            EXPECT_LT(pixels[socket] + pixels[socket + 1] + pixels[socket + 2], 240) << socketed[i]->id();
            EXPECT_TRUE(pixels[socket] != BG_R || pixels[socket + 1] != BG_G || pixels[socket + 2] != BG_B)
                << socketed[i]->id() << " has no socket where its gem goes";
        }
        // Every pixel the gems change lies within a socket's rim.
        int changed = 0, astray = 0;
        const int dy = PixelY(bottom) - PixelY(top);
        for (int py = PixelY(top + 0.6f); py < PixelY(top - 0.15f); ++py)
            for (int px = PixelX(x - 0.15f); px < PixelX(x + 0.27f); ++px) {
                const std::size_t a = At(px, py), b = At(px, py + dy);
                if (pixels[a] == pixels[b] && pixels[a + 1] == pixels[b + 1] && pixels[a + 2] == pixels[b + 2])
                    continue;
                ++changed;
                bool near = false;
                for (const GemSlotPosition& slot : socketed[i]->slotPositions) {
                    const float wx = x + slot.x / 100.f, wy = top + slot.y / 100.f;
                    near |= std::abs(px - PixelX(wx)) <= rim * 200.f * zoom &&
                            std::abs(py - PixelY(wy)) <= rim * 200.f * zoom;
                }
                astray += !near;
            }
        EXPECT_GT(changed, 0) << socketed[i]->id();
        EXPECT_EQ(astray, 0) << socketed[i]->id();
    }
    for (auto& [bare, set] : shown) {
        Recycle(*bare);
        Recycle(*set);
    }
}

TEST_F(CharacterViewTest, StoneIceSleepAndStunEachComeOffWithoutATrace) {
    const std::vector<StatusEffectType> statuses = {StatusEffectType::STONE, StatusEffectType::FROZEN,
                                                    StatusEffectType::SLEEP, StatusEffectType::STUNNED};
    // Columns: one that never wore a status, then one for each status. The top row wears it; the
    // bottom row wore it and took it off. People on the left, creatures on the right.
    struct Kind {
        std::function<std::shared_ptr<CharacterData>()> make;
        float left, step, width, height;
    };
    const std::vector<Kind> kinds = {
        {[this] { return std::shared_ptr<CharacterData>(Hire("huntress")); }, -3.f, 0.6f, 0.5f, 0.75f},
        {[this] {
             auto rat = Enemy("rat");
             rat->direction = -1;
             return std::shared_ptr<CharacterData>(rat);
         },
         0.1f, 0.65f, 0.55f, 0.6f},
    };
    const float top = 0.3f, bottom = -1.4f;
    int order = 100;
    auto stand = [&](const Kind& inKind, glm::vec2 inFeet) -> Character& {
        auto data = inKind.make();
        keep.push_back(data);
        Character& character = Place(*data, inFeet, order += 20);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        return character;
    };
    for (const Kind& kind : kinds) {
        stand(kind, {kind.left, bottom});
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            const float x = kind.left + kind.step * static_cast<float>(i + 1);
            stand(kind, {x, top}).ApplyStatusEffectVisual(statuses[i]);
            Character& undone = stand(kind, {x, bottom});
            undone.ApplyStatusEffectVisual(statuses[i]);
            undone.RemoveStatusEffectVisual(statuses[i]);
        }
    }
    Step(2);
    Shoot("characters_statuses");
    for (const Kind& kind : kinds) {
        const glm::vec2 plain{kind.left, bottom};
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            const float x = kind.left + kind.step * static_cast<float>(i + 1);
            EXPECT_EQ(Differences(plain, {x, bottom}, kind.width, kind.height), 0) << EnumName(statuses[i]);
            // A creature shows sleep only by its stillness.
            if (kind.left > 0.f && statuses[i] == StatusEffectType::SLEEP) continue;
            EXPECT_GT(Differences(plain, {x, top}, kind.width, kind.height), 40) << EnumName(statuses[i]);
        }
    }
}

}  // namespace
}  // namespace brim::test
