// The bestiary on the game's own enemies: the order of the areas, what an enemy never slain keeps to
// itself, the row of drops, the huntress's tally and the page corner that only turns back from an area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/info/UIMenuBestiary.h"
#include "menus/info/UIPanelEnemyInfo.h"
#include "menus/items/ItemMenuServices.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "ui/GamePools.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {

namespace {

class BestiaryTest : public MenusFixture {
protected:
    BestiaryTest() {
        BuildRuleCatalogues(rules.dataFiles);  // the game's own enemies
        // The primal dungeon's creatures, beside the castle's the fixture links.
        if (std::filesystem::exists("assets/atlases/enemy2.json"))
            bundles.LinkAtlas("enemy2", SpriteAtlas::Load("assets/atlases/enemy2.json"));
        // The areas' large pictures, which the window shows behind each enemy.
        pictures.LoadBundle(BundleManager::NOT_ATLASSED);
        services.bundleManager = &pictures;
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }
    ~BestiaryTest() override {
        uiSystem->DestroyAllMenus();
        Steps(1);
        services.bundleManager = &bundles;
    }
    UIMenuBestiary& Open() {
        auto& book = uiSystem->RequestMenu<UIMenuBestiary>();
        Steps(2);
        return book;
    }
    void Slay(std::string_view inId, int inTimes = 1) {
        for (int i = 0; i < inTimes; ++i)
            file->IncrementEnemyKillCount(EnemyCharacterData::GetEnemyData(inId).storageId);
    }

