#include <gtest/gtest.h>

#include <filesystem>

#include "engine/canvas/Button.h"
#include "menus/MenusFixture.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "menus/stables/UIMenuStables.h"
#include "progression/purchases/Purchasable.h"
#include "ui/GamePools.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class StablesTest : public MenusFixture {
protected:
    StablesTest() {
        // The padlock and the pets are drawn from the adventure's atlas.
        const std::filesystem::path adventure = "assets/atlases/adventure.json";
        if (std::filesystem::exists(adventure)) bundles.LinkAtlas("adventure", SpriteAtlas::Load(adventure.string()));
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }
    UIMenuMakePurchaseNew& OpenPetShop() {
        auto& stables = uiSystem->RequestMenu<UIMenuStables>();
        Steps(2);
        Click(*stables.btnAddManagePets().button);
        Steps(2);
        auto* shop = uiSystem->GetActiveMenu<UIMenuMakePurchaseNew>();
        if (!shop) throw std::runtime_error("the pet shop did not open");
        return *shop;
    }
    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

// The shop of pets opens over the stables on the pet at the party's side, or on its first pet.
TEST_F(StablesTest, ThePetShopOpensOnThePetThatWalksWithTheParty) {
    const auto first = UIMenuMakePurchaseNew::ListFor("PET", false).front();
    EXPECT_EQ(OpenPetShop().featuredPurchase(), first);
    uiSystem->DestroyAllMenus();
    Steps(1);

    const auto pets = UIMenuMakePurchaseNew::ListFor("PET", false);
    ASSERT_GE(pets.size(), 2u);
    const std::string walker = pets[1]->id();
    file->AddPetData(walker);
    file->EquipPet(walker);
    UIMenuMakePurchaseNew& shop = OpenPetShop();
    ASSERT_NE(shop.featuredPurchase(), nullptr);
    EXPECT_EQ(shop.featuredPurchase()->id(), walker);
    EXPECT_NE(uiSystem->GetActiveMenu<UIMenuStables>(), nullptr);  // still there beneath the shop
}

}  // namespace
}  // namespace brim::test
