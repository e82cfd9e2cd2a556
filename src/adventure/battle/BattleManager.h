#pragma once
// BattleManager: runs the battles of one trip, one at a time. The trip hands it the two teams of each
// battle and starts it; the battle then runs a fixed list of fifteen turn steps again and again: a
// character is chosen by a speed-unit queue, acts with one skill command, the command is resolved into
// results, status effects and regeneration tick at fixed intervals, the dead are collected and looted,
// and the battle ends when one side is defeated.
//
// The battle draws nothing and waits for nothing by itself. Everything that must be shown or answered
// is raised as an event; a listener that needs time pauses the battle and resumes it later. The steps
// run in one flat loop: a Start or Resume from inside a listener only marks the battle as running and
// returns, and the loop already on the stack carries on, so a trip of any number of battles never
// deepens the stack.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/battle/SkillCommand.h"
#include "adventure/battle/SkillResult.h"
#include "base/Signal.h"
#include "model/characters/CharacterData.h"
#include "model/loot/LootBundle.h"
#include "model/status/StatusEffect.h"

namespace brim {

class BattleHost;
class CharacterTeam;

class BattleManager {
public:
    static constexpr std::int32_t BATTLE_CREDITS_TURN_LIMIT = 1000;

    explicit BattleManager(BattleHost& inHost);
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    void SetupNewBattle(CharacterTeam& inPlayerTeam, CharacterTeam& inEnemyTeam);
    void RefreshCharactersInBattleList();
    void Start();
    void StepThroughTurn();
    void Pause() { isProcessing = false; }
    void Resume();

    // The steps of a turn, in order.
    void EnactPendingCharacterTransformations();
    void BeginTurn() { ++_turnNum; }
    void CheckForRegenProc();
    void ActivateNextCharacter();
    void RequestActiveCharacterInput();
    void ResolveActiveSkillCommand();
    void CleanupActiveSkillCommand();
    void DeactivateActiveCharacter() {}
    void CheckForStatusProc();
    void CheckForDeaths();
    void EarnLootForDeadEnemies();
    void EndTurn() {}
    void CheckForPlayerTeamRevive();
    void CheckForBattleEnd();
    void Repeat() { stepIndex = 0; }

    // The turn queue. None when every living character is kept from acting: that turn passes empty.
    CharacterData* GetNextCharacterInTurnQueue();
    void ActivateCharacter(CharacterData* inCharacter);
    void BuildTurnQueue();
    void SortTurnQueue();

    void RemoveExpiredStatusEffects();
    bool ActiveCharacterIsChefWithAtLeastOneTeammate() const;
    void RunAutocombatForActiveCharacter();
    void ReceiveSkillCommand(SkillCommand& inCommand);
    bool CurBattleTransmuteLimitReached() const { return _curBattleTransmuteCount > 0; }
    void ReceivePlayerTeamReviveResponse(bool inShouldRevive);
    void EarnLootForCharacter(CharacterData& inCharacter);
    void EndBattle(CharacterTeam* inWinningTeam);
    void CollectFallenPartyMembers();
    void Cleanup();

    // Read-only views.
    CharacterData* activeCharacter() const { return _activeCharacter; }
    const SkillCommand* activeSkillCommand() const { return _activeSkillCommand; }
    std::int32_t curBattleTransmuteCount() const { return _curBattleTransmuteCount; }
    bool processing() const { return isProcessing; }
    std::int32_t turnNum() const { return _turnNum; }
    const std::vector<CharacterData*>& charactersInBattle() const { return _charactersInBattle; }
    const std::vector<CharacterData*>& turnQueue() const { return _turnQueue; }
    const std::vector<SkillResult*>& currentSkillResults() const { return _currentSkillResults; }
    std::int32_t turnsSinceStatusProc() const { return _turnsSinceStatusProc; }
    std::int32_t turnsSinceRegenProc() const { return _turnsSinceRegenProc; }
    CharacterTeam* playerTeam() const { return _playerTeam; }
    CharacterTeam* enemyTeam() const { return _enemyTeam; }
    // Queues a replacement to enact at the start of the next turn.
    void QueueTransformation(CharacterData& inOld, std::shared_ptr<CharacterData> inNew) {
        pendingCharacterTransformations.emplace_back(&inOld, std::move(inNew));
    }

