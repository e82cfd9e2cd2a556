#pragma once
// Adventure: one dungeon trip. A party of the save file in play enters a dungeon at a start battle and
// fights battle after battle until it falls, the trip's battle limit is reached or the player gives up.
// The trip owns both teams and the battle that runs each fight, and walks a fixed list of seven steps
// again and again: a battle or the portals of an alternate path, the choice of portal, the end check,
// the treasure room of a boss level and its chest, the next battle number, and round again.
//
// It draws nothing. Whatever is shown or asked of the player is raised as one of its events, and a
// listener that needs time pauses the trip and resumes it later. The steps run in one flat loop, like
// the battle's: a Resume or a battle's end from inside a listener only marks the trip as running, and
// the loop already lower on the stack carries on, so a trip of any length never deepens the stack.
// Every roll comes from the rule dice, so a seed gives the same trip watched or not.
//
// The work is split by concern: the loop, construction and clean-up (Adventure.cpp), the paths
// (AdventurePaths.cpp), loot and treasure (AdventureLoot.cpp), the end and credits (AdventureEnd.cpp),
// the battle's hooks and the commands (AdventureHooks.cpp), and the set-up of each battle
// (AdventureBattleSetup.cpp).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/adventure/AdventureStats.h"
#include "adventure/battle/BattleHost.h"
#include "adventure/battle/BattleManager.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/SkillCommand.h"
#include "adventure/trip/LogMessage.h"
#include "adventure/trip/SpawnPattern.h"
#include "base/BigInteger.h"
#include "base/Clock.h"
#include "base/Signal.h"
#include "core/context/TripOrder.h"
#include "core/ids/DungeonId.h"
#include "model/items/AdventureArea.h"
#include "model/loot/LootBundle.h"
#include "progression/quests/TripTally.h"

namespace brim {

class ArenaChallenge;
class CharacterFileView;
class DungeonData;
class Item;
class PlayerCharacterData;
class Relic;
class SaveFile;
class SpawnTable;
class StatusEffect;

class Adventure final : public BattleHost {
public:
    using StepFn = void (Adventure::*)();
    static constexpr std::size_t kNumSteps = 7;
    static constexpr std::int64_t kLastWarpGate = 1'000'000;

    // The party is the save file's, in its order; inBattleStartNum is 1 for an ordinary trip, the warp
    // level after a warp, 10 for the boss rush. The save file in play receives every reward. The order
    // gives the dungeon, the arena challenge taken up (the trip keeps its own copy) and whether relics
    // count; the first form is an order for the dungeon alone.
    Adventure(DungeonId inDungeonId, const std::vector<std::shared_ptr<PlayerCharacterData>>& inPlayerTeamMembers,
              std::int32_t inBattleStartNum);
    Adventure(const TripOrder& inOrder, const std::vector<std::shared_ptr<PlayerCharacterData>>& inPlayerTeamMembers,
              std::int32_t inBattleStartNum);
    ~Adventure() override;
    Adventure(const Adventure&) = delete;
    Adventure& operator=(const Adventure&) = delete;

    // Driving.
    void SetAsInteractiveCutscene() { isInteractiveCutscene = trip.isInteractiveCutscene = true; }
    void SetInputMode(InputMode inMode);
    void Start();
    void Process();
    void StepThroughAdventure();
    void Repeat() { stepIndex = 0; }
    void Pause(bool inExternally);
    void Resume();
    void Cleanup();

    // Battle credits.
    void InsertBattleCredits(std::int32_t inCredits);
    void EjectRemainingCredits();
    void TerminateEarly();

    // Answers of the presentation, given while the trip is paused.
    void OnCharacterClicked(CharacterData& inTarget, Skill& inActiveSkill);
    void OnAltPathClicked(const AltPathPortal* inPortal);
    void OnTreasureChestClicked(TreasureRoomChoice inChoice) { treasureRoomSelection = inChoice; }
    void OnTeamReviveAccepted();
    void OnTeamReviveDeclined();

    // Queries.
    CharacterTeam& GetTeamForFaction(Faction inFaction) override {
        return inFaction == Faction::ENEMY ? enemyTeam : playerTeam;
    }
    CharacterTeam& GetTeamOppositeOfFaction(Faction inFaction) {
        return inFaction == Faction::ENEMY ? playerTeam : enemyTeam;
    }
    std::int32_t GetCurAreaProgressPercent() const;
    std::int32_t GetAltPathKeyCost() const;
    const AltPathPortal* ChoosePortalBasedOnKeySettings(const std::array<AltPathPortal, 3>& inPortals);
    bool CurBattleHasFishAvailable() const override;
    // The fish the command in hand catches; empty when nothing bites (or it is not a fishing command).
    const std::string& CurFishId() const { return curFishId; }
    std::int32_t GetNumChefIngredientsAvailable() const {
        return numIngredientsAvailableInFile - numUsedIngredientsAccumulated;
    }
    bool EndedDueToBattleLimitReached() const { return isComplete && battleLimitReached; }
    // The boss of a level that is a multiple of 100; raises std::invalid_argument for any other level and
    // for a dungeon without bosses.
    static std::string GetDungeonBossIdForLevel(std::int64_t inLevel, DungeonId inDungeonId);
    static SpawnPattern FillEnemySpawnPatternForBoss(std::string_view inBossId);
    static void MatchJanitorToDungeonBoss(CharacterData& inJanitor, std::string_view inBossId);

