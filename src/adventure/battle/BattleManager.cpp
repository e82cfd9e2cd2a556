/*
 * Drives a battle by walking a table of steps with one index, where each step leaves its outcome
 * in members that later steps read. The speed-unit walk fills the turn queue, its front becomes
 * the active character, and the host is asked for a command, which comes back through
 * ReceiveSkillCommand. Regeneration and status effects run on turn counters measured against the
 * number of living characters. SetupNewBattle must come before Start, because the steps use both
 * team pointers unchecked. Steps that need an answer clear isProcessing, and Resume goes on with
 * the step after them.
 */
#include "adventure/battle/BattleManager.h"

#include <algorithm>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/FlatLoop.h"
#include "adventure/scripts/NectarScriptContext.h"
#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/ids/MealId.h"
#include "core/ids/SkillId.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyTraits.h"
#include "model/meals/MealData.h"

namespace brim {

// The order matters. Transformations come first so that a replacement is in place before anyone is
// chosen, and the revive offer precedes the check for the battle's end so that a revived party is
// not counted as beaten. Repeat must stay last: it sets the index back to 0 before it can run past
// the array.
const std::array<std::pair<std::string_view, BattleManager::Step>, 15> BattleManager::stepsInATurn = {{
    {"EnactPendingCharacterTransformations", &BattleManager::EnactPendingCharacterTransformations},
    {"BeginTurn", &BattleManager::BeginTurn},
    {"CheckForRegenProc", &BattleManager::CheckForRegenProc},
    {"ActivateNextCharacter", &BattleManager::ActivateNextCharacter},
    {"RequestActiveCharacterInput", &BattleManager::RequestActiveCharacterInput},
    {"ResolveActiveSkillCommand", &BattleManager::ResolveActiveSkillCommand},
    {"CleanupActiveSkillCommand", &BattleManager::CleanupActiveSkillCommand},
    {"DeactivateActiveCharacter", &BattleManager::DeactivateActiveCharacter},
    {"CheckForStatusProc", &BattleManager::CheckForStatusProc},
    {"CheckForDeaths", &BattleManager::CheckForDeaths},
    {"EarnLootForDeadEnemies", &BattleManager::EarnLootForDeadEnemies},
    {"EndTurn", &BattleManager::EndTurn},
    {"CheckForPlayerTeamRevive", &BattleManager::CheckForPlayerTeamRevive},
    {"CheckForBattleEnd", &BattleManager::CheckForBattleEnd},
    {"Repeat", &BattleManager::Repeat},
}};

BattleManager::BattleManager(BattleHost& inHost) : host(inHost) {}

// Clears what the last battle left behind and points the manager at the new teams, without
// starting the steps. playerTeamHasRevivedOnceThisTrip is kept on purpose, as it counts for the
// trip and not for the battle.
void BattleManager::SetupNewBattle(CharacterTeam& inPlayerTeam, CharacterTeam& inEnemyTeam) {
    _turnQueue.clear();
    for (SkillResult* result : _currentSkillResults) resultPool.Recycle(*result);
    _currentSkillResults.clear();
    currentDeadCharacters.clear();
    _activeCharacter = nullptr;
    _activeSkillCommand = nullptr;
    isProcessing = false;
    stepIndex = 0;
    _turnNum = 0;
    _curBattleTransmuteCount = 0;
    _playerTeam = &inPlayerTeam;
    _enemyTeam = &inEnemyTeam;
    RefreshCharactersInBattleList();
    inPlayerTeam.PrepareForBattle();
    inEnemyTeam.PrepareForBattle();
}

// The list holds plain pointers into the teams, so it must be rebuilt whenever a team's members
// change. Party members come before enemies, and the speed walk, regeneration and status effects
// all visit characters in that order.
void BattleManager::RefreshCharactersInBattleList() {
    _charactersInBattle.clear();
    for (const CharacterTeam* team : {_playerTeam, _enemyTeam})
        for (const auto& member : team->members) _charactersInBattle.push_back(member.get());
}

void BattleManager::Start() {
    isProcessing = true;
    EBattleStarted.Emit();
    RunLoop();
}

void BattleManager::Resume() {
    // A second Resume while the battle runs does nothing. A listener must therefore have paused
    // the battle before its Resume counts.
    if (isProcessing) return;
    isProcessing = true;
    RunLoop();
}

void BattleManager::RunLoop() {
    RunFlatLoop(loopRunning, isProcessing, [this] { StepThroughTurn(); });
}

void BattleManager::StepThroughTurn() {
    const auto& [name, step] = stepsInATurn[static_cast<std::size_t>(stepIndex)];
    // Moves on before the step runs, so a step may set the index itself. Repeat's 0 would
    // otherwise become 1 and skip the transformations, and a battle set up by a listener during
    // the last step would start at its second step. It also means that a pause inside a step
    // resumes at the next one.
    ++stepIndex;
    if (host.trip.showVerboseOutput) Trace::Format("calling battle step: {}", name);
    (this->*step)();
}

CharacterTeam& BattleManager::TeamOf(const CharacterData& inCharacter) const {
    return inCharacter.curFaction() == Faction::PLAYER ? *_playerTeam : *_enemyTeam;
}

void BattleManager::EnactPendingCharacterTransformations() {
    for (auto& [oldCharacter, newCharacter] : pendingCharacterTransformations) {
        CharacterTeam& team = TeamOf(*oldCharacter);
        // The queue may still hold the old character, which is about to leave the team, so its
        // place is dropped. The replacement does not inherit that place and has to earn a turn
        // through its own speed units.
        std::erase(_turnQueue, oldCharacter);
        team.TurnMemberInto(*oldCharacter, newCharacter, host.FileView());
        RefreshCharactersInBattleList();
        ECharacterTransformed.Emit(*oldCharacter, *newCharacter);
    }
    pendingCharacterTransformations.clear();
}

void BattleManager::CheckForRegenProc() {
    ++_turnsSinceRegenProc;
    // Everyone alive regenerates once per n turns, where n is the number of living characters:
    // three party members and two enemies make it every fifth turn. Since n is counted afresh each
    // turn, a death can bring the tick forward, which is why the test below is "at least n" and
    // not "exactly n".
    const std::int32_t n = _playerTeam->GetNumLivingMembers() + _enemyTeam->GetNumLivingMembers();
    turnsUntilRegenProc = n;
    if (_turnsSinceRegenProc < n) return;
    _turnsSinceRegenProc = 0;
    for (CharacterData* character : _charactersInBattle) {
        if (character->dead()) continue;
        Stats& stats = character->stats();
        const std::int64_t h = stats.Get("hp_regen");
        const std::int64_t m = character->HasSkillTrait(SkillTrait::KEEPS_NO_MP) ? 0 : stats.Get("mp_regen");
        stats.Augment("hp", h);
        stats.Augment("mp", m);
        stats.EnforceLimits(character);
        // The event carries the regeneration amounts themselves, taken before EnforceLimits, so a
        // listener may be told of more than the character really gained.
        if (h > 0 || m > 0) ERegenProc.Emit(*character, h, m);
    }
}

void BattleManager::ActivateNextCharacter() { ActivateCharacter(GetNextCharacterInTurnQueue()); }

void BattleManager::ActivateCharacter(CharacterData* inCharacter) {
    _activeCharacter = inCharacter;
    // Drops the previous turn's command, so that an empty turn does not act on it again.
    _activeSkillCommand = nullptr;
    if (!inCharacter) return;  // an empty turn: nobody can act
    // Defending lasts until the character's own next turn begins.
    inCharacter->isDefending = false;
    ECharacterActivated.Emit(*inCharacter);
}

CharacterData* BattleManager::GetNextCharacterInTurnQueue() {
    std::erase_if(_turnQueue, [](const CharacterData* c) { return c->dead(); });
    // A queued character that can no longer act loses its place for good. Its speed units were
    // already reset when it was queued, so it must fill them again.
    std::erase_if(_turnQueue, [](const CharacterData* c) { return !IsAbleToTakeTurn(*c); });
    if (_turnQueue.empty()) {
        BuildTurnQueue();
        SortTurnQueue();
    }
    // Still empty after a rebuild means that nobody can ever act as things stand. The turn then
    // passes without an active character, but the later steps still run, so status effects go on
    // ticking and may free someone.
    if (_turnQueue.empty()) return nullptr;
    CharacterData* next = _turnQueue.front();
    _turnQueue.erase(_turnQueue.begin());
    return next;
}

bool BattleManager::CanEverAct(const CharacterData& inCharacter) const {
    // Exhaustion passes as the walks go on; immobilising statuses only tick between turns.
    return !inCharacter.dead() && inCharacter.stats().Get("spd") > 0 &&
           !inCharacter.FlagIsSet(CharacterFlags::IMMOBILE) && !HasImmobileStatusEffect(inCharacter);
}

void BattleManager::BuildTurnQueue() {
    // Without this test the loop below would never end when no living character could be queued.
    if (std::none_of(_charactersInBattle.begin(), _charactersInBattle.end(),
                     [this](const CharacterData* c) { return CanEverAct(*c); }))
        return;
    // Repeats whole walks until at least one character is queued. A walk is not cut short at the
    // first one ready, so several may join the queue together and are then put in order by
    // SortTurnQueue.
    while (_turnQueue.empty()) {
        for (CharacterData* character : _charactersInBattle) {
            if (character->dead()) continue;
            TickSpeedUnits(*character);
            if (!IsReadyForTurn(*character)) continue;
            ResetSpeedUnits(*character);
            if (IsAbleToTakeTurn(*character)) _turnQueue.push_back(character);
            // Runs even for a character that was ready but unable to act. Effects tied to its own
            // turn can thus wear off during the walks, which the loop relies on when such an
            // effect is all that holds everyone back.
            ProcEffectsThatOnlyOccurOnOwnTurn(*character);
        }
    }
    RemoveExpiredStatusEffects();
}

void BattleManager::SortTurnQueue() {
    if (_turnQueue.size() < 2) return;
    _playerTeam->RefreshTeamOrder();
    // Faster characters go first, then the lower place in the team, then the lower teamsId. Speeds
    // 9, 12 and 9 with team places 2, 0 and 1 give the order 12, then the 9 in place 1, then the 9
    // in place 2.
    std::stable_sort(_turnQueue.begin(), _turnQueue.end(), [](const CharacterData* a, const CharacterData* b) {
        const std::int64_t speedA = a->stats().Get("spd");
        const std::int64_t speedB = b->stats().Get("spd");
        if (speedA != speedB) return speedA > speedB;
        if (a->orderInTeam != b->orderInTeam) return a->orderInTeam < b->orderInTeam;
        return a->teamsId < b->teamsId;
    });
}

bool BattleManager::ActiveCharacterIsChefWithAtLeastOneTeammate() const {
    // The living count includes the chef when it stands in the party, hence more than one.
    return _activeCharacter && HasClassTrait(*_activeCharacter, ClassTrait::COOKS_FOR_PARTY) &&
           _playerTeam->GetNumLivingMembers() > 1;
}

void BattleManager::RequestActiveCharacterInput() {
    if (!_activeCharacter) return;
    // Tested before the input mode, so a chef with company chooses its own command even in manual
    // play. It cooks the next meal on the menu if the host can afford it, and otherwise strikes
    // the weakest living enemy.
    if (ActiveCharacterIsChefWithAtLeastOneTeammate()) {
        Skill* skill = &Skill::GetSkill(SkillId::STRIKE);
        std::string mealId = host.GetNextChefMealId();
        // MEAL_0 stands for no meal here: both an empty id and MEAL_0 lead to the strike.
        if (mealId.empty()) mealId = MealId::MEAL_0;
        const MealData* meal = nullptr;
        if (mealId != MealId::MEAL_0) {
            const MealData& candidate = MealData::GetMeal(mealId);
            if (host.CanAffordToCookMeal(candidate)) {
                meal = &candidate;
                skill = &Skill::GetSkill(SkillId::COOK);
                // Ingredients are counted as used when the meal is chosen, before the command is
                // resolved.
                host.MarkNumIngredientsAsUsed(candidate.ingredientCost());
            }
        }
        SetCurrentMeal(meal);
        cachedSkillCommand.Reset(*skill, *_activeCharacter);
        if (!meal) {
            if (CharacterData* weakest = _enemyTeam->GetWeakestLivingMember()) cachedSkillCommand.AddTarget(*weakest);
        } else {
            switch (meal->target()) {
                case MealTarget::RANDOM_ALLY:
                    if (CharacterData* ally = _playerTeam->GetRandomLivingMember(_activeCharacter))
                        cachedSkillCommand.AddTarget(*ally);
                    break;
                case MealTarget::RANDOM_ENEMY:
                    if (CharacterData* enemy = _enemyTeam->GetRandomLivingMember())
                        cachedSkillCommand.AddTarget(*enemy);
                    break;
                case MealTarget::ALL_ALLIES:
                    for (const auto& member : _playerTeam->members)
                        if (!member->dead()) cachedSkillCommand.AddTarget(*member);
                    break;
                case MealTarget::ALL_ENEMIES:
                    for (const auto& member : _enemyTeam->members)
                        if (!member->dead()) cachedSkillCommand.AddTarget(*member);
                    break;
            }
        }
        host.ReceiveCommand(cachedSkillCommand);
        return;
    }
    // Enemies always choose automatically. For a manual turn this step ends without a command, and
    // the index already points at the resolving step, so the player's command has to be received
    // before the battle resumes.
    if (_activeCharacter->curFaction() != Faction::ENEMY && host.trip.inputMode != InputMode::AUTO) {
        host.WaitForManualInput();
        return;
    }
    RunAutocombatForActiveCharacter();
}

void BattleManager::RunAutocombatForActiveCharacter() {
    if (!_activeCharacter) return;
    const NectarScriptContext context{.playerTeam = _playerTeam,
                                      .enemyTeam = _enemyTeam,
                                      .battleNumBasedOn10 = host.trip.battleNum % 10,
                                      .forceWarpAtNextPaths = host.trip.forceWarpAtNextPaths,
                                      .curBattleHasFishAvailable = host.CurBattleHasFishAvailable(),
                                      .curBattleTransmuteLimitReached = CurBattleTransmuteLimitReached()};
    host.ChooseAutomaticCommand(*_activeCharacter, context, cachedSkillCommand);
    CharacterTeam& team = host.GetTeamForFaction(_activeCharacter->curFaction());
    // Counts healing commands in a row for the whole team, not per character; one command of
    // another kind sets it back to 0. The chooser must have set a skill, as it is read here
    // unchecked.
    if (cachedSkillCommand.skill->isHealing)
        ++team.consecutiveHeals;
    else
        team.consecutiveHeals = 0;
    host.ReceiveCommand(cachedSkillCommand);
}

void BattleManager::ReceiveSkillCommand(SkillCommand& inCommand) {
    // Keeps a pointer, not a copy, so the command must outlive the rest of the turn.
    // cachedSkillCommand does, being a member.
    _activeSkillCommand = &inCommand;
    CharacterData& source = *inCommand.source;
    Skill& skill = *inCommand.skill;
    SpendMp(source, EffectiveMpCost(source, skill));
    // Only the first target decides which way the source faces. The test for an empty list must
    // come first, because front() needs an element.
    if (!skill.isFriendly && !inCommand.targets.empty() && BackIsTurnedTo(source, *inCommand.targets.front()))
        FlipDirection(source);
}

void BattleManager::CleanupActiveSkillCommand() {
    for (SkillResult* result : _currentSkillResults) resultPool.Recycle(*result);
}

void BattleManager::CheckForStatusProc() {
    // Leaves before the counter moves, so a surrender does not bring the next status tick closer.
    if (_activeSkillCommand && _activeSkillCommand->skill->Has(SkillTrait::SURRENDERS)) return;
    ++_turnsSinceStatusProc;
    const std::int32_t n = _playerTeam->GetNumLivingMembers() + _enemyTeam->GetNumLivingMembers();
    turnsUntilStatusProc = n;
    if (_turnsSinceStatusProc < n) return;
    _turnsSinceStatusProc = 0;
    for (CharacterData* character : _charactersInBattle) {
        if (character->dead()) continue;
        for (StatusEffect& effect : character->statusEffects()) {
            // Effects bound to the character's own turn are left out because BuildTurnQueue
            // handles them; running them here too would make them act twice.
            if (effect.hasExpired() || effect.onlyProcsOnOwnTurn() || effect.hasCustomProc()) continue;
            effect.ProcTarget(*character);
            EStatusProc.Emit(*character, effect);
        }
        character->stats().EnforceLimits(character);
        EFinishCharacterProcs.Emit(*character);
    }
    RemoveExpiredStatusEffects();
}

// Works in two passes: each expired effect is first taken off its target and announced while it is
// still in the list, and only then is the list trimmed. Listeners therefore receive a reference to
// an effect that still exists.
void BattleManager::RemoveExpiredStatusEffects() {
    for (CharacterData* character : _charactersInBattle) {
        if (character->dead()) continue;
        for (StatusEffect& effect : character->statusEffects()) {
            if (!effect.hasExpired()) continue;
            effect.RemoveFromTarget(*character);
            EStatusExpired.Emit(*character, effect);
        }
        // The brim:: prefix is needed, since the plain name would find this member function, which
        // takes no argument.
        brim::RemoveExpiredStatusEffects(*character);
    }
}

void BattleManager::CheckForPlayerTeamRevive() {
    const BattleTripState& trip = host.trip;
    // If both sides have fallen there is no offer, and CheckForBattleEnd counts the battle as
    // lost.
    if (!_playerTeam->AllMembersDefeated() || _enemyTeam->AllMembersDefeated()) return;
    if (trip.isInteractiveCutscene || trip.isArena) return;
    // The offer starts with battle 11 and is accepted at most once per trip.
    if (trip.battleNum <= 10 || trip.playerSurrendered || playerTeamHasRevivedOnceThisTrip) return;
    if (!_enemyTeam->members.empty() && HasEnemyTrait(*_enemyTeam->members.front(), EnemyTrait::DENIES_PARTY_REVIVE))
        return;
    if (!GameContext::ALLOW_ADS || !host.TeamReviveIsAvailable()) return;
    // With nobody listening, no answer would ever come and the battle would stay paused.
    if (EOfferPlayerTeamRevive.ListenerCount() == 0) return;
    // Must be cleared before the event. A listener may answer at once, and its Resume would be
    // ignored while the battle still counted as running; clearing the flag afterwards would undo
    // that Resume.
    isProcessing = false;
    EOfferPlayerTeamRevive.Emit();
}

void BattleManager::ReceivePlayerTeamReviveResponse(bool inShouldRevive) {
    if (inShouldRevive) {
        _playerTeam->PrepareForAdventure(host.FileView());
        host.ApplyKitchenBoostToPlayerTeam();
        _playerTeam->PrepareForBattle();
        // The enemies are restored as well, so the revived party does not profit from damage
        // already done.
        _enemyTeam->HealAndCureAllMembers();
        host.MarkTeamRevived();
        playerTeamHasRevivedOnceThisTrip = true;
        EPlayerTeamRevived.Emit();
    }
    // Also runs on a refusal: the next step is then CheckForBattleEnd, which finds the party
    // defeated and ends the battle.
    Resume();
}

void BattleManager::CheckForBattleEnd() {
    CharacterTeam* winner = nullptr;
    // The party is tested first, so a turn that fells both sides is a defeat.
    if (_playerTeam->AllMembersDefeated())
        winner = _enemyTeam;
    else if (_enemyTeam->AllMembersDefeated())
        winner = _playerTeam;
    // Turns count from 1 and the test is "greater than", so turn 1000 may still be played and turn
    // 1001 is the last. A side that wins on that very turn keeps its win, because the limit
    // applies only without a winner.
    if (!winner && host.trip.isUsingBattleCredits && _turnNum > BATTLE_CREDITS_TURN_LIMIT) {
        _playerTeam->KillAllMembers();
        winner = _enemyTeam;
        EBattleCreditTurnLimitExceeded.Emit();
    }
    if (winner) EndBattle(winner);
}

void BattleManager::EndBattle(CharacterTeam* inWinningTeam) {
    // Cleared before EBattleEnded, because a listener may set up and start the next battle from
    // inside the event; clearing it later would stop that new battle.
    isProcessing = false;
    if (!host.trip.isInteractiveCutscene)
        _playerTeam->AwardMasteryXpToMembers(host, _playerTeam->GetMasteryXpBoostAsMultiplier());
    host.GiveEquippedPetXp(1);
    // Has to come before EBattleEnded, so that listeners already find the fallen marked as dead.
    if (inWinningTeam == _enemyTeam) CollectFallenPartyMembers();
    EBattleEnded.Emit(inWinningTeam);
}

// A lost battle leaves no party member standing: those the turn limit brought to 0 hp after the turn's
// own death check are collected here, so that the trip ends as a defeat instead of going on with them.
void BattleManager::CollectFallenPartyMembers() {
    std::vector<CharacterData*> fallen;
    for (const auto& member : _playerTeam->members) {
        // Members already marked dead are passed over, so they are not announced a second time.
        if (member->dead() || member->curHp() > 0) continue;
        member->SetDead(true);
        fallen.push_back(member.get());
    }
    if (!fallen.empty()) ECharactersDied.Emit(fallen);
}

void BattleManager::Cleanup() {
    isProcessing = false;
    _turnQueue.clear();
    _charactersInBattle.clear();
    currentDeadCharacters.clear();
    for (SkillResult* result : _currentSkillResults) resultPool.Recycle(*result);
    _currentSkillResults.clear();
    _activeCharacter = nullptr;
    _activeSkillCommand = nullptr;
    // Also lets go of the replacements, which this list holds by shared_ptr.
    pendingCharacterTransformations.clear();
    // Whoever listens to the events below must connect again before a further battle.
    EBattleStarted.DisconnectAll();
    EBattleEnded.DisconnectAll();
    ECharacterActivated.DisconnectAll();
    ESkillResolved.DisconnectAll();
    EStatusProc.DisconnectAll();
    EStatusExpired.DisconnectAll();
    ERegenProc.DisconnectAll();
    EFinishCharacterProcs.DisconnectAll();
    ECharactersDied.DisconnectAll();
    EEnemyLootEarned.DisconnectAll();
}

}  // namespace brim
