/*
 * Runs the shop for one category: a strip of purchases, the details of the featured one and up to
 * two buttons that buy it. Awake builds the common widgets, then DisplayPurchaseCategory adds the
 * category's own, fills listed and features the first row. SetFeaturedPurchase is the one place
 * that redraws the details; taps, purchases and pet changes all come back to it. Since featured
 * may be the file's copy and not the object in listed, rows are matched to it by id. A purchase is
 * paid for first and announced only after the menu has redrawn or withdrawn.
 */
#include "menus/shop/UIMenuMakePurchaseNew.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/util/TextUtils.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/party/PartyPortrait.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "menus/shop/CellViewPurchase.h"
#include "menus/shop/ShopPictures.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/purchases/ShopListing.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/CursorController.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelBasicStats.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

// These values tie the switch's labels to the purchase's state: they are given in the order of the
// labels, YES then NO, and both the change handler and SetFeaturedPurchase go by them and not by
// the translated text.
constexpr const char* YES_DATA = "2";
constexpr const char* NO_DATA = "3";
// The class offer's lines end where the portrait (75 wide, centred at x 265) begins.
constexpr float CLASS_TEXT_WIDTH = 154;

// Gives null when no pet has the purchase's id; the caller then leaves the purchase's own
// description standing.
const PetData* PetOf(const Purchasable& inPurchase) {
    for (const PetData& each : PetData::pets())
        if (each.id() == inPurchase.id()) return &each;
    return nullptr;
}

}  // namespace

// ---- The listing

bool UIMenuMakePurchaseNew::IsListed(const Purchasable& inPurchase, const std::string& inCategory, bool inHideMaxed) {
    return ShopListing::IsListed(ItemMenus::File(), inPurchase, inCategory, inHideMaxed);
}

std::vector<std::shared_ptr<const Purchasable>> UIMenuMakePurchaseNew::ListFor(const std::string& inCategory,
                                                                               bool inHideMaxed) {
    return ShopListing::ListFor(ItemMenus::File(), inCategory, inHideMaxed);
}

// ---- Building

