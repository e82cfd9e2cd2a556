// How a script chooses a command: the triggers in priority order, each with its chance, its candidates,
// its conditions, its skill and the refusals that keep a script from wasting a turn.

#include <charconv>
#include <stdexcept>
#include <string>

#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/SkillCommand.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/scripts/NectarScriptContext.h"
#include "adventure/scripts/NectarScriptTables.h"
#include "adventure/skills/Skill.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"

namespace brim {

namespace {

using C = NectarScriptCondition;
using Cmp = NectarScriptComparison;
using K = NectarScriptSkillCategory;

// Turns a script's triggers into one filled SkillCommand. Execute passes to ExecuteTriggers, which
// stores the context, the actor and the two teams in the script's working fields. For each
// trigger, EvalTrigger gathers candidates in potentialTargets, narrows them through EvalCondition,
// gets a skill from ChooseSkill and applies the refusals before it touches the command.
// EvalTrigger and ChooseSkill read the working fields unchecked, so those must be set first, and a
// Cleanup object empties them on the way out. The free helpers parse compare values and sort or
// pick candidates by percent.
std::int64_t ParseNumber(std::string_view inText) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // The whole text must be consumed: "60" passes, while "60%" stops before its end and raises.
    // from_chars skips no leading spaces and takes no plus sign, and a number too large for 64
    // bits comes back as an error, so these raise too.
    if (error != std::errc{} || end != inText.data() + inText.size() || inText.empty())
        throw std::invalid_argument("A nectar script compare value is not a whole number: '" + std::string(inText) +
                                    "'");
    return value;
}

// Ordering by a percent, stable, in place: a handful of candidates, and no allocation in a battle turn.
template <typename Key>
void StableSortBy(std::vector<CharacterData*>& ioList, Key inKey, bool inDescending) {
    // Insertion sort: everything before i is already in order, and larger (or, when descending,
    // smaller) entries shift one place right until the gap fits the moving one.
    for (std::size_t i = 1; i < ioList.size(); ++i) {
        CharacterData* moving = ioList[i];
        const std::int64_t key = inKey(*moving);
        std::size_t j = i;
        while (j > 0) {
            const std::int64_t before = inKey(*ioList[j - 1]);
            // Stopping on equal keys is what keeps the sort stable. Descending, 95, 100, 95
            // becomes 100, 95, 95 with the first 95 still ahead of the second.
            if (inDescending ? before >= key : before <= key) break;
            ioList[j] = ioList[j - 1];
            --j;
        }
        ioList[j] = moving;
    }
}

// Returns nullptr for an empty list. inBetter has to be a strict comparison: with "less or equal"
// a later candidate would win a tie.
template <typename Key, typename Better>
CharacterData* BestBy(const std::vector<CharacterData*>& inList, Key inKey, Better inBetter) {
    CharacterData* best = nullptr;
    std::int64_t bestKey = 0;
    for (CharacterData* candidate : inList) {
        const std::int64_t key = inKey(*candidate);
        // bestKey means nothing until best is set, so the null test must come first.
        if (!best || inBetter(key, bestKey)) best = candidate, bestKey = key;
    }
    return best;
}

// Plain functions with one fixed signature, so that they can be handed as keys to both
// StableSortBy and BestBy.
std::int64_t HpPercent(const CharacterData& inCharacter) { return GetHpPercent(inCharacter); }
std::int64_t MpPercent(const CharacterData& inCharacter) { return GetMpPercent(inCharacter); }
bool Lower(std::int64_t a, std::int64_t b) { return a < b; }
bool Higher(std::int64_t a, std::int64_t b) { return a > b; }

// The rank a RANK condition reads: an enemy's own, the janitor's as a boss, and none for anyone else.
std::optional<std::int64_t> RankOf(const CharacterData& inCharacter) {
    // The pointer form of dynamic_cast gives nullptr instead of raising for a character that is no
    // enemy. An enemy's own rank wins even if it also has the janitor's trait.
    if (const auto* enemy = dynamic_cast<const EnemyCharacterData*>(&inCharacter))
        return static_cast<std::int64_t>(enemy->rank);
    if (HasClassTrait(inCharacter, ClassTrait::MOPS_FLOORS)) return static_cast<std::int64_t>(EnemyRank::BOSS);
    return std::nullopt;
}

}  // namespace

