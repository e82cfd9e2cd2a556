/*
 * Shows one item through a single renderer, with a child object for each gem set in it. SetItem
 * picks the idle picture and the material; gems are added afterwards by RefreshGemsFromList and
 * follow the item's material, order and visibility. The attack pictures are loaded separately and
 * used by armour alone. When the sprite goes back to its pool, OnReturned wipes all of this for
 * the next wearer.
 */
#include "presentation/characters/ItemSprite.h"

#include "core/context/GameContext.h"
#include "engine/render/SpriteRenderer.h"
#include "model/items/EnhancedItem.h"
#include "model/items/Item.h"
#include "model/items/PlatingData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/CharacterViews.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
constexpr const char* ITEMS = "items";

void SetLayerOfTree(GameObject& ioObject, int inLayer) {
    ioObject.SetLayer(inLayer);
    for (GameObject* child : ioObject.Children()) SetLayerOfTree(*child, inLayer);
}
}  // namespace

ItemSprite::ItemSprite() { spriteRenderer = &gameObject.AddComponent<SpriteRenderer>(); }

// The picture depends on targetGender, so that has to be set before this call.
void ItemSprite::SetItem(const Item& inItem) {
    targetItem = &inItem;
    RefreshCurrentItem();
    ShowInColor();
}

void ItemSprite::RefreshCurrentItem() {
    if (!targetItem) return;
    // The gems go with the old picture, so RefreshGemsFromList must be called again after a
    // refresh.
    ClearGems();
    sprIdle = CharacterViews::GetSprite(ITEMS, targetItem->GetBaseSprite(targetGender, GameServices::CurrentFile()));
    spriteRenderer->SetSprite(sprIdle);
}

void ItemSprite::ShowInColor() {
    // With no item the cast gives null and the plain look is chosen, which OnReturned relies on.
    const auto* plated = dynamic_cast<const EnhancedItem*>(targetItem);
    if (plated && plated->IsPlated()) {
        spriteRenderer->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_ENHANCED_ITEM));
        spriteRenderer->SetColor(ToColor(PlatingData::GetPlatingData(plated->platingType()).mappingColor()));
    } else {
        spriteRenderer->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
        spriteRenderer->SetColor(Color::White());
    }
    for (SpriteRenderer* gem : slottedGems)
        gem->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
}

void ItemSprite::ShowInGrayscale() {
    auto grey = CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE);
    // Only the material changes; the renderer keeps its colour.
    spriteRenderer->SetMaterial(grey);
    for (SpriteRenderer* gem : slottedGems) gem->SetMaterial(grey);
}

void ItemSprite::SetStateIdle() { spriteRenderer->SetSprite(sprIdle); }

// Needs LoadAdventureSprites first: until then sprAtk1 is null and armour would be given no
// picture.
void ItemSprite::SetStateAtk1() {
    if (targetItem && targetItem->IsType(ItemType::ARMOR)) spriteRenderer->SetSprite(sprAtk1);
}

void ItemSprite::SetStateAtk2() {
    if (targetItem && targetItem->IsType(ItemType::ARMOR)) spriteRenderer->SetSprite(sprAtk2);
}

void ItemSprite::LoadAdventureSprites() {
    // Only armour is drawn again for each swing; weapons and shields keep their one picture.
    if (!targetItem || !targetItem->IsType(ItemType::ARMOR)) return;
    sprAtk1 = CharacterViews::GetSprite(ITEMS, targetItem->GetAtk1Sprite(targetGender));
    sprAtk2 = CharacterViews::GetSprite(ITEMS, targetItem->GetAtk2Sprite(targetGender));
}

void ItemSprite::UnloadAdventureSprites() {
    sprAtk1.reset();
    sprAtk2.reset();
}

void ItemSprite::RefreshGemsFromList(const std::vector<std::string>& inGemSlots) {
    ClearGems();
    if (!targetItem) return;
    for (std::size_t i = 0; i < inGemSlots.size(); ++i) {
        // The index still counts the empty socket. With a first entry empty and a second filled,
        // the gem is named gem_1 and takes the second position, yet is the first in slottedGems.
        if (inGemSlots[i].empty()) continue;
        GameObject& gemObject = gameObject.AddChild("gem_" + std::to_string(i));
        gemObject.SetLayer(gameObject.Layer());
        const GemSlotPosition at =
            i < targetItem->slotPositions.size() ? targetItem->slotPositions[i] : GemSlotPosition{};
        // Slot positions are in hundredths of a unit: an x of 25 becomes 0.25.
        gemObject.transform.SetLocalPosition(glm::vec3(at.x / 100.f, at.y / 100.f, 0.f));
        auto& gem = gemObject.AddComponent<SpriteRenderer>();
        gem.SetSprite(CharacterViews::GetSprite(
            ITEMS,
            SocketPictureOf(Item::GetItem(inGemSlots[i]).GetBaseSprite(targetGender, GameServices::CurrentFile()))));
        // A gem set while the item is grey must start grey too, since ShowInGrayscale reached only
        // the gems present at the time.
        gem.SetMaterial(spriteRenderer->GetMaterial() == CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE)
                            ? spriteRenderer->GetMaterial()
                            : CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
        gem.SetSortingOrder(spriteRenderer->SortingOrder() + 1);
        gem.SetEnabled(spriteRenderer->Enabled());
        slottedGems.push_back(&gem);
    }
}

void ItemSprite::ClearGems() {
    for (SpriteRenderer* gem : slottedGems) gem->gameObject.Destroy();
    // The list must not keep pointers to renderers whose objects are being destroyed.
    slottedGems.clear();
}

void ItemSprite::UnsetItem() {
    targetItem = nullptr;
    sprIdle.reset();
    spriteRenderer->SetSprite(nullptr);
    ClearGems();
}

void ItemSprite::SetOrderInLayer(int inOrder) {
    spriteRenderer->SetSortingOrder(inOrder);
    for (SpriteRenderer* gem : slottedGems) gem->SetSortingOrder(inOrder + 1);
}

void ItemSprite::SetScale(float inScale) { transform.SetLocalScale(glm::vec3(inScale, inScale, 1.f)); }

void ItemSprite::SetRotation(float inRot) { transform.SetLocalRotation(inRot); }

void ItemSprite::Hide() {
    spriteRenderer->SetEnabled(false);
    for (SpriteRenderer* gem : slottedGems) gem->SetEnabled(false);
}

void ItemSprite::Show() {
    spriteRenderer->SetEnabled(true);
    for (SpriteRenderer* gem : slottedGems) gem->SetEnabled(true);
}

void ItemSprite::OnReturned() {
    UnloadAdventureSprites();
    // Must come before ShowInColor, which would otherwise read the old item and could keep its
    // plating colour.
    UnsetItem();
    SetLayerOfTree(gameObject, GameContext::LAYER_DEFAULT);
    targetGender = Gender::MALE;
    SetScale(1.f);
    SetRotation(0.f);
    ShowInColor();
    Show();
    // Leaves the wearer's object tree, so that the pooled sprite does not share the wearer's fate.
    gameObject.SetParent(nullptr);
    gameObject.DontDestroyOnLoad();
}

}  // namespace brim
