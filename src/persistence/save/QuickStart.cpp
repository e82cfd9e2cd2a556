#include "persistence/save/QuickStart.h"

#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "progression/mastery/MasteryReward.h"

namespace brim {

void AddMasteryXPToEachClassInFile(SaveFile& inFile, double inAmt) {
    for (const auto& record : inFile.GetAllClassData()) {
        record->IncreaseMasteryXp(inAmt);
        record->CalculateMasteryLevelAndStatBoost();
        for (const MasteryReward& reward : record->GetEarnedRewards(MasteryRewardType::RELIC))
            if (!inFile.HasRelic(reward.id())) inFile.AddRelic(std::make_shared<Relic>(Relic::GetRelic(reward.id()).GetCopy()));
    }
}

}  // namespace brim