// EvalCondition passes the candidate's or team's value as inA and the trigger's value as inB, so
// LESS_THAN with "50" reads as "value below 50" and 50 itself fails.
bool NectarScript::EvalNumericComparison(std::int64_t inA, std::int64_t inB, NectarScriptComparison inComparison) {
    switch (inComparison) {
        case Cmp::LESS_THAN:
            return inA < inB;
        case Cmp::GREATER_THAN:
            return inA > inB;
        case Cmp::EQUALS:
            return inA == inB;
        case Cmp::NOT_EQUALS:
            return inA != inB;
    }
    // Reached only by a comparison outside the four cases, as each of them returns.
    throw std::invalid_argument("Invalid numeric comparison: " + std::string(EnumName(inComparison)));
}

// Text has no order here: anything but EQUALS and NOT_EQUALS raises.
bool NectarScript::EvalStringComparison(std::string_view inA, std::string_view inB,
                                        NectarScriptComparison inComparison) {
    if (inComparison == Cmp::EQUALS) return inA == inB;
    if (inComparison == Cmp::NOT_EQUALS) return inA != inB;
    throw std::invalid_argument("Invalid numeric comparison: " + std::string(EnumName(inComparison)));
}

// Judged by percent and not by points: a character at 50 of 400 counts as lower than one at 30 of
// 100.
CharacterData* NectarScript::GetLowestHpPercentTarget(const std::vector<CharacterData*>& inList) {
    return BestBy(inList, HpPercent, Lower);
}
CharacterData* NectarScript::GetHighestHpPercentTarget(const std::vector<CharacterData*>& inList) {
    return BestBy(inList, HpPercent, Higher);
}
CharacterData* NectarScript::GetLowestMpPercentTarget(const std::vector<CharacterData*>& inList) {
    return BestBy(inList, MpPercent, Lower);
}
CharacterData* NectarScript::GetHighestMpPercentTarget(const std::vector<CharacterData*>& inList) {
    return BestBy(inList, MpPercent, Higher);
}
// Takes the first exact match in list order, or nullptr when nobody stands at that percent.
CharacterData* NectarScript::GetTargetHpPercentEquals(const std::vector<CharacterData*>& inList,
                                                      std::int64_t inPercent) {
    for (CharacterData* c : inList)
        if (GetHpPercent(*c) == inPercent) return c;
    return nullptr;
}
CharacterData* NectarScript::GetTargetMpPercentEquals(const std::vector<CharacterData*>& inList,
                                                      std::int64_t inPercent) {
    for (CharacterData* c : inList)
        if (GetMpPercent(*c) == inPercent) return c;
    return nullptr;
}

// A script without triggers gives up here, so the default trigger is not tried for it; that
// fallback needs at least one trigger that was tried and failed.
bool NectarScript::Execute(CharacterData& inActive, const NectarScriptContext& inContext, SkillCommand& outCommand) {
    if (triggers.empty()) return false;
    return ExecuteTriggers(inActive, inContext, outCommand);
}

bool NectarScript::ExecuteTriggers(CharacterData& inActive, const NectarScriptContext& inContext,
                                   SkillCommand& outCommand) {
    adventure = &inContext;
    activeCharacter = &inActive;
    // Sides are relative to the actor's current faction: for an enemy, opposingTeam is the
    // player's team.
    opposingTeam = &inContext.GetTeamOppositeOfFaction(inActive.curFaction());
    ownTeam = &inContext.GetTeamForFaction(inActive.curFaction());
    potentialSkill = nullptr;
    bool filled = false;
    // Clear the working state however the evaluation ends: a bad compare value raises from inside.
    struct Cleanup {
        NectarScript& script;
        ~Cleanup() { script.Clear(); }
    } cleanup{*this};
    for (NectarScriptTrigger& trigger : triggers)
        if ((filled = EvalTrigger(trigger, outCommand))) break;
    if (!filled) {
        // A copy, because Tables() is const while EvalTrigger takes a mutable trigger and may
        // rewrite its skill category.
        NectarScriptTrigger fallback = Tables().defaultTrigger;
        filled = EvalTrigger(fallback, outCommand);
    }
    return filled;
}