void UIMenuMakePurchaseNew::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(1);
    BundleManager& bundles = *GameServices::Get().bundleManager;
    // The sky is decoration from a bundle that may not be loaded; without it the menu opens on the
    // plain backing.
    if (bundles.HasBundle(BundleManager::NOT_ATLASSED)) {
        UIImage& sky = builder.AddImageTo(gameObject, bundles.GetNonAtlassedSprite("sky_space"), 0, 0, false);
        sky.gameObject.SetName("Img Sky");
        sky.SetNativeSize();
        sky.SetAlpha(0.7f);
    }
    AddCloseButton();

    band = &builder.AddPanelTo(gameObject, 12, 0, 48, 1000, 140);
    band->SetType(ImageType::TILED);
    band->gameObject.SetName("Img Strip Band");

    AddTitle("", false, -300, 152);
    if (txtTitle) {
        txtTitle->SetFontSize(25);
        txtTitle->SetAlignment(TextAlign::LEFT);
    }
    name = &builder.AddTextBoxTo(
        gameObject, {.x = -300, .y = 117, .width = 315, .height = 50, .size = 45, .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Purchase Name");
    UIBuilder::AllowAutosize(*name);
    levelText = &builder.AddTextBoxTo(gameObject, {.x = 37,
                                                   .y = 122,
                                                   .width = 260,
                                                   .height = 40,
                                                   .size = 30,
                                                   .align = TextAlignment::Right,
                                                   .color = ItemMenus::YELLOW});
    levelText->gameObject.SetName("Txt Purchase Level");

    strip = &builder.AddListScrollRectTo(gameObject, 0, 58, true);
    strip->SetPanelBacking(7, 650, CELL_HEIGHT, 0, 0);
    strip->SetInvisibleBacking();
    strip->SetScrollableAreaSize(650, CELL_HEIGHT);
    strip->SetCellSpacing(45);
    strip->rectTransformScrollbar->gameObject.SetActive(false);  // the strip scrolls by drag or by the cursor
    // The strip asks this menu for the number, size and content of its cells, which it takes from
    // listed. With a mouse, dragging is turned off because Update moves the strip by the cursor's
    // place on the screen.
    strip->SetDelegate(this);
    if (GameContext::curInteractionMode == InteractMode::MOUSE) strip->DisableScrolling();
    shadeLeft = &builder.AddImageTo(gameObject, "black_fade_1", -348, 48, false);
    shadeRight = &builder.AddImageTo(gameObject, "black_fade_1", 348, 48, false);
    shadeRight->transform.SetLocalScale(glm::vec3(-1, 1, 1));

    // The description keeps to its band, which holds two lines ("Etwas zum Sitzen. Gäste bleiben länger,
    // wenn sie nicht stehen müssen."), between the strip and the buy buttons' captions.
    descriptionBand = &builder.AddBlackPanelTo(gameObject, 0, DESCRIPTION_FOOT + DESCRIPTION_BAND_TALL / 2,
                                               DESCRIPTION_BAND_WIDE, DESCRIPTION_BAND_TALL, 0.8f);
    descriptionBand->gameObject.SetName("Img Description Band");
    description = &builder.AddTextBoxTo(gameObject, {.x = -DESCRIPTION_WIDE / 2,
                                                     .y = DESCRIPTION_FOOT,
                                                     .width = DESCRIPTION_WIDE,
                                                     .height = DESCRIPTION_BAND_TALL,
                                                     .size = 20});
    description->gameObject.SetName("Txt Purchase Description");
    UIBuilder::AllowAutosize(*description, true);
    status = &builder.AddTextBoxTo(
        gameObject, {.x = -100, .y = -120, .width = 200, .height = 40, .size = 45, .color = ItemMenus::YELLOW});
    status->gameObject.SetName("Txt Purchase Status");
    UIBuilder::AllowAutosize(*status);

    // Both buttons report to the same handler, which tells gold from caps by comparing the
    // button's address with buy2.
    auto makeBuy = [&](const char* inName, float inX) {
        UIButtonBuy& made = UIButtonBuy::AddTo(gameObject, inName, {inX, -110});
        connections +=
            made.EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseChoiceValidated(inButton); });
        return &made;
    };
    buy = makeBuy("Buy Holder", -150);
    buy2 = makeBuy("Buy Holder 2", 150);
    // The second button's own press area carries the name the tutorial does not point at.
    if (GameObject* inner = buy2->gameObject.Find("Btn Buy")) inner->SetName("Btn Buy 2");

    activeLabel = &builder.AddTextBoxTo(
        gameObject, {.x = -125, .y = -115, .width = 100, .height = 30, .size = 25, .align = TextAlignment::Right});
    activeLabel->SetText(ItemMenus::Text("LABEL_X", {ItemMenus::Text("PURCHASE_ACTIVE")}));
    activeLabel->gameObject.SetActive(false);
    activeSwitch = &builder.AddSelectionBoxTo(gameObject, 50, -100);
    activeSwitch->gameObject.SetName("Slct Active");
    activeSwitch->SetLabels({ItemMenus::Text("YES"), ItemMenus::Text("NO")});
    activeSwitch->SetLabelDataValues(std::vector<std::string>{YES_DATA, NO_DATA});
    activeSwitch->SetLabelHeight(28);
    activeSwitch->SetArrowSpacing(40);
    activeSwitch->gameObject.SetActive(false);
    connections += activeSwitch->EChanged.Connect([this](UISelectionBox& inBox) {
        if (featured) ItemMenus::File().SetPurchaseActiveState(featured->id(), inBox.curData() == YES_DATA);
    });
}

