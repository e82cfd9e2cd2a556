// Currencies, inventory, seen marks, recipes, the chef's ingredients, relics, pets, loot and the free
// refill: every earning and spending of the slot goes through here, so the currency rules live in one place.

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/PurchaseId.h"
#include "core/services/RuleServices.h"
#include "core/util/AmountMath.h"
#include "core/util/Chance.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// Quietly does nothing while no rule services or no bus are installed, so balances can be changed
// without a running game around the save.
void Broadcast(GlobalEventName inEvent) {
    if (RuleServices::IsInstalled() && RuleServices::Current().bus)
        RuleServices::Current().Bus().BroadcastEvent(inEvent);
}

// Storage ids are 1-based: id 1 lives in bit 0 and id NUM_SEEN_BITS in the last bit, so 0 and
// negative ids are rejected here before anyone subtracts 1.
bool IsBitInRange(std::int32_t inStorageId) { return inStorageId >= 1 && inStorageId <= SaveFile::NUM_SEEN_BITS; }

}  // namespace

// The balance changes before the event goes out, so a listener that reads the save during the
// broadcast sees the new total. The other currency methods that broadcast keep the same order.
void SaveFile::AddGold(const BigInteger& inAmount) {
    gold += inAmount;
    AugmentGameStat(GameStat::TOTAL_GOLD_EARNED, AsUlong(inAmount));
    Broadcast(GlobalEvent::GOLD_EARNED);
}

void SaveFile::SpendGold(const BigInteger& inAmount) {
    gold -= inAmount;
    // Gold bottoms out at zero: holding 50 and spending 80 leaves 0. A caller that must refuse an
    // unaffordable purchase has to compare the balance first, because nothing is reported back.
    if (gold.Sign() < 0) gold = 0;
    AugmentGameStat(GameStat::TOTAL_GOLD_SPENT, AsUlong(inAmount));
    Broadcast(GlobalEvent::GOLD_SPENT);
}

void SaveFile::AddEssence(const BigInteger& inAmount) {
    essence += inAmount;
    AugmentGameStat(GameStat::TOTAL_ESSENCE_EARNED, AsUlong(inAmount));
    Broadcast(GlobalEvent::ESSENCE_EARNED);
}

void SaveFile::SpendEssence(const BigInteger& inAmount) {
    essence -= inAmount;
    AugmentGameStat(GameStat::TOTAL_ESSENCE_SPENT, AsUlong(inAmount));
    Broadcast(GlobalEvent::ESSENCE_SPENT);
}

void SaveFile::AddCaps(std::int32_t inAmount) {
    // The sum is taken in 64 bits so that a large reward cannot wrap before it is cut to MAX_CAPS.
    // Anything above that ceiling is lost.
    caps = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{caps} + inAmount, GameContext::MAX_CAPS));
    Broadcast(GlobalEvent::CAPS_EARNED);
}

void SaveFile::SpendCaps(std::int32_t inAmount) {
    // Subtracting in 64 bits and limiting the result to the smallest 32-bit value keeps the
    // narrowing cast from wrapping around to a positive balance.
    caps = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::int64_t{caps} - inAmount, std::numeric_limits<std::int32_t>::min()));
    Broadcast(GlobalEvent::CAPS_SPENT);
}

void SaveFile::AddBattleCredits(std::int32_t inAmount) {
    battleCredits = AddWithOverflowCheck(battleCredits, inAmount);
}

void SaveFile::SpendBattleCredits(std::int32_t inAmount) {
    battleCredits = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::int64_t{battleCredits} - inAmount, std::numeric_limits<std::int32_t>::min()));
}

// Keeps a running tally beside the balance and does not touch caps itself, so the spending has to
// be done by a separate SpendCaps call.
void SaveFile::MarkCapsAsSpentOnPurchaseLostOnSoftReset(std::int32_t inAmount) {
    capsSpentOnPurchasesThatWillBeLostNextSoftReset =
        AddWithOverflowCheck(capsSpentOnPurchasesThatWillBeLostNextSoftReset, inAmount);
}

