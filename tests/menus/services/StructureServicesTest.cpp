// A structure's column of services: which buttons each structure shows and where, and the
// liquidation's questions and what it counts.

#include <gtest/gtest.h>

#include "core/ids/GameStat.h"
#include "core/ids/Option.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "hud/hud/UIHUD.h"
#include "menus/MenusFixture.h"
#include "menus/services/UIMenuChoices.h"
#include "menus/services/UIMenuLiquidate.h"
#include "progression/dialogue/NPCDialogue.h"
#include "ui/GamePools.h"
#include "ui/SteppedBack.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/screens/TransitionController.h"
#include "ui/util/SceneUtils.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim::test {

namespace {

class StructureServicesTest : public MenusFixture {
protected:
    StructureServicesTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }

    UIMenuChoices& Open(const std::string& inId) {
        UIMenuChoices& menu = uiSystem->RequestMenu<UIMenuChoices>(false, inId);
        menu.GenerateChoicesForStructure(inId);
        Steps(2);
        return menu;
    }

    std::vector<std::string> Labels(const UIMenuChoices& inMenu) const {
        std::vector<std::string> out;
        for (int i = 0; i < inMenu.buttonsSet(); ++i) out.push_back(inMenu.button(i).text->GetText());
        return out;
    }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(StructureServicesTest, EachStructureShowsItsServicesInACentredColumn) {
    struct Case {
        std::function<void()> prepare;
        std::string structure;
        std::vector<std::string> labels;
        float height;
    };
    const Case cases[] = {
        {.prepare = [] {}, .structure = "WIZARD_SHOP", .labels = {"WARP"}, .height = 95},
        {.prepare =
             [this] {
                 file->curDimension = 11;
                 file->MarkNPCDialogueComplete(172);
             },
         .structure = "WIZARD_SHOP",
         .labels = {"WARP", "CUSTOMIZE_TOWN", "ODDITY_SHOP"},
         .height = 185},
        {.prepare = [] {},
         .structure = "BLACKSMITH_SHOP",
         .labels = {"UPGRADES", "CRAFT", "BUY", "SELL", "LEVEL_ITEM", "LIQUIDATE"},
         .height = 320},
        {.prepare = [this] { file->MarkNPCDialogueComplete(174); },
         .structure = "BLACKSMITH_SHOP",
         .labels = {"UPGRADES", "CRAFT", "BUY", "SELL", "LEVEL_ITEM", "PLATING", "LIQUIDATE"},
         .height = 365},
        {.prepare = [] {}, .structure = "TAVERN", .labels = {"UPGRADES", "NECTARS", "CUSTOMIZE_TAVERN"}, .height = 185},
        {.prepare = [] {}, .structure = "NOWHERE", .labels = {}, .height = 50},
    };
    for (const Case& c : cases) {
        c.prepare();
        UIMenuChoices& menu = Open(c.structure);
        std::vector<std::string> expected;
        for (const std::string& id : c.labels) expected.push_back(locale.Get(id));
        EXPECT_EQ(Labels(menu), expected) << c.structure;
        EXPECT_FLOAT_EQ(menu.mainPanel().Rect().SizeDelta().y, c.height) << c.structure;
        // The column is centred, 45 apart, and the tutorial finds the buttons by their first names.
        for (int i = 0; i < menu.buttonsSet(); ++i) {
            EXPECT_EQ(menu.button(i).sceneObject->Name(), "Btn Choice " + std::to_string(i));
            EXPECT_FLOAT_EQ(menu.button(i).sceneObject->transform.LocalPosition().y,
                            22.5f * (menu.buttonsSet() - 1) - 45.f * i);
        }
        EXPECT_EQ(menu.gameObject.Name(), "ui_UIMenuChoices" + c.structure);
        menu.Withdraw();
        Steps(1);
    }
}

// The blacksmith's column, centred and as tall as its six or seven services make it, reaches down past
// the money in the bottom-left corner: the strip stands above the column while it is open, on the layer
// over the menus, and goes back under the street's other buttons once it closes. A shorter column ends
// above the strip, which then stays in the shade with the street. A window made taller or shorter while
// the column is open asks again: on a 4:3 window even the blacksmith's column ends above the money.
TEST_F(StructureServicesTest, TheMoneyStandsAboveOnlyAColumnThatReachesIt) {
    auto& cover =
        TransitionController::Create(world.Create("Transition"), Utils::GetBlackSprite(), Utils::GetWhiteSprite());
    cover.Init();
    services.transitionController = &cover;
    uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
    auto& hud = static_cast<UIHUD&>(uiSystem->RequestHUD());
    hud.SetupForModule("TOWN");
    Steps(2);
    UIPanelCurrencyDisplay& strip = *uiSystem->currencyDisplay();
    ASSERT_EQ(strip.gameObject.Parent(), &hud.gameObject);

    // The counters reach no higher above the screen's foot than the height the menus test against.
    const WorldRect screen = WorldBox(hud.Root());
    const float perPixel = (screen.maxY - screen.minY) / 371.f;
    for (const UIText* counter : {&strip.txtGold(), &strip.txtCaps(), &strip.txtEssence()})
        EXPECT_LE((WorldBox(counter->Rect()).maxY - screen.minY) / perPixel, UIPanelCurrencyDisplay::HUD_TOP);

    struct Case {
        const char* structure;
        bool plating;
        bool reaches;
    };
    const Case cases[] = {
        {"BLACKSMITH_SHOP", false, true}, {"BLACKSMITH_SHOP", true, true},   {"TAVERN", false, false},
        {"WIZARD_SHOP", false, false},    {"ADVENTURE_GUILD", false, false},
    };
    const auto raisedAsItReaches = [&](const UIMenuChoices& inMenu, const char* inWhen) {
        const WorldRect column = WorldBox(inMenu.mainPanel().gameObject);
        bool reaches = false;
        for (const UIText* counter : {&strip.txtGold(), &strip.txtCaps(), &strip.txtEssence()})
            reaches = reaches || Overlap(column, WorldBox(counter->Rect()));
        EXPECT_EQ(strip.gameObject.Parent(), reaches ? &cover.gameObject : &hud.gameObject) << inWhen;
        EXPECT_EQ(strip.btnMain().gameObject.ActiveSelf(), !reaches)
            << inWhen << ": the strip's tap would open the shop over it";
        return reaches;
    };
    const glm::ivec2 wide{1320, 742}, tall{1320, 990};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.structure) + (c.plating ? " with plating" : ""));
        if (c.plating) file->MarkNPCDialogueComplete(174);
        UIMenuChoices& menu = Open(c.structure);
        EXPECT_EQ(raisedAsItReaches(menu, "opened"), c.reaches);
        CanvasSystem::For(world).SetScreenSize(tall);
        Steps(3);
        EXPECT_FALSE(raisedAsItReaches(menu, "on a taller window"));
        CanvasSystem::For(world).SetScreenSize(wide);
        Steps(3);
        EXPECT_EQ(raisedAsItReaches(menu, "back on the wide window"), c.reaches);
        menu.Withdraw();
        Steps(2);
        EXPECT_EQ(strip.gameObject.Parent(), &hud.gameObject);
    }
    services.transitionController = nullptr;
}