// Premade scripts outlive the battles that use them, so no pointer to a character or team may stay
// behind. Clearing a vector keeps its capacity, which later evaluations reuse.
void NectarScript::Clear() {
    potentialTargets.clear();
    culledTargets.clear();
    potentialSkill = nullptr;
    adventure = nullptr;
    activeCharacter = nullptr;
    ownTeam = nullptr;
    opposingTeam = nullptr;
}

// Every refusal returns false before outCommand is touched; the command is written only in the
// last steps. The order matters: candidates come first, then the skill, then the checks that need
// both.
bool NectarScript::EvalTrigger(NectarScriptTrigger& ioTrigger, SkillCommand& outCommand) {
    // A chance of 100 or more skips the roll altogether. At 70 the trigger goes on only when
    // PercentageChance(70) says so.
    if (ioTrigger.percentageChance < 100 && !PercentageChance(ioTrigger.percentageChance)) return false;

    potentialTargets.clear();
    culledTargets.clear();
    switch (ioTrigger.target) {
        case NectarScriptTarget::SELF:
            potentialTargets.push_back(activeCharacter);
            break;
        // The actor is left out, so a trigger for an ally never picks the one acting; SELF covers
        // that case. A sole survivor has no candidates here and the trigger fails.
        case NectarScriptTarget::ALLY:
            for (const auto& member : ownTeam->members)
                if (!member->dead() && member.get() != activeCharacter) potentialTargets.push_back(member.get());
            break;
        case NectarScriptTarget::ENEMY:
            for (const auto& member : opposingTeam->members)
                if (!member->dead()) potentialTargets.push_back(member.get());
            break;
    }
    if (potentialTargets.empty()) return false;

    // ANY is settled here because EvalCondition does not accept it. One candidate is drawn at
    // random, and a secondary condition then judges that one alone.
    if (ioTrigger.condition == C::ANY) {
        CharacterData* picked = GetRandomElement(potentialTargets);
        potentialTargets.assign(1, picked);
    } else {
        EvalCondition(ioTrigger.condition, ioTrigger.comparison, ioTrigger.compareValue, potentialTargets);
    }
    if (potentialTargets.empty()) return false;
    // The second condition sees only the survivors of the first, so the two combine as "and", and
    // their order counts when one of them is WEAKEST or a team condition.
    if (ioTrigger.hasSecondaryCondition) {
        EvalCondition(ioTrigger.secondaryCondition, ioTrigger.secondaryComparison, ioTrigger.secondaryCompareValue,
                      potentialTargets);
        if (potentialTargets.empty()) return false;
    }

    // Aimed at oneself, a heal or a buff must be one that may be: the trigger keeps the sharper category.
    if (ioTrigger.target == NectarScriptTarget::SELF) {
        // The change is written into the script's own trigger and stays there. Repeating it does
        // nothing, as the new category matches neither test.
        if (ioTrigger.skillCategory == K::STRONGEST_HEAL) ioTrigger.skillCategory = K::STRONGEST_SELF_HEAL;
        if (ioTrigger.skillCategory == K::ANY_BUFF) ioTrigger.skillCategory = K::ANY_SELF_BUFF;
    }
    potentialSkill = ChooseSkill(ioTrigger.skillCategory, ioTrigger.skillId);
    // A null skill means that nothing fitted the category. CanUseSkill is needed even for a found
    // skill, since SPECIFIC returns the named one without asking whether the actor can use it.
    if (!potentialSkill || !CanUseSkill(*activeCharacter, potentialSkill->id)) return false;
    Skill& skill = *potentialSkill;

    // A friendly skill found by a trigger that looks at the enemy goes to whoever of our own needs it most.
    if (ioTrigger.target == NectarScriptTarget::ENEMY && skill.isFriendly && !skill.Has(SkillTrait::DEFENDS)) {
        // The candidates found among the enemy are replaced by one member of our own side. The
        // actor is passed along only when the skill may not be used on oneself. A skill that
        // DEFENDS skips this step and keeps its candidate.
        CharacterData* weakest = ownTeam->GetWeakestLivingMember(skill.allowsSelfTarget ? nullptr : activeCharacter);
        if (!weakest) return false;
        potentialTargets.assign(1, weakest);
    }
    // Categories such as ANY can yield an attack, which must not land on an ally or on the actor;
    // the trigger fails instead of looking for another skill.
    if (ioTrigger.target != NectarScriptTarget::ENEMY && !skill.isFriendly) return false;
    if (ioTrigger.target == NectarScriptTarget::SELF && !skill.allowsSelfTarget) return false;

    // From here on only the front candidate counts. It is read after the redirection above, so the
    // checks look at the character who will really be targeted.
    CharacterData& first = *potentialTargets.front();
    if (skill.Has(SkillTrait::STEALS) && first.hasBeenStolenFrom) return false;
    if (skill.Has(SkillTrait::CATCHES_FISH) && !adventure->curBattleHasFishAvailable) return false;
    // Refused once the battle's limit is reached, and in battles whose number ends in 5, such as 5
    // or 15.
    if (skill.Has(SkillTrait::TRANSMUTES) &&
        (adventure->curBattleTransmuteLimitReached || adventure->battleNumBasedOn10 == 5))
        return false;
    if (skill.Has(SkillTrait::FORETELLS_WARP) && adventure->forceWarpAtNextPaths) return false;
    if (skill.Has(SkillTrait::MARKS) && first.HasStatusEffect(StatusEffectType::MARKED)) return false;
    if (activeCharacter->isArenaNpc && !skill.allowedForArenaNpcs) return false;
    // Asked of the actor's own team, so heals by its other members can count towards the limit as
    // well.
    if (skill.isHealing && ownTeam->HasReachedConsecutiveHealLimit()) return false;

    outCommand.Reset(skill, *activeCharacter);
    // One target goes in, so the sorting in EvalCondition decides who it is. With HP LESS_THAN
    // "60" and allies at 55, 20 and 40, the list becomes 20, 40, 55 and the ally at 20 is chosen.
    outCommand.AddTarget(first);
    return true;
}

