// The trip as a whole: construction, the step list and its loop, pausing and resuming, the answers
// only the trip and its save file can give the battle, and the clean-up.

#include "adventure/adventure/Adventure.h"

#include <algorithm>
#include <limits>

#include "adventure/arena/ArenaChallenge.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/FlatLoop.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/trip/BattleNumbers.h"
#include "adventure/trip/SpawnTable.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/ids/PurchaseId.h"
#include "core/services/RuleServices.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/RelicsLeftOut.h"
#include "model/meals/MealData.h"
#include "model/relics/Relic.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"

namespace brim {

// StepThroughAdventure walks this table by index. Repeat has to stay last: it sets the index back
// to 0, and without it the next step would read past the end of the array.
const std::array<Adventure::StepFn, Adventure::kNumSteps> Adventure::stepsInAnAdventure = {
    &Adventure::GotoBattleOrAltPath,
    &Adventure::ConfirmAltPathSelectionIfApplicable,
    &Adventure::CheckForAdventureEnd,
    &Adventure::CheckForTreasureRoom,
    &Adventure::ConfirmTreasureRoomSelectionIfApplicable,
    &Adventure::IncrementBattleNumber,
    &Adventure::Repeat,
};

namespace {

// The new list shares ownership of the same characters, so what the trip changes on a member is
// seen by the caller too.
std::vector<std::shared_ptr<CharacterData>> AsCharacters(
    const std::vector<std::shared_ptr<PlayerCharacterData>>& inMembers) {
    return {inMembers.begin(), inMembers.end()};
}

}  // namespace

Adventure::Adventure(DungeonId inDungeonId,
                     const std::vector<std::shared_ptr<PlayerCharacterData>>& inPlayerTeamMembers,
                     std::int32_t inBattleStartNum)
    : Adventure(TripOrder{.dungeon = inDungeonId}, inPlayerTeamMembers, inBattleStartNum) {}

// The order of the body matters: the file and the relic view come before the team is prepared, the
// battle number before the limits and gates, and the challenge before the trip's arena flags.
// playerTeam is declared before adventureStats, so it already exists when handed over, though
// still empty.
Adventure::Adventure(const TripOrder& inOrder,
                     const std::vector<std::shared_ptr<PlayerCharacterData>>& inPlayerTeamMembers,
                     std::int32_t inBattleStartNum)
    : adventureStats(inOrder.dungeon, playerTeam) {
    dungeonData = &DungeonData::GetDungeon(inOrder.dungeon);
    battleStartNum = inBattleStartNum;
    curFile = RuleServices::Current().currentFile;
    if (!curFile) throw std::logic_error("An adventure needs a save file in play");
    // A challenge in an order for another dungeon is ignored, which also keeps IsBossRush false
    // there.
    if (inOrder.arenaChallenge && inOrder.dungeon == DungeonId::ARENA)
        arenaChallenge = std::make_shared<ArenaChallenge>(*inOrder.arenaChallenge);
    // Must exist before PrepareForAdventure below, because FileView hands out this view in place
    // of the file once it is set.
    if (inOrder.relicsOff) relicsLeftOut = std::make_unique<RelicsLeftOut>(*curFile);

    playerTeam.AddPlayerCharactersFromList(AsCharacters(inPlayerTeamMembers));
    playerTeam.PrepareForAdventure(FileView());
    playerTeam.CacheActiveNectarScriptReferences(*curFile);

    const bool startInDefend = curFile->PurchaseIsActive(PurchaseId::ODDITY_TEAM_STARTS_IN_DEFEND);
    for (const auto& member : playerTeam.members) {
        auto* adventurer = dynamic_cast<PlayerCharacterData*>(member.get());
        // Cooking is tested first, so a cook never gets the defending start from this loop, even
        // with a skill that defends. With several cooks the last one's menu is kept.
        if (adventurer && HasClassTrait(*member, ClassTrait::COOKS_FOR_PARTY)) {
            // The default menu is written into the character itself, so the trip and the
            // adventurer agree on the choices.
            if (adventurer->chefMenuChoices().empty())
                adventurer->chefMenuChoices() = MealData::GenerateDefaultChefMenu();
            chefMenu = adventurer->chefMenuChoices();
            chefMenuIndex = 0;
        } else if (startInDefend && member->HasSkillTrait(SkillTrait::DEFENDS)) {
            member->isDefending = true;
        }
        // Both items must be on the same adventurer; bucket and sign split between two members do
        // not count.
        if (adventurer && adventurer->ItemOrVariantIsEquipped(ItemId::JANITOR_BUCKET) &&
            adventurer->ItemOrVariantIsEquipped(ItemId::JANITOR_SIGN))
            janitorElitesSpawn = true;
    }

    numIngredientsAvailableInFile = SaturatingCast<std::int32_t>(curFile->GetNumIngredientsAvailable());
    shuffledIngredientList = curFile->GetCopyOfAllowedChefIngredientsAsStringList();

    achievedUseNectarScript = playerTeam.numMembersUsingCustomNectarScript > 0;
    // Taken once at the start, so the flag does not follow the member's later fate. The animation
    // speed below depends on it.
    startedAdventureWithTheTavernBoostSkillActive =
        playerTeam.LivingMemberHasSkillTrait(SkillTrait::BOOSTS_TAVERN_UPGRADE);
    ApplyKitchenBoostToPlayerTeam();
    noAdsHasBeenPurchased = curFile->HasPurchase(PurchaseId::NO_ADS);

    // The handlers capture this, so the connections are kept in battleConnections and dropped by
    // Cleanup before the battle is torn down. Some only pass the event on with the adventure in
    // front; the others go through a method of the trip first.
    battleConnections.push_back(
        battleManager.ECharacterActivated.Connect([this](CharacterData& c) { OnCharacterActivated(c); }));
    battleConnections.push_back(battleManager.EBattleStarted.Connect([this] { OnBattleStarted(); }));
    battleConnections.push_back(
        battleManager.ESkillResolved.Connect([this](const std::vector<SkillResult*>& r) { OnSkillResolved(r); }));
    battleConnections.push_back(battleManager.EStatusProc.Connect(
        [this](CharacterData& c, StatusEffect& e) { EStatusProc.Emit(*this, c, e); }));
    battleConnections.push_back(battleManager.EStatusExpired.Connect(
        [this](CharacterData& c, StatusEffect& e) { EStatusExpired.Emit(*this, c, e); }));
    battleConnections.push_back(battleManager.ERegenProc.Connect(
        [this](CharacterData& c, std::int64_t h, std::int64_t m) { OnRegenProc(c, h, m); }));
    battleConnections.push_back(battleManager.EFinishCharacterProcs.Connect(
        [this](CharacterData& c) { EFinishCharacterProcs.Emit(*this, c); }));
    battleConnections.push_back(battleManager.ECharacterTransformed.Connect(
        [this](CharacterData& a, CharacterData& b) { ECharacterTransformed.Emit(*this, a, b); }));
    battleConnections.push_back(
        battleManager.ECharactersDied.Connect([this](const std::vector<CharacterData*>& d) { OnCharactersDied(d); }));
    battleConnections.push_back(battleManager.EEnemyLootEarned.Connect(
        [this](CharacterData& c, const LootBundle& l, std::int32_t k) { OnEnemyLootEarned(c, l, k); }));
    battleConnections.push_back(battleManager.EOfferPlayerTeamRevive.Connect([this] { OnPlayerTeamReviveOffered(); }));
    battleConnections.push_back(battleManager.EPlayerTeamRevived.Connect([this] { OnPlayerTeamRevived(); }));
    battleConnections.push_back(battleManager.EBattleEnded.Connect([this](CharacterTeam* w) { OnBattleEnded(w); }));
    battleConnections.push_back(
        battleManager.EBattleCreditTurnLimitExceeded.Connect([this] { OnBattleCreditTurnLimitExceeded(); }));

    // Set before anything below that reads battleNum, such as the ambush limit. The call after it
    // derives the area position and loop count from it.
    battleNum = battleStartNum;
    UpdateBattleNumCalculations();
    SetInputMode(InputMode::MANUAL);

    adventureLoot.enforceMaxQuantities = true;

    // The first match wins: the challenge's limit, then the dungeon's own, then the castle record
    // for PRIMAL up to dimension 10, then the Dark Lord's dungeon. The castle record is raised to
    // at least 1, so a file without castle progress still gets a battle. In dimension 4 the Dark
    // Lord's limit is 4 * 100 = 400.
    if (arenaChallenge) {
        battleLimit = BigInteger(std::int64_t{arenaChallenge->battleLimit()});
        arenaChallenge->FillAllowedItemLists();
    } else if (dungeonData->HasBattleLimit()) {
        battleLimit = BigInteger(std::int64_t{dungeonData->battleLimit()});
    } else if (inOrder.dungeon == DungeonId::PRIMAL && curFile->GetCurDimension() <= 10) {
        battleLimit = std::max(curFile->GetHighestLevelCompleted(DungeonId::CASTLE), BigInteger(std::int64_t{1}));
    } else if (curFile->DarkLordIsInDungeon(inOrder.dungeon)) {
        battleLimit = BigInteger(std::int64_t{curFile->GetCurDimension()} * 100);
    }

    // Judged by the start battle: a PRIMAL trip starting at battle 1000 gets 2, one starting at
    // 999 gets 1.
    areaAmbushLimit = inOrder.dungeon == DungeonId::PRIMAL && battleNum > 999 ? 2 : 1;
    keys = curFile->HasPurchase(PurchaseId::LOCKSMITHING) ? 1 : 0;

    float speed = 1.f;
    if (curFile->PurchaseIsActive(PurchaseId::MAGIC_CLOCK))
        speed = startedAdventureWithTheTavernBoostSkillActive ? 2.1f : 2.f;
    // Set even when the speed is 1, because the value belongs to the game context and one left by
    // an earlier trip would otherwise stay.
    GameContext::SetGameAnimationSpeed(speed);

    if (curFile->DarkLordIsInDungeon(inOrder.dungeon)) {
        warpGates.push_back(SaveFile::GetDarkLordChallengeBattleNum());
        warpGates.push_back(curFile->GetDarkLordFightBattleNum());
    }
    if (inOrder.dungeon == DungeonId::PRIMAL)
        for (std::int64_t b = 100; b <= 1000; b += 100)
            if (curFile->GetPrimalBossForBattle(b)) warpGates.push_back(b);
    // Added on every trip, so the list is never empty when construction ends. With PRIMAL bosses
    // at 100 and 300 only, and no Dark Lord there, the sorted gates are 100, 300 and 1000000.
    warpGates.push_back(kLastWarpGate);
    std::stable_sort(warpGates.begin(), warpGates.end());

    oreIsDisabled = curFile->PurchaseIsActive(PurchaseId::ODDITY_NO_ORE);
    // Empty slots and relics at their maximum are left out, as is a level at the top of the 32-bit
    // range, where one more would overflow. The pointers are shared with the file, so raising a
    // relic here raises the file's own.
    for (const auto& relic : curFile->relics)
        if (relic && !relic->IsAtMaxLevel() && relic->level() != std::numeric_limits<std::int32_t>::max())
            relicsThatCanBeLeveledUp.push_back(relic);

    trip.isArena = IsArena();
    trip.isBossRush = IsBossRush();
    trip.curDimension = curFile->GetCurDimension();
}

// Covers a trip that nobody cleaned up; after an earlier Cleanup this call does nothing.
Adventure::~Adventure() { Cleanup(); }

// The events are listed by hand, so one added to the class needs a line here, or its listeners
// stay connected after Cleanup.
void Adventure::DisconnectListeners() {
    EAreaSet.DisconnectAll();
    EInputRequested.DisconnectAll();
    EAdventureStarted.DisconnectAll();
    EAltPathsEncountered.DisconnectAll();
    EAltPathConfirmed.DisconnectAll();
    EAdventureKeyUsed.DisconnectAll();
    EAltPathStatusInflicted.DisconnectAll();
    EAltPathTreasure.DisconnectAll();
    EBattleStarted.DisconnectAll();
    ECharacterTransformed.DisconnectAll();
    ECharacterActivated.DisconnectAll();
    ESkillUsed.DisconnectAll();
    ESkillResolved.DisconnectAll();
    EStatusProc.DisconnectAll();
    EStatusExpired.DisconnectAll();
    ERegenProc.DisconnectAll();
    EFinishCharacterProcs.DisconnectAll();
    ECharactersDied.DisconnectAll();
    EEnemyLootEarned.DisconnectAll();
    EBattleEnded.DisconnectAll();
    ETreasureRoomSkipped.DisconnectAll();
    ETreasureRoomEncountered.DisconnectAll();
    ETreasureRoomConfirmed.DisconnectAll();
    EAdventureBattleLimitReached.DisconnectAll();
    EOfferPlayerTeamRevive.DisconnectAll();
    EPlayerTeamRevived.DisconnectAll();
    EAdventureEnded.DisconnectAll();
    EBattleCreditEventOccured.DisconnectAll();
}

// The null test matters after Cleanup, which clears dungeonData; the answer is then false.
bool Adventure::IsArena() const { return dungeonData && dungeonData->IsAnArena(); }

bool Adventure::IsBossRush() const { return arenaChallenge && arenaChallenge->isBossRush(); }

// Meaningful only after Start has set startTime; before that it measures from the clock's epoch.
WallTime::duration Adventure::SinceStart() const { return RuleServices::Current().WallClock().Now() - startTime; }

void Adventure::SetInputMode(InputMode inMode) {
    trip.inputMode = inMode;
    // If the trip is waiting for the player's command, switching to AUTO has to act for the active
    // character at once, or the battle would go on waiting for a click.
    if (inMode == InputMode::AUTO && isAcceptingManualInput) {
        const CharacterData* active = battleManager.activeCharacter();
        if (active && active->curFaction() == Faction::PLAYER) battleManager.RunAutocombatForActiveCharacter();
    }
}

void Adventure::Start() {
    // Set before the event, so a listener that pauses the trip there clears the flag again and
    // RunLoop below takes no step until Resume.
    isProcessing = true;
    EAdventureStarted.Emit(*this);
    // Read after the event, so time spent inside its listeners is not counted as part of the trip.
    startTime = RuleServices::Current().WallClock().Now();
    // SetAsInteractiveCutscene has to be called before Start, because the flag is read here and
    // for the use counts below.
    isReportingDungeonStats = trip.isReportingDungeonStats = !isInteractiveCutscene && !IsArena();
    if (!isInteractiveCutscene) {
        curFile->AugmentGameStat(GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE, playerTeam.members.size());
        for (const auto& member : playerTeam.members)
            if (ClassData* data = curFile->GetClassData(member->id())) data->IncrementUseCount();
    }
    LogAdventureMessage(kLogAdventureStart, "icon_log_start");
    RunLoop();
}

void Adventure::Process() { RunLoop(); }

void Adventure::RunLoop() {
    // loopRunning marks a loop already at work. A nested call then returns, and the outer loop
    // goes on as long as isProcessing holds.
    RunFlatLoop(loopRunning, isProcessing, [this] { StepThroughAdventure(); });
}

void Adventure::StepThroughAdventure() {
    const StepFn step = stepsInAnAdventure[static_cast<std::size_t>(stepIndex)];
    // Advanced before the step runs, for two reasons. Repeat, at index 6, sets the index to 0, and
    // advancing afterwards would make it 1 and skip the battle step. And a step that pauses the
    // trip leaves the index on its successor, so Resume goes on to the matching confirm step.
    ++stepIndex;
    (this->*step)();
}

// Inside a battle only the battle stops and isProcessing keeps its value; between battles the step
// loop stops. The external mark takes the latest caller's value, so a later internal pause clears
// it.
void Adventure::Pause(bool inExternally) {
    isPausedExternally = inExternally;
    if (insideBattle)
        battleManager.Pause();
    else
        isProcessing = false;
}

// A finished trip cannot be restarted. Inside a battle the battle alone is resumed, and a trip
// already running is left as it is.
void Adventure::Resume() {
    if (isComplete) return;
    isPausedExternally = false;
    if (insideBattle) {
        battleManager.Resume();
        return;
    }
    if (isProcessing) return;
    isProcessing = true;
    RunLoop();
}

// Must follow each change of battleNum, since the derived numbers are stored rather than computed
// on reading. The copy in trip is 32-bit and stops at 2147483647 instead of wrapping.
void Adventure::UpdateBattleNumCalculations() {
    const BattleNumbers numbers = BattleNumbers::For(battleNum, *dungeonData);
    battleNumBasedOn10 = numbers.battleNumBasedOn10;
    battleNumBasedOn100 = numbers.battleNumBasedOn100;
    battleNumInArea = numbers.battleNumInArea;
    dungeonLoops = numbers.dungeonLoops;
    trip.battleNum = SaturatingCast<std::int32_t>(battleNum);
}

std::int32_t Adventure::GetCurAreaProgressPercent() const { return AreaProgressPercent(battleNumInArea, *dungeonData); }

// Relies on battleNum being current, as the ore table and the boosts are looked up from it. The
// ambush and path counters start again at zero, and the event comes last so that listeners see the
// new area complete.
void Adventure::SetArea(AdventureArea inArea) {
    curArea = inArea;
    areaItemPool = Item::GetItemsForArea(inArea);
    curOreTable = SpawnTable::GetOreTable(dungeonData->type(), SaturatingCast<std::int32_t>(battleNum));
    // Ore needs all three: a table for this dungeon and battle, the oddity switched off, and one
    // of the three areas named.
    oreCanSpawnForArea =
        curOreTable && !oreIsDisabled &&
        (inArea == AdventureArea::CAVERNS || inArea == AdventureArea::VELDT || inArea == AdventureArea::MOUNTAIN);
    const AreaBoosts boosts = AreaBoosts::For(battleNum, *dungeonData);
    areaEnemyAtkBoost = boosts.enemyAtk;
    areaEnemyHpBoost = boosts.enemyHp;
    areaAmbushes = 0;
    areaAltPathsEncountered = 0;
    areaMinbossHpBoost = boosts.minibossHp;
    areaBossHpBoost = boosts.bossHp;
    EAreaSet.Emit(*this, inArea);
}

void Adventure::IncrementBattleNumber() {
    if (IsBossRush()) {
        // Earnings are for the battle just fought, so they are taken before battleNum moves on.
        // The sums stop at the 32-bit limit instead of wrapping.
        const BossRushEarnings earned = BossRushEarnings::ForBattle(battleNum);
        bossRushGreenCrystalsEarned = SaturatingAdd<std::int32_t>(bossRushGreenCrystalsEarned, earned.greenCrystals);
        bossRushBattleCreditsEarned = SaturatingAdd<std::int32_t>(bossRushBattleCreditsEarned, earned.battleCredits);
        battleNum += kBossRushBattleStride;
    } else {
        ++battleNum;
    }
    // Counts one per round of the step list, even in a boss rush, where battleNum moves by the
    // stride.
    ++battlesCompleted;
    UpdateBattleNumCalculations();
}

bool Adventure::PartyWears(std::string_view inItemId) const {
    for (const auto& member : playerTeam.members) {
        if (member->dead()) continue;
        const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(member.get());
        if (adventurer && adventurer->ItemOrVariantIsEquipped(inItemId)) return true;
    }
    return false;
}

// ---- What the battle asks of the trip and its file

std::shared_ptr<CharacterData> Adventure::RollOre() {
    // Null means no ore: no table, an empty roll, or an id without a character. Otherwise a copy
    // is returned, so damage in battle does not touch the shared definition.
    if (!curOreTable) return nullptr;
    const std::string id = curOreTable->RollSpawn(0, RuleDice());
    if (id.empty() || !CharacterData::Exists(id)) return nullptr;
    return CharacterData::Get(id).GetCopy();
}

const CharacterFileView* Adventure::FileView() {
    return relicsLeftOut ? relicsLeftOut.get() : static_cast<const CharacterFileView*>(curFile.get());
}

void Adventure::AugmentGameStat(GameStat inStat, std::int64_t inAmount) {
    // The guard also protects the cast: -1 would become 18446744073709551615.
    if (inAmount > 0) curFile->AugmentGameStat(inStat, static_cast<std::uint64_t>(inAmount));
}

bool Adventure::FlagIsSet(Flag inFlag) { return curFile->FlagIsSet(inFlag); }

void Adventure::AwardMasteryXp(const std::string& inClassId, double inAmount) {
    // A class without data in the file earns nothing, silently.
    if (ClassData* data = curFile->GetClassData(inClassId)) data->IncreaseMasteryXp(inAmount);
}

std::int64_t Adventure::GetHuntressCaptureBonus(std::int32_t inStorageId) {
    return SaturatingCast<std::int64_t>(curFile->GetHuntressCaptureBonus(inStorageId));
}

void Adventure::IncrementHuntressCaptures(std::int32_t inStorageId) { curFile->IncrementHuntressCaptures(inStorageId); }

// Counted twice on purpose: in the file for good, and in this trip's own statistics.
void Adventure::IncrementEnemyKillCount(std::int32_t inStorageId) {
    curFile->IncrementEnemyKillCount(inStorageId);
    adventureStats.IncrementEnemyKillCount(inStorageId);
}

bool Adventure::TeamReviveIsAvailable() { return curFile->TeamReviveIsAvailable(); }

void Adventure::MarkTeamRevived() { curFile->teamLastRevivedAt = LocalNow(); }

void Adventure::GiveEquippedPetXp(std::int32_t inAmount) {
    // Refusing zero and negative amounts keeps the cast to unsigned below from turning a small
    // loss into a huge gain.
    if (inAmount <= 0 || !curFile->HasAPetEquipped()) return;
    // The current pet is read-only here, so its data is fetched again by id to be changed.
    if (const PetData* pet = curFile->GetCurrentPet())
        curFile->GetPetData(pet->id()).IncreaseXp(static_cast<std::uint32_t>(inAmount));
}

// The flag is set first, so a call from within the clean-up returns at once. The battle's
// connections go before the battle, so nothing it raises while closing reaches the trip's
// handlers.
void Adventure::Cleanup() {
    if (cleanedUp) return;
    cleanedUp = true;
    isProcessing = false;
    battleConnections.clear();
    battleManager.Cleanup();
    DisconnectListeners();
    enemyTeam.Cleanup();
    playerTeam.Cleanup();
    adventureLoot.Empty();
    treasureLoot.reset();
    if (arenaChallenge) arenaChallenge->ClearAllowedItemLists();
    // From here on dungeon() must not be called, as it dereferences this pointer; whatever needs
    // the dungeon has to be read before.
    dungeonData = nullptr;
}

}  // namespace brim
