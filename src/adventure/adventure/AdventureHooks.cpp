// While a battle runs, the trip adds its own bookkeeping to each of the battle's events (the file's
// statistics, kill counts, floors per hour, relic level-ups, fish, the chef's ingredients, the death
// log) before passing the event on. In the other direction every command — the player's, a script's,
// the chef's — reaches the battle through ReceiveCommand, which completes its targets and applies the
// trip's rules.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "adventure/adventure/Adventure.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/skills/Skill.h"
#include "adventure/skills/rules/Strike.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/SkillId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/EnemyTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim {

// Floors per hour is refreshed once per battle, at its start, and comes in two forms. fph uses the
// distance between battleNum and battleStartNum, so levels skipped by a warp count, while
// fphIgnoringWarpedLevels counts only completed battles. With 60 floors gained in half an hour, 20
// of them by warp, the two read 120 and 80.
void Adventure::OnBattleStarted() {
    elapsedTime = SinceStart();
    const double hours = std::chrono::duration<double, std::ratio<3600>>(elapsedTime).count();
    // At zero elapsed time the division is skipped and both rates keep their previous values.
    if (hours > 0) {
        fph = std::nearbyint(static_cast<double>(battleNum - battleStartNum) / hours);
        fphIgnoringWarpedLevels = std::nearbyint(static_cast<double>(battlesCompleted) / hours);
    }
    // Party-wide item and trait effects are rebuilt from the living members. They are reset first,
    // or cooldownNegation would grow with each battle.
    gamblerCoinActive = false;
    cooldownNegation = 0;
    for (const auto& member : playerTeam.members) {
        if (member->dead()) continue;
        // Reductions stack: an adventurer with both the trait and the gem adds two, and a second
        // wearer adds one more.
        if (member->HasSkillTrait(SkillTrait::SHORTENS_COOLDOWNS)) ++cooldownNegation;
        if (const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(member.get())) {
            if (adventurer->ItemOrVariantIsEquipped(ItemId::GAMBLER_COIN)) gamblerCoinActive = true;
            if (adventurer->ItemOrVariantIsEquipped(ItemId::COOLDOWN_GEM)) ++cooldownNegation;
        }
    }
    maxFishPerBattle = 1;
    // CurBattleHasFishAvailable compares this count with the maximum, so resetting it here gives
    // the new battle its own catch.
    fishCaughtInCurBattle = 0;
    EBattleStarted.Emit(*this);
}

// Cooldowns are processed before the event goes out, so listeners already see the updated state.
void Adventure::OnCharacterActivated(CharacterData& inCharacter) {
    ProcCooldowns(inCharacter);
    ECharacterActivated.Emit(*this, inCharacter);
}

// Results are amended in place before being passed on, which is how listeners learn the relic that
// was levelled, through leveledRelicId. The event has to stay last for that reason.
void Adventure::OnSkillResolved(const std::vector<SkillResult*>& inResults) {
    for (std::size_t i = 0; i < inResults.size(); ++i) {
        SkillResult& result = *inResults[i];
        if (result.wasHuntressCapture) ++adventureStats.soulOrbsCaptured;
        if (result.levelsRandomRelic && !relicsThatCanBeLeveledUp.empty()) {
            Relic& relic = *GetRandomElement(relicsThatCanBeLeveledUp);
            relic.LevelUp(1);
            result.leveledRelicId = relic.id();
        }
        // A skill that hits several targets yields several results but is one use, so only the
        // first result is counted, and only for the player's side. The counter stops at the 32-bit
        // maximum instead of wrapping round.
        if (i == 0 && result.source && result.skill && result.source->curFaction() == Faction::PLAYER) {
            std::int32_t& uses = skillUseCounts[result.skill->id];
            if (uses < std::numeric_limits<std::int32_t>::max()) ++uses;
        }
    }
    // A surrender has no result at all: nothing here may read a first one that is not there.
    if (!inResults.empty() && inResults.front()->skill && inResults.front()->skill->Has(SkillTrait::CATCHES_FISH) &&
        !curFishId.empty()) {
        ++fishCaughtInCurBattle;
        curFile->AugmentGameStat(GameStat::FISH_CAUGHT, 1);
        const FishData& fish = FishData::GetFish(curFishId);
        // The gain is saturated to 64 bits, and each living member receives the full amount; it is
        // not shared out.
        const auto gain = SaturatingCast<std::int64_t>(fish.effectModifier());
        for (const auto& member : playerTeam.members) {
            if (member->dead()) continue;
            if (fish.id() == FishData::FISH_1) {
                member->stats().Augment("atk", gain);
            } else if (fish.id() == FishData::FISH_2) {
                // Current and maximum health rise together, so the catch also gives usable health
                // and not just a higher ceiling.
                member->stats().Augment("hp", gain);
                member->stats().Augment("max_hp", gain);
            }
        }
    }
    ESkillResolved.Emit(*this, inResults);
}

