/*
 * Keeps a plated item's stats as a separate sum of base stats and plating boost, summed anew when
 * the plating is set or the item is refilled.
 */
#include "model/items/EnhancedItem.h"

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/items/PlatingData.h"

namespace brim {

std::string EnhancedItem::name() const {
    return RuleServices::Current().Texts().Get("I" + _baseId + "_NAME") + " <sprite name=\"i" + _platingType + "\">";
}

void EnhancedItem::Init() {
    Item::Init();
    _enhancedStats = Stats();
}

// The refill comes first because the sum is taken from the base stats it restores.
void EnhancedItem::ExpandFromPrototype() {
    Item::ExpandFromPrototype();
    CalculateEnhancedStats();
}

void EnhancedItem::SetPlating(std::string inPlatingType, std::int32_t inPlatingAmt) {
    _platingType = std::move(inPlatingType);
    _platingAmt = inPlatingAmt;
    CalculateEnhancedStats();
}

void EnhancedItem::CalculateEnhancedStats() {
    // Starting from empty stats keeps a repeated call from adding the boost twice.
    _enhancedStats = Stats();
    _enhancedStats.CopyFrom(_baseStats);
    _enhancedStats.Add(PlatingData::GetPlatingData(_platingType).statsBoost());
}

}  // namespace brim
