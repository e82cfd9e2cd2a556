/*
 * Plans and carries out a bulk sale on one save file. CalculateLiquidateValue fills the quantities
 * and the value, and EnactLiquidation and Liquidate use them as they stand, so the calculation has
 * to come first and again whenever the items change. The file and its item list are held by plain
 * pointers, so the file must live until Cleanup or the last use.
 */
#include "persistence/save/Liquidator.h"

#include <algorithm>

#include "core/ids/GameStat.h"
#include "persistence/save/SaveFile.h"

namespace brim {

Liquidator::Liquidator(SaveFile& inFile) : targetSaveFile(&inFile), itemListToLiquidate(&inFile.GetItemList()) {}

bool Liquidator::IdIsInList(const std::string& inId, const std::vector<std::string>& inIds) {
    return std::find(inIds.begin(), inIds.end(), inId) != inIds.end();
}

void Liquidator::CalculateLiquidateValue() {
    liquidateValue = 0;
    quantities.clear();
    if (!targetSaveFile) return;
    std::vector<std::string> handled;
    for (const auto& item : *itemListToLiquidate) {
        // Items with different full ids can share a base id. The first one met handles the whole
        // group, so the keep number applies once per base id.
        if (IdIsInList(item->baseId(), handled)) continue;
        handled.push_back(item->baseId());

        // Whatever is not an accessory, resource or gem falls under the equipment option.
        Option keepOption = Option::LIQUIDATE_KEEP_NUM_EQUIPMENT;
        if (item->IsType(ItemType::ACCESSORY))
            keepOption = Option::LIQUIDATE_KEEP_NUM_ACCESSORY;
        else if (item->IsType(ItemType::RESOURCE))
            keepOption = Option::LIQUIDATE_KEEP_NUM_RESOURCE;
        else if (item->IsType(ItemType::GEM))
            keepOption = Option::LIQUIDATE_KEEP_NUM_GEM;
        const std::int64_t keep = targetSaveFile->GetOption(keepOption);

        Item::List group;
        for (const auto& candidate : *itemListToLiquidate)
            if (candidate->baseId() == item->baseId() && !candidate->FlagIsSet(ItemFlags::CANT_BE_SOLD))
                group.push_back(candidate);
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return CompareLevel(*a, *b); });

        // Worn copies are kept even beyond the keep number, and count towards it. With keep 3 and
        // nothing worn, a level 9 entry of 2 keeps both; a level 5 entry of 4 then keeps 1 and
        // sells 3.
        std::int64_t kept = 0;
        for (const auto& member : group) {
            std::int64_t keptOfThis = member->equipCount;
            kept += keptOfThis;
            if (kept < keep) {
                const std::int64_t more = std::min<std::int64_t>(keep - kept, member->GetAvailableQuantity());
                keptOfThis += more;
                kept += more;
            }
            const auto sold = static_cast<std::int32_t>(std::max<std::int64_t>(0, member->quantity - keptOfThis));
            liquidateValue += BigInteger(member->GetResalePrice()) * sold;
            // Entries that sell nothing are listed too, with 0; EnactLiquidation skips them.
            quantities.emplace_back(member->id(), sold);
        }
    }
}

std::int64_t Liquidator::GetTotalQuantityOfLiquidatedItems() const {
    std::int64_t total = 0;
    for (const auto& [id, sold] : quantities) total += sold;
    return total;
}

// Leaves the quantities and the value in place, which lets Liquidate count the units afterwards;
// another sale needs a new calculation first.
void Liquidator::EnactLiquidation() {
    if (!targetSaveFile) return;
    for (const auto& [id, sold] : quantities)
        if (sold > 0 && targetSaveFile->GetItem(id)) targetSaveFile->RemoveItem(id, sold);
    if (liquidateValue.Sign() > 0) targetSaveFile->AddGold(liquidateValue);
}

BigInteger Liquidator::Liquidate() {
    if (!targetSaveFile) return BigInteger(0);
    const BigInteger value = liquidateValue;
    EnactLiquidation();
    if (value.Sign() <= 0) return value;
    SaveFile& file = *targetSaveFile;
    file.AugmentGameStat(GameStat::ITEMS_SOLD, static_cast<std::uint64_t>(GetTotalQuantityOfLiquidatedItems()));
    file.AugmentGameStat(GameStat::TIMES_LIQUIDATED, 1);
    // The statistic is a 64-bit number while gold can be larger, so a huge sale is recorded at the
    // saturated value.
    const auto earned = static_cast<std::uint64_t>(std::max<std::int64_t>(value.ToInt64Saturated(), 0));
    if (earned > file.GetGameStat(GameStat::HIGHEST_LIQUIDATE)) file.SetGameStat(GameStat::HIGHEST_LIQUIDATE, earned);
    return value;
}

// With the pointers null, later calculations and sales return early instead of touching the file.
void Liquidator::Cleanup() {
    targetSaveFile = nullptr;
    itemListToLiquidate = nullptr;
    quantities.clear();
}

}  // namespace brim