// Only regeneration on the player's side enters the statistics, and only while the trip reports
// them; the event is passed on either way.
void Adventure::OnRegenProc(CharacterData& inData, std::int64_t inHpRegen, std::int64_t inMpRegen) {
    if (isReportingDungeonStats && inData.curFaction() == Faction::PLAYER) {
        AugmentGameStat(GameStat::TOTAL_HP_REGEN, inHpRegen);
        AugmentGameStat(GameStat::TOTAL_MP_REGEN, inMpRegen);
    }
    ERegenProc.Emit(*this, inData, inHpRegen, inMpRegen);
}

// Splits the fallen by their current faction: enemies feed the kill counters, everyone else gets
// an entry in the death log. One call may carry both kinds.
void Adventure::OnCharactersDied(const std::vector<CharacterData*>& inDead) {
    std::int64_t count = 0;
    for (CharacterData* dead : inDead) {
        if (dead->curFaction() == Faction::ENEMY) {
            ++count;
            // The kill count kept under storageId needs real enemy data, so the cast guards it.
            // The per-trip tally below uses id() and also counts enemy-side characters of another
            // type.
            if (const auto* enemy = dynamic_cast<const EnemyCharacterData*>(dead))
                IncrementEnemyKillCount(enemy->storageId);
            ++killsByEnemyId[dead->id()];
        } else {
            // Positions in the log start at 1, so the member at index 2 is logged as 3. A
            // character not found in the player's team keeps position 1.
            std::int32_t position = 1;
            for (std::size_t i = 0; i < playerTeam.members.size(); ++i)
                if (playerTeam.members[i].get() == dead) position = static_cast<std::int32_t>(i) + 1;
            LogAdventureDeath(*dead, position, battleNum);
        }
    }
    enemiesKilled += count;
    ECharactersDied.Emit(*this, inDead);
}

void Adventure::OnEnemyLootEarned(CharacterData& inCharacter, const LootBundle& inLoot, std::int32_t inKeys) {
    AddLootBundle(inLoot);
    // Keys belong to the trip and pay for locked portals. Adding with saturation keeps a huge
    // total from wrapping to a negative balance.
    keys = SaturatingAdd<std::int32_t>(keys, inKeys);
    EEnemyLootEarned.Emit(*this, inCharacter, inLoot, inKeys);
}

// Closes the battle's books and restarts the trip's loop. The ambush flag is cleared only now
// because the death log and the loot rolls read it while the battle is being settled.
void Adventure::OnBattleEnded(CharacterTeam* inWinningTeam) {
    curBattleIsMineshaft = false;
    curBattleIsAmbush = false;
    curBattleIsAltPath = false;
    if (isReportingDungeonStats) {
        // Victory is decided by the team's address, so any other value, a null pointer included,
        // counts as a loss.
        if (inWinningTeam == &playerTeam) {
            AugmentGameStat(GameStat::BATTLES_WON, 1);
            if (trip.inputMode == InputMode::AUTO) AugmentGameStat(GameStat::BATTLES_WON_WITH_AC, 1);
        } else {
            AugmentGameStat(GameStat::BATTLES_LOST, 1);
        }
    }
    // Ingredients used in the battle are settled before listeners hear of its end, so they find
    // the file's stock already reduced.
    ReconcileChefIngredients();
    insideBattle = false;
    EBattleEnded.Emit(*this, inWinningTeam);
    // Both flags are read after the event, so a listener that pauses or completes the trip stops
    // the loop from starting again.
    if (isPausedExternally || isComplete) return;
    isProcessing = true;
    RunLoop();
}