// Linear search that yields the first entry with this id, or null when there is none. The pointer
// is borrowed from the items list, so don't hold on to it across a RemoveItem call, which may
// erase the entry.
Item* SaveFile::FindItemEntry(std::string_view inId) const {
    for (const auto& item : items)
        if (item->id() == inId) return item.get();
    return nullptr;
}

// An id that is already owned grows its existing entry and returns early. A new id gets its own
// copy of the shared item definition, so that quantity changes stay within this slot, and is then
// marked as seen.
void SaveFile::AddItem(std::string_view inId, std::int32_t inQuantity) {
    if (Item* owned = FindItemEntry(inId)) {
        owned->AddQuantity(inQuantity, this);
        return;
    }
    std::shared_ptr<Item> item = Item::GetItem(inId).GetCopy();
    // Adds one less than requested because the fresh copy is taken to stand for one unit already.
    // Asking for 5 adds 4, which comes out right as long as the definition's own quantity is 1.
    item->AddQuantity(inQuantity - 1, this);
    items.push_back(item);
    MarkItemAsSeen(item->storageId());
}

// Throws when the item is missing or too few are available, and both checks run before anything
// changes, so a failed call leaves the inventory as it was.
void SaveFile::RemoveItem(std::string_view inId, std::int32_t inQuantity) {
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->id() == inId; });
    if (found == items.end())
        throw std::invalid_argument("Tried to remove an item the player does not own (id: " + std::string(inId) + ")");
    Item& item = **found;
    // Compares with the available quantity, which can differ from the owned quantity that decides
    // below whether the entry goes away.
    if (item.GetAvailableQuantity() < inQuantity)
        throw std::invalid_argument("Tried to remove more of an item than the player has available (selling " +
                                    std::to_string(inQuantity) + " of " + item.name() + ")");
    item.RemoveQuantity(inQuantity);
    // Emptied entries are dropped so that lookups by id report the item as not owned. The
    // reference taken above must not be used after this erase.
    if (item.quantity <= 0) items.erase(found);
}

// Appends a separate entry without merging it into one of the same id and without setting a seen
// mark, unlike AddItem. If ids coincide, lookups by id keep finding the earlier entry.
void SaveFile::AddEnhancedItem(std::shared_ptr<Item> inPlatedItem) { items.push_back(std::move(inPlatedItem)); }

// Shares ownership with the caller, so the item stays alive even if RemoveItem later drops it from
// the list. FindItemEntry gives no such guarantee.
std::shared_ptr<Item> SaveFile::GetItem(std::string_view inId) const {
    for (const auto& item : items)
        if (item->id() == inId) return item;
    return nullptr;
}

std::int32_t SaveFile::OwnedQuantity(std::string_view inId) const {
    const Item* item = FindItemEntry(inId);
    return item ? item->quantity : 0;
}

BigInteger SaveFile::GetNumItemOwned(std::string_view inId) const { return std::int64_t{OwnedQuantity(inId)}; }

std::int32_t SaveFile::GetNumItemAvailable(std::string_view inId) const {
    const Item* item = FindItemEntry(inId);
    return item ? item->GetAvailableQuantity() : 0;
}

// Filling up exactly to the limit is allowed: with 95 held and a limit of 99, 4 more fit and 5 do
// not. The 64-bit sum keeps a huge request from wrapping and passing.
bool SaveFile::CanReceiveItemQuantity(std::string_view inId, std::int32_t inQuantity, ItemType inType) const {
    return std::int64_t{OwnedQuantity(inId)} + inQuantity <= Item::GetMaxHeldQuantityForType(inType, this);
}

Item::List SaveFile::GetAllItemsOfBaseId(std::string_view inBaseId) const {
    Item::List found;
    for (const auto& item : items)
        if (item->baseId() == inBaseId) found.push_back(item);
    return found;
}

