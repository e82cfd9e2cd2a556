#include <gtest/gtest.h>

#include <filesystem>

#include "base/EnumNames.h"
#include "core/ids/Flag.h"
#include "core/locale/Language.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/chef/UIMenuChefMenu.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIEquipSlot.h"
#include "menus/party/UIMenuParty.h"
#include "menus/party/UIPartySlot.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UICharacterPortrait.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class PartySlotTest : public PartyMenusFixture {
protected:
    PartySlotTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }
    UIPartySlot& Panel(std::size_t inIndex) {
        if (!menu) {
            menu = &uiSystem->RequestMenu<UIMenuParty>();
            menu->portraitRenderer = &portraits;
            menu->RefreshCharacters();
            Steps(2);
        }
        return *menu->partySlots().at(inIndex);
    }
    UIEquipSlot& SlotOfType(UIPartySlot& inPanel, ItemType inType) {
        for (UIEquipSlot* slot : inPanel.uiEquipSlots())
            if (slot->targetSlot()->itemType() == inType) return *slot;
        throw std::runtime_error("no such slot");
    }
    std::string DialogAndClose() {
        Steps(2);
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        if (!box) return "";
        std::string message = box->Message();
        box->PressOk();
        Steps(2);
        return message;
    }

    GamePools pools;
    CharacterPortraitRenderer portraits{glm::vec3(0.f)};
    UIMenuParty* menu = nullptr;
};

TEST_F(PartySlotTest, APanelShowsTheClassesSlotsAndLocksTheRest) {
    Member("nectar_junkie");  // weapon, shield, armour
    Member("thief");          // weapon, armour and two accessories
    EXPECT_EQ(Panel(0).uiEquipSlots().size(), 3u);
    EXPECT_EQ(Panel(0).lockedSlotCount(), 2u);
    EXPECT_EQ(Panel(1).uiEquipSlots().size(), 4u);
    EXPECT_EQ(Panel(1).lockedSlotCount(), 1u);
    EXPECT_EQ(Panel(1).txtName().GetText(), "2. " + file->GetParty()[1]->name());
}

// A member standing before the capture camera is shown as he stands, his gear and looks included; one
// with no figure there falls back to his class's painted bust.
TEST_F(PartySlotTest, APortraitShowsTheMembersOwnFigureWhenOneStands) {
    auto thief = Member("thief");
    Member("miner");
    Character& figure = world.Create("Figure").AddComponent<Character>();
    figure.data = thief.get();
    figure.transform.SetLocalPosition(glm::vec3(1.5f, 0.f, 0.f));
    portraits.charactersBeingRendered.push_back(&figure);

    auto* live = Panel(0).objPortrait().GetComponent<UICharacterPortrait>();
    ASSERT_NE(live, nullptr);
    const glm::vec3 offset = portraits.GetCharacterOffset(*thief, false);
    EXPECT_EQ(live->imgPortrait().Rect().AnchoredPosition(), glm::vec2(offset.x, offset.y) * 100.f);
    EXPECT_FALSE(live->mainPanel().Enabled());
    EXPECT_EQ(Panel(1).objPortrait().GetComponent<UICharacterPortrait>(), nullptr);
    ASSERT_NE(Panel(1).objPortrait().GetComponent<UIImage>(), nullptr);
    // Either kind shows through a mask over the compartment's dark inside, never over the panel's frame
    // nor the rim's shadow along its top and left nor the lit lip along its foot and right, and stands
    // where the panel puts it; the window's last row is shaded, so that the bust's foot passes under it.
    for (int i : {0, 1}) {
        UIPartySlot& panel = Panel(i);
        const GameObject* window = panel.objPortrait().Parent();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->GetComponent<SpriteMask>(), nullptr) << "panel " << i << ": the portrait is not masked";
        // The backing is 320 by 100 about its centre; its frame is six pixels wide, its divider at 115, the
        // rim's shadow three pixels deep, and the window stops two pixels short of the field's foot and right.
        const glm::vec3 centre = panel.mainPanel().transform.Position();
        const float px = 1.f / panel.mainPanel().transform.LossyScale().x;  // the panel's own pixels
        const WorldRect inside = WorldBox(*window);
        EXPECT_NEAR((inside.minX - centre.x) * px, -160.f + 6.f + 3.f, 1e-3f) << "panel " << i;
        EXPECT_NEAR((inside.maxX - centre.x) * px, -160.f + 115.f - 2.f, 1e-3f) << "panel " << i;
        EXPECT_NEAR((inside.maxY - centre.y) * px, 50.f - 6.f - 3.f, 1e-3f) << "panel " << i;
        EXPECT_NEAR((inside.minY - centre.y) * px, -50.f + 6.f + 2.f, 1e-3f) << "panel " << i;
        const GameObject* shade = window->Find("Portrait Foot Shade");
        ASSERT_NE(shade, nullptr) << "panel " << i << ": the window's foot is not shaded";
        const WorldRect foot = WorldBox(*shade);
        EXPECT_NEAR(foot.minX, inside.minX, 1e-4f);
        EXPECT_NEAR(foot.maxX, inside.maxX, 1e-4f);
        EXPECT_NEAR(foot.minY, inside.minY, 1e-4f);
        EXPECT_NEAR((foot.maxY - foot.minY) * px, 1.f, 1e-3f) << "panel " << i;
        EXPECT_EQ(window->Child(window->ChildCount() - 1), shade)
            << "panel " << i << ": the shade is not drawn over the portrait";
        const glm::vec3 at = panel.objPortrait().transform.Position() - panel.mainPanel().transform.Position();
        EXPECT_NEAR(at.x * px, -121.f, 1e-3f);
        EXPECT_NEAR(at.y * px, -10.f, 1e-3f);
    }
    portraits.charactersBeingRendered.clear();
}

