#pragma once
// CharacterTeam: one side of the battles of a trip — the party (team id 1, faction PLAYER) or the
// enemies (team id 2, faction ENEMY). It holds the members in their order, the party's whole-party
// bonus stats (gold, item and essence find, keys, multipliers), the count of consecutive scripted heals,
// and the questions the battle rules and the scripts ask of a side. The party keeps its members for the
// whole trip; the enemy team is refilled for every battle.
//
// A member is living while its dead flag is clear: one at 0 hp that the battle has not yet collected
// still counts as living.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/characters/CharacterData.h"
#include "model/characters/ClassTraits.h"
#include "model/stats/Stat.h"
#include "model/stats/Stats.h"

namespace brim {

class BattleHost;
class CharacterFileView;
class SaveFile;
class SpawnPattern;

class CharacterTeam {
public:
    static constexpr std::int32_t PLAYER_TEAM_ID = 1;
    static constexpr std::int32_t ENEMY_TEAM_ID = 2;

    CharacterTeam(std::int32_t inId, Faction inFaction) : faction(inFaction), id(inId) {}
    CharacterTeam(const CharacterTeam&) = delete;
    CharacterTeam& operator=(const CharacterTeam&) = delete;

    // Membership.
    void AddMember(std::shared_ptr<CharacterData> inMember);
    void AddPlayerCharactersFromList(const std::vector<std::shared_ptr<CharacterData>>& inList);
    void RemoveAllMembers();
    void Cleanup();

    // Preparation.
    void PrepareForAdventure(const CharacterFileView* inFile);
    void PrepareForBattle();
    void RefreshTeamOrder();
    // Each member takes the position and facing of its place in the formation, which must have exactly
    // one place per member.
    void SyncCharactersToSpawnPattern(const SpawnPattern& inPattern);
    // A member whose class record in the file names a script with at least one trigger plays it.
    void CacheActiveNectarScriptReferences(const SaveFile& inFile);
    void BoostMaxHPByPercent(double inPercent);
    void CalculateTeamBonusStats(const CharacterFileView* inFile);
    // The bonus is made of the living members' stats and the file's relics and pet. It is due again when
    // the members, who of them lives or their stats may have changed: a new battle, a member prepared
    // again or turned into another, a fall. Between those it stands, and refreshing it is free.
    void MarkTeamBonusStatsDue() { teamBonusStatsDue = true; }
    bool TeamBonusStatsDue() const { return teamBonusStatsDue; }
    void RefreshTeamBonusStatsIfDue(const CharacterFileView* inFile) {
        if (teamBonusStatsDue) CalculateTeamBonusStats(inFile);
    }
    // The caller has just summed the bonus and changed nothing it is made of since, though a step in
    // between marked it due (a new battle does): it stands as summed.
    void KeepTeamBonusStats() { teamBonusStatsDue = false; }
    void HealAndCureAllMembers();
    void KillAllMembers();
    // The new member takes every place of the old one, prepared for the trip with this team, with full
    // speed units and the old one's team id and order. The old one is kept until the next battle, so that
    // what the current turn still holds of it stays good.
    void TurnMemberInto(CharacterData& inOldMember, std::shared_ptr<CharacterData> inNewMember,
                        const CharacterFileView* inFile);
    void ChangeFlagForAllMembers(CharacterFlags inFlag, bool inSet);
    void AwardMasteryXpToMembers(BattleHost& inHost, double inAmt) const;

    // Bonus values of the whole party.
    std::int32_t teamGoldFindBonus() const { return teamBonusStats.GetAsInt(Stat::GOLD_FIND); }
    std::int32_t teamItemFindBonus() const { return teamBonusStats.GetAsInt(Stat::ITEM_FIND); }
    std::int32_t teamEssenceFindBonus() const { return teamBonusStats.GetAsInt(Stat::ESSENCE_FIND); }
    std::int32_t teamKeyBonus() const { return teamBonusStats.GetAsInt(Stat::CHANCE_FOR_DUNGEON_KEYS); }
    std::int32_t teamBattleCreditPerBossBonus() const { return teamBonusStats.GetAsInt(Stat::BATTLE_CREDITS_PER_BOSS); }
    double teamWitheringBonus() const { return teamBonusStats.GetAsDouble(Stat::WITHERING); }
    float GetGoldFindAsFloatMultiplier() const;
    double GetMasteryXpBoostAsMultiplier() const;
    double GetBigGoldMultiplier() const { return teamBonusStats.GetAsDouble(Stat::GOLD_MULTIPLIER) + 1.0; }
    double GetBigEssenceMultiplier() const { return teamBonusStats.GetAsDouble(Stat::ESSENCE_MULTIPLIER) + 1.0; }
    double GetEnemyStatMultiplier() const { return teamBonusStats.GetAsDouble(Stat::ENEMY_STAT_MULTIPLIER) + 1.0; }

    // Queries; a missing member is nullptr.
    std::int32_t GetNumLivingMembers() const;
    std::int32_t GetNumMembersThatNeedDefeated() const;
    bool AllMembersDefeated() const { return GetNumMembersThatNeedDefeated() == 0; }
    CharacterData* GetWeakestLivingMember(const CharacterData* inExcludedMember = nullptr) const;
    CharacterData* GetRandomLivingMember(const CharacterData* inExcludedMember = nullptr);
    CharacterData* GetMemberWhoCanUseDarkSaviorThatIsnt(const CharacterData* inCharacter) const;
    // The first living member with a lure that has not expired.
    CharacterData* GetMemberWithLure() const;
    // Raises "This function cannot be called on an enemy team" on a team whose faction is not PLAYER.
    bool HasMember(const CharacterData& inCharacter) const {
        for (const auto& member : members)
            if (member.get() == &inCharacter) return true;
        return false;
    }
    bool LivingMemberHasItemEquipped(std::string_view inId) const;
    bool LivingMemberHasStatusEffect(StatusEffectType inType) const;
    bool LivingMemberHasSkillTrait(SkillTrait inTrait) const;
    bool LivingMemberHasClassTrait(ClassTrait inTrait) const;
    // For the story, which speaks of one character by name (a CharId).
    bool LivingMemberIsFromClass(std::string_view inClassId) const;
    CharacterData* GetFirstLivingMemberOfClass(std::string_view inClassId) const;
    bool HasReachedConsecutiveHealLimit() const { return consecutiveHeals >= 2 * GetNumLivingMembers(); }
    std::int64_t GetTeamHPPercent() const;
    std::int64_t GetTeamMPPercent() const;
    std::int32_t GetNumMembersWithBackTurnedTo(const CharacterData& inTarget) const;

    std::vector<std::shared_ptr<CharacterData>> members;
    std::vector<CharacterData*> randomMemberList;
    Faction faction;
    std::int32_t id;
    Stats teamBonusStats;
    std::int32_t consecutiveHeals = 0;
    std::int32_t numMembersUsingCustomNectarScript = 0;

private:
    std::vector<std::shared_ptr<CharacterData>> formerMembers;
    bool teamBonusStatsDue = true;
};

}  // namespace brim
