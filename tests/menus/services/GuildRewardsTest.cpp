// The guild's board of rewards: dimmed rows beyond the file's deepest level, levels with the language's
// separators, and what each kind of reward shows when tapped.

#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "engine/assets/AtlasLayout.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/guild/CellViewGuildReward.h"
#include "menus/guild/UIMenuGuildRewards.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "progression/guild/GuildReward.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {

namespace {

class GuildRewardsTest : public MenusFixture {
protected:
    GuildRewardsTest() {
        BuildRuleCatalogues(rules.dataFiles);              // the game's own items, whose recipes the guild hands out
        pictures.LoadBundle(BundleManager::NOT_ATLASSED);  // the skies of the town's looks
        services.bundleManager = &pictures;
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }
    UIMenuGuildRewards& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuGuildRewards>();
        Steps(2);
        return menu;
    }
    // The row of a reward, scrolled into view as a list that opens on it does.
    CellViewGuildReward& Row(UIMenuGuildRewards& inMenu, int inIndex) {
        const float count = static_cast<float>(inMenu.rewards().size());
        inMenu.scroller().ReloadData(inIndex == 0 ? 0.f : std::min(1.f, (inIndex + 1) / count));
        Steps(1);
        GameObject* cell = inMenu.GetChildByName("Cell " + std::to_string(inIndex));
        if (!cell) throw std::runtime_error("no row " + std::to_string(inIndex));
        return *cell->GetComponent<CellViewGuildReward>();
    }
    int IndexAt(const UIMenuGuildRewards& inMenu, std::int64_t inLevel) const {
        for (std::size_t i = 0; i < inMenu.rewards().size(); ++i)
            if (inMenu.rewards()[i]->challengeTarget() == inLevel) return static_cast<int>(i);
        return -1;
    }

    ~GuildRewardsTest() override {
        uiSystem->DestroyAllMenus();
        Steps(1);
        services.bundleManager = &bundles;
    }

    BundleManager pictures{"assets/bundles"};
    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(GuildRewardsTest, RowsBeyondTheDeepestLevelAreDimmedAndLevelsCarrySeparators) {
    file->SetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL, 9'999);
    UIMenuGuildRewards& menu = Open();
    ASSERT_EQ(menu.rewards().size(), 33u);
    EXPECT_EQ(menu.txtChallengeCategory().GetText(), locale.Get("STAT_HIGHEST_LEVEL"));
    struct Case {
        std::int64_t level;
        bool lit;
        std::string shown;
    };
    const Case cases[] = {{.level = 500, .lit = true, .shown = "500"},
                          {.level = 9'000, .lit = true, .shown = "9,000"},
                          {.level = 10'000, .lit = false, .shown = "10,000"},
                          {.level = 2'000'000, .lit = false, .shown = "2,000,000"}};
    const Color dim = ToColor(GameContext::COLOR_NOT_CRAFTABLE);
    for (const Case& c : cases) {
        CellViewGuildReward& row = Row(menu, IndexAt(menu, c.level));
        ASSERT_TRUE(row.targetReward());
        EXPECT_EQ(row.targetReward()->challengeTarget(), c.level);
        EXPECT_EQ(row.txtLevel().GetText(), locale.Get("DUNGEON_LEVEL_X", {c.shown}));
        EXPECT_EQ(row.txtReward().GetText(), row.targetReward()->ToString());
        EXPECT_EQ(row.imgBacking().GetColor() == dim, !c.lit) << c.level;
        // The gold and white lines read on the guild's green and on the dimmed rows alike only outlined.
        EXPECT_TRUE(row.txtLevel().Outline()) << c.level;
        EXPECT_TRUE(row.txtReward().Outline()) << c.level;
    }
}

// Four rows and a half fill the list's view. At rest the frame cuts no line of words and no picture:
// each row's texts, as drawn, and its icon stand wholly inside the view or wholly below it, and the row
// at the foot of the view shows no more than its top.
TEST_F(GuildRewardsTest, AtRestTheFrameCutsNoRowsWordsOrPicture) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    file->SetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL, 9'999);
    UIMenuGuildRewards& menu = Open();
    const WorldRect view = WorldBox(*menu.scroller().rectTransformScroller);
    const auto whole = [&view](const WorldRect& inBox) { return Holds(view, inBox) || !Overlap(view, inBox); };
    int inside = 0;
    for (CellView* each : menu.scroller().listScroller->ActiveCellViews()) {
        auto& row = static_cast<CellViewGuildReward&>(*each);
        for (UIText* text : {&row.txtLevel(), &row.txtReward()})
            EXPECT_TRUE(whole(InkBox(*text))) << row.gameObject.Name() << ": " << text->GetText();
        EXPECT_TRUE(whole(DrawnBox(row.imgIcon()))) << row.gameObject.Name();
        if (Holds(view, WorldBox(row.imgBacking().gameObject))) ++inside;
    }
    EXPECT_EQ(inside, 4);
}

// A showcased piece of odd size stands on whole screen pixels at every interface scale, as its card does:
// centred by halving its width or height, each of its art pixels would straddle two screen pixels.
TEST_F(GuildRewardsTest, AShowcasedPieceOfOddSizeStandsOnWholeScreenPixels) {
    const std::string json = R"({ "atlas": "odd", "pages": ["odd_0.png"], "sprites": [
        { "name": "odd_piece", "page": 0, "x": 0, "y": 0, "w": 31, "h": 17, "ox": 0, "oy": 0, "sw": 31, "sh": 17,
          "px": 0.5, "py": 0.5 }] })";
    Image pixels{.width = 32, .height = 32, .rgba = std::vector<std::uint8_t>(32 * 32 * 4, 255)};
    auto page = std::make_shared<const TexturePage>("odd_0", std::move(pixels));
    bundles.LinkAtlas("odd",
                      std::make_shared<const SpriteAtlas>(AtlasLayout::Parse(json, "odd.json"),
                                                          std::vector<std::shared_ptr<const TexturePage>>{page}));
    const float was = GameContext::canvasScaleFactor;
    const struct {
        glm::ivec2 screen;
        float scale;
    } windows[] = {
        {{1320, 742}, 2.f}, {{1920, 1080}, 1920.f / 660.f}, {{1366, 768}, 768.f / 371.f}, {{989, 557}, 1.5f}};
    for (const auto& each : windows) {
        SCOPED_TRACE(std::to_string(each.screen.x) + "x" + std::to_string(each.screen.y));
        CanvasSystem::For(world).SetScreenSize(each.screen);
        GameContext::canvasScaleFactor = each.scale;
        auto& showcase = uiSystem->RequestMenu<UIMenuShowcaseSprite>();
        showcase.SetSprite("odd", "odd_piece", 0, 0);
        Steps(2);
        for (const char* part : {"Img Showcase", "Panel Showcase"}) {
            // The interface is drawn a hundred screen pixels to a unit, from the edge of what its camera shows.
            const WorldRect box = WorldBox(*showcase.GetChildByName(part));
            const WorldRect shown = CanvasSystem::For(world).OverlayCamera().VisibleRect(each.screen.x, each.screen.y);
            const glm::vec2 corner = (glm::vec2(box.minX, box.minY) - glm::vec2(shown.minX, shown.minY)) * 100.f;
            EXPECT_NEAR(corner.x, std::round(corner.x), 1e-2f) << part;
            EXPECT_NEAR(corner.y, std::round(corner.y), 1e-2f) << part;
            EXPECT_NEAR((box.minX + box.maxX) * 50.f, 0.f, 1.f) << part << " strays from where it was asked";
        }
        showcase.Withdraw();
        Steps(2);
    }
    CanvasSystem::For(world).SetScreenSize({1320, 742});
    GameContext::canvasScaleFactor = was;
}

