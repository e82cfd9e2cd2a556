/*
 * Builds the plating table from constant rows and answers lookups by plating type and rarity.
 * CreatePlatingData fills a local table, giving each plating its stat boost and prices, then
 * derives the colour map and mapping colours from each plating's position in the list, and last
 * moves the result into one shared static table. The lookups and the pixel accessor read that
 * table, so it must run first: until then the list is empty and a lookup by type throws.
 */
#include "model/items/PlatingData.h"

#include <stdexcept>

#include "core/ids/Currency.h"

namespace brim {

namespace {

constexpr Rgba kGrey{0.5f, 0.5f, 0.5f, 1.f};

// The scale of boost depends on the stat it names: 0.05 for gold_multiplier, 50 for crit_bonus.
// Row order matters, since a plating's place in the list picks its colour map columns.
struct PlatingRow {
    std::string_view platingType;
    Rgba primary;
    Rgba secondary;
    std::string_view stat;
    double boost;
};

// Iron, copper, silver, gold, platinum, uranium, wood, ruby, aquamarine, jade, malachite, opal,
// emerald, labradorite.
// clang-format off
const std::array<PlatingRow, 14> kPlatings = {{
    {.platingType = "9", .primary = kGrey, .secondary = HexToColor("cb9963"), .stat = "atk_boost", .boost = 5},
    {.platingType = "30", .primary = HexToColor("cb9963"), .secondary = HexToColor("63cb92"), .stat = "status_resist", .boost = 5},
    {.platingType = "31", .primary = kGrey, .secondary = HexToColor("71a4a4"), .stat = "crit_bonus", .boost = 50},
    {.platingType = "32", .primary = HexToColor("ffdd4f"), .secondary = HexToColor("e0b800"), .stat = "gold_multiplier", .boost = 0.05},
    {.platingType = "33", .primary = HexToColor("7c99c2"), .secondary = HexToColor("7147ce"), .stat = "hp_boost", .boost = 10},
    {.platingType = "34", .primary = HexToColor("129a01"), .secondary = HexToColor("46ff2f"), .stat = "all_stat_boost", .boost = 7},
    {.platingType = "45", .primary = HexToColor("833b00"), .secondary = HexToColor("6e380c"), .stat = "atk", .boost = 1},
    {.platingType = "44", .primary = HexToColor("f10000"), .secondary = HexToColor("ffa8a8"), .stat = "withering", .boost = 1},
    {.platingType = "40", .primary = HexToColor("00c8f1"), .secondary = HexToColor("a8f0ff"), .stat = "hp_regen", .boost = 5},
    {.platingType = "35", .primary = HexToColor("00a867"), .secondary = HexToColor("8dffb2"), .stat = "item_find", .boost = 3},
    {.platingType = "38", .primary = HexToColor("005371"), .secondary = HexToColor("00ca73"), .stat = "essence_multiplier", .boost = 0.1},
    {.platingType = "39", .primary = HexToColor("0092d2"), .secondary = HexToColor("befb57"), .stat = "evade", .boost = 2},
    {.platingType = "42", .primary = HexToColor("005810"), .secondary = HexToColor("a8ffb8"), .stat = "dmg_reduction", .boost = 1},
    {.platingType = "37", .primary = HexToColor("c5c594"), .secondary = HexToColor("31c4c5"), .stat = "battle_credits_per_boss", .boost = 1},
}};
// clang-format on

struct PriceRow {
    Rarity rarity;
    std::int32_t greenCrystals;
    std::int32_t material;
};

// One price list serves every plating. Essence has no column because AddRarityCostRequirement
// works it out from the rarity.
constexpr std::array<PriceRow, 5> kPrices = {{
    {.rarity = Rarity::COMMON, .greenCrystals = 5, .material = 5},
    {.rarity = Rarity::UNCOMMON, .greenCrystals = 10, .material = 10},
    {.rarity = Rarity::RARE, .greenCrystals = 30, .material = 25},
    {.rarity = Rarity::LEGENDARY, .greenCrystals = 75, .material = 50},
    {.rarity = Rarity::MYTHIC, .greenCrystals = 250, .material = 100},
}};

constexpr std::string_view kGreenCrystal = "119";

struct Table {
    std::vector<PlatingData> platings;
    std::array<Rgba, PlatingData::COLOR_MAP_WIDTH * PlatingData::COLOR_MAP_HEIGHT> colorMap{};
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

PlatingData::PlatingData(std::string inPlatingType, Rgba inPrimaryColor, Rgba inSecondaryColor)
    : _platingType(std::move(inPlatingType)), _primaryColor(inPrimaryColor), _secondaryColor(inSecondaryColor) {}

void PlatingData::CreatePlatingData() {
    Table table;
    table.colorMap.fill(Rgba{0.f, 0.f, 0.f, 0.f});
    for (const PlatingRow& row : kPlatings) {
        // This reference holds only until the next emplace_back, which may move the vector's
        // elements, so the boost and prices are added within the same pass.
        PlatingData& plating = table.platings.emplace_back(std::string(row.platingType), row.primary, row.secondary);
        plating.AddStatBoost(row.stat, row.boost);
        for (const PriceRow& price : kPrices)
            plating.AddRarityCostRequirement(price.rarity, price.greenCrystals, price.material);
    }
    // Two columns per plating leave room for 128 platings; one more would write past its row.
    // Plating 3 paints pixels 6 and 7 in the top row and 262 and 263 in the second.
    for (std::size_t i = 0; i < table.platings.size(); ++i) {
        PlatingData& plating = table.platings[i];
        const int column = static_cast<int>(2 * i);
        for (int row = 0; row < COLOR_MAP_HEIGHT; ++row) {
            table.colorMap[static_cast<std::size_t>(row * COLOR_MAP_WIDTH + column)] = plating.primaryColor();
            table.colorMap[static_cast<std::size_t>(row * COLOR_MAP_WIDTH + column + 1)] = plating.secondaryColor();
        }
        // Half a texel in, so that sampling lands inside the plating's own column.
        const float red = static_cast<float>(column) / 256.f + 0.000390625f;
        // For plating 3, red is 6 / 256 + 0.000390625 = 0.023828125, between column 6's edges at
        // 0.0234375 and 0.02734375; green does the same for column 7.
        const float green = static_cast<float>(column + 1) / 256.f + 0.000390625f;
        plating.SetMappingColor(Rgba{red, green, 0.f, 1.f});
    }
    // Replacing the table destroys the old platings, so references handed out before a second call
    // would dangle.
    TheTable() = std::move(table);
}

const std::vector<PlatingData>& PlatingData::platingData() { return TheTable().platings; }

const PlatingData& PlatingData::GetPlatingData(std::string_view inPlatingType) {
    for (const PlatingData& plating : TheTable().platings)
        if (plating.platingType() == inPlatingType) return plating;
    throw std::out_of_range("Tried to retrieve non-existant platingData '" + std::string(inPlatingType) + "'");
}

// Searches from the back, where GetPlatingData searches from the front; the types in kPlatings all
// differ, so both reach the same plating.
const LootBundle& PlatingData::GetPlatingRequirement(std::string_view inPlatingType, Rarity inRarity) {
    const std::vector<PlatingData>& platings = TheTable().platings;
    for (auto plating = platings.rbegin(); plating != platings.rend(); ++plating)
        if (plating->platingType() == inPlatingType) return plating->GetRarityCostRequirement(inRarity);
    throw std::out_of_range("Tried to retrieve non-existant platingData '" + std::string(inPlatingType) + "'");
}

const std::array<Rgba, PlatingData::COLOR_MAP_WIDTH * PlatingData::COLOR_MAP_HEIGHT>& PlatingData::colorMapPixels() {
    return TheTable().colorMap;
}

void PlatingData::AddRarityCostRequirement(Rarity inRarity, std::int32_t inGreenCrystals,
                                           std::int32_t inMaterialCount) {
    // The + 1 keeps a rarity of value 0 from costing no essence. A rarity of value 2 gives step 3
    // and 1000 × 3 × 3 = 9000 essence.
    const std::int64_t step = static_cast<std::int64_t>(inRarity) + 1;
    LootBundle price;
    price.AddLoot(LootType::CURRENCY, STR_CURRENCY_ESSENCE, 1000 * step * step);
    price.AddLoot(LootType::ITEM, kGreenCrystal, inGreenCrystals);
    price.AddLoot(LootType::ITEM, _platingType, inMaterialCount);
    // Assigning replaces a price already held for this rarity rather than adding to it.
    rarityRequirements[inRarity] = std::move(price);
}

const LootBundle& PlatingData::GetRarityCostRequirement(Rarity inRarity) const {
    // Looked up with find because operator[] would insert an empty price for a missing rarity, and
    // cannot be called on a const map.
    auto found = rarityRequirements.find(inRarity);
    if (found == rarityRequirements.end())
        throw std::out_of_range("No plating price for rarity " + std::string(EnumName(inRarity)));
    return found->second;
}

}  // namespace brim