// The name starts two pixels clear of the frame's left side and the rim's shadow inside it, and a long
// name shrinks before it comes within two pixels of the divider: every class name of every language,
// in that language's face, measured by its laid letters. The backing is 320 by 100 about its
// centre; its frame is six pixels wide, the rim's shadow three more, the divider at 115.
TEST_F(PartySlotTest, TheNameStandsClearOfTheFrameAndShrinksBeforeTheDivider) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    constexpr float kAir = 2;
    constexpr float kInnerLeft = -160.f + 6.f + 3.f;
    constexpr float kDivider = -160.f + 115.f;
    Member("carpenter");
    UIPartySlot& panel = Panel(0);
    UIText& name = panel.txtName();
    const glm::vec3 centre = panel.mainPanel().transform.Position();
    const float px = 1.f / panel.mainPanel().transform.LossyScale().x;
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        name.SetFont(services.fonts.mainFont);
        float left = 1e9f, right = -1e9f;
        std::string leftmost, rightmost;
        for (const auto& each : PlayerCharacterData::playerCollection()) {
            name.SetText("6. " + each->name());
            const WorldRect ink = InkBox(name);
            ASSERT_LE(ink.minX, ink.maxX) << name.GetText();
            if ((ink.minX - centre.x) * px < left) left = (ink.minX - centre.x) * px, leftmost = name.GetText();
            if ((ink.maxX - centre.x) * px > right) right = (ink.maxX - centre.x) * px, rightmost = name.GetText();
        }
        EXPECT_GE(left, kInnerLeft + kAir - 1e-3f) << EnumName(language) << ": " << leftmost;
        EXPECT_LE(right, kDivider - kAir + 1e-3f) << EnumName(language) << ": " << rightmost;
    }
    SpeakLanguage(Language::EN);
}

// The chef counts ingredients where others count mana, keeps his cleaver and opens his menu from the panel.
TEST_F(PartySlotTest, TheChefsPanelCountsIngredientsAndKeepsHisWeapon) {
    auto chef = Member("chef");
    UIPartySlot& panel = Panel(0);
    const std::string third = panel.txtStats().GetText().substr(panel.txtStats().GetText().rfind('\n') + 1);
    EXPECT_EQ(third, std::to_string(file->GetNumIngredientsAvailable()));
    ASSERT_NE(panel.btnChefMenu(), nullptr);
    Click(SlotOfType(panel, ItemType::WEAPON).btnMain());
    EXPECT_EQ(DialogAndClose(), locale.Get("SLOT_EQUIPMENT_CANNOT_BE_CHANGED"));
    Click(*panel.btnChefMenu());
    Steps(2);
    auto* chefMenu = uiSystem->GetActiveMenu<UIMenuChefMenu>();
    ASSERT_NE(chefMenu, nullptr);
    EXPECT_EQ(chefMenu->chefData(), chef.get());
}

// The dark lord's sword is his own until he hands it over; then his weapon slot opens the item browser.
TEST_F(PartySlotTest, TheDarkLordsWeaponSlotOpensOnlyAfterHeGaveHisSword) {
    Member("dark_lord");
    UIPartySlot& panel = Panel(0);
    Click(SlotOfType(panel, ItemType::WEAPON).btnMain());
    EXPECT_EQ(DialogAndClose(), locale.Get("SLOT_EQUIPMENT_CANNOT_BE_CHANGED"));
    file->SetFlag(Flag::DARK_LORD_GAVE_SWORD, true);
    Click(SlotOfType(panel, ItemType::WEAPON).btnMain());
    Steps(2);
    auto* browser = uiSystem->GetActiveMenu<UIMenuItemsNew>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->operationMode(), ItemMenuOperationMode::EQUIP);
}

TEST_F(PartySlotTest, InSwitchModeThePanelOnlyAsksToMove) {
    Member("nectar_junkie");
    Member("janitor");
    UIPartySlot& panel = Panel(0);
    Click(menu->btnSwitch());
    Click(SlotOfType(panel, ItemType::SHIELD).btnMain());
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuItemsNew>(), nullptr);
    EXPECT_TRUE(panel.isRequestingSwitch());  // the click landed on the catcher over the whole panel
}

// Only an equipped item with room for gems offers its gem button.
TEST_F(PartySlotTest, TheFirstGemSlotIsThatOfAnItemWithRoomForGems) {
    file->AddItem("1", 1);   // a weapon without gem slots
    file->AddItem("12", 1);  // a weapon with them
    auto first = Member("nectar_junkie");
    auto second = Member("janitor");
    first->EquipSlot("WEAPON_1", "1");
    EXPECT_EQ(Panel(0).GetFirstActiveGemSlot(), nullptr);
    EXPECT_EQ(menu->GetFirstActiveGemSlot(), nullptr);
    uiSystem->DestroyAllMenus();
    Steps(1);
    menu = nullptr;

    second->EquipSlot("WEAPON_1", "12");
    EXPECT_EQ(Panel(0).GetFirstActiveGemSlot(), nullptr);
    ASSERT_NE(Panel(1).GetFirstActiveGemSlot(), nullptr);
    EXPECT_EQ(menu->GetFirstActiveGemSlot(), Panel(1).GetFirstActiveGemSlot());
}

}  // namespace
}  // namespace brim::test
