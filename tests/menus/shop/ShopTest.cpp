// The shop: what it lists and in which order, how a row reads at each stage, and what a purchase does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "adventure/adventure/RuleCatalogues.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "menus/MenusFixture.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "menus/shop/CellViewPurchase.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "model/characters/PlayerCharacterData.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseLevelRequirement.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {

namespace {

class ShopTest : public MenusFixture {
protected:
    ShopTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }

    UIMenuMakePurchaseNew& Open(const std::string& inCategory) {
        UIMenuMakePurchaseNew& menu = uiSystem->RequestMenu<UIMenuMakePurchaseNew>();
        menu.DisplayPurchaseCategory(inCategory, false);
        Steps(2);
        return menu;
    }

    std::vector<std::string> Ids(const UIMenuMakePurchaseNew& inMenu) const {
        std::vector<std::string> out;
        for (const auto& each : inMenu.purchases()) out.push_back(each->id());
        return out;
    }

    // Gold and the items for the row's next level, and nothing to spare.
    void AffordNextLevel(const std::string& inId) {
        const PurchaseLevelRequirement& price = Purchasable::GetPurchasable(inId).levelRequirements().front();
        ASSERT_EQ(price.currency, Currency::GOLD) << inId;
        file->gold = price.amount;
        if (price.includesLoot())
            for (const Loot& each : price.loot->loot())
                file->AddItem(each.id(), static_cast<std::int32_t>(each.quantity.ToInt64Saturated()));
    }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(ShopTest, WhatIsMaxedGoesToTheBackAndTheRestKeepsCatalogueOrder) {
    UIMenuMakePurchaseNew& first = Open("BLACKSMITH");
    const std::vector<std::string> before = Ids(first);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_UPDATED), std::vector<std::string>{"MENU_UPDATED ui_UIMenuMakePurchaseNew"});
    EXPECT_EQ(first.txtTitle->GetText(), locale.Get("MENU_BLACKSMITH_PURCHASES_TITLE"));
    // The second forge waits for the blacksmith's errand, the third for his word on plating.
    EXPECT_EQ(std::count(before.begin(), before.end(), "FORGE_2"), 0);
    first.Withdraw();
    Steps(1);

    file->AddPurchase(before.front(), true);
    UIMenuMakePurchaseNew& menu = Open("BLACKSMITH");
    std::vector<std::string> expected(before.begin() + 1, before.end());
    expected.push_back(before.front());
    EXPECT_EQ(Ids(menu), expected);
    EXPECT_EQ(menu.featuredPurchase()->id(), before[1]);

    menu.SetFeaturedPurchase(before.front());
    const bool multi = Purchasable::GetPurchasable(before.front()).hasMultipleLevels();
    EXPECT_EQ(menu.txtPurchaseStatus().GetText(), locale.Get(multi ? "MAXED_OUT" : "PURCHASED"));
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnBuy2().gameObject.ActiveSelf());
    try {
        menu.SetFeaturedPurchase("NECTAR_MINER");
        ADD_FAILURE() << "a row from another category was featured";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "Purchase id NECTAR_MINER does not exist in this list");
    }
}

TEST_F(ShopTest, BuyingWithGoldRaisesTheRowAndStaysOpenOnIt) {
    UIMenuMakePurchaseNew& menu = Open("BLACKSMITH");
    const std::string id = menu.featuredPurchase()->id();
    const Purchasable& row = Purchasable::GetPurchasable(id);
    const PurchaseLevelRequirement& price = row.levelRequirements().front();
    ASSERT_EQ(price.currency, Currency::GOLD);
    file->gold = price.amount + BigInteger(5);
    if (price.includesLoot())
        for (const Loot& each : price.loot->loot())
            file->AddItem(each.id(), static_cast<std::int32_t>(each.quantity.ToInt64Saturated()));
    menu.SetFeaturedPurchase(id);
    EXPECT_EQ(menu.btnBuy().purchasePrice(), price.amount);
    menu.btnBuy().Press();
    EXPECT_EQ(file->GetPurchaseLevel(id), 1);
    EXPECT_EQ(file->GetGold(), BigInteger(5));
    EXPECT_EQ(log.Named(GlobalEvent::PURCHASE_MADE), std::vector<std::string>{"PURCHASE_MADE " + id});
    EXPECT_TRUE(uiSystem->GetActiveMenu<UIMenuMakePurchaseNew>());
    EXPECT_EQ(menu.featuredPurchase()->id(), id);
    if (row.hasMultipleLevels())
        EXPECT_EQ(menu.txtPurchaseLevel().GetText(), locale.Get("LV_X/Y", {"1", std::to_string(row.maxLevel())}));
    else
        EXPECT_EQ(menu.txtPurchaseStatus().GetText(), locale.Get("PURCHASED"));
}

