// Progress records (flags, options, statistics, story, dialogues, quests, achievements, enemies, dungeon
// records) and the dungeon schedule that follows from them.

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/PurchaseId.h"
#include "core/services/RuleServices.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

// Stores the slot's progress in indexed lists (flags, options, statistics, enemy counts, dungeon
// records) and in lists of ids without duplicates for story, dialogues and achievements. Indexed
// access is checked, and a bad id throws, except that the enemy counters log it and carry on when
// incremented. The battle questions near the end store nothing: they work out from the current
// dimension, the records and the flags who appears at a battle. Changing one of those therefore
// changes the dungeon schedule at once.
constexpr std::int32_t kPrimalGuyIntro = static_cast<std::int32_t>(NPCDialogueId::PRIMAL_GUY_INTRO);

// Shared check for the lists indexed by id: valid ids run from 0 to size - 1. Anything else throws
// with the id added to the message, so the callers can index without a further check.
template <typename List>
void CheckId(const List& inList, std::int32_t inId, std::string_view inMessage) {
    if (inId < 0 || static_cast<std::size_t>(inId) >= inList.size())
        throw std::out_of_range(std::string(inMessage) + std::to_string(inId));
}

template <typename T>
bool Contains(const std::vector<T>& inList, const T& inValue) {
    return std::find(inList.begin(), inList.end(), inValue) != inList.end();
}

// Storage ids count from 1, while the count lists start at 0. Callers therefore subtract 1 after
// this check: enemy 1 sits in entry 0.
bool EnemyIdInRange(std::int32_t inStorageId) {
    return inStorageId >= 1 && inStorageId <= GameContext::MAX_NUM_ENEMIES_SUPPPORTED;
}

}  // namespace

bool SaveFile::FlagIsSet(std::int32_t inId) const {
    CheckId(flags, inId, "Could not retrieve flag with id: ");
    return flags[static_cast<std::size_t>(inId)];
}

void SaveFile::SetFlag(std::int32_t inId, bool inValue) {
    CheckId(flags, inId, "Could not retrieve flag with id: ");
    flags[static_cast<std::size_t>(inId)] = inValue;
}

std::int32_t SaveFile::GetOption(std::int32_t inId) const {
    CheckId(options, inId, "Could not retrieve option with id: ");
    return options[static_cast<std::size_t>(inId)];
}

void SaveFile::SetOption(std::int32_t inId, std::int32_t inValue) {
    CheckId(options, inId, "Could not retrieve option with id: ");
    options[static_cast<std::size_t>(inId)] = inValue;
    // The event goes out after the value is stored, so a listener that reads the option sees the
    // new one. It is sent even if the value did not change. Without installed services or a bus
    // the option is still stored, just not announced.
    if (RuleServices::IsInstalled() && RuleServices::Current().bus)
        RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::OPTION_SET, nullptr, {std::to_string(inId)});
}

// Only 0 and 1 are swapped; an option holding another value is left as it is. The change passes
// through SetOption, so it is announced like any other.
void SaveFile::ToggleOption(Option inOption) {
    const std::int32_t value = GetOption(inOption);
    if (value == 0)
        SetOption(inOption, 1);
    else if (value == 1)
        SetOption(inOption, 0);
}

std::uint64_t SaveFile::GetGameStat(std::int32_t inId) const {
    CheckId(gameStats, inId, "Could not access game stat with id: ");
    return gameStats[static_cast<std::size_t>(inId)];
}

void SaveFile::SetGameStat(std::int32_t inId, std::uint64_t inValue) {
    CheckId(gameStats, inId, "Could not augment game stat with id: ");
    gameStats[static_cast<std::size_t>(inId)] = inValue;
}

void SaveFile::AugmentGameStat(std::int32_t inId, std::uint64_t inAmount) {
    CheckId(gameStats, inId, "Could not augment game stat with id: ");
    gameStats[static_cast<std::size_t>(inId)] += inAmount;  // wraps at 2^64, as the statistics always have
}

