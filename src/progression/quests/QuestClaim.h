#pragma once
// Claiming a quest: the one place that decides whether a quest in the log may pay out, and pays. A
// counted quest pays once complete; a fetch quest once the file holds what it asks for, which is then
// handed over. The reward goes into the file and "QUEST_CLAIMED" tells the town.

#include <cstdint>
#include <functional>

#include "core/rules/Refusal.h"

namespace brim {

class SaveFile;

// None when the quest may be claimed; "QUEST_ALREADY_CLAIMED" once it has paid, "QUEST_NOT_COMPLETE" for
// a counted quest short of its targets or a quest the log does not hold, and a fetch quest short of its
// things is refused with "NOT_ENOUGH_REQUIRED_ITEMS", "NOT_ENOUGH_GOLD" or "NOT_ENOUGH_ESSENCE".
Verdict CheckClaimQuest(const SaveFile& inFile, std::int32_t inQuestId);
// Refuses as CheckClaimQuest does and changes nothing; else marks the quest claimed, takes the fetched
// things, adds the reward and broadcasts "QUEST_CLAIMED". inBeforeAnnouncing runs once the reward is in
// the file and before the broadcast, so that whatever hangs on claimed quests (a skill that grows
// stronger, the card's celebration) has caught up by the time the town hears of it.
Verdict ClaimQuest(SaveFile& inFile, std::int32_t inQuestId,
                   const std::function<void(SaveFile&)>& inBeforeAnnouncing = {});

}  // namespace brim