// Needs Awake to have run, since it moves and resizes widgets made there. Call it once per menu:
// the NECTAR and PET branches add widgets and do not remove earlier ones.
void UIMenuMakePurchaseNew::DisplayPurchaseCategory(const std::string& inCategory, bool inHideMaxedPurchases) {
    purchaseCategory = inCategory;
    hideMaxed = inHideMaxedPurchases;
    if (txtTitle) txtTitle->SetText(ItemMenus::Text("MENU_" + inCategory + "_PURCHASES_TITLE"));
    UIBuilder& builder = ItemMenus::Builder();
    // The height of the strip's centre; the band and the two shades sit 10 below it. For
    // structures that is 50 and 40, and categories without a branch of their own keep the 58 and
    // 48 set in Awake.
    float rowY = 58;
    if (inCategory == "STRUCTURE") {
        width = 200;
        rowY = 50;
    } else if (inCategory == "NECTAR") {
        width = 130;
        rowY = 40;
        band->Rect().SetSizeDelta({1000, 90});
        // The banner of the class on offer hangs behind the title, faint under the sky.
        nectarBanner = &builder.AddImageTo(gameObject, builder.InvisibleSprite(), -152, 130, false);
        nectarBanner->gameObject.SetName("Img Nectar Banner");
        nectarBanner->gameObject.SetSiblingIndex(1);  // just above the backing
        nectarBanner->SetAlpha(0.8f);
        nectarClassInfo = &builder.AddElementTo(gameObject, "panel nectar class info", 0, 0).gameObject;
        builder.AddPanelTo(*nectarClassInfo, 11, 169, 136, 206, 45);
        // The unlock line sits over the stats row, clear of its icons and of the class's face at the end.
        classUnlock = &builder.AddTextBoxTo(
            *nectarClassInfo,
            {.x = 70, .y = 135, .width = CLASS_TEXT_WIDTH, .height = 20, .size = 20, .align = TextAlignment::Right});
        UIBuilder::AllowAutosize(*classUnlock);
        classStats = &UIPanelBasicStats::AddTo(*nectarClassInfo, 74, 127);
        statsArea = &builder.AddInvisibleButtonTo(*nectarClassInfo, 169, 136, 206, 70, true);
        statsArea->gameObject.SetName("Btn Stats And Loadout");
        connections += statsArea->onClick.Connect([this] { ClickBtnStatsAndLoadout(); });
        const Rgba legendary = GameContext::COLOR_LEGENDARY;
        recipeEarned = &builder.AddTextBoxTo(*nectarClassInfo, {.x = 70,
                                                                .y = 100,
                                                                .width = CLASS_TEXT_WIDTH,
                                                                .height = 18,
                                                                .size = 16,
                                                                .align = TextAlignment::Right,
                                                                .color = ToColor(legendary).WithAlpha(1.f)});
        UIBuilder::AllowAutosize(*recipeEarned);
        const Loot none(LootType::CRAFTING_RECIPE, "1", BigInteger(1));
        recipeIcon = &builder.AddLootIconTo(gameObject, &none, 264, 136);
        recipeIcon->EnableTooltip();
        recipeIcon->HideQuantity();
        recipeIcon->Hide();
    } else if (inCategory == "PET") {
        levelText->SetFontSize(20);
        status->SetFontSize(30);
        status->SetAlignment(TextAlign::RIGHT);
        status->transform.SetLocalPosition(glm::vec2(-200, -120));
        petButton =
            builder.AddTextButtonTo(gameObject, "", {.x = 55, .y = -100, .width = 80, .height = 45, .size = 20});
        petButton.ChangePanel(9);
        petButton.sceneObject->SetName("Btn Pet");
        connections += petButton.button->onClick.Connect([this] { ClickBtnPetEquipOrRemove(); });
        petButton.sceneObject->SetActive(false);
    }
    strip->transform.SetLocalPosition(glm::vec2(0, rowY));
    band->transform.SetLocalPosition(glm::vec2(0, rowY - 10));
    shadeLeft->transform.SetLocalPosition(glm::vec2(-348, rowY - 10));
    shadeRight->transform.SetLocalPosition(glm::vec2(348, rowY - 10));

    // The order matters: listed must be filled before the strip reloads, because the cells are
    // made from it, and the first row is featured beforehand so that its cell comes up with the
    // arrow. The scroll size is read after the reload, when the strip knows its cells; Update uses
    // it as the right-hand limit. An empty list features nothing.
    listed = ListFor(inCategory, inHideMaxedPurchases);
    if (!listed.empty()) SetFeaturedPurchase(listed.front());
    strip->ReloadData(0);
    maxScrollX = strip->listScroller->ScrollSize();
    ItemMenus::Broadcast(GlobalEvent::MENU_UPDATED, {gameObject.Name()}, &gameObject);
}

// ---- Featuring

void UIMenuMakePurchaseNew::SetFeaturedPurchase(const std::string& inPurchaseId) {
    // This overload serves callers that know only an id, and unlike the other it also scrolls the
    // strip to the row. An id outside the current list throws, which includes a purchase the
    // category or the hiding of maxed rows has kept out.
    auto found =
        std::find_if(listed.begin(), listed.end(), [&](const auto& each) { return each->id() == inPurchaseId; });
    if (found == listed.end())
        throw std::invalid_argument("Purchase id " + inPurchaseId + " does not exist in this list");
    SetFeaturedPurchase(*found);
    ScrollToFeatured();
}

