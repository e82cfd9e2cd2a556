// What the slot has bought, its town structures and decorations, and the timers of the features that
// open again after a wait.

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "core/util/AmountMath.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// Records what the slot owns and answers questions about it. AddPurchase is the way in: the first
// purchase of an id creates the entry along with any class, pet or structure record that belongs
// to it, and later ones only raise its level. Town and tavern decorations are stored by position,
// found through the category lists here, and an unknown category throws. Arena and team revive are
// checked by comparing the time passed with a fixed wait.
constexpr std::array<std::string_view, 7> townCategories = {
    PurchaseCategory::TOWN_SKY,           PurchaseCategory::TOWN_CLOUDS,
    PurchaseCategory::TOWN_MOUNTAINS_FAR, PurchaseCategory::TOWN_MOUNTAINS_NEAR,
    PurchaseCategory::TOWN_DUNGEON,       PurchaseCategory::TOWN_TREES,
    PurchaseCategory::TOWN_GROUND};
// The position in this list is the index into tavernCustomizationSettings. Reordering it would
// make settings already stored turn up under another category.
constexpr std::array<std::string_view, 4> tavernCategories = {
    PurchaseCategory::TAVERN_STOOLS, PurchaseCategory::TAVERN_TABLES, PurchaseCategory::TAVERN_FLOOR,
    PurchaseCategory::TAVERN_COUNTER};

// Finds the position of a category, and throws for an unknown one before any setting is read or
// written. inPlace only fills in the error text.
template <std::size_t N>
std::size_t CategoryIndex(const std::array<std::string_view, N>& inCategories, std::string_view inCategory,
                          std::string_view inPlace) {
    for (std::size_t i = 0; i < N; ++i)
        if (inCategories[i] == inCategory) return i;
    throw std::invalid_argument("could not translate category " + std::string(inCategory) + " into a " +
                                std::string(inPlace) + " customization setting ID");
}

}  // namespace

Purchasable& SaveFile::AddPurchase(std::string_view inId, bool inMaxOut) {
    std::shared_ptr<Purchasable> entry = GetPurchase(inId);
    if (entry) {
        // An entry bought before just gains a level. Its active state is kept, so something the
        // player switched off stays off.
        entry->LevelUp();
    } else {
        // The slot levels its own copy, not the shared definition, whose cost is still needed for
        // slots without this purchase.
        entry = Purchasable::GetPurchasable(inId).GetCopy();
        entry->LevelUp();
        entry->SetActive(true);
        purchases.push_back(entry);
        // Follow-up records are made only in this branch, once per id. The Add methods for classes
        // and structures also skip an id that is already there.
        const std::string& category = entry->category();
        if (category == PurchaseCategory::NECTAR)
            AddClassData(PlayerCharacterData::GetClassThatRequiresNectar(inId).id());
        else if (category == PurchaseCategory::PET)
            AddPetData(inId);
        else if (category == PurchaseCategory::STRUCTURE)
            AddStructureData(inId);
    }
    // Applies to new and existing entries alike, after the normal level has been added.
    if (inMaxOut) entry->MaxOut();
    return *entry;
}

std::shared_ptr<Purchasable> SaveFile::GetPurchase(std::string_view inId) const {
    for (const auto& purchase : purchases)
        if (purchase->id() == inId) return purchase;
    return nullptr;
}

// Being in the list is not enough: an entry at level 0 does not count as bought.
bool SaveFile::HasPurchase(std::string_view inId) const {
    const auto purchase = GetPurchase(inId);
    return purchase && purchase->level() > 0;
}

std::vector<std::shared_ptr<Purchasable>> SaveFile::GetPurchasesOfType(std::string_view inCategory) const {
    std::vector<std::shared_ptr<Purchasable>> found;
    for (const auto& purchase : purchases)
        if (purchase->category() == inCategory) found.push_back(purchase);
    return found;
}

std::int32_t SaveFile::GetPurchaseLevel(std::string_view inId) const {
    const auto purchase = GetPurchase(inId);
    return purchase ? purchase->level() : 0;
}

bool SaveFile::PurchaseIsMaxed(std::string_view inId) const {
    const auto purchase = GetPurchase(inId);
    return purchase && purchase->IsAtMaxLevel();
}

bool SaveFile::PurchaseIsActive(std::string_view inId) const {
    const auto purchase = GetPurchase(inId);
    return purchase && purchase->isActive();
}

// Unlike the questions above, which treat a missing purchase as false or 0, this throws when there
// is no entry to change.
void SaveFile::SetPurchaseActiveState(std::string_view inId, bool inActive) {
    const auto purchase = GetPurchase(inId);
    if (!purchase)
        throw std::invalid_argument("tried to set purchase active state but purchase id " + std::string(inId) +
                                    " is not in save file");
    purchase->SetActive(inActive);
}

// Before the first purchase there is no entry, so the cost comes from the shared definition; after
// that it follows the level in the slot.
BigInteger SaveFile::GetGoldCostForNextPurchaseLevel(std::string_view inId) const {
    if (const auto purchase = GetPurchase(inId)) return purchase->GetGoldCostForNextLevel();
    return Purchasable::GetPurchasable(inId).GetGoldCostForNextLevel();
}

