/*
 * Stands in for a save file in memory: queries about items, purchases, flags, relics, the pet and
 * class data are answered from public containers that a test fills directly or through AddItem and
 * Own. The remaining queries give fixed neutral answers, whatever the containers hold. Lookups
 * hand out pointers or references into this object, so it has to outlive whatever uses them.
 */
#pragma once
// A save file reduced to what the adventurers ask of it, filled by each test.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/characters/CharacterFileView.h"
#include "model/characters/ClassData.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"

namespace brim::test {

class FakeFile : public CharacterFileView {
public:
    // What the item rules ask, which these tests do not.
    std::int32_t CurDimension() const override { return 1; }
    BigInteger GetHighestLevelCompleted(DungeonId) const override { return 0; }
    std::int32_t GetNumPerfectRelics() const override { return 0; }
    std::string_view DarkLordSkin() const override { return ""; }
    bool PurchaseIsMaxed(std::string_view) const override { return false; }
    BigInteger GetGoldCostForNextPurchaseLevel(std::string_view) const override { return 0; }
    bool QualifiesForResourceLimitIncreaseReward() const override { return false; }
    std::vector<std::string> GetEarnedRecipeGuildRewards() const override { return {}; }
    bool HasEarnedCosmeticGuildReward(CosmeticItemType, std::int32_t) const override { return false; }
    const std::vector<std::string>& CraftingRecipesEarned() const override { return recipes; }
    bool HasSeenCraftingRecipeForItem(std::int32_t) const override { return false; }
    // An id that was never added counts as zero rather than as an error.
    BigInteger GetNumItemOwned(std::string_view inFullId) const override {
        auto item = FindItem(inFullId);
        return item ? item->quantity : 0;
    }
    // Not derived from the list below: it stays 0 even when a test stocks the blacksmith.
    std::int32_t GetNumItemStockedByBlacksmith(std::string_view) const override { return 0; }
    std::vector<std::shared_ptr<Item>>& BlacksmithInventory() override { return blacksmith; }

    std::shared_ptr<Item> FindItem(std::string_view inFullId) const override {
        auto found = items.find(std::string(inFullId));
        return found == items.end() ? nullptr : found->second;
    }
    void AddItem(std::string_view inFullId, std::int32_t inQuantity) override {
        // Indexing creates an empty pointer for a new id, which the next lines fill. A known id
        // keeps its Item, so holders of that pointer see the new quantity: adding 2 and then 3
        // leaves one Item with 5.
        auto& item = items[std::string(inFullId)];
        if (!item) {
            item = std::make_shared<Item>();
            item->SetId(std::string(inFullId));
            item->quantity = 0;
        }
        item->quantity += inQuantity;
    }
    // Nothing is recounted; the calls are tallied so that a test can check that the update was
    // asked for.
    void UpdateEquipCounts() override { ++equipCountUpdates; }
    bool HasPurchase(std::string_view inPurchaseId) const override {
        return purchases.contains(std::string(inPurchaseId));
    }
    bool FlagIsSet(Flag inFlag) const override { return flags.contains(inFlag); }
    std::vector<const Relic*> GetRelics() const override {
        std::vector<const Relic*> owned;
        // Taken by reference so the pointers lead into the relics vector itself. Adding to that
        // vector later may move its elements and leave earlier results dangling.
        for (const Relic& relic : relics) owned.push_back(&relic);
        return owned;
    }
    // Null while no pet is set; otherwise it points inside the optional, so resetting that ends
    // its use.
    const PetData* GetCurrentPet() const override { return pet ? &*pet : nullptr; }
    bool HasClassData(std::string_view inClassId) const override { return classData.contains(std::string(inClassId)); }
    const ClassData* GetClassData(std::string_view inClassId) const override {
        auto found = classData.find(std::string(inClassId));
        return found == classData.end() ? nullptr : &found->second;
    }

    // An owned item with the given stats.
    Item& Own(const std::string& inId, ItemType inType,
              std::initializer_list<std::pair<std::string_view, double>> inStats) {
        // Each call adds one more, so owning the same id twice gives quantity 2, with the type
        // replaced and the given stats set on the same Item.
        AddItem(inId, 1);
        Item& item = *items[inId];
        item.SetType(inType);
        for (auto [key, value] : inStats) item.baseStats().Set(key, value);
        return item;
    }

    std::vector<std::string> recipes;
    std::vector<std::shared_ptr<Item>> blacksmith;
    // Keyed by the full id exactly as passed in, which AddItem also sets as the Item's own id.
    std::map<std::string, std::shared_ptr<Item>> items;
    std::set<std::string> purchases;
    std::set<Flag> flags;
    std::vector<Relic> relics;
    std::optional<PetData> pet;
    std::map<std::string, ClassData> classData;
    int equipCountUpdates = 0;
};

}  // namespace brim::test
