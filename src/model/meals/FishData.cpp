/*
 * Keeps the fish in one static list that CreateFish must fill before GetFish can find any, and
 * builds each fish's text keys and sprite name from its id.
 */
#include "model/meals/FishData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"

namespace brim {

namespace {

std::vector<FishData>& Fish() {
    static std::vector<FishData> fish;
    return fish;
}

}  // namespace

void FishData::CreateFish() { Fish() = {FishData(std::string(FISH_1), 1), FishData(std::string(FISH_2), 2)}; }

const std::vector<FishData>& FishData::fish() { return Fish(); }

const FishData& FishData::GetFish(std::string_view inId) {
    for (const FishData& fish : Fish())
        if (fish._id == inId) return fish;
    throw std::out_of_range("Tried to retrieve non-existant fish '" + std::string(inId) + "'");
}

std::string FishData::name() const { return RuleServices::Current().Texts().Get(_id + "_NAME"); }

std::string FishData::GetDescription() const {
    std::vector<std::string> params;
    // A modifier of 0 passes no parameter, so the text for such a fish must not expect one.
    if (_effectModifier != 0) params.push_back(fmt::format("{}", _effectModifier));
    return RuleServices::Current().Texts().Get("FISH_" + _id + "_DESC", params);
}

std::string FishData::GetSprite(AdventureArea inArea) const {
    std::string area(EnumName(inArea));
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : area) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "fish_" + _id + "_" + area;
}

}  // namespace brim
