/*
 * Decides whether a save file can pay for a purchasable and, when it can, takes the price and
 * records the purchase. The level and its next price come from the file's own copy of the row,
 * while the caps price comes from the catalogue row. MakePurchase runs CheckPurchase before it
 * spends, so a refusal leaves the file as it was. CheckPayment works apart from these two, on a
 * bundle handed in by the caller.
 */
#include "progression/purchases/PurchaseTransaction.h"

#include <stdexcept>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/services/RuleServices.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"

namespace brim {

namespace {

// The file's copy of the row, or the catalogue's row while the file owns none of it.
const Purchasable& Current(const SaveFile& inFile, const Purchasable& inRow) {
    const auto owned = inFile.GetPurchase(inRow.id());
    return owned ? *owned : inRow;
}

}  // namespace

Verdict CheckPayment(const SaveFile& inFile, const LootBundle& inPrice) {
    for (const Loot& line : inPrice.loot()) {
        // Testing a one-line bundle at a time tells which line fell short; the whole bundle would
        // only give a yes or no.
        LootBundle one;
        one.AddLoot(line);
        if (inFile.CanSatisfyLootBundleContents(one)) continue;
        if (line.lootType() == LootType::ITEM) return Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"};
        if (line.id() == "ESSENCE") return Refusal{"NOT_ENOUGH_ESSENCE"};
        if (line.id() == "CAPS") return Refusal{"NOT_ENOUGH_CAPS"};
        return Refusal{"NOT_ENOUGH_GOLD"};
    }
    return std::nullopt;
}

Verdict CheckPurchase(const SaveFile& inFile, std::string_view inId, PaidWith inPayment) {
    const Purchasable& row = Purchasable::GetPurchasable(inId);
    // Tested before the level, so a row without a caps price throws even when the file has it at
    // its last level.
    if (inPayment == PaidWith::CAPS && row.capsMaxOutCost() <= 0)
        throw std::logic_error("Purchase " + row.id() + " has no caps price");
    const Purchasable& current = Current(inFile, row);
    // Must precede GetNextLevelRequirement, since the last level has no next price.
    if (current.IsAtMaxLevel()) return Refusal{"PURCHASE_AT_LAST_LEVEL"};
    if (inPayment == PaidWith::CAPS) {
        if (!inFile.CanAffordCaps(row.capsMaxOutCost())) return Refusal{"NOT_ENOUGH_CAPS"};
        return std::nullopt;
    }
    const PurchaseLevelRequirement& price = current.GetNextLevelRequirement();
    if (!inFile.CanAffordGold(price.amount)) return Refusal{"NOT_ENOUGH_GOLD"};
    if (price.loot && !inFile.CanSatisfyLootBundleContents(*price.loot)) return Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"};
    return std::nullopt;
}

Verdict MakePurchase(SaveFile& inFile, std::string_view inId, PaidWith inPayment, bool inAnnounce) {
    if (Verdict refused = CheckPurchase(inFile, inId, inPayment)) return refused;
    const Purchasable& row = Purchasable::GetPurchasable(inId);
    if (inPayment == PaidWith::CAPS) {
        inFile.SpendCaps(row.capsMaxOutCost());
        if (row.IsLostDuringSoftReset()) inFile.MarkCapsAsSpentOnPurchaseLostOnSoftReset(row.capsMaxOutCost());
    } else {
        // Refers to the price of the level not yet bought, so it is used up before AddPurchase
        // raises the level.
        const PurchaseLevelRequirement& price = Current(inFile, row).GetNextLevelRequirement();
        inFile.SpendGold(price.amount);
        if (price.loot) inFile.DeductLootBundleFromInventory(*price.loot);
    }
    inFile.AddPurchase(inId, inPayment == PaidWith::CAPS);
    // Comes last, so listeners find the price paid and the level raised.
    if (inAnnounce) AnnouncePurchase(inId);
    return std::nullopt;
}

void AnnouncePurchase(std::string_view inId) {
    RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::PURCHASE_MADE, nullptr, {std::string(inId)});
}

}  // namespace brim
