#pragma once
// A battle as the tests run it: seeded rule dice, the stat tables and the skill registry built, and a
// small trip that hands each command straight to the battle. The characters run the real scripts,
// and it writes every event into a log, so that two runs can be compared line by line.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/BattleManager.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/SkillCommand.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"
#include "model/loot/LootBundle.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim::test {

class TestHost : public BattleHost {
public:
    CharacterTeam party{CharacterTeam::PLAYER_TEAM_ID, Faction::PLAYER};
    CharacterTeam enemies{CharacterTeam::ENEMY_TEAM_ID, Faction::ENEMY};
    BattleManager* battle = nullptr;
    std::vector<std::string> log;
    std::int32_t manualWaits = 0;
    bool fishAvailable = false;
    std::map<GameStat, std::int64_t> gameStats;
    // The chef's menu and larder, the file's flags, the revive on offer and the mastery each class got.
    std::string nextChefMeal;
    bool canAffordMeal = false;
    std::int32_t ingredientsUsed = 0;
    std::set<Flag> flags;
    bool reviveAvailable = false;
    std::string areaItem;
    std::map<std::string, double> masteryXp;

    CharacterTeam& GetTeamForFaction(Faction inFaction) override {
        return inFaction == Faction::PLAYER ? party : enemies;
    }
    void ReceiveCommand(SkillCommand& inCommand) override {
        log.push_back(
            fmt::format("turn {} {} uses {}", battle->turnNum(), Tag(*inCommand.source), inCommand.skill->id));
        battle->ReceiveSkillCommand(inCommand);
    }
    void WaitForManualInput() override { ++manualWaits; }
    bool CurBattleHasFishAvailable() const override { return fishAvailable; }
    std::string GetNextChefMealId() override { return nextChefMeal; }
    bool CanAffordToCookMeal(const MealData&) override { return canAffordMeal; }
    void MarkNumIngredientsAsUsed(std::int32_t inCount) override { ingredientsUsed += inCount; }
    void ApplyKitchenBoostToPlayerTeam() override {}
    void AddLoot(const Loot&) override {}
    void AddLootBundle(const LootBundle&) override {}
    BigInteger BoostGoldByActiveMultipliers(const BigInteger& inGold, bool) override { return inGold; }
    BigInteger BoostEssenceByActiveMultipliers(const BigInteger& inEssence) override { return inEssence; }
    std::string RollItemForArea() override { return areaItem; }
    std::shared_ptr<CharacterData> RollOre() override { return nullptr; }
    const CharacterFileView* FileView() override { return nullptr; }
    void AugmentGameStat(GameStat inStat, std::int64_t inAmt) override { gameStats[inStat] += inAmt; }
    bool FlagIsSet(Flag inFlag) override { return flags.contains(inFlag); }
    void AwardMasteryXp(const std::string& inClassId, double inAmount) override { masteryXp[inClassId] += inAmount; }
    std::int64_t GetHuntressCaptureBonus(std::int32_t) override { return 0; }
    void IncrementHuntressCaptures(std::int32_t) override {}
    void IncrementEnemyKillCount(std::int32_t) override {}
    bool TeamReviveIsAvailable() override { return reviveAvailable; }
    void MarkTeamRevived() override {}
    void GiveEquippedPetXp(std::int32_t) override {}

    static std::string Tag(const CharacterData& inCharacter) {
        return fmt::format("{}{}", inCharacter.curFaction() == Faction::PLAYER ? "P" : "E", inCharacter.orderInTeam);
    }
};

struct Fighter {
    std::int64_t hp = 100;
    std::int64_t atk = 10;
    std::int64_t spd = 100;
    std::vector<std::string> skills = {};
};

// A combatant of the given kind with the fighter's numbers and skills (no catalogue needed).
template <typename Data>
std::shared_ptr<Data> MakeFighterData(const Fighter& inFighter) {
    auto character = std::make_shared<Data>();
    character->SetId("fighter");
    character->baseStats().Set("hp", inFighter.hp);
    character->baseStats().Set("atk", inFighter.atk);
    character->baseStats().Set("spd", inFighter.spd);
    character->SetBaseSkills(inFighter.skills);
    return character;
}

// The character joins the team and is prepared for the trip with it.
template <typename Data>
std::shared_ptr<Data> JoinForTrip(CharacterTeam& inTeam, std::shared_ptr<Data> inCharacter) {
    inTeam.AddMember(inCharacter);
    PrepareForAdventure(*inCharacter, inTeam, nullptr);
    return inCharacter;
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>(7);
        Stats::BuildDefaultStats();
        StatusEffect::CreateAncillaryTypeData();
        Skill::CreateSkills();
        NectarScript::CreateScripts();
        host.battle = &battle;
    }

    // A plain combatant with the given numbers, prepared for the trip with its team.
    std::shared_ptr<CharacterData> Make(CharacterTeam& inTeam, Fighter inFighter) {
        return JoinForTrip<CharacterData>(inTeam, MakeFighterData<EnemyCharacterData>(inFighter));
    }

    // An adventurer wearing the given items, one accessory place each (ids only: no item catalogue needed).
    std::shared_ptr<PlayerCharacterData> MakeAdventurer(CharacterTeam& inTeam, Fighter inFighter,
                                                        std::vector<std::string> inItems = {}) {
        auto character = MakeFighterData<PlayerCharacterData>(inFighter);
        for (std::size_t i = 0; i < inItems.size(); ++i) {
            EquipmentSlot& slot =
                character->equipmentSlots().emplace_back(ItemType::ACCESSORY, static_cast<std::int32_t>(i + 1));
            character->EquipSlot(slot.id(), inItems[i]);
        }
        return JoinForTrip(inTeam, character);
    }

    void StartBattleSetup() { battle.SetupNewBattle(host.party, host.enemies); }

    std::unique_ptr<StandaloneRuleServices> services;
    TestHost host;
    BattleManager battle{host};
};

}  // namespace brim::test