    // Events, raised synchronously to every listener in order of connection.
    Signal<> EBattleStarted;
    Signal<CharacterData&, CharacterData&> ECharacterTransformed;
    Signal<CharacterData&> ECharacterActivated;
    Signal<const std::vector<SkillResult*>&> ESkillResolved;
    Signal<CharacterData&, StatusEffect&> EStatusProc;
    Signal<CharacterData&, StatusEffect&> EStatusExpired;
    Signal<CharacterData&, std::int64_t, std::int64_t> ERegenProc;
    Signal<CharacterData&> EFinishCharacterProcs;
    Signal<const std::vector<CharacterData*>&> ECharactersDied;
    Signal<CharacterData&, const LootBundle&, std::int32_t> EEnemyLootEarned;
    Signal<> EOfferPlayerTeamRevive;
    Signal<> EPlayerTeamRevived;
    Signal<CharacterTeam*> EBattleEnded;
    Signal<> EBattleCreditTurnLimitExceeded;

private:
    using Step = void (BattleManager::*)();
    static const std::array<std::pair<std::string_view, Step>, 15> stepsInATurn;

    // Runs steps while the battle is running, unless a loop is already doing so further down the stack.
    void RunLoop();
    CharacterTeam& TeamOf(const CharacterData& inCharacter) const;
    bool CanEverAct(const CharacterData& inCharacter) const;
    // The steps of resolving one command on its targets, in the order they act on each hit.
    struct Hit;
    void ResolveTargets(CharacterData& inSource, Skill& inSkill);
    void ApplyHuntressCaptureBonus(const CharacterData& inSource, Hit& ioHit) const;
    static void ApplyMark(Hit& ioHit);
    void ApplyStoneAndPickaxe(Hit& ioHit);
    void ApplyBackAttack(const CharacterData& inSource, Hit& ioHit);
    static void ApplyBoosts(const CharacterData& inSource, Hit& ioHit);
    static void ApplyPrimaryCritical(CharacterData& inSource, Hit& ioHit);
    void CountCriticalsAndBoost(Hit& ioHit);
    bool IsProtected(const CharacterData& inTarget) const;
    void ApplyHostileHit(const CharacterData& inSource, Hit& ioHit);
    static void ApplyOreBust(const CharacterData& inSource, Hit& ioHit);
    static void ApplyReaper(Hit& ioHit);
    void LandHit(Hit& ioHit, bool inIsPrimary);
    void ReflectDamage(Hit& ioHit);
    void SaveFromDeath(Hit& ioHit);
    void AppendReflectedDamage(CharacterData& inSource, CharacterData& inTarget, float inAmount);
    void ReportCommandStats(CharacterData& inSource, Skill& inSkill);
    void TryTransmute(SkillResult& inResult, CharacterData& inTarget);

    BattleHost& host;
    CharacterTeam* _playerTeam = nullptr;
    CharacterTeam* _enemyTeam = nullptr;
    std::vector<CharacterData*> _turnQueue;
    std::vector<CharacterData*> _charactersInBattle;
    CharacterData* _activeCharacter = nullptr;
    SkillCommand cachedSkillCommand;
    SkillCommand* _activeSkillCommand = nullptr;
    std::int32_t _turnsSinceRegenProc = 0;
    std::int32_t turnsUntilRegenProc = 0;
    std::int32_t _turnsSinceStatusProc = 0;
    std::int32_t turnsUntilStatusProc = 0;
    std::int32_t _curBattleTransmuteCount = 0;
    bool isProcessing = false;
    bool loopRunning = false;
    std::int32_t _turnNum = 0;
    bool playerTeamHasRevivedOnceThisTrip = false;
    std::int32_t stepIndex = 0;
    SkillResultPool resultPool;
    std::vector<SkillResult*> _currentSkillResults;
    std::vector<CharacterData*> currentDeadCharacters;
    std::vector<std::pair<CharacterData*, std::shared_ptr<CharacterData>>> pendingCharacterTransformations;

    // Per-command sums of the resolution.
    struct CommandSums {
        std::int32_t crits = 0;
        std::int32_t backAttacks = 0;
        std::int32_t evasions = 0;
        std::int32_t defended = 0;
        std::int32_t cleanses = 0;
        float damage = 0.f;
        float absorbed = 0.f;
        float reflect = 0.f;
        float revenge = 0.f;
    } sums;
};

}  // namespace brim
