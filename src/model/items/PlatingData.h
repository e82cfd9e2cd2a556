#pragma once
// PlatingData: the fourteen platings a level-10 item can take. Each is named by its material (an item
// id), adds one stat boost, has two colours and costs, by the rarity of the item plated, essence,
// green crystals and some of the material itself.
//
// The colour map is a strip 256 pixels wide and 2 high: plating i paints its primary colour into
// column 2i and its secondary into column 2i + 1. A plated item's sprite is tinted with the plating's
// mapping colour, whose red and green channels point at those two columns, and the enhanced-item
// material reads the map there to recolour it. The rules only fill the pixels; drawing uploads them.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/Rarity.h"
#include "core/util/Color.h"
#include "model/loot/LootBundle.h"
#include "model/stats/Stats.h"

namespace brim {

class PlatingData {
public:
    static constexpr int COLOR_MAP_WIDTH = 256;
    static constexpr int COLOR_MAP_HEIGHT = 2;

    // Builds the table, its prices and the colour map; once, at start-up.
    static void CreatePlatingData();
    static const std::vector<PlatingData>& platingData();
    // An unknown type raises std::out_of_range "Tried to retrieve non-existant platingData '" + type + "'".
    static const PlatingData& GetPlatingData(std::string_view inPlatingType);
    static const LootBundle& GetPlatingRequirement(std::string_view inPlatingType, Rarity inRarity);
    // Row by row from the top, RGBA; pixels no plating paints are transparent black.
    static const std::array<Rgba, COLOR_MAP_WIDTH * COLOR_MAP_HEIGHT>& colorMapPixels();

    PlatingData(std::string inPlatingType, Rgba inPrimaryColor, Rgba inSecondaryColor);

    void AddStatBoost(std::string_view inStat, double inValue) { _statsBoost.Set(inStat, inValue); }
    // Essence 1000 × (rarity + 1)², the green crystals and the material.
    void AddRarityCostRequirement(Rarity inRarity, std::int32_t inGreenCrystals, std::int32_t inMaterialCount);
    // A rarity without a price raises std::out_of_range.
    const LootBundle& GetRarityCostRequirement(Rarity inRarity) const;

    const std::string& platingType() const { return _platingType; }
    const Stats& statsBoost() const { return _statsBoost; }
    const Rgba& primaryColor() const { return _primaryColor; }
    const Rgba& secondaryColor() const { return _secondaryColor; }
    const Rgba& mappingColor() const { return _mappingColor; }
    void SetPlatingType(std::string inPlatingType) { _platingType = std::move(inPlatingType); }
    void SetStatsBoost(Stats inStats) { _statsBoost = std::move(inStats); }
    void SetPrimaryColor(Rgba inColor) { _primaryColor = inColor; }
    void SetSecondaryColor(Rgba inColor) { _secondaryColor = inColor; }
    void SetMappingColor(Rgba inColor) { _mappingColor = inColor; }

private:
    std::string _platingType;
    Stats _statsBoost;
    Rgba _primaryColor;
    Rgba _secondaryColor;
    Rgba _mappingColor;
    std::map<Rarity, LootBundle> rarityRequirements;
};

}  // namespace brim
