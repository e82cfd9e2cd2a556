#include "progression/relics/RelicChoice.h"

#include <memory>

#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim {

void TakeRelic(SaveFile& ioFile, std::string_view inRelicId) {
    ioFile.AddRelic(std::make_shared<Relic>(Relic::GetRelic(inRelicId).GetCopy()));
}

std::span<const std::string_view> RelicSetLeaving(int inDimension) {
    constexpr int FIRST_DIMENSION_OF_THE_SECOND_SET = 6;
    return inDimension < FIRST_DIMENSION_OF_THE_SECOND_SET ? Relic::group1RelicIds() : Relic::group2RelicIds();
}

}  // namespace brim