    BundleManager pictures{"assets/bundles"};
    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(BestiaryTest, TheCastlesAreasComeFirstAndTheCornerTurnsBackOnlyFromAnArea) {
    UIMenuBestiary& book = Open();
    const std::vector<AdventureArea> expected = {
        AdventureArea::CAVERNS,     AdventureArea::JAIL,      AdventureArea::KITCHEN, AdventureArea::ARMORY,
        AdventureArea::THRONE_ROOM, AdventureArea::TAR_SWAMP, AdventureArea::RIVER,   AdventureArea::VELDT,
        AdventureArea::JUNGLE,      AdventureArea::MOUNTAIN};
    EXPECT_EQ(book.areas(), expected);
    EXPECT_EQ(book.currentlyShowing(), "areas");
    book.ClickBtnBack();
    EXPECT_EQ(book.currentlyShowing(), "areas");
    book.ShowEnemiesForArea(AdventureArea::JAIL);
    EXPECT_EQ(book.currentlyShowing(), "enemies");
    EXPECT_EQ(book.curArea(), AdventureArea::JAIL);
    book.ClickBtnBack();
    EXPECT_EQ(book.currentlyShowing(), "areas");
}

TEST_F(BestiaryTest, AnEnemyNeverSlainIsQuestionMarksOverABareBackdrop) {
    UIMenuBestiary& book = Open();
    book.ShowEnemiesForArea(AdventureArea::CAVERNS);
    Steps(1);
    ASSERT_FALSE(book.enemies().empty());
    for (const EnemyCharacterData* each : book.enemies()) EXPECT_FALSE(each->isOre());
    GameObject* row = book.GetChildByName("Cell 0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetComponent<CellViewGeneric>()->txtName().GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_EQ(row->GetComponent<CellViewGeneric>()->imgBacking().GetSprite()->name, "panel_13");  // the book's own row
    UIPanelEnemyInfo& panel = book.enemyPanel();
    EXPECT_EQ(panel.txtDrops().GetText(), locale.Get("ENEMY_NOT_DISCOVERED"));
    EXPECT_EQ(panel.txtHp().GetText(), "");
    EXPECT_EQ(panel.txtDefeated().GetText(), "");
    EXPECT_TRUE(panel.dropIcons().empty());

    Slay(book.enemies().front()->id(), 4);
    book.ShowEnemiesForArea(AdventureArea::CAVERNS);
    Steps(1);
    const EnemyCharacterData& first = *book.enemies().front();
    EXPECT_EQ(book.GetChildByName("Cell 0")->GetComponent<CellViewGeneric>()->txtName().GetText(), first.name());
    EXPECT_EQ(panel.txtHp().GetText(), std::to_string(first.baseStats().Get("hp")));
    EXPECT_EQ(panel.txtDefeated().GetText(), locale.GetPlural("X_DEFEATED", 4, {"4"}));
}

TEST_F(BestiaryTest, DropsStandInACentredRowAndTheHuntressCountsHerCaptures) {
    // The first enemy of the catalogue with three drops, and one with none if the game has one.
    const EnemyCharacterData* three = nullptr;
    for (const auto& each : EnemyCharacterData::enemyCollectionList())
        if (!three && each->itemDrops.size() == 3 && !each->isOre()) three = each.get();
    ASSERT_TRUE(three);
    Slay(three->id());
    UIMenuBestiary& book = Open();
    book.ShowEnemiesForArea(AdventureArea::CAVERNS);
    book.SetFeaturedEnemy(*three);
    UIPanelEnemyInfo& panel = book.enemyPanel();
    ASSERT_EQ(panel.dropIcons().size(), 3u);
    EXPECT_EQ(panel.txtDrops().GetText(), locale.Get("DROPS"));
    const float xs[] = {-50, 0, 50};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(panel.dropIcons()[i]->transform.LocalPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(panel.dropIcons()[i]->transform.LocalPosition().y, -44);
    }
    const UIImage& portrait = panel.imgEnemySprite();
    ASSERT_TRUE(portrait.GetSprite());
    const UIPanelEnemyInfo::PortraitPlacement placed =
        UIPanelEnemyInfo::PlacePortrait(*portrait.GetSprite(), panel.imgPortraitWindow().Rect().SizeDelta(),
                                        UIPanelEnemyInfo::PortraitOffset(three->id()), GameContext::canvasScaleFactor);
    EXPECT_EQ(glm::vec2(portrait.transform.LocalPosition()), placed.position);
    EXPECT_EQ(portrait.Rect().SizeDelta(), placed.size);

    // Captures count only once the file holds a class that captures.
    ASSERT_FALSE(file->HasClassData("huntress"));
    for (int i = 0; i < 1500; ++i) file->IncrementHuntressCaptures(three->storageId);
    book.SetFeaturedEnemy(*three);
    EXPECT_EQ(panel.txtDefeated().GetText(), locale.GetPlural("X_DEFEATED", 1, {"1"}));
    file->AddClassData("huntress");
    book.SetFeaturedEnemy(*three);
    EXPECT_EQ(panel.dropIcons().size(), 3u) << "the old icons went back before the new ones came";
    EXPECT_EQ(panel.txtDefeated().GetText(), locale.GetPlural("X_DEFEATED", 1, {"1"}) + "\n" +
                                                 locale.GetPlural("X_CAPTURED_Y_BONUS", 1500, {"1,500", "1000.00"}));
    locale.SetLanguage(Language::DE);  // both numbers with the language's marks
    book.SetFeaturedEnemy(*three);
    const std::string german = panel.txtDefeated().GetText();
    EXPECT_NE(german.find("1.500"), std::string::npos) << german;
    EXPECT_NE(german.find("1000,00"), std::string::npos) << german;
    locale.SetLanguage(Language::EN);
}

// Where a picture stands in a 124 x 98 window: at its own size, rounded to whole screen pixels, its frame
// centred on its offset and moved just inside where the offset would cut it; a picture too large for the
// window is never shrunk (its pixels would be finer than the page's) and stays on its offset. Its corner
// is on a whole screen pixel either way.
TEST_F(BestiaryTest, APictureStandsAtItsOwnSizeOnItsOffsetAndInsideTheWindow) {
    const struct {
        const char* what;
        float canvas;
        int canvasW, canvasH, boxX, boxY, boxW, boxH;
        glm::vec2 offset;
        int pixels;
        std::optional<glm::vec2> position;
    } cases[] = {
        {"small, on its offset", 1, 40, 30, 4, 6, 30, 20, {9, 9}, 1, glm::vec2{9, 9}},
        {"the offset would cut it at the bottom: up just enough",
         1,
         128,
         116,
         7,
         21,
         111,
         94,
         {-4, -1},
         1,
         glm::vec2{-4, 8}},
        {"the offset would cut it at the left: right just enough",
         1,
         40,
         30,
         0,
         0,
         40,
         30,
         {-60, 0},
         1,
         glm::vec2{-42, 0}},
        {"odd box", 1, 62, 40, 0, 3, 61, 37, {0, 0}, 1, glm::vec2{0, 0}},
        {"exactly the window", 1, 124, 98, 0, 0, 124, 98, {5, 5}, 1, glm::vec2{0, 0}},
        {"too wide on a plain canvas: its offset", 1, 218, 180, 8, 10, 203, 169, {41, -34}, 1, glm::vec2{41, -34}},
        {"too tall, odd frame", 1, 55, 140, 2, 1, 48, 120, {0, 0}, 1, glm::vec2{-0.5f, 0}},
        {"two screen pixels to a pixel, not enlarged", 2, 100, 70, 10, 5, 80, 60, {0, 0}, 2, glm::vec2{0, 0}},
        {"too wide at two screen pixels to a pixel: its own size on its offset, not shrunk",
         2,
         218,
         180,
         8,
         10,
         203,
         169,
         {41, -34},
         2,
         glm::vec2{41, -34}},
        {"too large at any size: on the page's pixels", 2, 384, 544, 39, 135, 317, 393, {0, -59}, 2, glm::vec2{0, -59}},
        {"a canvas of 2.91", 2.91f, 62, 40, 0, 3, 61, 37, {0, 0}, 3, std::nullopt},
    };
    for (const auto& each : cases) {
        Sprite sprite;
        sprite.width = each.canvasW;
        sprite.height = each.canvasH;
        sprite.rect = {0, 0, each.boxW, each.boxH};
        sprite.offsetX = each.boxX;
        sprite.offsetY = each.boxY;
        const auto placed = UIPanelEnemyInfo::PlacePortrait(sprite, {124, 98}, each.offset, each.canvas);
        EXPECT_EQ(placed.pixels, each.pixels) << each.what;
        EXPECT_FLOAT_EQ(placed.scale * each.canvas, static_cast<float>(each.pixels)) << each.what;
        EXPECT_FLOAT_EQ(placed.size.x, static_cast<float>(each.canvasW) * placed.scale) << each.what;
        EXPECT_FLOAT_EQ(placed.size.y, static_cast<float>(each.canvasH) * placed.scale) << each.what;
        if (each.position) {
            EXPECT_EQ(placed.position, *each.position) << each.what;
        }
        const float left = (placed.position.x - placed.size.x / 2) * each.canvas;
        const float top = (placed.position.y + placed.size.y / 2) * each.canvas;
        EXPECT_NEAR(left, std::round(left), 1e-3) << each.what;
        EXPECT_NEAR(top, std::round(top), 1e-3) << each.what;
    }
}

// Every creature of the game in its page, on the fixture's canvas of two screen pixels to a pixel, at its
// own size like every other picture on the page: one that fits the window is shown whole, on its offset
// or moved just inside the window; one too large stays on its offset; none is drawn at a fraction of a
// screen pixel, off the pixel grid, or with pixels finer than the page's.
TEST_F(BestiaryTest, EveryCreatureStandsWholeInsideTheWindow) {
    if (!std::filesystem::exists("assets/atlases/enemy.json") || !std::filesystem::exists("assets/atlases/enemy2.json"))
        GTEST_SKIP() << "the creatures' atlases are not baked";
    ASSERT_EQ(GameContext::canvasScaleFactor, 2.f);
    const float canvas = GameContext::canvasScaleFactor;
    UIMenuBestiary& book = Open();
    book.ShowEnemiesForArea(AdventureArea::CAVERNS);
    UIPanelEnemyInfo& panel = book.enemyPanel();
    const glm::vec2 window = panel.imgPortraitWindow().Rect().SizeDelta() * canvas;  // in screen pixels
    int whole = 0;
    for (const auto& enemy : EnemyCharacterData::enemyCollectionList()) {
        if (enemy->isOre()) continue;
        Slay(enemy->id());
        book.SetFeaturedEnemy(*enemy);
        const UIImage& portrait = panel.imgEnemySprite();
        ASSERT_TRUE(portrait.GetSprite()) << enemy->id();
        const Sprite& picture = *portrait.GetSprite();
        const glm::vec2 size = portrait.Rect().SizeDelta() * canvas;
        const float pixels = size.x / static_cast<float>(picture.width);
        ASSERT_NEAR(pixels, std::round(pixels), 1e-3) << enemy->id() << " drawn at a fraction of a screen pixel";
        EXPECT_EQ(pixels, canvas) << enemy->id() << " drawn at another size than the page's pixels";
        EXPECT_NEAR(size.y, pixels * static_cast<float>(picture.height), 1e-3) << enemy->id();
        // The frame's corner from the window's top-left, y down, and the drawn pixels inside it.
        const glm::vec2 centre = glm::vec2(portrait.transform.LocalPosition()) * canvas;
        const float left = centre.x - size.x / 2 + window.x / 2, top = window.y / 2 - centre.y - size.y / 2;
        EXPECT_NEAR(left, std::round(left), 1e-3) << enemy->id();
        EXPECT_NEAR(top, std::round(top), 1e-3) << enemy->id();
        const float boxW = static_cast<float>(picture.rect.width), boxH = static_cast<float>(picture.rect.height);
        const glm::vec2 offset = UIPanelEnemyInfo::PortraitOffset(enemy->id()) * canvas;
        if (boxW * pixels > window.x || boxH * pixels > window.y) {
            // Too large for the window: on its offset, which puts its head in view.
            EXPECT_LE(std::max(std::abs(centre.x - offset.x), std::abs(centre.y - offset.y)), 1.f)
                << enemy->id() << " off its offset";
            continue;
        }
        ++whole;
        const float boxLeft = left + static_cast<float>(picture.offsetX) * pixels;
        const float boxTop = top + static_cast<float>(picture.offsetY) * pixels;
        EXPECT_GE(boxLeft, 0) << enemy->id() << " cut at the left";
        EXPECT_GE(boxTop, 0) << enemy->id() << " cut at the top";
        EXPECT_LE(boxLeft + boxW * pixels, window.x) << enemy->id() << " cut at the right";
        EXPECT_LE(boxTop + boxH * pixels, window.y) << enemy->id() << " cut at the bottom";
        // On its offset, or against the edge it was moved from.
        EXPECT_TRUE(std::abs(centre.x - offset.x) <= 1.f || boxLeft < 1.f || boxLeft + boxW * pixels > window.x - 1.f)
            << enemy->id() << " off its offset across";
        EXPECT_TRUE(std::abs(centre.y - offset.y) <= 1.f || boxTop < 1.f || boxTop + boxH * pixels > window.y - 1.f)
            << enemy->id() << " off its offset up and down";
    }
    EXPECT_GT(whole, 0);
}

// The tally is written on the parchment with no rim in every face (a rim fills small letters' holes,
// and smears the Chinese and Korean strokes), in a colour that stands off the page as print does: a
// contrast of at least 3 to 1 against the page's tone.
TEST_F(BestiaryTest, TheTallyReadsOnThePageInEveryFace) {
    auto luminance = [](const Color& inColor) {
        auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(inColor.r) + 0.7152f * linear(inColor.g) + 0.0722f * linear(inColor.b);
    };
    const Color page = {200 / 255.f, 168 / 255.f, 120 / 255.f, 1.f};  // the parchment behind the tally
    for (Language language : {Language::EN, Language::RU, Language::ZH, Language::KO}) {
        locale.SetLanguage(language);
        UIMenuBestiary& book = Open();
        const UIText& tally = book.enemyPanel().txtDefeated();
        EXPECT_FALSE(tally.Outline()) << EnumName(language);
        const float lighter = std::max(luminance(page), luminance(tally.GetColor()));
        const float darker = std::min(luminance(page), luminance(tally.GetColor()));
        EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 3.f) << EnumName(language);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

// The drop icons are the pool's. Featured twice in one frame, each icon goes back and out again before the
// frame ends and must still wear one picture, not the old one under the new; closing the book hands them
// back bare, or the next screen to borrow one (a shop's gold price) shows a rat's drop on its coin.
TEST_F(BestiaryTest, TheDropIconsWearOnePictureAndGoBackBare) {
    Slay("rat");
    UIMenuBestiary& book = Open();
    book.ShowEnemiesForArea(AdventureArea::CAVERNS);
    book.SetFeaturedEnemy(EnemyCharacterData::GetEnemyData("rat"));
    book.SetFeaturedEnemy(EnemyCharacterData::GetEnemyData("rat"));
    Steps(1);
    const std::vector<UIIconLoot*> icons = book.enemyPanel().dropIcons();
    ASSERT_FALSE(icons.empty());
    auto pictures = [](const UIIconLoot& inIcon) {
        return std::ranges::count_if(inIcon.gameObject.Children(),
                                     [](const GameObject* inChild) { return inChild->Name() == "ui_item_sprite"; });
    };
    for (UIIconLoot* icon : icons) EXPECT_EQ(pictures(*icon), 1);
    book.Withdraw();
    Steps(2);
    for (UIIconLoot* icon : icons) {
        EXPECT_FALSE(icon->IsActiveInPool());
        EXPECT_EQ(pictures(*icon), 0);
    }
}

TEST(EnemyPortraits, ThoseOutOfTheTableStandAtTheCentre) {
    EXPECT_EQ(UIPanelEnemyInfo::PortraitOffset("mushroom"), glm::vec2(0, 12));
    EXPECT_EQ(UIPanelEnemyInfo::PortraitOffset("rat"), glm::vec2(0, 0));
    EXPECT_EQ(UIPanelEnemyInfo::PortraitOffset("nobody_at_all"), glm::vec2(0, 0));
}

}  // namespace
}  // namespace brim::test
