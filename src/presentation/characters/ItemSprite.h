#pragma once
// ItemSprite: the picture of one equipped item — a weapon or shield in a hand, a suit of armour on the
// body — with the gems set in it, as the layered human wears it. Plated items take the enhanced
// material in their plating's colour; the gems stay plain. Armour has a picture for each swing pose,
// loaded only for battle; everything else keeps its one picture in every pose.
//
// Item sprites are pooled by the ItemSpriteFactory for the whole run; a human takes one per drawn item
// and gives it back when it unloads or is recycled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cosmetics/CosmeticItemType.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class Item;
class SpriteRenderer;
struct Sprite;

class ItemSprite : public PoolMember {
public:
    ItemSprite();

    const Item* targetItem = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    Gender targetGender = Gender::MALE;
    std::shared_ptr<const Sprite> sprIdle;
    std::shared_ptr<const Sprite> sprAtk1;
    std::shared_ptr<const Sprite> sprAtk2;
    std::vector<SpriteRenderer*> slottedGems;

    // A gem's picture is drawn at the size the menus show it, a stone as big as a sword is wide. Set in
    // a socket it shows its socket picture (`i<id>_socket`), drawn as wide as the socket's ring, at the
    // item's own scale.
    static std::string SocketPictureOf(const std::string& inGemPicture) { return inGemPicture + "_socket"; }

    // The item is the caller's (the catalogue's or the file's) and outlives the sprite's use of it.
    void SetItem(const Item& inItem);
    void RefreshCurrentItem();
    void ShowInColor();
    void ShowInGrayscale();
    void SetStateIdle();
    void SetStateAtk1();
    void SetStateAtk2();
    void LoadAdventureSprites();
    void UnloadAdventureSprites();
    // Gem item ids by socket; an empty entry leaves that socket empty.
    void RefreshGemsFromList(const std::vector<std::string>& inGemSlots);
    void ClearGems();
    void UnsetItem();
    void SetOrderInLayer(int inOrder);
    void SetScale(float inScale);
    void SetRotation(float inRot);
    void Hide();
    void Show();

protected:
    void OnReturned() override;
};

}  // namespace brim