// Needs activeCharacter to be set. It only picks a skill; usability, target and battle rules are
// checked by EvalTrigger afterwards.
Skill* NectarScript::ChooseSkill(NectarScriptSkillCategory inCategory, const std::string& inSkillId) const {
    const CharacterData& c = *activeCharacter;
    switch (inCategory) {
        case K::SPECIFIC:
            // The address of a reference, so this case never gives nullptr.
            return &Skill::GetSkill(inSkillId);
        case K::DEFAULT:
            return GetDefaultSkill(c);
        case K::STRONGEST_SELF_HEAL:
            // In both "strongest" helpers the second argument asks for a group skill. The third
            // asks for a self heal here, but for a single-target skill in the damage helper.
            return GetStrongestUsableHealSkill(c, false, true);
        case K::STRONGEST_HEAL:
            return GetStrongestUsableHealSkill(c, false, false);
        case K::STRONGEST_GROUP_HEAL:
            return GetStrongestUsableHealSkill(c, true, false);
        case K::STRONGEST_ATTACK:
            return GetStrongestUsableDamageSkill(c, false, false);
        case K::STRONGEST_GROUP_ATTACK:
            return GetStrongestUsableDamageSkill(c, true, false);
        case K::STRONGEST_SINGLE_TARGET_ATTACK:
            return GetStrongestUsableDamageSkill(c, false, true);
        case K::ANY_NON_FRIENDLY_THAT_CONSUMES_MP:
            return GetAnyNonFriendlySkillThatUsesMP(c);
        case K::ANY_NON_FRIENDLY_THAT_DOESNT_CONSUME_MP:
            return GetAnyNonFriendlySkillThatDoesntUseMP(c);
        case K::ANY:
            return GetRandomUsableSkill(c);
        case K::ANY_SELF_BUFF:
            return GetAnySkillThatSelfBuffs(c);
        case K::ANY_BUFF:
            return GetAnySkillThatBuffs(c);
        case K::ANY_DEBUFF:
            return GetAnySkillThatDebuffs(c);
    }
    throw std::invalid_argument("Skill category " + std::string(EnumName(inCategory)) + " is not supported");
}

