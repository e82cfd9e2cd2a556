/*
 * Holds the members of one side of a battle, gets them ready for the trip and for each battle, and
 * answers questions about them by walking the list in team order. The steps that change the
 * membership or prepare the members mark the whole-party bonus as due; CalculateTeamBonusStats
 * sums it afresh and clears the mark. The bonus getters read the last sum without refreshing it,
 * so a caller must have it refreshed first. Most queries skip members whose dead flag is set. A
 * member replaced mid-battle moves to formerMembers, which keeps it alive until the next
 * PrepareForBattle or Cleanup.
 */
#include "adventure/battle/CharacterTeam.h"

#include <cmath>
#include <stdexcept>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/trip/SpawnPattern.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "model/characters/CharacterFileView.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {
bool Living(const std::shared_ptr<CharacterData>& inMember) { return !inMember->dead(); }
}  // namespace

// The member takes this team's faction, whatever it had before. That happens ahead of the move,
// which leaves inMember empty; a null member is not accepted.
void CharacterTeam::AddMember(std::shared_ptr<CharacterData> inMember) {
    inMember->SetCurFaction(faction);
    members.push_back(std::move(inMember));
    teamBonusStatsDue = true;
}

void CharacterTeam::AddPlayerCharactersFromList(const std::vector<std::shared_ptr<CharacterData>>& inList) {
    for (const auto& member : inList) AddMember(member);
}

// Leaves formerMembers alone, so characters replaced during the battle outlive an emptied team.
void CharacterTeam::RemoveAllMembers() {
    members.clear();
    teamBonusStatsDue = true;
}

// Goes further than RemoveAllMembers: the replaced members are released too, and randomMemberList
// is emptied with them because it holds plain pointers that do not keep a character alive.
void CharacterTeam::Cleanup() {
    members.clear();
    formerMembers.clear();
    randomMemberList.clear();
    teamBonusStats.Reset();
    teamBonusStatsDue = true;
}

void CharacterTeam::PrepareForAdventure(const CharacterFileView* inFile) {
    // The brim:: is needed: inside the class the plain name finds this method and hides the free
    // function that prepares a single character.
    for (const auto& member : members) brim::PrepareForAdventure(*member, *this, inFile);
    teamBonusStatsDue = true;
}