    // The steps, in the order of the step list.
    void GotoBattleOrAltPath();
    void ConfirmAltPathSelectionIfApplicable();
    void CheckForAdventureEnd();
    void CheckForTreasureRoom();
    void ConfirmTreasureRoomSelectionIfApplicable();
    void IncrementBattleNumber();

    // Loot of the trip: into the trip's bundle and at once into the save file.
    void AddLoot(const Loot& inLoot) override;
    void AddLootBundle(const LootBundle& inBundle) override;
    void RollTreasureForArea(LootBundle& inBundle);
    std::string RollItemForArea() override;
    BigInteger BoostGoldByActiveMultipliers(const BigInteger& inAmt, bool inGoldIsComingFromEnemy) override;
    BigInteger BoostEssenceByActiveMultipliers(const BigInteger& inAmt) override;

    // The battle's calls.
    void ReceiveCommand(SkillCommand& inCommand) override;
    void WaitForManualInput() override;
    std::string GetNextChefMealId() override;
    bool CanAffordToCookMeal(const MealData& inMeal) override;
    void MarkNumIngredientsAsUsed(std::int32_t inNum) override { numUsedIngredientsAccumulated += inNum; }
    void ApplyKitchenBoostToPlayerTeam() override;
    std::shared_ptr<CharacterData> RollOre() override;
    const CharacterFileView* FileView() override;
    void AugmentGameStat(GameStat inStat, std::int64_t inAmount) override;
    bool FlagIsSet(Flag inFlag) override;
    void AwardMasteryXp(const std::string& inClassId, double inAmount) override;
    std::int64_t GetHuntressCaptureBonus(std::int32_t inStorageId) override;
    void IncrementHuntressCaptures(std::int32_t inStorageId) override;
    void IncrementEnemyKillCount(std::int32_t inStorageId) override;
    bool TeamReviveIsAvailable() override;
    // The free revive waits its time again from now.
    void MarkTeamRevived() override;
    void GiveEquippedPetXp(std::int32_t inAmount) override;

    // The log.
    void LogAdventureMessage(std::string_view inLocaleId, std::string_view inIcon);
    void LogAdventureDeath(CharacterData& inCharacter, std::int32_t inPosition, std::int64_t inFloor);

    // Events. Each passes the adventure first.
    Signal<Adventure&, AdventureArea> EAreaSet;
    Signal<Adventure&> EInputRequested;
    Signal<Adventure&> EAdventureStarted;
    Signal<Adventure&, const std::array<AltPathPortal, 3>&> EAltPathsEncountered;
    Signal<Adventure&, const AltPathPortal*> EAltPathConfirmed;
    Signal<Adventure&> EAdventureKeyUsed;
    Signal<Adventure&, StatusEffectType, const std::vector<CharacterData*>&> EAltPathStatusInflicted;
    Signal<Adventure&, const LootBundle&> EAltPathTreasure;
    Signal<Adventure&> EBattleStarted;
    Signal<Adventure&, CharacterData&, CharacterData&> ECharacterTransformed;
    Signal<Adventure&, CharacterData&> ECharacterActivated;
    Signal<Adventure&, const SkillCommand&> ESkillUsed;
    Signal<Adventure&, const std::vector<SkillResult*>&> ESkillResolved;
    Signal<Adventure&, CharacterData&, StatusEffect&> EStatusProc;
    Signal<Adventure&, CharacterData&, StatusEffect&> EStatusExpired;
    Signal<Adventure&, CharacterData&, std::int64_t, std::int64_t> ERegenProc;
    Signal<Adventure&, CharacterData&> EFinishCharacterProcs;
    Signal<Adventure&, const std::vector<CharacterData*>&> ECharactersDied;
    Signal<Adventure&, CharacterData&, const LootBundle&, std::int32_t> EEnemyLootEarned;
    Signal<Adventure&, CharacterTeam*> EBattleEnded;
    Signal<Adventure&> ETreasureRoomSkipped;
    Signal<Adventure&, std::int32_t> ETreasureRoomEncountered;
    Signal<Adventure&, const LootBundle&> ETreasureRoomConfirmed;
    Signal<Adventure&> EAdventureBattleLimitReached;
    Signal<Adventure&> EOfferPlayerTeamRevive;
    Signal<Adventure&> EPlayerTeamRevived;
    Signal<Adventure&, const AdventureStats&, const LootBundle&> EAdventureEnded;
    Signal<Adventure&, BattleCreditEvent, const std::string&> EBattleCreditEventOccured;

