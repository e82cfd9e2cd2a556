/*
 * Guards and carries out the taking of a relic, and picks which of two relic sets a dimension
 * offers.
 */
#include "progression/relics/RelicChoice.h"

#include <memory>
#include <string>

#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim {

Verdict CheckTakeRelic(const SaveFile& inFile, std::string_view inRelicId) {
    if (inFile.HasRelic(inRelicId)) return Refusal{std::string(RELIC_ALREADY_OWNED)};
    return std::nullopt;
}

Verdict TakeRelic(SaveFile& ioFile, std::string_view inRelicId) {
    if (Verdict refused = CheckTakeRelic(ioFile, inRelicId)) return refused;
    // The file gets its own copy, so levelling the owned relic leaves the catalogue's entry as it
    // was. The ownership check comes before this lookup.
    ioFile.AddRelic(std::make_shared<Relic>(Relic::GetRelic(inRelicId).GetCopy()));
    return std::nullopt;
}

std::span<const std::string_view> RelicSetLeaving(int inDimension) {
    constexpr int FIRST_DIMENSION_OF_THE_SECOND_SET = 6;
    return inDimension < FIRST_DIMENSION_OF_THE_SECOND_SET ? Relic::group1RelicIds() : Relic::group2RelicIds();
}

}  // namespace brim
