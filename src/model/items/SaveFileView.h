#pragma once
// SaveFileView: what the item, loot, recipe and cosmetic rules ask of a save file, and the few
// changes they make to it. The save file implements it; the rules take it as a parameter rather than
// reaching for the file in play, so a test can hand them a small stand-in.
//
// A rule that the game runs "for the current save file" takes a pointer and reads none as "no file
// in play" (at the title, or while the intro runs).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "model/cosmetics/CosmeticItemType.h"

namespace brim {

class Item;

class SaveFileView {
public:
    virtual ~SaveFileView() = default;

    // Progress.
    virtual std::int32_t CurDimension() const = 0;
    virtual BigInteger GetHighestLevelCompleted(DungeonId inDungeon) const = 0;
    virtual bool FlagIsSet(Flag inFlag) const = 0;
    virtual bool HasClassData(std::string_view inClassId) const = 0;
    virtual std::int32_t GetNumPerfectRelics() const = 0;
    // The skin of the dark lord; empty when none was chosen.
    virtual std::string_view DarkLordSkin() const = 0;

    // Purchases and the guild rewards they lead to.
    virtual bool HasPurchase(std::string_view inPurchaseId) const = 0;
    virtual bool PurchaseIsMaxed(std::string_view inPurchaseId) const = 0;
    // The gold the purchase's next level costs; 0 at its maximum level.
    virtual BigInteger GetGoldCostForNextPurchaseLevel(std::string_view inPurchaseId) const = 0;
    // The guild reward that lifts the resource limit to 9999.
    virtual bool QualifiesForResourceLimitIncreaseReward() const = 0;
    // The item ids of the recipe rewards of the guild the file has earned, in the guild's order.
    virtual std::vector<std::string> GetEarnedRecipeGuildRewards() const = 0;
    virtual bool HasEarnedCosmeticGuildReward(CosmeticItemType inType, std::int32_t inId) const = 0;

    // Recipes.
    virtual const std::vector<std::string>& CraftingRecipesEarned() const = 0;
    virtual bool HasSeenCraftingRecipeForItem(std::int32_t inStorageId) const = 0;

    // Items.
    // The owned item with exactly this full id; none when the file holds none.
    virtual std::shared_ptr<Item> FindItem(std::string_view inFullId) const = 0;
    virtual BigInteger GetNumItemOwned(std::string_view inFullId) const = 0;
    virtual std::int32_t GetNumItemStockedByBlacksmith(std::string_view inFullId) const = 0;
    virtual std::vector<std::shared_ptr<Item>>& BlacksmithInventory() = 0;
    // Recounts every item's equipCount from the party's slots.
    virtual void UpdateEquipCounts() = 0;
};

}  // namespace brim