TEST_F(StructureServicesTest, LiquidatingToZeroAsksTwiceAndCountsWhatItSold) {
    for (Option keep : {Option::LIQUIDATE_KEEP_NUM_ACCESSORY, Option::LIQUIDATE_KEEP_NUM_RESOURCE,
                        Option::LIQUIDATE_KEEP_NUM_EQUIPMENT, Option::LIQUIDATE_KEEP_NUM_GEM})
        file->SetOption(keep, 0);
    file->AddItem("13", 3);
    const BigInteger goldBefore = file->GetGold();
    UIMenuChoices& menu = Open("BLACKSMITH_SHOP");
    ASSERT_TRUE(menu.liquidator());

    menu.ClickBtnLiquidate();
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("LIQUIDATE_TO_ZERO_CONFIRM"));
    uiSystem->DialogBox().PressYes();
    EXPECT_TRUE(uiSystem->DialogBox().Message().starts_with(locale.Get("LIQUIDATE_CONFIRM", {""}).substr(0, 10)));
    EXPECT_EQ(file->GetNumItemOwned("13"), BigInteger(3));  // nothing sold before the last yes
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(file->GetNumItemOwned("13"), BigInteger(0));
    EXPECT_GT(file->GetGold(), goldBefore);
    EXPECT_GE(file->GetGameStat(GameStat::ITEMS_SOLD), 3u);
    EXPECT_EQ(file->GetGameStat(GameStat::TIMES_LIQUIDATED), 1u);
    EXPECT_EQ(log.Named(GlobalEvent::LIQUIDATED).size(), 1u);
}

// The blacksmith's column stands taller than the liquidation settings it opens: under them it steps out of
// sight, its rim no longer framing their title, and comes back when they close. The dark backing stays.
TEST_F(StructureServicesTest, TheColumnStepsBackUnderTheLiquidationSettings) {
    UIMenuChoices& menu = Open("BLACKSMITH_SHOP");
    UIMenuLiquidate* settings = nullptr;
    ExpectStepsBackUnder(
        menu, [&] { settings = &uiSystem->RequestMenu<UIMenuLiquidate>(); }, [&] { settings->Withdraw(); },
        [&] { Seconds(0.5f); });
}

TEST_F(StructureServicesTest, APlatingRequestBeforeTheThirdForgeOnlyExplains) {
    file->MarkNPCDialogueComplete(174);
    UIMenuChoices& menu = Open("BLACKSMITH_SHOP");
    menu.ClickBtnPlating();
    EXPECT_EQ(uiSystem->DialogBox().Message(),
              locale.Get("REQUIRES_X", {Purchasable::GetPurchasable("FORGE_3").name()}));
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 1);
}

TEST_F(StructureServicesTest, TheBlacksmithsReminderSendsThePlayerToTheServiceHisTutorialHoldsTheHandOn) {
    // When his reminder (dialogue 25) ends, the tutorial points at the third button of his column and lets
    // only that one be tapped; his words must name the same service and no other.
    NPCDialogue::CreateDialogues();
    UIMenuChoices& menu = Open("BLACKSMITH_SHOP");
    const std::vector<std::string> labels = Labels(menu);
    ASSERT_GT(labels.size(), 2u);
    std::string words;
    for (const std::string& line : NPCDialogue::GetDialogue(25).dialogueLines())
        words += locale.Get(line.substr(line.find('|') + 1)) + " ";
    EXPECT_NE(words.find("Tap " + labels[2]), std::string::npos) << words;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(words.find("Tap " + labels[i]), std::string::npos) << labels[i] << ": " << words;
    }
}

}  // namespace

}  // namespace brim::test