void CharacterTeam::SyncCharactersToSpawnPattern(const SpawnPattern& inPattern) {
    // Checked before anything is written, so a pattern of the wrong size throws with no member
    // moved. It also keeps the index below within the spawn points.
    if (inPattern.availableSpawnPoints() != members.size())
        throw std::invalid_argument("Spawn patterns with " + std::to_string(inPattern.availableSpawnPoints()) +
                                    " points does match team size of " + std::to_string(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SpawnPoint& point = inPattern.spawnPoints()[i];
        members[i]->spawnPosition = point.position;
        // Any direction other than RIGHT becomes -1, facing left.
        members[i]->direction = point.direction == Direction::RIGHT ? 1 : -1;
    }
}

void CharacterTeam::CacheActiveNectarScriptReferences(const SaveFile& inFile) {
    numMembersUsingCustomNectarScript = 0;
    for (const auto& member : members) {
        // Cleared before the lookups, so a member that drops out at one of the continues below
        // does not go on playing a script from an earlier call, and is not counted either.
        member->activeNectarScript.reset();
        const ClassData* data = inFile.GetClassData(member->id());
        if (!data) continue;
        std::shared_ptr<NectarScript> script = inFile.GetNectarScriptById(data->customNectarScriptId());
        if (!script || script->triggers.empty()) continue;
        member->activeNectarScript = std::move(script);
        ++numMembersUsingCustomNectarScript;
    }
}

void CharacterTeam::PrepareForBattle() {
    // Lets go of the characters replaced in the last battle. Where the team held the last
    // reference they are destroyed here, so no plain pointer to them may be used past this point.
    formerMembers.clear();
    teamBonusStatsDue = true;
    for (std::size_t i = 0; i < members.size(); ++i) {
        CharacterData& member = *members[i];
        member.teamsId = id;
        // Both orders start as the index in members. RefreshTeamOrder later renumbers orderInTeam
        // alone, so originalOrderInTeam still tells the place the member had at the start of the
        // battle.
        member.orderInTeam = member.originalOrderInTeam = static_cast<std::int32_t>(i);
        member.darkSaviorUseCount = 0;
        ResetSpeedUnits(member);
    }
}

// Closes the gaps the fallen leave in the order. With three members and the second dead, the first
// gets 0 and the third gets 1; the dead one keeps its old 1, so orderInTeam is unique among the
// living only.
void CharacterTeam::RefreshTeamOrder() {
    std::int32_t order = 0;
    for (const auto& member : members)
        if (Living(member)) member->orderInTeam = order++;
}

void CharacterTeam::BoostMaxHPByPercent(double inPercent) {
    for (const auto& member : members) {
        Stats& stats = member->stats();
        const std::int64_t v = stats.Get("max_hp");
        // With 25 percent and a max_hp of 200 the gain is 50, and both max_hp and hp become 250:
        // the boost also fills up a wounded member. Only the gain goes through float; the old
        // value is added as an integer and keeps its precision.
        const float gain = static_cast<float>(inPercent) / 100.f * static_cast<float>(v);
        const std::int64_t boosted = v + SaturatingCast<std::int64_t>(gain);
        stats.Set("max_hp", boosted);
        stats.Set("hp", boosted);
    }
}

// Starts from zero, so repeated calls do not pile up. Living members give just their whole-party
// stats, and relics and the pet count only when they apply to the party; without a file the
// members are the sole source.
void CharacterTeam::CalculateTeamBonusStats(const CharacterFileView* inFile) {
    teamBonusStats.Reset();
    for (const auto& member : members) {
        if (!Living(member)) continue;
        for (StatKey key : Stats::WholePartyStatKeys())
            if (member->stats().Has(key)) teamBonusStats.Augment(key, member->stats().GetAsDouble(key));
    }
    if (inFile) {
        for (const Relic* relic : inFile->GetRelics())
            if (relic->type() == RelicType::STAT && relic->onlyAppliesToParty()) teamBonusStats.Add(relic->stats());
        if (const PetData* pet = inFile->GetCurrentPet(); pet && pet->onlyAppliesToParty())
            teamBonusStats.Add(pet->stats());
    }
    // The limits hold for the sum, not for each contribution, so this has to follow the last Add.
    teamBonusStats.EnforceTeamLimits();
    teamBonusStatsDue = false;
}

void CharacterTeam::HealAndCureAllMembers() {
    for (const auto& member : members) {
        if (!Living(member)) continue;
        FullHeal(*member);
        Cure(*member);
    }
}

// Sets hp to 0 but leaves the dead flag as it is, so the members count as living until the battle
// collects them.
void CharacterTeam::KillAllMembers() {
    for (const auto& member : members) member->stats().Set("hp", 0);
}

void CharacterTeam::TurnMemberInto(CharacterData& inOldMember, std::shared_ptr<CharacterData> inNewMember,
                                   const CharacterFileView* inFile) {
    for (auto& member : members) {
        if (member.get() != &inOldMember) continue;
        // Stored before the slot is overwritten: the team may hold the last reference to the old
        // member, and inOldMember is still read below.
        formerMembers.push_back(member);
        member = inNewMember;
        teamBonusStatsDue = true;
        brim::PrepareForAdventure(*member, *this, inFile);
        ResetSpeedUnits(*member);
        // Copied after the preparation, so the old member's place in the team stands whatever the
        // preparation wrote.
        member->teamsId = inOldMember.teamsId;
        member->orderInTeam = inOldMember.orderInTeam;
        member->originalOrderInTeam = inOldMember.originalOrderInTeam;
        member->darkSaviorUseCount = 0;
    }
}

void CharacterTeam::ChangeFlagForAllMembers(CharacterFlags inFlag, bool inSet) {
    for (const auto& member : members) {
        if (inSet)
            member->SetFlags(inFlag);
        else
            member->UnsetFlags(inFlag);
    }
}

void CharacterTeam::AwardMasteryXpToMembers(BattleHost& inHost, double inAmt) const {
    for (const auto& member : members)
        if (Living(member)) inHost.AwardMasteryXp(member->id(), inAmt);
}

// The stat is in percent: a gold find of 50 gives 0.5 + 1, a multiplier of 1.5. The GetBig
// multipliers add 1 to their stat without dividing.
float CharacterTeam::GetGoldFindAsFloatMultiplier() const {
    return static_cast<float>(teamBonusStats.GetAsDouble(Stat::GOLD_FIND)) / 100.f + 1.f;
}

double CharacterTeam::GetMasteryXpBoostAsMultiplier() const {
    return teamBonusStats.GetAsDouble(Stat::MASTERY_XP_BOOST) / 100.0 + 1.0;
}

std::int32_t CharacterTeam::GetNumLivingMembers() const {
    std::int32_t count = 0;
    for (const auto& member : members) count += Living(member) ? 1 : 0;
    return count;
}

// A living member flagged DEATH_OPTIONAL does not hold up the victory: with one such member and
// one ordinary one alive the count is 1, and once the ordinary one is dead AllMembersDefeated is
// true.
std::int32_t CharacterTeam::GetNumMembersThatNeedDefeated() const {
    std::int32_t count = 0;
    for (const auto& member : members)
        count += Living(member) && !member->FlagIsSet(CharacterFlags::DEATH_OPTIONAL) ? 1 : 0;
    return count;
}

// Compares percentages rather than hit points. The strict comparison keeps the earlier member on a
// tie: at 40, 25 and 25 percent the second is returned. Null when no living member is left after
// the exclusion.
CharacterData* CharacterTeam::GetWeakestLivingMember(const CharacterData* inExcludedMember) const {
    CharacterData* weakest = nullptr;
    std::int64_t lowest = 999;
    for (const auto& member : members) {
        if (!Living(member) || member.get() == inExcludedMember) continue;
        const std::int64_t percent = GetHpPercent(*member);
        if (percent < lowest) {
            lowest = percent;
            weakest = member.get();
        }
    }
    return weakest;
}

// Refills the shared randomMemberList, which is why this query is not const. The candidates stay
// there in shuffled order until the next call or Cleanup.
CharacterData* CharacterTeam::GetRandomLivingMember(const CharacterData* inExcludedMember) {
    randomMemberList.clear();
    for (const auto& member : members)
        if (Living(member) && member.get() != inExcludedMember) randomMemberList.push_back(member.get());
    Shuffle(randomMemberList);
    return randomMemberList.empty() ? nullptr : randomMemberList.front();
}

CharacterData* CharacterTeam::GetMemberWhoCanUseDarkSaviorThatIsnt(const CharacterData* inCharacter) const {
    for (const auto& member : members)
        if (Living(member) && member.get() != inCharacter && IsAbleToUseDarkSavior(*member)) return member.get();
    return nullptr;
}

CharacterData* CharacterTeam::GetMemberWithLure() const {
    for (const auto& member : members)
        if (Living(member) && HasLiveStatusEffect(*member, StatusEffectType::LURE)) return member.get();
    return nullptr;
}

bool CharacterTeam::LivingMemberHasItemEquipped(std::string_view inId) const {
    if (faction != Faction::PLAYER) throw std::logic_error("This function cannot be called on an enemy team");
    for (const auto& member : members) {
        if (!Living(member)) continue;
        // A member that is not a PlayerCharacterData has no equipment to ask about and is passed
        // over.
        const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(member.get());
        if (adventurer && adventurer->ItemOrVariantIsEquipped(inId)) return true;
    }
    return false;
}

bool CharacterTeam::LivingMemberHasStatusEffect(StatusEffectType inType) const {
    for (const auto& member : members)
        if (Living(member) && member->HasStatusEffect(inType)) return true;
    return false;
}

bool CharacterTeam::LivingMemberHasSkillTrait(SkillTrait inTrait) const {
    for (const auto& member : members)
        if (Living(member) && member->HasSkillTrait(inTrait)) return true;
    return false;
}

bool CharacterTeam::LivingMemberHasClassTrait(ClassTrait inTrait) const {
    for (const auto& member : members)
        if (Living(member) && HasClassTrait(*member, inTrait)) return true;
    return false;
}

bool CharacterTeam::LivingMemberIsFromClass(std::string_view inClassId) const {
    return GetFirstLivingMemberOfClass(inClassId) != nullptr;
}

CharacterData* CharacterTeam::GetFirstLivingMemberOfClass(std::string_view inClassId) const {
    for (const auto& member : members)
        if (Living(member) && member->id() == inClassId) return member.get();
    return nullptr;
}

// Weighs members by their size instead of averaging percentages: 100 of 100 and 100 of 300 make
// 200 of 400, so 50. With nobody living there is no maximum to divide by and the answer is 0.
std::int64_t CharacterTeam::GetTeamHPPercent() const {
    double hp = 0, maxHp = 0;
    for (const auto& member : members) {
        if (!Living(member)) continue;
        hp += static_cast<double>(member->stats().Get("hp"));
        maxHp += static_cast<double>(member->stats().Get("max_hp"));
    }
    return maxHp == 0 ? 0 : SaturatingCast<std::int64_t>(hp / maxHp * 100.0);
}

std::int64_t CharacterTeam::GetTeamMPPercent() const {
    double mp = 0, maxMp = 0;
    for (const auto& member : members) {
        if (!Living(member)) continue;
        mp += static_cast<double>(member->stats().Get("mp"));
        maxMp += static_cast<double>(member->stats().Get("max_mp"));
    }
    // A side with no mana at all reads as full, not empty, unlike the 0 that GetTeamHPPercent
    // gives; the test also avoids dividing by zero.
    return maxMp == 0 ? 100 : SaturatingCast<std::int64_t>(mp / maxMp * 100.0);
}

// Goes through the whole list without a living test, unlike the queries above.
std::int32_t CharacterTeam::GetNumMembersWithBackTurnedTo(const CharacterData& inTarget) const {
    std::int32_t count = 0;
    for (const auto& member : members) count += BackIsTurnedTo(*member, inTarget) ? 1 : 0;
    return count;
}

}  // namespace brim