// Adds up quantities over all entries sharing the base id, so an entry of 3 and another of 2 give
// 5.
std::int64_t SaveFile::GetNumItemOwnedOfAllLevels(std::string_view inBaseId) const {
    std::int64_t total = 0;
    for (const auto& item : items)
        if (item->baseId() == inBaseId) total += item->quantity;
    return total;
}

std::int64_t SaveFile::GetNumFoodItems() const {
    std::int64_t total = 0;
    for (const auto& item : items)
        if (Item::IsFoodItemId(item->baseId())) total += item->quantity;
    return total;
}

std::int32_t SaveFile::GetNumItemStockedByBlacksmith(std::string_view inId) const {
    for (const auto& item : blacksmithInventory)
        if (item->id() == inId) return item->quantity;
    return 0;
}

// Counts entries rather than quantities, so each plated entry takes one slot whatever its
// quantity.
std::int32_t SaveFile::GetNumPlatedItems() const {
    return static_cast<std::int32_t>(
        std::count_if(items.begin(), items.end(), [](const auto& i) { return i->IsPlated(); }));
}

// Starts from 30 slots and adds the value of each earned guild reward of the plating type: two
// rewards worth 5 each give 40.
std::int32_t SaveFile::GetMaxPlatedItemSlots() const {
    std::int32_t slots = 30;
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::PLATING_LIMIT_INCREASE, *this))
        slots = AddWithOverflowCheck(slots, reward->rewardValueAsInt());
    return slots;
}

bool SaveFile::HasAGem() const {
    return std::any_of(items.begin(), items.end(), [](const auto& item) { return item->IsType(ItemType::GEM); });
}

void SaveFile::MarkItemAsSeen(std::int32_t inStorageId) {
    // The bit array must also have its full length, since a shorter one could be indexed past its
    // end. A refused mark is traced and dropped, and the caller is not told.
    if (!IsBitInRange(inStorageId) || seenItems.bits.size() < NUM_SEEN_BITS) {
        Trace::Write(
            "WARNING: ATTEMPTING TO MARK 'SEEN' ITEM WITH ID THAT EXCEEDS BITARRAY LENGTH. NEEDS TO BE RESIZED");
        return;
    }
    seenItems.bits[static_cast<std::size_t>(inStorageId - 1)] = true;
}

// Reading is more lenient than marking: a short bit array still answers for the ids it covers, and
// an id outside it counts as not seen.
bool SaveFile::HasSeenItem(std::int32_t inStorageId) const {
    return IsBitInRange(inStorageId) && static_cast<std::size_t>(inStorageId) <= seenItems.bits.size() &&
           seenItems.bits[static_cast<std::size_t>(inStorageId - 1)];
}

// Recipes have their own bit array under the same 1-based ids, so seeing an item and seeing its
// recipe are independent marks.
void SaveFile::MarkItemRecipeAsSeen(std::int32_t inStorageId) {
    if (!IsBitInRange(inStorageId) || seenItemRecipes.bits.size() < NUM_SEEN_BITS) {
        Trace::Write(
            "WARNING: ATTEMPTING TO MARK 'SEEN' ITEM RECIPE WITH ID THAT EXCEEDS BITARRAY LENGTH. NEEDS TO BE RESIZED");
        return;
    }
    seenItemRecipes.bits[static_cast<std::size_t>(inStorageId - 1)] = true;
}

bool SaveFile::HasSeenCraftingRecipeForItem(std::int32_t inStorageId) const {
    return IsBitInRange(inStorageId) && static_cast<std::size_t>(inStorageId) <= seenItemRecipes.bits.size() &&
           seenItemRecipes.bits[static_cast<std::size_t>(inStorageId - 1)];
}

