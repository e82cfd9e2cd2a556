#pragma once
// A battle in which a test hands one command at a time to the resolution and reads what came of it.
// Party members can be real adventurers (with weapons in their hands), enemies real enemy types.

#include <memory>
#include <string>
#include <vector>

#include "adventure/BattleFixture.h"
#include "adventure/battle/SkillResult.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"

namespace brim::test {

// The test trip with an ore table of one kind, so that a transmutation has something to become.
class OreTableHost : public TestHost {
public:
    std::shared_ptr<CharacterData> RollOre() override {
        auto ore = std::make_shared<EnemyCharacterData>();
        ore->SetId("iron_ore");
        ore->baseStats().Set("hp", 30);
        ore->SetFlags(CharacterFlags::MINABLE | CharacterFlags::DEATH_OPTIONAL);
        return ore;
    }
};

class SkillRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>(7);
        Stats::BuildDefaultStats();
        StatusEffect::CreateAncillaryTypeData();
        Skill::CreateSkills();
        NectarScript::CreateScripts();
        host.battle = &battle;
    }

    std::shared_ptr<CharacterData> Make(CharacterTeam& inTeam, Fighter inFighter) {
        return JoinForTrip<CharacterData>(inTeam, MakeFighterData<EnemyCharacterData>(inFighter));
    }

    void StartBattleSetup() { battle.SetupNewBattle(host.party, host.enemies); }

    // An adventurer holding inWeapons weapons (ids only: nothing of the item catalogue is needed).
    std::shared_ptr<PlayerCharacterData> MakeAdventurer(CharacterTeam& inTeam, Fighter inFighter, int inWeapons = 0) {
        auto character = MakeFighterData<PlayerCharacterData>(inFighter);
        for (int i = 0; i < inWeapons; ++i) {
            EquipmentSlot& slot = character->equipmentSlots().emplace_back(ItemType::WEAPON, i + 1);
            character->EquipSlot(slot.id(), "12");
        }
        return JoinForTrip(inTeam, character);
    }

    std::shared_ptr<EnemyCharacterData> MakeEnemy(CharacterTeam& inTeam, Fighter inFighter,
                                                  EnemyRank inRank = EnemyRank::NORM) {
        auto character = std::static_pointer_cast<EnemyCharacterData>(Make(inTeam, inFighter));
        character->rank = inRank;
        return character;
    }

    // Resolves one command of the skill from the source onto the targets, as the battle's step does.
    const std::vector<SkillResult*>& Use(std::string_view inSkillId, CharacterData& inSource,
                                         const std::vector<CharacterData*>& inTargets) {
        command.Reset(Skill::GetSkill(inSkillId), inSource);
        for (CharacterData* target : inTargets) command.AddTarget(*target);
        battle.ReceiveSkillCommand(command);
        battle.ResolveActiveSkillCommand();
        return battle.currentSkillResults();
    }

    // The skill's own proposal for one target, before the battle scales it.
    SkillResult& Propose(std::string_view inSkillId, CharacterData& inSource, CharacterData& inTarget,
                         bool inPrimary = true) {
        return Skill::GetSkill(inSkillId).GenerateResultToTarget(pool, inSource, inTarget, inPrimary);
    }

    std::unique_ptr<StandaloneRuleServices> services;
    OreTableHost host;
    BattleManager battle{host};
    SkillCommand command;
    SkillResultPool pool;
};

}  // namespace brim::test
