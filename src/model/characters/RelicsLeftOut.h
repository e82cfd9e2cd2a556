#pragma once
// RelicsLeftOut: a save file as the stats rules see it with its relics switched off. It answers every
// question as the file itself does, except that it owns no relics, so no member's and no team's stats
// take a relic's bonus. A trip whose order leaves relics out (the boss rush) hands it to its battles; the
// party screen's relic switch hands it to its own previews.

#include "model/characters/CharacterFileView.h"

namespace brim {

class RelicsLeftOut final : public CharacterFileView {
public:
    explicit RelicsLeftOut(CharacterFileView& inFile) : file(inFile) {}

    std::vector<const Relic*> GetRelics() const override { return {}; }

    void AddItem(std::string_view inFullId, std::int32_t inQuantity) override { file.AddItem(inFullId, inQuantity); }
    const PetData* GetCurrentPet() const override { return file.GetCurrentPet(); }
    const ClassData* GetClassData(std::string_view inClassId) const override { return file.GetClassData(inClassId); }
    std::int32_t CurDimension() const override { return file.CurDimension(); }
    BigInteger GetHighestLevelCompleted(DungeonId inDungeon) const override {
        return file.GetHighestLevelCompleted(inDungeon);
    }
    bool FlagIsSet(Flag inFlag) const override { return file.FlagIsSet(inFlag); }
    bool HasClassData(std::string_view inClassId) const override { return file.HasClassData(inClassId); }
    std::int32_t GetNumPerfectRelics() const override { return file.GetNumPerfectRelics(); }
    std::string_view DarkLordSkin() const override { return file.DarkLordSkin(); }
    bool HasPurchase(std::string_view inPurchaseId) const override { return file.HasPurchase(inPurchaseId); }
    bool PurchaseIsMaxed(std::string_view inPurchaseId) const override { return file.PurchaseIsMaxed(inPurchaseId); }
    BigInteger GetGoldCostForNextPurchaseLevel(std::string_view inPurchaseId) const override {
        return file.GetGoldCostForNextPurchaseLevel(inPurchaseId);
    }
    bool QualifiesForResourceLimitIncreaseReward() const override {
        return file.QualifiesForResourceLimitIncreaseReward();
    }
    std::vector<std::string> GetEarnedRecipeGuildRewards() const override { return file.GetEarnedRecipeGuildRewards(); }
    bool HasEarnedCosmeticGuildReward(CosmeticItemType inType, std::int32_t inId) const override {
        return file.HasEarnedCosmeticGuildReward(inType, inId);
    }
    const std::vector<std::string>& CraftingRecipesEarned() const override { return file.CraftingRecipesEarned(); }
    bool HasSeenCraftingRecipeForItem(std::int32_t inStorageId) const override {
        return file.HasSeenCraftingRecipeForItem(inStorageId);
    }
    std::shared_ptr<Item> FindItem(std::string_view inFullId) const override { return file.FindItem(inFullId); }
    BigInteger GetNumItemOwned(std::string_view inFullId) const override { return file.GetNumItemOwned(inFullId); }
    std::int32_t GetNumItemStockedByBlacksmith(std::string_view inFullId) const override {
        return file.GetNumItemStockedByBlacksmith(inFullId);
    }
    std::vector<std::shared_ptr<Item>>& BlacksmithInventory() override { return file.BlacksmithInventory(); }
    void UpdateEquipCounts() override { file.UpdateEquipCounts(); }

private:
    CharacterFileView& file;
};

}  // namespace brim