TEST_F(GuildRewardsTest, EachKindOfRewardShowsItselfWhenTapped) {
    UIMenuGuildRewards& menu = Open();

    // A recipe opens the loot tooltip, earned or not.
    menu.OnCellSelected(Row(menu, IndexAt(menu, 750)));
    EXPECT_TRUE(uiSystem->GetActiveMenu<UIMenuLootTooltip>());

    // The mailbox's regal look in its showcase.
    menu.OnCellSelected(Row(menu, IndexAt(menu, 500)));
    auto* sprite = uiSystem->GetActiveMenu<UIMenuShowcaseSprite>();
    ASSERT_TRUE(sprite);
    GameObject* picture = sprite->GetChildByName("Img Showcase");
    ASSERT_TRUE(picture);
    const auto& shown = picture->GetComponent<UIImage>()->GetSprite();
    // Without a baked atlas every picture is a plain block.
    if (shown) {
        EXPECT_EQ(shown->name, "mailbox_regal");
    }
    // It stands on a card of its own, drawn behind it with room all round, not on the rows of the list.
    GameObject* card = sprite->GetChildByName("Panel Showcase");
    ASSERT_TRUE(card);
    EXPECT_LT(card->SiblingIndex(), picture->SiblingIndex());
    const WorldRect inner = WorldBox(*picture);
    const WorldRect outer = WorldBox(*card);
    EXPECT_TRUE(Holds(outer, inner));
    EXPECT_GT(inner.minX - outer.minX, 0.1f) << "the picture touches the card's edge";
    EXPECT_GT(outer.maxY - inner.maxY, 0.1f) << "the picture touches the card's edge";

    // The pixelated town: sky, far mountains, five tree lines and three stretches of ground.
    menu.OnCellSelected(Row(menu, IndexAt(menu, 9'000)));
    auto* town = uiSystem->GetActiveMenu<UIMenuShowcaseTownTheme>();
    ASSERT_TRUE(town);
    int images = 0;
    for (GameObject* child : town->gameObject.Children())
        if (child->GetComponent<UIImage>() && child->Name() != "Backing") ++images;
    EXPECT_GE(images, 1 + 1 + 5 + 3);

    // Anything else is told in words.
    menu.OnCellSelected(Row(menu, IndexAt(menu, 2'000'000)));
    EXPECT_EQ(uiSystem->DialogBox().Message(), Row(menu, IndexAt(menu, 2'000'000)).targetReward()->ToString());
}

}  // namespace
}  // namespace brim::test