bool SaveFile::HasCompletedStorySegment(std::int32_t inSegment) const {
    return Contains(completedStorySegments, inSegment);
}

void SaveFile::MarkStorySegmentComplete(std::int32_t inSegment) {
    if (!HasCompletedStorySegment(inSegment)) completedStorySegments.push_back(inSegment);
}

void SaveFile::CompleteCurStorySegmentAndMoveTo(std::int32_t inSegment) {
    // Has to run before the assignment, while curStorySegment still names the segment being left.
    MarkCurStorySegmentComplete();
    curStorySegment = inSegment;
}

// Brings the story forward to a segment without moving it back if the slot is already further on.
// With 5 as the target, segments below 5 are marked complete and 5 itself is not. Dialogues that
// are open at that point are then marked as heard, along with the quests they hand out.
void SaveFile::MarkAllStorySegmentsCompleteUpTo(std::int32_t inSegment) {
    if (curStorySegment < inSegment) curStorySegment = inSegment;
    for (std::int32_t segment : StorySegment::segments())
        if (segment < inSegment) MarkStorySegmentComplete(segment);
    for (const auto& tree : NPCDialogueTree::GetAllTrees()) {
        // Each node is tested against the save file as changed so far, segments and earlier
        // dialogues included. The trees are walked once, so a node that failed its test is not
        // tried again later in the call.
        for (const DialogueNode& node : tree->nodes()) {
            // The primal guide introduces himself in person: a quick start never hears that for the player.
            if (node.dialogueId() == kPrimalGuyIntro || !SatisfiesDialogueRequirements(node)) continue;
            MarkNPCDialogueComplete(node.dialogueId());
            const NPCDialogue& dialogue = NPCDialogue::GetDialogue(node.dialogueId());
            if (!dialogue.givesQuestUponCompletion()) continue;
            // Must come before GetQuest, which throws for a quest that is not in the log.
            GiveQuest(dialogue.questIdGivenUponCompletion());
            Quest& quest = GetQuest(dialogue.questIdGivenUponCompletion());
            // Fetch quests are handed out but not forced to completion, while the others count as
            // done. No reward is claimed here in either case.
            if (!quest.IsFetchQuest()) quest.ForceCompletion();
        }
    }
}

bool SaveFile::SatisfiesDialogueRequirements(const DialogueNode& inNode) const {
    // The namespace prefix is needed: without it the name would find this one-argument member and
    // hide the free function that takes the save file.
    return brim::SatisfiesDialogueRequirements(*this, inNode);
}

bool SaveFile::HasCompletedNPCDialogue(std::int32_t inId) const { return Contains(completedDialogues, inId); }

void SaveFile::MarkNPCDialogueComplete(std::int32_t inId) {
    if (!HasCompletedNPCDialogue(inId)) completedDialogues.push_back(inId);
}

bool SaveFile::HasQuest(std::int32_t inId) const {
    return std::any_of(questLog.begin(), questLog.end(), [&](const auto& quest) { return quest->id() == inId; });
}

void SaveFile::GiveQuest(std::int32_t inId) {
    // The log gets its own copy of the quest definition. A quest already in the log is not
    // replaced, so its progress is kept.
    if (!HasQuest(inId)) questLog.push_back(Quest::GetQuest(inId).GetCopy());
}

// Throws when the quest is not in the log, so ask HasQuest first where that can happen. Though the
// method is const, the returned quest can be changed and is the one in the log.
Quest& SaveFile::GetQuest(std::int32_t inId) const {
    for (const auto& quest : questLog)
        if (quest->id() == inId) return *quest;
    throw std::out_of_range("Requested quest '" + std::to_string(inId) + "' does not exist in save file");
}

void SaveFile::RemoveQuest(std::int32_t inId) {
    // Taking the quest through GetQuest means that removing one the slot does not have throws and
    // leaves the log untouched.
    const Quest& quest = GetQuest(inId);
    std::erase_if(questLog, [&](const auto& logged) { return logged.get() == &quest; });
}

