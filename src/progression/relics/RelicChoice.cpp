#include "progression/relics/RelicChoice.h"

#include <memory>

#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim {

void TakeRelic(SaveFile& ioFile, std::string_view inRelicId) {
    ioFile.AddRelic(std::make_shared<Relic>(Relic::GetRelic(inRelicId).GetCopy()));
}

}  // namespace brim
