// Every label the script editor asks the locale for, from the game's own texts.

#include "../AdventureFixture.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "core/locale/Locale.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim::test {
namespace {

using NectarScriptTextsTest = AdventureTest;

// Looks up locale keys that are put together from enum names: ExpectNamed walks the values of one
// enum, joins the prefix to each name and asks the locale for the result. The test builds the
// stat, status, skill and script tables first, runs the helper over six enums, then checks three
// fixed script ids and a premade script's display name.
template <typename E>
void ExpectNamed(const Locale& inTexts, std::string_view inPrefix) {
    for (E value : EnumValues<E>()) {
        const std::string id = std::string(inPrefix) + std::string(EnumName(value));
        EXPECT_TRUE(inTexts.HasKey(id)) << id;
    }
}

TEST_F(NectarScriptTextsTest, EveryTriggerPartAndPremadeScriptHasItsText) {
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    Skill::CreateSkills();
    NectarScript::CreateScripts();
    const Locale& texts = services->locale;
    ExpectNamed<NectarScriptTarget>(texts, "TARGET_");
    ExpectNamed<NectarScriptCondition>(texts, "CONDITION_");
    ExpectNamed<NectarScriptComparison>(texts, "COMPARISON_");
    ExpectNamed<NectarScriptSkillCategory>(texts, "SKILL_CATEGORY_");
    ExpectNamed<EnemyRank>(texts, "VALUE_");
    ExpectNamed<StatusEffectCategory>(texts, "VALUE_");
    for (const char* id : {"SCRIPT_DEFAULT_ENEMY", "SCRIPT_DEFAULT_PLAYER", "SCRIPT_DARK_LADY"})
        EXPECT_TRUE(texts.HasKey(id)) << id;

    EXPECT_EQ(NectarScript::GetPremadeScript("Default Player")->GetDisplayName(), texts.Get("DEFAULT"));
    // Keeps the comparison above meaningful: were the text equal to the script's id, a display
    // name that merely echoed the id would pass.
    EXPECT_NE(texts.Get("DEFAULT"), "Default Player");
}

}  // namespace
}  // namespace brim::test