    // What the finished trip tells the quest log.
    TripTally MakeTripTally() const;

    // Read access for listeners, the results screen and the tests.
    const DungeonData& dungeon() const { return *dungeonData; }
    BattleManager& battle() { return battleManager; }
    const LootBundle& loot() const { return adventureLoot; }
    const AdventureStats& stats() const { return adventureStats; }
    const std::vector<LogMessage>& log() const { return adventureLog; }
    SaveFile& file() const { return *curFile; }
    const std::array<AltPathPortal, 3>& portals() const { return altPathPortals; }
    const std::vector<CharacterData*>& charactersHitByPathStatus() const {
        return charactersAffectedByPathStatusEffect;
    }
    const std::vector<std::shared_ptr<Item>>& blacksmithFinds() const { return itemsFoundByBlacksmith; }
    const std::map<std::string, std::int32_t, std::less<>>& skillUses() const { return skillUseCounts; }
    bool processing() const { return isProcessing; }
    bool pausedExternally() const { return isPausedExternally; }
    bool isInsideBattle() const { return insideBattle; }
    bool acceptingManualInput() const { return isAcceptingManualInput; }
    bool complete() const { return isComplete; }
    std::int32_t nextStepIndex() const { return stepIndex; }

    // Trip and teams.
    const DungeonData* dungeonData = nullptr;
    AdventureArea curArea = AdventureArea::NONE;
    CharacterTeam playerTeam{CharacterTeam::PLAYER_TEAM_ID, Faction::PLAYER};
    CharacterTeam enemyTeam{CharacterTeam::ENEMY_TEAM_ID, Faction::ENEMY};
    std::int64_t battleNum = 0;
    std::int64_t battleNumBasedOn10 = 0;
    std::int64_t battleNumBasedOn100 = 0;
    std::int64_t battleNumInArea = 0;
    std::int64_t dungeonLoops = 0;
    BigInteger battleLimit;
    bool battleLimitReached = false;
    std::int64_t battlesCompleted = 0;
    std::int64_t enemiesKilled = 0;
    WallTime startTime{};
    WallTime::duration elapsedTime{};
    std::int32_t keys = 0;

    // Areas and enemy scaling.
    bool initialAreaSet = false;
    bool oreCanSpawnForArea = false;
    std::int64_t areaEnemyAtkBoost = 0;
    std::int64_t areaEnemyHpBoost = 0;
    std::int64_t areaMinbossHpBoost = 0;
    std::int64_t areaBossHpBoost = 0;

    bool noAdsHasBeenPurchased = false;
    std::int32_t numEnemiesHoldingEssence = 0;
    bool oreIsDisabled = false;
    std::int32_t cooldownNegation = 0;
    std::int32_t bossRushBattleCreditsEarned = 0;
    std::int32_t bossRushGreenCrystalsEarned = 0;
    bool janitorElitesSpawn = false;
    bool startedAdventureWithTheTavernBoostSkillActive = false;

    // Paths, treasure and the battles of the area.
    std::int32_t areaAmbushLimit = 1;
    std::int32_t areaAmbushes = 0;
    bool curBattleIsAmbush = false;
    std::int32_t areaAltPathsEncountered = 0;
    std::int32_t maxFishPerBattle = 1;
    std::int32_t fishCaughtInCurBattle = 0;
    bool curBattleIsAltPath = false;
    bool turnNextBattleIntoMineshaft = false;
    bool curBattleIsMineshaft = false;
    bool justWarped = false;
    std::vector<std::int64_t> warpGates;