// The HasQuest test guards GetQuest, which would throw; a quest never given simply counts as not
// completed.
bool SaveFile::HasCompletedQuest(std::int32_t inId) const { return HasQuest(inId) && GetQuest(inId).isComplete(); }

bool SaveFile::HasCompletedQuestAndClaimedReward(std::int32_t inId) const {
    return HasCompletedQuest(inId) && GetQuest(inId).rewardClaimed();
}

std::vector<std::shared_ptr<Quest>> SaveFile::GetIncompleteQuests() const {
    std::vector<std::shared_ptr<Quest>> open;
    for (const auto& quest : questLog)
        if (!quest->isComplete()) open.push_back(quest);
    return open;
}

std::int32_t SaveFile::GetNumCompletedQuests() const {
    return static_cast<std::int32_t>(
        std::count_if(questLog.begin(), questLog.end(), [](const auto& quest) { return quest->isComplete(); }));
}

std::int32_t SaveFile::GetNumUnclaimedQuests() const {
    return static_cast<std::int32_t>(std::count_if(questLog.begin(), questLog.end(), [](const auto& quest) {
        return quest->isComplete() && !quest->rewardClaimed();
    }));
}

// Looks for fetch quests that are still open although their tasks are all fulfilled, so a quest
// already completed does not count.
bool SaveFile::HasAFulfilledFetchQuest() const {
    return std::any_of(questLog.begin(), questLog.end(), [&](const auto& quest) {
        return !quest->isComplete() && quest->IsFetchQuest() && quest->HasFulfilledAllFetchQuestTasks(*this);
    });
}

bool SaveFile::HasUnlockedAchievement(std::int32_t inId) const { return Contains(unlockedAchievementIds, inId); }

void SaveFile::UnlockAchievement(std::int32_t inId) {
    if (!HasUnlockedAchievement(inId)) unlockedAchievementIds.push_back(inId);
}

void SaveFile::IncrementEnemyKillCount(std::int32_t inStorageId) {
    if (!EnemyIdInRange(inStorageId)) {
        Trace::Write(
            "WARNING: ATTEMPTING TO UPDATE KILL COUNT OF AN ENEMY ID THAT EXCEEDS ARRAY LENGTH. NEEDS TO BE RESIZED");
        return;
    }
    std::int32_t& count = enemyKillCounts[static_cast<std::size_t>(inStorageId - 1)];
    // Stops at the largest 32-bit value, because going past it would be signed overflow, which C++
    // leaves undefined.
    if (count != std::numeric_limits<std::int32_t>::max()) ++count;
}

void SaveFile::IncrementHuntressCaptures(std::int32_t inStorageId) {
    if (!EnemyIdInRange(inStorageId)) {
        Trace::Write(
            "WARNING: ATTEMPTING TO UPDATE HUNTRESS CAPTURE COUNT OF AN ENEMY ID THAT EXCEEDS ARRAY LENGTH. NEEDS TO "
            "BE "
            "RESIZED");
        return;
    }
    std::int32_t& count = huntressCaptures[static_cast<std::size_t>(inStorageId - 1)];
    if (count != std::numeric_limits<std::int32_t>::max()) ++count;
}

// Reading is stricter than counting: an id outside the range throws here, while
// IncrementEnemyKillCount only logs it and returns.
std::int32_t SaveFile::GetEnemyKillCount(std::int32_t inStorageId) const {
    if (!EnemyIdInRange(inStorageId))
        throw std::out_of_range("No enemy with storage id " + std::to_string(inStorageId));
    return enemyKillCounts[static_cast<std::size_t>(inStorageId - 1)];
}

std::int32_t SaveFile::GetHuntressCaptureCount(std::int32_t inStorageId) const {
    if (!EnemyIdInRange(inStorageId))
        throw std::out_of_range("No enemy with storage id " + std::to_string(inStorageId));
    return huntressCaptures[static_cast<std::size_t>(inStorageId - 1)];
}