// Whoever follows "PURCHASE_MADE" (the town that builds, the stables that show their pets, the story that
// speaks up) finds the shop's own part done: the structure's shop gone, the pet at the party's side and
// its shop gone, any other row shown at its new level. What such a listener sees is what the player sees
// once the purchase is over. The flash on the buy button follows the purchase, whatever was bought.
TEST_F(ShopTest, APurchaseIsAnnouncedOnceTheShopHasDoneItsPart) {
    struct Probe : IGlobalEventListener {
        std::function<std::string()> look;
        std::function<float()> flash;
        std::vector<std::string> seen;
        std::vector<float> flashSeen;
        void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) override {
            if (inEvent != GlobalEvent::PURCHASE_MADE) return;
            seen.push_back(look());
            flashSeen.push_back(flash());
        }
    };
    // The pets are drawn from the adventure's atlas: the baked one, else an empty one.
    const std::filesystem::path adventure = "assets/atlases/adventure.json";
    if (std::filesystem::exists(adventure)) {
        bundles.LinkAtlas("adventure", SpriteAtlas::Load(adventure.string()));
    } else {
        AtlasLayout layout;
        layout.name = "adventure";
        bundles.LinkAtlas("adventure", std::make_shared<SpriteAtlas>(
                                           std::move(layout), std::vector<std::shared_ptr<const TexturePage>>{}));
    }
    for (const std::string category : {"STRUCTURE", "PET", "TAVERN"}) {
        UIMenuMakePurchaseNew& menu = Open(category);
        const std::string id = menu.featuredPurchase()->id();
        AffordNextLevel(id);
        Probe probe;
        probe.look = [&] {
            return std::string(menu.IsVisible() ? "shop shown" : "shop gone") +
                   (file->PetIsEquipped(id) ? ", pet equipped" : "") + ", level " + menu.txtPurchaseLevel().GetText() +
                   ", status " + menu.txtPurchaseStatus().GetText();
        };
        probe.flash = [&] { return menu.btnBuy().imgFlash().GetColor().a; };
        bus.AddListener(probe);
        menu.btnBuy().Press();
        bus.RemoveListener(probe);
        ASSERT_EQ(file->GetPurchaseLevel(id), 1) << id;
        EXPECT_EQ(probe.seen, std::vector<std::string>{probe.look()}) << id;
        EXPECT_EQ(probe.flashSeen, std::vector<float>{0.f}) << id << ": the flash began before the purchase was told";
        EXPECT_EQ(probe.look().starts_with("shop gone"), category != "TAVERN") << id;
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

TEST_F(ShopTest, AToggleableRowAtItsTopShowsItsSwitchAndTheSwitchSetsTheFile) {
    file->AddPurchase("MAGIC_CLOCK", true);
    file->SetPurchaseActiveState("MAGIC_CLOCK", true);
    UIMenuMakePurchaseNew& menu = Open("TAVERN");
    menu.SetFeaturedPurchase("MAGIC_CLOCK");
    ASSERT_TRUE(menu.slctActive().gameObject.ActiveSelf());
    EXPECT_EQ(menu.slctActive().curData(), "2");
    EXPECT_EQ(menu.txtPurchaseStatus().GetText(), "");
    menu.slctActive().NextLabel();
    EXPECT_FALSE(file->PurchaseIsActive("MAGIC_CLOCK"));
}

// The switch says whether the thing bought is at work, not that a quest is under way: the magic clock
// reads "Activé : Oui", never "En cours : Oui".
TEST_F(ShopTest, TheSwitchIsLabelledAsASwitchNotAsAQuestInProgress) {
    file->AddPurchase("MAGIC_CLOCK", true);
    file->SetPurchaseActiveState("MAGIC_CLOCK", true);
    locale.SetLanguage(Language::FR);
    UIMenuMakePurchaseNew& menu = Open("TAVERN");
    menu.SetFeaturedPurchase("MAGIC_CLOCK");
    EXPECT_EQ(menu.txtActive().GetText(), "Activé\u00a0:");
    EXPECT_EQ(menu.slctActive().curLabel(), "Oui");
    locale.SetLanguage(Language::EN);
}

TEST_F(ShopTest, ANectarShowsTheFaceOfItsClassAndOpensHisStats) {
    BuildRuleCatalogues(rules.dataFiles);  // the classes' skills, for their stats page
    UIMenuMakePurchaseNew& menu = Open("NECTAR");
    ASSERT_GE(menu.purchases().size(), 2u);
    for (const std::size_t row : {std::size_t{1}, std::size_t{0}}) {
        const std::string nectar = menu.purchases()[row]->id();
        const PlayerCharacterData& unlocked = PlayerCharacterData::GetClassThatRequiresNectar(nectar);
        menu.SetFeaturedPurchase(nectar);
        Steps(1);
        ASSERT_NE(menu.classPortrait(), nullptr) << nectar;
        const UIImage* face = menu.classPortrait()->GetComponent<UIImage>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetSprite(), GameServices::Get().uiBuilder->GetUISprite(unlocked.GetBasePortraitSprite().name))
            << nectar;
        ASSERT_NE(menu.imgNectarBanner(), nullptr);
        EXPECT_EQ(menu.imgNectarBanner()->GetSprite()->name, "banner_nectar_" + unlocked.id());
        EXPECT_EQ(menu.imgNectarBanner()->gameObject.SiblingIndex(), 1u) << "right above the backing";
        ASSERT_NE(menu.btnStatsAndLoadout(), nullptr);
        Click(*menu.btnStatsAndLoadout());
        auto* stats = uiSystem->GetActiveMenu<UIMenuCharacterStatsAndLoadout>();
        ASSERT_NE(stats, nullptr) << nectar;
        EXPECT_EQ(stats->targetCharacter()->id(), unlocked.id());
        EXPECT_FALSE(stats->btnFire().sceneObject->ActiveSelf());
        stats->Withdraw();
        Steps(2);
    }
}