// Goes by the candidate's side and not the actor's, so TEAM_HP in an ALLY trigger reads the
// actor's own team and in an ENEMY trigger the opposing one.
CharacterTeam& NectarScript::TeamOf(const CharacterData& inCharacter) const {
    return inCharacter.curFaction() == Faction::PLAYER ? *adventure->playerTeam : *adventure->enemyTeam;
}

void NectarScript::EvalCondition(NectarScriptCondition inCondition, NectarScriptComparison inComparison,
                                 std::string_view inCompareValue, const std::vector<CharacterData*>& inCandidates) {
    // culledTargets collects the candidates that pass. Writing there leaves inCandidates intact
    // while it is read, even when it is potentialTargets itself.
    culledTargets.clear();
    const auto keep = [&](auto inPasses) {
        for (CharacterData* candidate : inCandidates)
            if (inPasses(*candidate)) culledTargets.push_back(candidate);
    };
    // The team conditions judge the first candidate's whole side and keep that candidate alone.
    const auto keepFirstWhen = [&](auto inTeamValue) {
        // front() on an empty vector is undefined, so this test must stay ahead of it.
        if (inCandidates.empty()) return;
        CharacterData* first = inCandidates.front();
        if (EvalNumericComparison(inTeamValue(TeamOf(*first)), ParseNumber(inCompareValue), inComparison))
            culledTargets.push_back(first);
    };
    const auto orderByPercent = [&](auto inKey) {
        // Puts the most extreme candidate first: the lowest for LESS_THAN, the highest for
        // GREATER_THAN. EQUALS and NOT_EQUALS leave the team order alone.
        if (inComparison == Cmp::LESS_THAN) StableSortBy(culledTargets, inKey, false);
        if (inComparison == Cmp::GREATER_THAN) StableSortBy(culledTargets, inKey, true);
    };

    switch (inCondition) {
        case C::WEAKEST:
            // Ignores the comparison and the value, and keeps at most one candidate.
            if (CharacterData* weakest = GetLowestHpPercentTarget(inCandidates)) culledTargets.push_back(weakest);
            break;
        case C::HP: {
            // Parsed once, before the loop, so a bad value raises whatever the candidates are.
            const std::int64_t value = ParseNumber(inCompareValue);
            keep([&](const CharacterData& c) { return EvalNumericComparison(GetHpPercent(c), value, inComparison); });
            orderByPercent(HpPercent);
            break;
        }
        case C::MP: {
            const std::int64_t value = ParseNumber(inCompareValue);
            keep([&](const CharacterData& c) {
                // Ore never passes an MP test, not even under NOT_EQUALS. The HP test above has no
                // such exception.
                return !c.isOre() && EvalNumericComparison(GetMpPercent(c), value, inComparison);
            });
            orderByPercent(MpPercent);
            break;
        }
        case C::RANK: {
            // The value is a rank's name, and ranks compare by their enumerators' numeric order,
            // so reordering EnemyRank would change what scripts do.
            const auto rank = static_cast<std::int64_t>(EnumFromNameOrThrow<EnemyRank>(inCompareValue, "enemy rank"));
            keep([&](const CharacterData& c) {
                const std::optional<std::int64_t> own = RankOf(c);
                // A candidate without a rank is dropped under every comparison, NOT_EQUALS
                // included.
                return own && EvalNumericComparison(*own, rank, inComparison);
            });
            break;
        }
        case C::IS_ORE:
            keep([](const CharacterData& c) { return c.isOre(); });
            break;
        case C::ISNT_ORE:
            keep([](const CharacterData& c) { return !c.isOre(); });
            break;
        case C::BACK_IS_TURNED:
            // Ore fails this test and the opposite one below, so the two are not exact
            // complements.
            keep([&](const CharacterData& c) { return !c.isOre() && BackIsTurnedTo(c, *activeCharacter); });
            break;
        case C::BACK_ISNT_TURNED:
            keep([&](const CharacterData& c) { return !c.isOre() && !BackIsTurnedTo(c, *activeCharacter); });
            break;
        case C::STATUS: {
            const auto category = EnumFromNameOrThrow<StatusEffectCategory>(inCompareValue, "status category");
            // An ordering comparison makes no sense for a category: nobody is kept and the trigger
            // fails without raising. An unknown category name has already raised above.
            if (inComparison != Cmp::EQUALS && inComparison != Cmp::NOT_EQUALS) break;
            const bool wanted = inComparison == Cmp::EQUALS;
            keep([&](const CharacterData& c) {
                switch (category) {
                    case StatusEffectCategory::POSITIVE:
                        return HasPostiveStatusEffect(c) == wanted;
                    case StatusEffectCategory::NEGATIVE:
                        return HasNegativeStatusEffect(c) == wanted;
                    case StatusEffectCategory::NONE:
                        // The test is reversed because NONE asks for absence: EQUALS keeps those
                        // with no effect at all, NOT_EQUALS those with at least one.
                        return HasAnyStatusEffect(c) != wanted;
                }
                return false;
            });
            break;
        }
        case C::HAS_ESSENCE:
            keep([](const CharacterData& c) { return c.hasEssence(); });
            break;
        case C::NO_ESSENCE:
            // Ore is excluded explicitly, as it would otherwise count as a target without essence.
            keep([](const CharacterData& c) { return !c.isOre() && !c.hasEssence(); });
            break;
        case C::IS_JANITOR:
            keep([](const CharacterData& c) { return HasClassTrait(c, ClassTrait::MOPS_FLOORS); });
            break;
        case C::ISNT_JANITOR:
            keep([](const CharacterData& c) { return !HasClassTrait(c, ClassTrait::MOPS_FLOORS); });
            break;
        case C::POSITION: {
            const std::int64_t value = ParseNumber(inCompareValue);
            keep([&](const CharacterData& c) {
                // The stored order counts from 0 and the script's positions from 1: a character
                // with order 2 matches "3".
                return EvalNumericComparison(std::int64_t{c.originalOrderInTeam} + 1, value, inComparison);
            });
            break;
        }
        case C::TEAM_ALIVE:
            keepFirstWhen([](const CharacterTeam& t) { return t.GetNumLivingMembers(); });
            break;
        case C::TEAM_HP:
            keepFirstWhen([](const CharacterTeam& t) { return t.GetTeamHPPercent(); });
            break;
        case C::TEAM_NUM_BACK_TURNED:
            // Counts the members of the candidate's team who have their backs to the actor, not to
            // the whole opposing side.
            keepFirstWhen([&](const CharacterTeam& t) { return t.GetNumMembersWithBackTurnedTo(*activeCharacter); });
            break;
        // ANY ends up here, so it cannot serve as a secondary condition.
        default:
            throw std::invalid_argument("Trigger condition " + std::string(EnumName(inCondition)) +
                                        " is not supported as a condition");
    }
    // The only write to potentialTargets in this method: if a value raises earlier, the previous
    // candidates are still in place.
    potentialTargets.assign(culledTargets.begin(), culledTargets.end());
}

}  // namespace brim