// Redraws all details for one purchase, and is called again for the same one when its state has
// changed. The pointer is taken by value, so passing featured itself works although featured is
// reassigned below. PURCHASE_SELECTED goes out first, so a listener that runs at once still finds
// the previous purchase featured.
void UIMenuMakePurchaseNew::SetFeaturedPurchase(std::shared_ptr<const Purchasable> inPurchase) {
    if (!inPurchase) return;
    ItemMenus::Broadcast(GlobalEvent::PURCHASE_SELECTED, {inPurchase->id()});
    SaveFile& file = ItemMenus::File();
    // The file's copy is preferred because it carries the level reached and the active state; the
    // listed object stands in for a purchase not yet owned, whose level is shown as 0.
    std::shared_ptr<const Purchasable> owned = file.GetPurchase(inPurchase->id());
    featured = owned ? owned : inPurchase;
    const Purchasable& shown = *featured;
    name->SetText(shown.name());
    description->SetText(shown.description());
    levelText->SetText(
        shown.hasMultipleLevels()
            ? ItemMenus::Text("LV_X/Y", {std::to_string(owned ? owned->level() : 0), std::to_string(shown.maxLevel())})
            : "");

    // Everything the branches below may switch is put back to a known state first, so nothing of
    // the previous purchase stays, such as its status text or its mark on the caps price.
    buy->gameObject.SetActive(true);
    buy2->gameObject.SetActive(true);
    buy2->SetCapsCostAsNotWorthPayingFor(false);
    activeLabel->gameObject.SetActive(false);
    activeSwitch->gameObject.SetActive(false);
    status->SetText("");

    // At the top level there is nothing left to buy, so both buttons go. A purchase that can be
    // toggled gets the switch in their place; another gets a word, MAXED_OUT if it had several
    // levels and PURCHASED if it had one.
    if (owned && owned->IsAtMaxLevel()) {
        if (owned->canBeToggled()) {
            activeLabel->gameObject.SetActive(true);
            activeSwitch->gameObject.SetActive(true);
            activeSwitch->SetCurLabelByData(owned->isActive() ? YES_DATA : NO_DATA);
        } else {
            status->SetText(ItemMenus::Text(shown.hasMultipleLevels() ? "MAXED_OUT" : "PURCHASED"));
        }
        buy->gameObject.SetActive(false);
        buy2->gameObject.SetActive(false);
    } else {
        const PurchaseLevelRequirement& next = shown.GetNextLevelRequirement();
        buy->SetPrice(next);
        buy->SetTextAsBuy();
        // The first button buys the next level, the second pays caps for all that remain. With a
        // single level the two come to the same, so the second also says buy; with no caps cost it
        // is hidden.
        if (shown.capsMaxOutCost() <= 0) {
            buy2->gameObject.SetActive(false);
        } else {
            if (shown.hasMultipleLevels()) {
                buy2->SetAsMaxOut();
            } else {
                buy2->SetTextAsBuy();
            }
            // capsPrice is one member reused for each purchase, so it is emptied before the new
            // caps are added to it.
            capsPrice.Empty();
            capsPrice.AddCaps(BigInteger(std::int64_t{shown.capsMaxOutCost()}));
            buy2->SetPrice(capsPrice);
            // Caps are marked as a poor bargain only where gold buys the same thing cheaply: a
            // single level, priced in gold, at or below CAPS_NOT_WORTH_GOLD. With several levels
            // the caps buy more than the next step, so the two prices cannot be compared.
            if (next.currency == Currency::GOLD && next.amount <= BigInteger(CAPS_NOT_WORTH_GOLD) &&
                !shown.hasMultipleLevels())
                buy2->SetCapsCostAsNotWorthPayingFor(true);
        }
    }

    if (purchaseCategory == "NECTAR") ShowNectarClass();
    // For an owned pet the level line, description and status set above are replaced by the pet's
    // own. Level and boost are recalculated first, because the texts are taken from them. A pet
    // not yet owned shows only its catalogue description, and the equip button stays hidden.
    if (purchaseCategory == "PET" && petButton.sceneObject) {
        const bool hasPet = file.HasPetData(shown.id());
        petButton.sceneObject->SetActive(hasPet);
        if (hasPet) {
            PetData& pet = file.GetPetData(shown.id());
            pet.CalculateLevelAndStatBoost();
            levelText->SetText(pet.GetNextLevelInfo());
            std::string text = pet.GetDescription();
            AppendSentence(text, ItemMenus::Text("CURRENT_BONUS_X", {pet.GetBonusDescription()}));
            description->SetText(text);
            const bool equipped = file.curPetId == shown.id();
            petButton.text->SetText(ItemMenus::Text(equipped ? "REMOVE" : "EQUIP"));
            status->SetText(equipped ? ItemMenus::Text("OWNED") + " + " + ItemMenus::Text("EQUIPPED")
                                     : ItemMenus::Text("OWNED"));
        } else if (const PetData* pet = PetOf(shown)) {
            description->SetText(pet->GetDescription());
        }
    }
    // The fitting comes last, since the pet branch may have changed the description whose lines it
    // counts.
    FitDescriptionBand();
}