    // End of trip.
    bool partyPetLeveledUp = false;
    std::vector<std::string> classesThatLeveledUp;
    bool isUsingBattleCredits = false;
    std::int32_t battleCreditsRemaining = 0;
    std::int32_t battleCreditsSpent = 0;
    bool isInteractiveCutscene = false;
    bool playerSurrendered = false;
    bool goldEarnedNewRecord = false;
    bool essenceEarnedNewRecord = false;
    bool enemiesKilledNewRecord = false;
    bool numBattlesNewRecord = false;
    bool gamblerCoinActive = false;
    // The presentation's battle banner ad: while it shows, gold is found a little faster.
    bool bannerAdShowing = false;
    bool achievedUseNectarScript = false;
    std::int32_t battleStartNum = 0;
    double fph = 0.0;
    double fphIgnoringWarpedLevels = 0.0;

private:
    // Runs steps while the trip is running, unless a loop is already doing so further down the stack.
    void RunLoop();
    void UpdateBattleNumCalculations();
    void SetArea(AdventureArea inArea);
    void ScaleEnemies();
    void StartNewBattle();
    SpawnPattern ChooseEnemyFormation(bool inDarkLordOrPrimalBoss, bool inJanitorFights, bool inTempered,
                                      bool inCutsceneFinale);
    void OfferAltPaths();
    void EnactAltPathSelection();
    void AttemptToInflictPathBasedStatusEffect(StatusEffectType inType, std::int32_t inDuration);
    void OfferTreasureRoom();
    void EnactTreasureRoomSelection();
    void EndAdventure();
    void DisconnectListeners();
    void RaiseCreditEvent(BattleCreditEvent inEvent, const std::string& inText = {});
    void ReconcileChefIngredients();
    bool IsArena() const;
    bool IsBossRush() const;
    WallTime::duration SinceStart() const;
    // The party's rules ask whether a living adventurer wears an item or one of its variants.
    bool PartyWears(std::string_view inItemId) const;

    // The battle's events.
    void OnBattleStarted();
    void OnCharacterActivated(CharacterData& inCharacter);
    void OnSkillResolved(const std::vector<SkillResult*>& inResults);
    void OnRegenProc(CharacterData& inData, std::int64_t inHpRegen, std::int64_t inMpRegen);
    void OnCharactersDied(const std::vector<CharacterData*>& inDead);
    void OnEnemyLootEarned(CharacterData& inCharacter, const LootBundle& inLoot, std::int32_t inKeys);
    void OnBattleEnded(CharacterTeam* inWinningTeam);
    void OnPlayerTeamReviveOffered();
    void OnPlayerTeamRevived();
    void OnBattleCreditTurnLimitExceeded() { RaiseCreditEvent(BattleCreditEvent::ABORTED_FOR_TURN_LIMIT_EXCEEDED); }

    static const std::array<StepFn, kNumSteps> stepsInAnAdventure;

    BattleManager battleManager{*this};
    std::vector<ScopedConnection> battleConnections;
    std::shared_ptr<SaveFile> curFile;
    std::shared_ptr<ArenaChallenge> arenaChallenge;  // the trip's own copy of the challenge in play
    // The file as the stats rules see it: the file itself, or with its relics left out when the order says.
    std::unique_ptr<CharacterFileView> relicsLeftOut;
    LootBundle adventureLoot;
    AdventureStats adventureStats;
    std::vector<LogMessage> adventureLog;
    SkillCommand cachedSkillCommand;

    bool isAcceptingManualInput = false;
    bool isProcessing = false;
    bool isPausedExternally = false;
    bool loopRunning = false;
    bool insideBattle = false;
    bool isComplete = false;
    bool isReportingDungeonStats = false;
    bool cleanedUp = false;

    static constexpr std::array<AltPathResult, 4> goodPathResults = {AltPathResult::BONUS_TREASURE, AltPathResult::HEAL,
                                                                     AltPathResult::WARP, AltPathResult::MINE_SHAFT};
    static constexpr std::array<AltPathResult, 3> badPathResults = {
        AltPathResult::FLAME_TRAP, AltPathResult::POISON_TRAP, AltPathResult::DROWSY_TRAP};
    std::array<AltPathPortal, 3> altPathPortals{};
    const AltPathPortal* altPathSelection = nullptr;
    std::vector<CharacterData*> charactersAffectedByPathStatusEffect;

    bool isInsideTreasureRoom = false;
    std::optional<LootBundle> treasureLoot;
    TreasureRoomChoice treasureRoomSelection = TreasureRoomChoice::NORMAL_CHEST;

    std::int32_t stepIndex = 0;

    const SpawnTable* curOreTable = nullptr;
    std::vector<const Item*> areaItemPool;
    std::vector<const Item*> battleItemPool;

    std::map<std::string, std::int32_t, std::less<>> skillUseCounts;
    std::map<std::string, std::int64_t, std::less<>> killsByEnemyId;
    std::vector<std::shared_ptr<Item>> itemsFoundByBlacksmith;

    std::optional<std::vector<std::string>> chefMenu;
    std::size_t chefMenuIndex = 0;
    std::int32_t numIngredientsAvailableInFile = 0;
    std::int32_t numUsedIngredientsAccumulated = 0;
    std::vector<std::string> shuffledIngredientList;
    std::string curFishId;  // the fish the current command catches; empty for none

    std::vector<std::shared_ptr<Relic>> relicsThatCanBeLeveledUp;
};

}  // namespace brim