// ---- Commands

void Adventure::WaitForManualInput() {
    Pause(false);
    EInputRequested.Emit(*this);
    // Opens the gate that OnCharacterClicked checks. ReceiveCommand shuts it again, so one request
    // accepts at most one clicked command.
    isAcceptingManualInput = true;
}

// Turns a click into a command if the skill may be used on that character. A refused click returns
// without touching isAcceptingManualInput, so the player can simply click someone else.
void Adventure::OnCharacterClicked(CharacterData& inTarget, Skill& inActiveSkill) {
    CharacterData* active = battleManager.activeCharacter();
    if (!isAcceptingManualInput || !active || active->curFaction() != Faction::PLAYER) return;
    CharacterData* target = &inTarget;
    // A defending skill applies to the active character whoever was clicked, and so skips the side
    // checks below.
    if (inActiveSkill.Has(SkillTrait::DEFENDS)) {
        target = active;
    } else {
        const bool sameSide = inTarget.curFaction() == active->curFaction();
        if (sameSide && !inActiveSkill.isFriendly) return;
        if (!sameSide && inActiveSkill.isFriendly) return;
        if (inActiveSkill.IsTargetType(SkillTarget::SINGLE) && &inTarget == active && !inActiveSkill.allowsSelfTarget)
            return;
    }
    cachedSkillCommand.Reset(inActiveSkill, *active);
    cachedSkillCommand.AddTarget(*target);
    ReceiveCommand(cachedSkillCommand);
}