std::int32_t SaveFile::GetItemCompendiumCompletionPercent() const {
    const auto seen = static_cast<float>(std::count(seenItems.bits.begin(), seenItems.bits.end(), true));
    const auto total = static_cast<float>(Item::GetTotalNumItemsInGame());
    // Guards the division below when no items are defined.
    if (total <= 0.f) return 0;
    // The cast drops the fraction, so 199 of 200 items, or 99.5, shows as 99 rather than being
    // rounded up to a finished compendium.
    return static_cast<std::int32_t>(seen / total * 100.f);
}

// A recipe already earned is ignored, which keeps the collected counter from rising twice for the
// same id.
void SaveFile::AddCraftingRecipe(std::string_view inRecipeId) {
    if (std::find(craftingRecipesEarned.begin(), craftingRecipesEarned.end(), inRecipeId) !=
        craftingRecipesEarned.end())
        return;
    craftingRecipesEarned.emplace_back(inRecipeId);
    ++craftingRecipesCollected;
}

// The membership test keeps ids unique in the list. GetNumIngredientsAvailable relies on that,
// because a repeated id would have its items counted twice.
void SaveFile::SetItemAsChefIngredient(std::int32_t inStorageId) {
    if (!IsAllowedChefIngredient(inStorageId)) allowedChefIngredients.push_back(inStorageId);
}

void SaveFile::UnsetItemAsChefIngredient(std::int32_t inStorageId) { std::erase(allowedChefIngredients, inStorageId); }

bool SaveFile::IsAllowedChefIngredient(std::int32_t inStorageId) const {
    return std::find(allowedChefIngredients.begin(), allowedChefIngredients.end(), inStorageId) !=
           allowedChefIngredients.end();
}

// Sums the owned quantity of entries whose storage id is on the chef's list. An empty list
// therefore gives 0, not the whole inventory.
std::int64_t SaveFile::GetNumIngredientsAvailable() const {
    std::int64_t total = 0;
    for (std::int32_t storageId : allowedChefIngredients)
        for (const auto& item : items)
            if (item->storageId() == storageId) total += item->quantity;
    return total;
}

std::vector<std::string> SaveFile::GetCopyOfAllowedChefIngredientsAsStringList() const {
    std::vector<std::string> ids;
    for (std::int32_t storageId : allowedChefIngredients) ids.push_back(std::to_string(storageId));
    return ids;
}

void SaveFile::AddRelic(std::shared_ptr<Relic> inRelic) { relics.push_back(std::move(inRelic)); }

std::shared_ptr<Relic> SaveFile::GetRelic(std::string_view inId) const {
    for (const auto& relic : relics)
        if (relic->id() == inId) return relic;
    return nullptr;
}

// The pointers are borrowed from the save, which keeps ownership, so use the result while the
// relics are still held.
std::vector<const Relic*> SaveFile::GetRelics() const {
    std::vector<const Relic*> owned;
    for (const auto& relic : relics) owned.push_back(relic.get());
    return owned;
}

std::int32_t SaveFile::GetNumPerfectRelics() const {
    return static_cast<std::int32_t>(std::count_if(relics.begin(), relics.end(), [](const auto& relic) {
        // A perfect relic is recognised by its level being the largest 32-bit integer, so that
        // value must not be reached by ordinary levelling arithmetic.
        return relic->level() == std::numeric_limits<std::int32_t>::max();
    }));
}

// Adding a pet twice keeps the existing data and its progress. A new pet starts from a copy of the
// shared definition.
void SaveFile::AddPetData(std::string_view inPetId) {
    if (HasPetData(inPetId)) return;
    petData.push_back(std::make_shared<PetData>(PetData::GetPet(inPetId).GetCopy()));
}

bool SaveFile::HasPetData(std::string_view inPetId) const {
    return std::any_of(petData.begin(), petData.end(), [&](const auto& pet) { return pet->id() == inPetId; });
}

