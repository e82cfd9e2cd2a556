#pragma once
// BattleHost: what a battle needs of the trip that runs it — the trip's one-shot boosts and switches,
// the place where commands, loot and statistics go, and the answers only the trip and its save file
// can give. The adventure is the host in play; the simulator and the tests bring their own.
//
// The battle raises events and calls these operations synchronously. A host that needs time (an
// animation, the player's choice) pauses the battle and resumes it later.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/BigInteger.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "model/characters/CharacterData.h"
#include "model/loot/Loot.h"

namespace brim {

class CharacterFileView;
class CharacterTeam;
class LootBundle;
class MealData;
class SkillCommand;
struct NectarScriptContext;

// How party members get their commands.
BRIM_ENUM(InputMode, int, MANUAL = 0, AUTO = 1)

// The trip's values that the battle reads and spends.
struct BattleTripState {
    std::int32_t battleNum = 0;
    InputMode inputMode = InputMode::AUTO;
    bool showVerboseOutput = false;
    bool isReportingDungeonStats = false;
    bool isInteractiveCutscene = false;
    bool isUsingBattleCredits = false;
    bool isArena = false;
    bool isBossRush = false;
    bool playerSurrendered = false;
    std::int32_t curDimension = 1;
    // One-shot boosts, spent by the first hit or enemy that uses them.
    std::int32_t nextCritDamageBoostPercent = 0;
    std::int32_t nextEnemyGoldBoostPercent = 0;
    std::int32_t nextEnemyEssenceBoostPercent = 0;
    std::int32_t nextOreBonusDrops = 0;
    bool forceWarpAtNextPaths = false;
    std::int32_t bonusWarpLevels = 0;
    bool achievedMinerSpecial = false;
    bool achievedInflictStatuses = false;
    bool achievedTransmuteToGold = false;
};

class BattleHost {
public:
    virtual ~BattleHost() = default;

    BattleTripState trip;

    virtual CharacterTeam& GetTeamForFaction(Faction inFaction) = 0;
    // The command of this turn: the host completes its targets and hands it to the battle.
    virtual void ReceiveCommand(SkillCommand& inCommand) = 0;
    // A party member's turn in manual input: the host pauses and the player's command arrives later.
    virtual void WaitForManualInput() = 0;

    // Whether a fish may still be caught in the current battle (a script's "FISH" waits for one).
    virtual bool CurBattleHasFishAvailable() const = 0;
    // An automatic character's turn: its script chooses (ChooseScriptedCommand). A host that chooses
    // for itself, as a test working through every skill in turn does, overrides this.
    virtual void ChooseAutomaticCommand(CharacterData& inActive, const NectarScriptContext& inContext,
                                        SkillCommand& outCommand);

    // The chef's kitchen.
    virtual std::string GetNextChefMealId() = 0;  // empty when the menu gives none
    virtual bool CanAffordToCookMeal(const MealData& inMeal) = 0;
    virtual void MarkNumIngredientsAsUsed(std::int32_t inCount) = 0;
    virtual void ApplyKitchenBoostToPlayerTeam() = 0;

    // Loot of the trip.
    virtual void AddLoot(const Loot& inLoot) = 0;
    virtual void AddLootBundle(const LootBundle& inBundle) = 0;
    virtual BigInteger BoostGoldByActiveMultipliers(const BigInteger& inGold, bool inFromEnemy) = 0;
    virtual BigInteger BoostEssenceByActiveMultipliers(const BigInteger& inEssence) = 0;
    // An item of the current area; empty when there is none.
    virtual std::string RollItemForArea() = 0;
    // A new ore from the trip's ore table, copied from its prototype; none when the table is empty.
    virtual std::shared_ptr<CharacterData> RollOre() = 0;

    // The save file in play, as the characters' equipment rules read it; none when no file is in play.
    virtual const CharacterFileView* FileView() = 0;
    virtual void AugmentGameStat(GameStat inStat, std::int64_t inAmount) = 0;
    virtual bool FlagIsSet(Flag inFlag) = 0;
    virtual void AwardMasteryXp(const std::string& inClassId, double inAmount) = 0;
    virtual std::int64_t GetHuntressCaptureBonus(std::int32_t inStorageId) = 0;
    virtual void IncrementHuntressCaptures(std::int32_t inStorageId) = 0;
    virtual void IncrementEnemyKillCount(std::int32_t inStorageId) = 0;
    virtual bool TeamReviveIsAvailable() = 0;
    virtual void MarkTeamRevived() = 0;
    virtual void GiveEquippedPetXp(std::int32_t inAmount) = 0;
};

}  // namespace brim