// Each step works on what the previous one left in the command: arena swap, lure, further targets,
// self-targeting, fish, cooldown, delirium. The caller's command is changed in place and must have
// a source and a skill, while its target list may be empty.
void Adventure::ReceiveCommand(SkillCommand& inCommand) {
    isAcceptingManualInput = false;
    CharacterData& source = *inCommand.source;
    // The swap has to come first, since targeting, traits and cooldown below are all read from the
    // final skill. An empty answer means the skill stays as it is.
    if (IsArena())
        if (const std::string_view swapped = ArenaSkillInPlaceOf(source, inCommand.skill->id); !swapped.empty())
            inCommand.skill = &Skill::GetSkill(swapped);
    Skill& skill = *inCommand.skill;

    if (!inCommand.targets.empty()) {
        CharacterTeam& targetTeam = GetTeamForFaction(inCommand.targets.front()->curFaction());
        if (!skill.isFriendly) {
            // A lure pulls only hostile skills and replaces just the first target. It is settled
            // before the others are added, so a single-target skill hits the luring member alone,
            // while a wider one still spreads from there.
            if (CharacterData* lured = targetTeam.GetMemberWithLure()) {
                inCommand.targets.front() = lured;
                ProcLure(*lured);
            }
        }
        CharacterData* first = inCommand.targets.front();
        // Fills the command in team order up to the limit, passing over the dead and the first
        // target so that the latter is not added twice.
        const auto addOthers = [&](std::size_t inLimit, bool inSameSideOnly) {
            std::size_t added = 0;
            for (const auto& member : targetTeam.members) {
                if (added >= inLimit) break;
                if (member->dead() || member.get() == first) continue;
                if (inSameSideOnly && GetSideOfScreen(*member) != GetSideOfScreen(*first)) continue;
                inCommand.AddTarget(*member);
                ++added;
            }
        };
        switch (skill.targetType) {
            case SkillTarget::VARIABLE: {
                const std::int32_t p = source.variableTargetPreference;
                if (p > 1) {
                    const std::int32_t n = targetTeam.GetNumLivingMembers();
                    // The preference counts the first target too, hence the minus one. A
                    // preference of 3 against five living members adds 2, against two living
                    // members it adds 1. With one living member the result is 0, which lifts the
                    // limit, and the loop then adds whoever is alive besides the first target. A
                    // preference of 1 or less leaves the single target.
                    const std::int32_t extra = std::min(p - 1, n - 1);
                    addOthers(extra <= 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(extra),
                              false);
                }
                break;
            }
            case SkillTarget::ALL:
                addOthers(std::numeric_limits<std::size_t>::max(), false);
                break;
            case SkillTarget::SPECIAL:
                // Spreads only to members standing on the same side of the screen as the first
                // target.
                addOthers(std::numeric_limits<std::size_t>::max(), true);
                break;
            case SkillTarget::SINGLE:
                break;
        }
    }
    // Comes after the lure so that the user ends up in first place whatever was picked before;
    // targets added behind the first one stay.
    if (skill.Has(SkillTrait::TARGETS_ITSELF)) {
        if (inCommand.targets.empty())
            inCommand.AddTarget(source);
        else
            inCommand.targets.front() = &source;
    }
    skill.PerformSetupTasks();

    // Cleared for each command, so a fish drawn for an earlier one cannot be credited to this one.
    curFishId.clear();
    if (skill.Has(SkillTrait::CATCHES_FISH) && CurBattleHasFishAvailable())
        curFishId = std::string(FlipCoin() ? FishData::FISH_1 : FishData::FISH_2);

    if (skill.cooldown > 0) {
        // Party reductions come off before the extra turn is added. A cooldown of 4 with a
        // negation of 1 is stored as 4 (3 + 1); with a negation of 4 or more none is stored.
        const std::int32_t turns = skill.cooldown - cooldownNegation;
        if (turns > 0) AddCooldown(source, skill.id, turns + 1);
    }

    // Half of a delirious character's commands become a strike on a random living member of its
    // own side, possibly itself. Surrendering is exempt. As this follows the cooldown step, the
    // intended skill goes on cooldown even though it was not performed.
    if (source.HasStatusEffect(StatusEffectType::DELIRIUM) && !skill.Has(SkillTrait::SURRENDERS) &&
        PercentageChance(50)) {
        inCommand.Reset(Skill::GetSkill(SkillId::STRIKE), source);
        if (CharacterData* ally = GetTeamForFaction(source.curFaction()).GetRandomLivingMember())
            inCommand.AddTarget(*ally);
    }

    battleManager.ReceiveSkillCommand(inCommand);
    // Listeners get the command as it was finally carried out, including any swapped skill or
    // redirected target.
    ESkillUsed.Emit(*this, inCommand);
}

bool Adventure::CurBattleHasFishAvailable() const {
    return (curArea == AdventureArea::RIVER || curArea == AdventureArea::TAR_SWAMP) &&
           fishCaughtInCurBattle < maxFishPerBattle && !curBattleIsMineshaft;
}

// ---- The kitchen and the chef

void Adventure::ApplyKitchenBoostToPlayerTeam() {
    const std::int32_t a =
        GameContext::KITCHEN_PERCENT_BOOST_PER_LEVEL * curFile->GetPurchaseLevel(PurchaseId::KITCHEN);
    if (a <= 0) return;
    double percent = a;
    if (startedAdventureWithTheTavernBoostSkillActive)
        percent = static_cast<double>(SaturatingCast<std::int32_t>(static_cast<float>(a) * 1.1f));
    playerTeam.BoostMaxHPByPercent(percent);
}