// Throws for an unknown pet, so check HasPetData first. The reference is to the save's own data
// and can be modified, even though the method is const.
PetData& SaveFile::GetPetData(std::string_view inPetId) const {
    for (const auto& pet : petData)
        if (pet->id() == inPetId) return *pet;
    throw std::out_of_range("pet data for id " + std::string(inPetId) + " doesn't exist.");
}

// An id without pet data is ignored and the current pet stays equipped.
void SaveFile::EquipPet(std::string_view inPetId) {
    if (HasPetData(inPetId)) curPetId = inPetId;
}

// Null means no pet is equipped or the stored id matches no pet data, so callers have to handle
// it.
const PetData* SaveFile::GetCurrentPet() const {
    if (curPetId.empty()) return nullptr;
    for (const auto& pet : petData)
        if (pet->id() == curPetId) return pet.get();
    return nullptr;
}

// Routes loot through the ordinary add methods so that stats, limits, seen marks and events apply
// as for other earnings. Loot types and currency ids not listed here are passed over silently,
// unlike in the two bundle methods below, which throw on an unsupported type.
void SaveFile::AddLoot(const Loot& inLoot) {
    switch (inLoot.lootType()) {
        case LootType::ITEM:
            AddItem(inLoot.id(), AsInt(inLoot.quantity));
            break;
        case LootType::CRAFTING_RECIPE:
            AddCraftingRecipe(inLoot.id());
            break;
        case LootType::CURRENCY:
            if (inLoot.id() == STR_CURRENCY_GOLD)
                AddGold(inLoot.quantity);
            else if (inLoot.id() == STR_CURRENCY_ESSENCE)
                AddEssence(inLoot.quantity);
            else if (inLoot.id() == STR_CURRENCY_CAPS)
                AddCaps(AsInt(inLoot.quantity));
            else if (inLoot.id() == STR_CURRENCY_BATTLE_CREDITS)
                AddBattleCredits(AsInt(inLoot.quantity));
            break;
    }
}

void SaveFile::AddLootBundle(const LootBundle& inBundle) {
    for (const Loot& loot : inBundle.loot()) AddLoot(loot);
}

bool SaveFile::CanSatisfyLootBundleContents(const LootBundle& inBundle) const {
    // Each entry is compared with the full balance on its own, so types must be merged beforehand.
    // With 100 gold held, two separate entries of 60 would both pass although 120 is needed.
    if (!inBundle.condenseLootTypes)
        throw std::logic_error(
            "Checking loot bundle satisfaction for a bundle that doesn't condense its loot types can result in "
            "unintended behavior");
    for (const Loot& loot : inBundle.loot()) {
        switch (loot.lootType()) {
            case LootType::ITEM:
                // Tests the available quantity, the same figure RemoveItem checks, so an item
                // entry that passes here can also be deducted.
                if (BigInteger(std::int64_t{GetNumItemAvailable(loot.id())}) < loot.quantity) return false;
                break;
            case LootType::CURRENCY:
                if (loot.id() == STR_CURRENCY_GOLD && gold < loot.quantity) return false;
                if (loot.id() == STR_CURRENCY_ESSENCE && essence < loot.quantity) return false;
                if (loot.id() == STR_CURRENCY_CAPS && caps < AsInt(loot.quantity)) return false;
                if (loot.id() == STR_CURRENCY_BATTLE_CREDITS && battleCredits < AsInt(loot.quantity)) return false;
                break;
            default:
                throw std::logic_error("Save file currently has no way to satisfy bundle requirement: " +
                                       std::string(EnumName(loot.lootType())));
        }
    }
    return true;
}