// One point per capture until HUNTRESS_DAMAGE_BONUS_LIMIT is reached; further captures are still
// counted but add nothing. An id out of range throws through GetHuntressCaptureCount.
float SaveFile::GetHuntressCaptureBonus(std::int32_t inStorageId) const {
    return static_cast<float>(std::min(GetHuntressCaptureCount(inStorageId), GameContext::HUNTRESS_DAMAGE_BONUS_LIMIT));
}

std::int32_t SaveFile::GetBestiaryCompletionPercent(std::int32_t inEnemiesInGame) const {
    const auto seen = static_cast<float>(
        std::count_if(enemyKillCounts.begin(), enemyKillCounts.end(), [](std::int32_t c) { return c > 0; }));
    // Keeps the division below from running with zero enemies.
    if (inEnemiesInGame <= 0) return 0;
    // The fraction is cut off, not rounded: one enemy killed out of 3 gives 33. An enemy counts
    // once however often it was killed.
    return static_cast<std::int32_t>(seen / static_cast<float>(inEnemiesInGame) * 100.f);
}

BigInteger SaveFile::GetHighestLevelCompleted(DungeonId inDungeon) const {
    return highestLevelsCompleted.at(static_cast<std::size_t>(inDungeon));
}

// The record only rises, so replaying a lower level leaves it alone. The scheduled battles and the
// tavern refresh cost depend on it.
void SaveFile::UpdateHighestLevelCompletedIfHigher(DungeonId inDungeon, const BigInteger& inLevel) {
    BigInteger& record = highestLevelsCompleted.at(static_cast<std::size_t>(inDungeon));
    if (inLevel > record) record = inLevel;
}

void SaveFile::RecordNewDungeonTripAndMarkPartyForDeletion() {
    tavernPatronLimit = -1;
    // The party is only flagged here and stays in place; nothing in this method removes its
    // members.
    SetFlag(Flag::PARTY_NEEDS_DELETED, true);
    AugmentGameStat(GameStat::DUNGEON_TRIPS, 1);
}

bool SaveFile::CanEarnBattleCredits() const { return HasPurchase(PurchaseId::WIZARD_SHOP); }

// He stays in the castle until its record reaches the dimension times 100: in dimension 3 he is
// there while the record is below 300. Beyond dimension 10, or before the intro has been seen, he
// is absent.
bool SaveFile::DarkLordIsInDungeon(DungeonId inDungeon) const {
    return inDungeon == DungeonId::CASTLE && curDimension <= 10 && FlagIsSet(Flag::SEEN_INTRO_CUTSCENE) &&
           GetHighestLevelCompleted(DungeonId::CASTLE) < BigInteger(std::int64_t{curDimension} * 100);
}

bool SaveFile::DarkLordIssuesChallengeAtBattle(std::int64_t inBattle, DungeonId inDungeon) const {
    return DarkLordIsInDungeon(inDungeon) && inBattle == GetDarkLordChallengeBattleNum();
}

bool SaveFile::DarkLordFightsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const {
    return DarkLordIsInDungeon(inDungeon) && inBattle == GetDarkLordFightBattleNum();
}

bool SaveFile::DarkLordIsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const {
    if (!DarkLordIsInDungeon(inDungeon)) return false;
    const std::int64_t fight = GetDarkLordFightBattleNum();
    // The fight and the 19 battles before it belong to him: with the fight at 300 that is 281 to
    // 300.
    if (inBattle >= fight - 19 && inBattle <= fight) return true;
    // Outside that stretch he also shows up at the challenge battle, but only until the challenge
    // has been issued. DarkLordIssuesChallengeAtBattle does not look at that flag.
    return inBattle == GetDarkLordChallengeBattleNum() && !FlagIsSet(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE);
}