void SaveFile::AddStructureData(std::string_view inStructureId) {
    if (HasStructureData(inStructureId)) return;
    auto structure = std::make_shared<StructureData>(StructureData::GetStructure(inStructureId).GetCopy());
    structure->theme = StructureData::DEFAULT_THEME;
    // A new structure goes in the middle of its own type. With four at positions 0 to 3 the index
    // is 2, the ones at 2 and 3 move up to 3 and 4, and the new one takes 2. Counting and shifting
    // must both happen before it joins the list, or it would be counted and moved itself.
    const std::int32_t index = GetNumStructuresOfType(structure->type()) / 2;
    for (const auto& owned : structureData)
        if (owned->type() == structure->type() && owned->townIndex >= index) ++owned->townIndex;
    structure->townIndex = index;
    structureData.push_back(std::move(structure));
}

bool SaveFile::HasStructureData(std::string_view inId) const {
    return std::any_of(structureData.begin(), structureData.end(), [&](const auto& s) { return s->id() == inId; });
}

std::int32_t SaveFile::GetNumStructuresOfType(TownStructureType inType) const {
    return static_cast<std::int32_t>(
        std::count_if(structureData.begin(), structureData.end(), [&](const auto& s) { return s->type() == inType; }));
}

void SaveFile::SetPreferredStructureTheme(std::string_view inStructureId, std::string_view inTheme) {
    for (const auto& structure : structureData)
        if (structure->id() == inStructureId) structure->theme = inTheme;
}

// Sorts the stored list itself, highest townIndex first, which is why this is not const. Positions
// are counted per type, so two types can share one; the stable sort keeps such structures in their
// existing order. The reference is to the live list, and a later AddStructureData changes it.
const std::vector<std::shared_ptr<StructureData>>& SaveFile::GetTownStructures() {
    std::stable_sort(structureData.begin(), structureData.end(),
                     [](const auto& a, const auto& b) { return a->townIndex > b->townIndex; });
    return structureData;
}

void SaveFile::SetTownCustomizationSetting(std::string_view inCategory, std::string inPurchaseId) {
    townCustomizationSettings.at(CategoryIndex(townCategories, inCategory, "town")) = std::move(inPurchaseId);
}

const std::string& SaveFile::GetTownCustomizationSetting(std::string_view inCategory) const {
    return townCustomizationSettings.at(CategoryIndex(townCategories, inCategory, "town"));
}

void SaveFile::SetTavernCustomizationSetting(std::string_view inCategory, std::string inPurchaseId) {
    tavernCustomizationSettings.at(CategoryIndex(tavernCategories, inCategory, "tavern")) = std::move(inPurchaseId);
}

const std::string& SaveFile::GetTavernCustomizationSetting(std::string_view inCategory) const {
    return tavernCustomizationSettings.at(CategoryIndex(tavernCategories, inCategory, "tavern"));
}

bool SaveFile::ArenaIsAvailable() const {
    // An earned timer removal reward opens the arena at any time, so the rewards are looked up
    // only while the wait is still running.
    if (GetElapsedTimeSinceLastArenaEntrance() >= std::chrono::minutes(GameContext::ARENA_WAIT_MINUTES)) return true;
    return !GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::ARENA_TIMER_REMOVAL, *this).empty();
}

// Moves the last entrance a day back and does not clear it. The arena then counts as open as long
// as ARENA_WAIT_MINUTES is no more than 1,440.
void SaveFile::UnlockArenaImmediately() { arenaLastEnteredAt = AddDuration(LocalNow(), -std::chrono::hours(24)); }

// The shop is a condition of its own: without it the revive stays unavailable however much time
// has passed.
bool SaveFile::TeamReviveIsAvailable() const {
    return HasPurchase(PurchaseId::CARPENTER_SHOP) &&
           ElapsedSince(teamLastRevivedAt) >= std::chrono::minutes(GameContext::FREE_TEAM_REVIVE_WAIT_MINUTES);
}

bool SaveFile::QualifiesForGuildReward(const GuildReward& inReward) const {
    return GuildReward::FileQualifies(*this, inReward);
}

bool SaveFile::QualifiesForResourceLimitIncreaseReward() const {
    return QualifiesForGuildReward(GuildReward::resourceLimitIncreaseReward());
}

// For this reward type the value is passed on as text, whereas GetMaxNectarScripts reads its
// rewards' value as a number. With nothing earned the list is empty.
std::vector<std::string> SaveFile::GetEarnedRecipeGuildRewards() const {
    std::vector<std::string> ids;
    for (const GuildReward* reward : GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::RECIPE, *this))
        ids.push_back(reward->rewardValue());
    return ids;
}

bool SaveFile::HasEarnedCosmeticGuildReward(CosmeticItemType inType, std::int32_t inId) const {
    return GuildReward::FileHasEarnedCosmeticGuildReward(*this, inType, inId);
}

}  // namespace brim