// Call CanSatisfyLootBundleContents first. Entries are deducted one after another with no
// rollback, so an exception from a missing item or an unsupported type leaves the earlier entries
// already spent.
void SaveFile::DeductLootBundleFromInventory(const LootBundle& inBundle) {
    if (!inBundle.condenseLootTypes)
        throw std::logic_error(
            "Deducting loot bundle contents for a bundle that doesn't condense its loot types can result in "
            "unintended behavior");
    for (const Loot& loot : inBundle.loot()) {
        switch (loot.lootType()) {
            case LootType::ITEM:
                RemoveItem(loot.id(), AsInt(loot.quantity));
                break;
            case LootType::CURRENCY:
                if (loot.id() == STR_CURRENCY_GOLD)
                    SpendGold(loot.quantity);
                else if (loot.id() == STR_CURRENCY_ESSENCE)
                    SpendEssence(loot.quantity);
                else if (loot.id() == STR_CURRENCY_CAPS)
                    SpendCaps(AsInt(loot.quantity));
                else if (loot.id() == STR_CURRENCY_BATTLE_CREDITS)
                    battleCredits = static_cast<std::int32_t>(std::int64_t{battleCredits} - AsInt(loot.quantity));
                break;
            default:
                throw std::logic_error("Save file currently has no way to deduct bundle loot: " +
                                       std::string(EnumName(loot.lootType())));
        }
    }
}

bool SaveFile::FreeRefillIsAvailable() const {
    return GetElapsedTimeSinceLastRefill() >= std::chrono::minutes(GameContext::FREE_REFILL_WAIT_MINUTES);
}

// Does not test whether the wait is over, so the caller checks FreeRefillIsAvailable beforehand.
// The loot is already in the save on return, and the bundle is handed back as a record of it;
// adding it again would pay twice.
LootBundle SaveFile::RollAndCollectRefillReward() {
    Random& dice = RuleDice();
    LootBundle bag;
    // Keeps the gold piles as separate entries instead of merging them. A bundle in this state is
    // refused by the satisfy and deduct methods above.
    bag.condenseLootTypes = false;

    const std::int32_t caskLevel = GetPurchaseLevel(PurchaseId::CASK);
    const BigInteger& castle = highestLevelsCompleted[static_cast<std::size_t>(DungeonId::CASTLE)];
    // Grows by 1000 for each full hundred castle levels, with a floor of 400: level 250 gives 2000
    // and level 99 gives 400. The division comes first, so progress within a hundred does not
    // count.
    const BigInteger goldBase = std::max<std::int64_t>(std::int64_t{AsInt(castle) / 100} * 1000, 400);
    BigInteger essenceAmount = BigInteger::Max(castle / 100 * 2, 5) * (caskLevel + 1);

    // The first dimension pays three gold piles and no essence. Later ones pay two gold piles,
    // with essence added below.
    const std::int32_t piles = curDimension <= 1 ? 3 : 2;
    const BigInteger goldPile = goldBase / piles * (caskLevel + 1);
    // The random bonus is up to about a twentieth of a pile. At base 400, three piles and cask
    // level 0, a pile is 133 and the top is 6, so the floor on the base keeps the range from
    // becoming empty.
    const std::int32_t randomTop = AsInt(goldPile / 20);
    for (std::int32_t i = 0; i < piles; ++i) bag.AddGold(goldPile + dice.Range(1, randomTop));

    const bool extraReward = HasPurchase(PurchaseId::REFILL_EXTRA_REWARD);
    if (curDimension > 1) {
        bag.AddEssence(essenceAmount);
        if (extraReward) {
            // Beyond the first dimension the extra reward is a coin flip between a second helping
            // of essence and one more gold pile, which carries no random bonus.
            if (FlipCoin(dice))
                bag.AddEssence(essenceAmount);
            else
                bag.AddGold(goldPile);
        }
    } else if (extraReward) {
        bag.AddGold(goldPile);
    }

    // Restarts the waiting time for the next refill.
    freeRefillLastCollectedAt = LocalNow();
    AddLootBundle(bag);
    // Shuffled after collecting, so the order affects just the returned bundle and not what was
    // credited.
    bag.ShuffleContents(dice);
    return bag;
}

}  // namespace brim