TEST_F(ShopTest, ACheapSingleLevelRowWarnsThatCapsAreNotWorthIt) {
    for (const auto& each : Purchasable::GetAllPurchasables()) {
        if (each->category() != "TAVERN" || each->hasMultipleLevels() || each->capsMaxOutCost() <= 0) continue;
        if (!UIMenuMakePurchaseNew::IsListed(*each, "TAVERN", false)) continue;
        const PurchaseLevelRequirement& price = each->GetNextLevelRequirement();
        UIMenuMakePurchaseNew& menu = Open("TAVERN");
        menu.SetFeaturedPurchase(each->id());
        ASSERT_TRUE(menu.btnBuy2().gameObject.ActiveSelf());
        file->caps = each->capsMaxOutCost();
        menu.btnBuy2().Press();
        const bool cheap = price.currency == Currency::GOLD && price.amount <= BigInteger(200);
        EXPECT_EQ(uiSystem->DialogBox().Message(),
                  locale.Get(cheap ? "SPEND_CAPS_EVEN_THOUGH_NOT_WORTH" : "CONFIRM_SPEND_CAPS"))
            << each->id();
        uiSystem->DialogBox().PressYes();
        EXPECT_TRUE(file->PurchaseIsMaxed(each->id()));
        EXPECT_EQ(file->GetCaps(), 0);
        return;
    }
    GTEST_SKIP() << "no single-level tavern row has a caps price";
}

