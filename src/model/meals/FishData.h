#pragma once
// FishData: the two fish the fishing skill can catch in water areas, each with a strength; what a
// catch does is the fishing skill's business.

#include <string>
#include <string_view>
#include <vector>

#include "model/items/AdventureArea.h"

namespace brim {

class FishData {
public:
    static constexpr std::string_view FISH_1 = "1";
    static constexpr std::string_view FISH_2 = "2";

    static void CreateFish();
    static const std::vector<FishData>& fish();
    // An unknown id raises std::out_of_range "Tried to retrieve non-existant fish '" + id + "'".
    static const FishData& GetFish(std::string_view inId);

    FishData(std::string inId, double inEffectModifier) : _id(std::move(inId)), _effectModifier(inEffectModifier) {}

    std::string name() const;
    std::string GetDescription() const;
    // In the "items" atlas: the same fish looks different in each water ("fish_1_river").
    std::string GetSprite(AdventureArea inArea) const;

    const std::string& id() const { return _id; }
    double effectModifier() const { return _effectModifier; }
    void SetId(std::string inId) { _id = std::move(inId); }
    void SetEffectModifier(double inModifier) { _effectModifier = inModifier; }

private:
    std::string _id;
    double _effectModifier;
};

}  // namespace brim