// The band is as tall as its description: a line of it leaves the strip's foot (a structure's doorstep)
// in view above it, and only a second line takes the band up to the strip. Its foot stays put, clear of
// the buy buttons' captions.
void UIMenuMakePurchaseNew::FitDescriptionBand() {
    // The lines are counted in the tall box, so that a short box left by the previous purchase
    // cannot affect the layout. The text box is placed by its foot and needs only a new height,
    // while the panel is placed by its centre and has to move to half its height above the foot.
    description->Rect().SetSizeDelta({DESCRIPTION_WIDE, DESCRIPTION_BAND_TALL});
    const bool oneLine = description->Layout().lines.size() <= 1;
    const float tall = oneLine ? DESCRIPTION_BAND_SHORT : DESCRIPTION_BAND_TALL;
    description->Rect().SetSizeDelta({DESCRIPTION_WIDE, tall});
    descriptionBand->Rect().SetSizeDelta({DESCRIPTION_BAND_WIDE, tall});
    descriptionBand->transform.SetLocalY(DESCRIPTION_FOOT + tall / 2);
}

// Does nothing until the NECTAR widgets exist and a purchase is featured, and runs again for each
// nectar featured. The banner is looked up under a lower-case name made from the class's id.
void UIMenuMakePurchaseNew::ShowNectarClass() {
    if (!nectarClassInfo || !featured) return;
    const PlayerCharacterData& unlocked = PlayerCharacterData::GetClassThatRequiresNectar(featured->id());
    std::string banner = "banner_nectar_" + unlocked.id();
    std::transform(banner.begin(), banner.end(), banner.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    nectarBanner->SetSprite(ItemMenus::Builder().GetUISprite(banner));
    nectarBanner->SetNativeSize();
    nectarBanner->SetAlpha(0.8f);
    // A fresh adventurer of the class, as the tavern would send him in: his face, his skills and his
    // stats page come from him.
    nectarClass = unlocked.GetPlayerCopy();
    nectarClass->RebuildSkillList(&ItemMenus::File());
    // The portrait is built anew for each class, so the old one is destroyed first or the faces
    // would pile up. The new one lands on top of the invisible stats button, which is therefore
    // moved to the end again to take the presses.
    if (portrait) portrait->Destroy();
    portrait = &AddPartyPortrait(*nectarClassInfo, 265, 138, 75, nullptr, *nectarClass);
    statsArea->gameObject.SetAsLastSibling();
    classUnlock->SetText(ItemMenus::Text("UNLOCK_CLASS_X", {unlocked.name()}));
    classStats->ShowStats(unlocked.baseStats(), true, false);
    if (const CraftingRecipe* recipe = CraftingRecipe::GetRecipeEarnedForOwningPurchase(featured->id())) {
        // The panel moves 50 to the left to make room for the recipe icon: the portrait's centre
        // goes from 265 to 215, so its right edge is at about 252, while the icon stays at 264.
        nectarClassInfo->transform.SetLocalPosition(glm::vec2(-50, 0));
        recipeIcon->SetLoot(Loot(LootType::CRAFTING_RECIPE, recipe->itemCreatedId(), BigInteger(1)));
        recipeIcon->HideQuantity();
        recipeIcon->Show();
        recipeEarned->SetText(ItemMenus::Text("INCLUDES_RECIPE"));
    } else {
        nectarClassInfo->transform.SetLocalPosition(glm::vec2(0, 0));
        recipeIcon->Hide();
        recipeEarned->SetText("");
    }
}

void UIMenuMakePurchaseNew::ScrollToFeatured() {
    // The place is counted from 1 and turned into a fraction of the strip: in a list of 10 the
    // first row gives 0, the fifth 0.5 and the last 1. A single row gives 0, and so does a
    // featured purchase that is not in the list.
    const auto found = std::find(listed.begin(), listed.end(), featured);
    const std::size_t n = listed.size();
    std::size_t i = found == listed.end() ? 1 : static_cast<std::size_t>(found - listed.begin()) + 1;
    // A file's own copy is featured for an owned row: find it by id.
    if (found == listed.end())
        for (std::size_t k = 0; k < n; ++k)
            if (featured && listed[k]->id() == featured->id()) i = k + 1;
    const float at = i <= 1 ? 0.f : i >= n ? 1.f : static_cast<float>(i) / static_cast<float>(n);
    strip->ReloadData(at);
    if (GameContext::curInteractionMode == InteractMode::MOUSE)
        strip->listScroller->SetNormalizedScrollPosition(
            std::min(1.f, strip->listScroller->NormalizedScrollPosition() + 0.01f));
}

// ---- Buying

void UIMenuMakePurchaseNew::OnPurchaseChoiceValidated(UIButtonBuy& inButton) {
    if (!featured) return;
    SaveFile& file = ItemMenus::File();
    // The id is copied because featured is replaced further down, which may free the purchase it
    // came from.
    const std::string id = featured->id();
    const bool withCaps = &inButton == buy2;
    const PaidWith payment = withCaps ? PaidWith::CAPS : PaidWith::GOLD;
    // The purchase is announced once the shop has done its own part: whoever follows it (the town that
    // builds, the stables that show the pet, the story that speaks up) finds the pet equipped, the shop
    // gone or showing the new level.
    if (Verdict no = MakePurchase(file, id, payment, false)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound(withCaps ? "caps" : "cash");

    if (purchaseCategory == "STRUCTURE") {
        ItemMenus::PlaySound("hammering");
        Withdraw();
        AnnouncePurchase(id);
        return;
    }
    ItemMenus::PlaySound("cap_reveal");
    const bool pet = purchaseCategory == "PET";
    if (pet) {
        // The pet is equipped before the menu withdraws and before the announcement, so listeners
        // already find it as the current pet.
        file.EquipPet(id);
        Withdraw();
    } else {
        // The purchase is fetched from the file again to show the level just bought. The strip is
        // then reloaded so that its cells show it too, without jumping back to the start.
        SetFeaturedPurchase(std::shared_ptr<const Purchasable>(file.GetPurchase(id)));
        strip->ReloadDataAndPreserveScrollPosition();
    }
    AnnouncePurchase(id);
    // The flash and the shower of light follow the purchase. The new pet's shop has already put its
    // buttons away as it leaves, so it goes in the shower alone: the balls take their place above the
    // menu now and rise on their own once it has gone.
    if (!pet) inButton.Flash();
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(glm::vec2(inButton.transform.Position()), 60, 2.2f, 0.6f, std::nullopt, canvas);
}

void UIMenuMakePurchaseNew::ClickBtnStatsAndLoadout() {
    // There is a class only once ShowNectarClass has run, so in other categories this does
    // nothing.
    if (!nectarClass) return;
    GameServices::Get().uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>().SetCharacter(nectarClass);
}

void UIMenuMakePurchaseNew::ClickBtnPetEquipOrRemove() {
    if (!featured) return;
    SaveFile& file = ItemMenus::File();
    // One button does both jobs: the current pet is taken off, any other is equipped. Featuring
    // the same purchase again then brings the button's label and the status line up to date.
    if (file.curPetId == featured->id()) {
        file.UnequipCurrentPet();
        ItemMenus::PlaySound("remove");
    } else {
        file.EquipPet(featured->id());
        ItemMenus::PlaySound("equip");
    }
    SetFeaturedPurchase(featured);
}

// ---- The strip

int UIMenuMakePurchaseNew::GetNumberOfCells(ListScroller&) { return static_cast<int>(listed.size()); }

// A minor structure takes half the width of the others, 100 against 200. The spacing of 45 between
// cells is the strip's own and not part of this size.
float UIMenuMakePurchaseNew::GetCellViewSize(ListScroller&, int inDataIndex) {
    const auto& each = listed[static_cast<std::size_t>(inDataIndex)];
    if (purchaseCategory == "STRUCTURE" && IsMinorStructure(each->id())) return static_cast<float>(width) / 2.f;
    return static_cast<float>(width);
}

CellView& UIMenuMakePurchaseNew::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewPurchase&>(inScroller.GetCellView(CellViewPurchase::Template()));
    const auto& each = listed[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    // SetPurchase drops the handlers from the cell's last use and hides its arrow, so both the
    // highlight and the new connection must come after it. Connected earlier, the handler would be
    // lost; without the drop, a reused cell would report one tap several times.
    cell.SetPurchase(each, true);
    if (featured && each->id() == featured->id())
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewPurchase& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuMakePurchaseNew::OnCellSelected(CellViewPurchase& inCell) {
    SetFeaturedPurchase(inCell.targetPurchase());
    // The refresh hides the arrow on the active cells, the tapped one included, so its arrow is
    // put back afterwards.
    strip->RefreshActiveCellViews();
    inCell.HighlightWithArrow();
}

void UIMenuMakePurchaseNew::Update() {
    UIManager::Update();
    if (GameContext::curInteractionMode != InteractMode::MOUSE || !strip || !isPresented) return;
    CursorController* cursor = GameServices::Get().cursorController;
    if (!cursor) return;
    const glm::vec2 d = cursor->GetNormalizedDistanceFromCenterOfScreen();
    // The cursor moves the strip only from a band across the middle of the screen, and not while
    // it is within 0.3 of the centre line, which leaves room to point at a cell without it sliding
    // away.
    if (d.y <= -0.4f || d.y >= 0.7f || std::abs(d.x) <= 0.3f) return;
    ListScroller& list = *strip->listScroller;
    // The speed grows with the square of the distance up to two thirds of the way out, then in
    // step with it: at 0.5 the strip moves 0.5 * 15 = 7.5 a call, at 1 it moves 20. The sign of
    // d.x gives the direction, and the clamp stops it at both ends.
    const float step = d.x * std::min(30.f * std::abs(d.x), 20.f);
    list.SetScrollPosition(std::clamp(list.ScrollPosition() + step, 0.f, maxScrollX));
}

// ---- The end

void UIMenuMakePurchaseNew::ReleasePooled() {
    // Both Withdraw and Cleanup come through here, so it may run twice for one menu. The icon's
    // pointer is cleared so that it is recycled once only; the buy buttons keep theirs and have
    // their Cleanup called again.
    if (buy) buy->Cleanup();
    if (buy2) buy2->Cleanup();
    if (recipeIcon) RecycleLootIcon(*recipeIcon);
    recipeIcon = nullptr;
}

void UIMenuMakePurchaseNew::Withdraw() {
    if (withdrawRequested) return;
    ReleasePooled();
    UIManager::Withdraw();
    if (purchaseCategory != "ODDITY") return;
    // The oddity shop plays its own tune; the tavern's comes back.
    const std::string track = ItemMenus::File().PurchaseIsActive("ODDITY_ORIGINAL_MUSIC") ? "tavern_bh1" : "tavern";
    // Music that is already the right track plays on undisturbed; otherwise the looped audio fades
    // out before the tavern's track starts. The file decides which of the two tavern tracks that
    // is.
    if (AudioSystem* audio = GameServices::Get().audioSystem; audio && !audio->AudioIsPlaying(track)) {
        audio->FadeOutAllLoopedAudio(0.85f);
        audio->PlayMusic(track);
    }
}

void UIMenuMakePurchaseNew::Cleanup() {
    UIManager::Cleanup();
    ReleasePooled();
    capsPrice.Empty();
    // The strip is cleaned up before listed is emptied, because its callbacks index into that
    // list.
    if (strip) strip->Cleanup();
    listed.clear();
    featured.reset();
    nectarClass.reset();
}

}  // namespace brim
