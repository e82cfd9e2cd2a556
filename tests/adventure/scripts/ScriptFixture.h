#pragma once
// Scripts as the tests run them: the battle fixture's two teams with the script tables built, and a
// context that reads those teams.

#include "../BattleFixture.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/scripts/NectarScriptContext.h"
#include "adventure/scripts/NectarScriptTables.h"
#include "adventure/scripts/ScriptedCommand.h"

namespace brim::test {

class ScriptTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        context.playerTeam = &host.party;
        context.enemyTeam = &host.enemies;
    }

    // A combatant with skills and a full pool of 50 mp.
    std::shared_ptr<CharacterData> MakeCaster(CharacterTeam& inTeam, std::vector<std::string> inSkills) {
        auto c = Make(inTeam, {.skills = std::move(inSkills)});
        c->stats().Set("max_mp", 50);
        c->stats().Set("mp", 50);
        return c;
    }
    static void SetHpPercent(CharacterData& inCharacter, std::int64_t inPercent) {
        inCharacter.stats().Set("hp", inCharacter.stats().Get("max_hp") * inPercent / 100);
    }
    // A script of one trigger, with the skill set as the editor would.
    static NectarScript OneTrigger(NectarScriptTrigger inTrigger) {
        NectarScript script("test");
        script.triggers.push_back(std::move(inTrigger));
        return script;
    }
    static NectarScriptTrigger Row(NectarScriptTarget inTarget, NectarScriptCondition inCondition,
                                   NectarScriptComparison inComparison, std::string inValue,
                                   NectarScriptSkillCategory inCategory, std::string inSkillId = "",
                                   std::int32_t inChance = 100) {
        NectarScriptTrigger trigger(inTarget, inCondition, inComparison, std::move(inValue));
        trigger.SetSkill(inCategory, std::move(inSkillId), inChance);
        return trigger;
    }

    NectarScriptContext context;
    SkillCommand command;
};

}  // namespace brim::test