// Every row's description, in every language and its own face, is drawn inside its dark band at three
// quarters of its size or more (a second line, "müssen.", below the band was the fault), and the band
// stays a couple of pixels clear of the buy buttons' captions under it, the tall Chinese ones ("购买") too.
TEST_F(ShopTest, EveryDescriptionKeepsToItsBandInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    BuildRuleCatalogues(rules.dataFiles);  // the nectars' classes and their skills
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        for (const char* category : {"TAVERN", "NECTAR", "BLACKSMITH", "ODDITY", "STRUCTURE"}) {
            UIMenuMakePurchaseNew& menu = Open(category);
            const GameObject* found = menu.gameObject.Find("Img Description Band");
            ASSERT_NE(found, nullptr);
            const RectTransform& band = *found->GetComponent<RectTransform>();
            const std::vector<std::shared_ptr<const Purchasable>> listed = menu.purchases();
            for (const auto& each : listed) {
                menu.SetFeaturedPurchase(each);
                // The band fits its description: read it for each, in the world as the glyphs are.
                const WorldRect bandBox = WorldBox(band);
                const float unit = (bandBox.maxX - bandBox.minX) / band.SizeDelta().x;  // the world's per pixel
                const float slack = 1e-3f * unit;
                UIText& text = menu.txtPurchaseDescription();
                if (text.GetText().empty()) continue;
                const std::string what = std::string(EnumName(language)) + " " + each->id() + ": " + text.GetText();
                const WorldRect drawn = InkBox(text);
                EXPECT_GE(drawn.minY, bandBox.minY - slack) << what;
                EXPECT_LE(drawn.maxY, bandBox.maxY + slack) << what;
                EXPECT_GE(text.ShownSize(), 0.75f * text.AutoSizeMax()) << what;
                UIText& caption = menu.btnBuy().txtBuy();
                EXPECT_GE((bandBox.minY - InkBox(caption).maxY) / unit, 2.f - 1e-3f)
                    << what << " over \"" << caption.GetText() << "\"";
            }
            uiSystem->DestroyAllMenus();
            Steps(1);
        }
    }
    locale.SetLanguage(Language::EN);
}

// The structures stand whole in the strip, from the wizard's spire to every doorstep: scrolled to each in
// turn, the strip's window cuts none of a picture's drawn pixels above or below, and the description's band,
// fitted to the featured structure's words in every language, covers no doorstep in view.
TEST_F(ShopTest, EveryStructureStandsWholeInTheStrip) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    BuildRuleCatalogues(rules.dataFiles);  // the items a structure's price asks for
    std::set<std::size_t> seen;
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UIMenuMakePurchaseNew& menu = Open("STRUCTURE");
        const WorldRect window = WorldBox(*menu.scroller().rectTransformScroller);
        const GameObject& bandObject = *menu.gameObject.Find("Img Description Band");
        const std::vector<std::shared_ptr<const Purchasable>> listed = menu.purchases();
        for (const auto& featured : listed) {
            menu.SetFeaturedPurchase(featured->id());
            Steps(1);
            const WorldRect band = WorldBox(bandObject);
            const std::string what = std::string(EnumName(language)) + " " + featured->id();
            for (std::size_t i = 0; i < listed.size(); ++i) {
                GameObject* found = world.Find("Cell " + std::to_string(i));
                if (!found || !found->ActiveInHierarchy()) continue;
                const UIImage& thumbnail = found->GetComponent<CellViewPurchase>()->imgThumbnail();
                const std::shared_ptr<const Sprite>& sprite = thumbnail.GetSprite();
                if (!sprite || sprite->height <= 0 || sprite->rect.height <= 0) continue;  // the atlas is not baked
                const WorldRect frame = WorldBox(thumbnail.gameObject);
                if (frame.maxX < window.minX || frame.minX > window.maxX) continue;  // scrolled out of view
                const WorldRect drawn = DrawnBox(thumbnail);
                const float drawnTop = drawn.maxY, drawnBottom = drawn.minY;
                const float slack = 0.01f * (frame.maxY - frame.minY) / static_cast<float>(sprite->height);
                EXPECT_LE(drawnTop, window.maxY + slack) << what << ": " << sprite->name << " loses its top";
                EXPECT_GE(drawnBottom, window.minY - slack) << what << ": " << sprite->name << " loses its foot";
                if (frame.maxX > band.minX && frame.minX < band.maxX) {
                    EXPECT_GE(drawnBottom, band.maxY - slack)
                        << what << ": " << sprite->name << " stands behind the description's band";
                }
                seen.insert(i);
            }
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
    if (seen.empty()) GTEST_SKIP() << "the town's atlas is not baked";
    EXPECT_EQ(seen.size(), Open("STRUCTURE").purchases().size()) << "a structure never came into view";
}

}  // namespace

}  // namespace brim::test