// Walks the menu in a circle: with three meals the index runs 0, 1, 2, 0. The index must lie
// inside the menu, so a change of menu has to keep it below the new size.
std::string Adventure::GetNextChefMealId() {
    if (!chefMenu || chefMenu->empty()) return "MEAL_0";
    std::string meal = (*chefMenu)[chefMenuIndex];
    chefMenuIndex = (chefMenuIndex + 1) % chefMenu->size();
    return meal;
}

bool Adventure::CanAffordToCookMeal(const MealData& inMeal) {
    return GetNumChefIngredientsAvailable() >= inMeal.ingredientCost();
}

// Pays for the ingredients the chef has used so far, from the save file and the trip's loot alike.
// With 5 used, and 3 owned of the first kind drawn, it takes 3 and then 2 of the next. Whatever
// the stock cannot cover stays in the accumulator for the next call.
void Adventure::ReconcileChefIngredients() {
    if (numUsedIngredientsAccumulated > 0) {
        // A fresh order each time spreads the cost over the kinds instead of draining the first in
        // the list.
        Shuffle(shuffledIngredientList, RuleDice());
        for (const std::string& id : shuffledIngredientList) {
            if (numUsedIngredientsAccumulated <= 0) break;
            const std::int64_t owned = curFile->GetNumItemOwned(id).ToInt64Saturated();
            if (owned <= 0) continue;
            const auto q = static_cast<std::int32_t>(std::min<std::int64_t>(numUsedIngredientsAccumulated, owned));
            numIngredientsAvailableInFile -= q;
            numUsedIngredientsAccumulated -= q;
            curFile->RemoveItem(id, q);
            adventureLoot.RemoveItem(id, BigInteger(std::int64_t{q}));
        }
    }
    // A living cook gets a fresh count from the file, which also takes in ingredients gained since
    // the last one.
    if (playerTeam.LivingMemberHasClassTrait(ClassTrait::COOKS_FOR_PARTY))
        numIngredientsAvailableInFile = SaturatingCast<std::int32_t>(curFile->GetNumIngredientsAvailable());
}

// ---- The log

void Adventure::LogAdventureMessage(std::string_view inLocaleId, std::string_view inIcon) {
    adventureLog.push_back(MakeMomentLogMessage(SinceStart(), inLocaleId, battleNum, inIcon));
}

// Collects the facts while they still hold: the ambush flag is cleared once the battle ends, so
// deaths must be logged before that.
void Adventure::LogAdventureDeath(CharacterData& inCharacter, std::int32_t inPosition, std::int64_t inFloor) {
    DeathLogFacts facts;
    facts.characterId = inCharacter.id();
    facts.characterName = inCharacter.name();
    facts.position = inPosition;
    facts.floor = inFloor;
    facts.source = inCharacter.mostRecentSourceOfDamage;
    facts.sourceWasStatusProc = inCharacter.mostRecentSourceOfDamageWasStatusEffect;
    const std::string& skillId = inCharacter.mostRecentSkillIdToCauseDamage;
    // With no skill recorded, or an id that is no longer known, the skill fields keep their
    // defaults and the entry is still written.
    if (!skillId.empty() && Skill::Exists(skillId)) {
        const Skill& skill = Skill::GetSkill(skillId);
        facts.skillName = skill.name();
        facts.skillIsBasicAttack = dynamic_cast<const Strike*>(&skill) != nullptr;
    }
    facts.wasBackAttack = inCharacter.mostRecentSourceOfDamageWasBackAttack;
    facts.wasAmbush = curBattleIsAmbush;
    facts.wasFromReflect = inCharacter.mostRecentSourceOfDamageWasFromReflect;
    for (const StatusEffect& effect : inCharacter.statusEffects()) facts.statusEffects.push_back(effect.type());
    // The rate was computed when the battle began, so the entry shows that figure and not one for
    // the moment of death.
    if (curFile->PurchaseIsActive(PurchaseId::ODDITY_FPH)) facts.floorsPerHour = static_cast<std::int64_t>(fph);
    adventureLog.push_back(MakeDeathLogMessage(SinceStart(), facts));
}

}  // namespace brim