// Five dimensions have a lord of their own; all others, including those past the last named one,
// fall back to "dark_lord".
std::string_view SaveFile::GetCurDarkLordName() const {
    switch (curDimension) {
        case GameContext::DARKER_LORD_DIMENSION:
            return "darker_lord";
        case GameContext::DARK_LADY_DIMENSION:
            return "dark_lady";
        case GameContext::LIGHT_LORD_DIMENSION:
            return "light_lord";
        case GameContext::VACATION_LORD_DIMENSION:
            return "vacation_lord";
        case GameContext::DARKEST_LORD_DIMENSION:
            return "darkest_lord";
        default:
            return "dark_lord";
    }
}

bool SaveFile::JanitorFightsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const {
    if (!FlagIsSet(Flag::SEEN_INTRO_CUTSCENE)) return false;
    // Comes before the dungeon rules, so a tempered boss battle is never the janitor's, even at a
    // multiple of 100.
    if (IsATemperedBossBattleNum(inBattle)) return false;
    const bool hundred = inBattle % 100 == 0;
    const std::int64_t dimensionLevel = std::int64_t{curDimension} * 100;
    switch (inDungeon) {
        case DungeonId::PRIMAL:
            // In dimension 4 the limit is 300, so he fights at 100, 200 and 300 but not at 400.
            // From dimension 11 on there is no limit and each multiple of 100 is his.
            if (curDimension >= 11 || inBattle <= dimensionLevel - 100) return hundred;
            return false;
        case DungeonId::CASTLE:
            // In dimension 10 he has no castle battle at all, whatever the number.
            if (curDimension == 10) return false;
            if (curDimension >= 11) return hundred;
            if (!hundred) return false;
            // The battle at the dimension's own level is left out while the dark lord is in the
            // castle. In dimension 3 the janitor has 100 and 200 at first, and 300 as well once
            // the castle record has reached 300.
            return DarkLordIsInDungeon(DungeonId::CASTLE) ? inBattle < dimensionLevel : inBattle <= dimensionLevel;
        default:
            return false;
    }
}

// The unlock comes at 10,000 elites slain. Once the class record exists, further calls change
// nothing.
void SaveFile::CheckForJanitorUnlock() {
    if (GetGameStat(GameStat::JANITOR_ELITES_SLAIN) > 9999 && !HasClassData("janitor")) AddClassData("janitor");
}

std::optional<std::string_view> SaveFile::GetPrimalBossForBattle(std::int64_t inBattle) const {
    struct PrimalBoss {
        std::int64_t battle;
        std::string_view id;
        // The lowest dimension in which the boss appears; it also appears in higher ones until its
        // flag is set.
        std::int32_t dimension;
        Flag defeated;
    };
    static constexpr std::array<PrimalBoss, 10> bosses = {{
        {100, "primal_boss_1", 2, Flag::PRIMAL_BOSS_1_DEFEATED},
        {200, "primal_boss_2", 3, Flag::PRIMAL_BOSS_2_DEFEATED},
        {300, "primal_boss_3", 4, Flag::PRIMAL_BOSS_3_DEFEATED},
        {400, "primal_boss_4", 5, Flag::PRIMAL_BOSS_4_DEFEATED},
        {500, "primal_boss_5", 6, Flag::PRIMAL_BOSS_5_DEFEATED},
        {600, "primal_boss_6", 7, Flag::PRIMAL_BOSS_6_DEFEATED},
        {700, "primal_boss_7", 8, Flag::PRIMAL_BOSS_7_DEFEATED},
        {800, "primal_boss_8", 9, Flag::PRIMAL_BOSS_8_DEFEATED},
        {900, "primal_boss_9", 10, Flag::PRIMAL_BOSS_9_DEFEATED},
        {1000, "gaia", 11, Flag::PRIMAL_BOSS_10_DEFEATED},
    }};
    // Battle numbers in the table are unique, so the first match settles the answer. Battle 300
    // gives "primal_boss_3" from dimension 4 on until that boss is defeated; 350 matches no entry
    // and gives nothing.
    for (const PrimalBoss& boss : bosses)
        if (boss.battle == inBattle)
            return curDimension >= boss.dimension && !FlagIsSet(boss.defeated) ? std::optional(boss.id) : std::nullopt;
    return std::nullopt;
}

}  // namespace brim
