// The start-up tables of the nectar scripts: the premade scripts, one trigger a row, and the lists the
// script editor offers.

#include "adventure/scripts/NectarScriptTables.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "model/characters/EnemyCharacterData.h"

namespace brim {

namespace {

using T = NectarScriptTarget;
using C = NectarScriptCondition;
using Cmp = NectarScriptComparison;
using K = NectarScriptSkillCategory;

// Builds everything the scripts and their editor look up at run time. Premade scripts are written
// as constexpr rows, which MakePremade turns into triggers in the same order, and that order is
// their priority. CreateScripts collects them in a local NectarScriptTables together with the
// allowed targets, conditions, values and skills, then moves the whole into the optional behind
// Built. Tables and GetPremadeScript read from there, so both depend on CreateScripts having
// finished.
struct PremadeRow {
    T target;
    C condition;
    // Conditions such as ANY, IS_ORE and WEAKEST never read the comparison or the value, so their
    // rows leave both at the defaults.
    Cmp comparison = Cmp::EQUALS;
    std::string_view value = "";
    // Without a value here the row has a single condition, and the next two fields are not read.
    std::optional<C> secondary = std::nullopt;
    Cmp secondaryComparison = Cmp::EQUALS;
    std::string_view secondaryValue = "";
    // Has no default of its own: a row that omits it still compiles and gets the enumerator with
    // value zero, so each row should name it.
    K category;
    // Read only for the SPECIFIC category.
    std::string_view skillId = "";
    std::int32_t chance = 100;
};

// clang-format off
constexpr std::array kDefaultEnemy = {
    PremadeRow{.target = T::SELF, .condition = C::HP, .comparison = Cmp::LESS_THAN, .value = "50", .category = K::STRONGEST_HEAL, .chance = 70},
    PremadeRow{.target = T::ALLY, .condition = C::HP, .comparison = Cmp::LESS_THAN, .value = "60", .category = K::STRONGEST_HEAL, .chance = 90},
    PremadeRow{.target = T::SELF, .condition = C::STATUS, .comparison = Cmp::NOT_EQUALS, .value = "POSITIVE", .category = K::ANY_SELF_BUFF, .chance = 70},
    PremadeRow{.target = T::ENEMY, .condition = C::ANY, .category = K::ANY_NON_FRIENDLY_THAT_CONSUMES_MP, .chance = 25},
    PremadeRow{.target = T::ENEMY, .condition = C::ANY, .category = K::ANY_NON_FRIENDLY_THAT_DOESNT_CONSUME_MP},
    PremadeRow{.target = T::ENEMY, .condition = C::ANY, .category = K::DEFAULT},
};

// With no back turned only the second row holds (0 < 3). With one or two, both hold and the first
// is tried first; from three on, only the first is left. The condition keeps the first living
// opponent, who becomes the target.
constexpr std::array kDarkLady = {
    PremadeRow{.target = T::ENEMY, .condition = C::TEAM_NUM_BACK_TURNED, .comparison = Cmp::GREATER_THAN, .value = "0", .category = K::SPECIFIC, .skillId = "CUSPATE_BLADE"},
    PremadeRow{.target = T::ENEMY, .condition = C::TEAM_NUM_BACK_TURNED, .comparison = Cmp::LESS_THAN, .value = "3", .category = K::SPECIFIC, .skillId = "FLUSTERSTORM"},
};

// In the last row ISNT_ORE must come before WEAKEST: the other way round, an ore with the lowest
// HP would be the one candidate kept, and the second condition would then drop it.
constexpr std::array kDefaultPlayer = {
    PremadeRow{.target = T::ENEMY, .condition = C::IS_ORE, .category = K::SPECIFIC, .skillId = "PICKAXE"},
    PremadeRow{.target = T::SELF, .condition = C::HP, .comparison = Cmp::LESS_THAN, .value = "60", .category = K::STRONGEST_HEAL},
    PremadeRow{.target = T::ALLY, .condition = C::HP, .comparison = Cmp::LESS_THAN, .value = "60", .category = K::STRONGEST_HEAL},
    PremadeRow{.target = T::ENEMY, .condition = C::TEAM_ALIVE, .comparison = Cmp::GREATER_THAN, .value = "2", .category = K::STRONGEST_GROUP_ATTACK},
    PremadeRow{.target = T::ENEMY, .condition = C::HP, .comparison = Cmp::GREATER_THAN, .value = "90", .category = K::SPECIFIC, .skillId = "DUAL_STRIKE"},
    PremadeRow{.target = T::ENEMY, .condition = C::STATUS, .comparison = Cmp::NOT_EQUALS, .value = "NEGATIVE", .category = K::ANY_DEBUFF, .chance = 50},
    PremadeRow{.target = T::ENEMY, .condition = C::RANK, .comparison = Cmp::GREATER_THAN, .value = "MBOS", .secondary = C::HP, .secondaryComparison = Cmp::GREATER_THAN, .secondaryValue = "50", .category = K::STRONGEST_SINGLE_TARGET_ATTACK},
    PremadeRow{.target = T::ENEMY, .condition = C::ISNT_ORE, .secondary = C::WEAKEST, .category = K::DEFAULT},
};

// The skills a player may name in a trigger of his own, in the order the editor offers them.
constexpr std::array<std::string_view, 33> kOfferedSkills = {
    "BURP", "SWIFT_METAL", "SHARPEN", "PICKAXE", "TRANSMUTE", "BIOHAZARD", "FIRST_AID", "GROUP_HEAL", "TORMENT",
    "RECHARGE", "MARK", "PILFER", "RANSACK", "NOXIN", "CURSE", "DUAL_STRIKE", "STUN", "EVISCERATE", "FORETELL",
    "TAUNT", "ROCK_TOSS", "HEAL", "PHANTASMAL_CLAW", "PHYS_CLAW", "SKULL_BASH", "DARK_FLAME", "TECH_LASER",
    "JUDGEMENT", "SWEEPING_SMASH", "CLOSING_TIME", "CLEANSE", "CLEANSE_ALL", "FISH",
};
// clang-format on

std::shared_ptr<NectarScript> MakePremade(std::string_view inName, std::span<const PremadeRow> inRows) {
    auto script = std::make_shared<NectarScript>(std::string(inName));
    for (const PremadeRow& row : inRows) {
        // The reference points into the script's vector and may dangle after the next AddTrigger,
        // so it is used only within this pass of the loop.
        NectarScriptTrigger& trigger =
            script->AddTrigger(row.target, row.condition, row.comparison, std::string(row.value));
        if (row.secondary)
            trigger.SetSecondaryCondition(*row.secondary, row.secondaryComparison, std::string(row.secondaryValue));
        trigger.SetSkill(row.category, std::string(row.skillId), row.chance);
    }
    // Persist does not write this flag, so it is set here on the built script.
    script->isReadonly = true;
    return script;
}

// Expects enumerators that run without gaps from 0, and includes inLast itself. The names are the
// texts that EvalCondition later turns back into enumerators.
template <typename E>
std::vector<std::string> NamesUpTo(E inLast) {
    std::vector<std::string> names;
    for (int v = 0; v <= static_cast<int>(inLast); ++v) names.emplace_back(EnumName(static_cast<E>(v)));
    return names;
}

// A function-local static comes into being on first use, so no start-up order between source files
// matters. The empty optional is what marks the tables as not built.
std::optional<NectarScriptTables>& Built() {
    static std::optional<NectarScriptTables> tables;
    return tables;
}

}  // namespace

void NectarScript::CreateScripts() {
    // Filled as a local first: if a step raises halfway, Built() stays as it was and no
    // half-filled tables are seen.
    NectarScriptTables t;
    t.scripts = {MakePremade(SCRIPT_DEFAULT_ENEMY, kDefaultEnemy), MakePremade(SCRIPT_DARK_LADY, kDarkLady),
                 MakePremade(SCRIPT_DEFAULT_PLAYER, kDefaultPlayer)};
    t.defaultTrigger = NectarScriptTrigger::Default();
    t.USER_ALLOWED_TARGETS = {T::ENEMY, T::ALLY, T::SELF};
    // SELF offers neither WEAKEST nor ANY, as it has only one candidate to choose from.
    // TEAM_NUM_BACK_TURNED is in no list: premade scripts use it, but the editor does not offer
    // it.
    t.allowedConditionsForTarget = {
        {T::ENEMY,
         {C::WEAKEST, C::HP, C::MP, C::TEAM_ALIVE, C::TEAM_HP, C::RANK, C::IS_ORE, C::ISNT_ORE, C::BACK_IS_TURNED,
          C::BACK_ISNT_TURNED, C::STATUS, C::HAS_ESSENCE, C::NO_ESSENCE, C::IS_JANITOR, C::ISNT_JANITOR, C::ANY}},
        {T::ALLY, {C::WEAKEST, C::HP, C::MP, C::TEAM_ALIVE, C::TEAM_HP, C::STATUS, C::POSITION, C::ANY}},
        {T::SELF, {C::HP, C::MP, C::TEAM_ALIVE, C::TEAM_HP, C::STATUS, C::POSITION}},
    };
    // The same seven conditions have a value list below. One added here needs a list there too,
    // since asking for a missing one raises.
    t.conditionsThatRequireAComparison = {C::HP, C::MP, C::TEAM_ALIVE, C::TEAM_HP, C::RANK, C::STATUS, C::POSITION};
    t.allComparisons = {Cmp::GREATER_THAN, Cmp::LESS_THAN, Cmp::EQUALS, Cmp::NOT_EQUALS};
    t.justEqualsComparison = {Cmp::EQUALS, Cmp::NOT_EQUALS};
    t.greaterOrLessThanComparison = {Cmp::LESS_THAN, Cmp::GREATER_THAN};
    // Gives "0", "5", "10" and so on up to "100", 21 texts shared by the three percent conditions.
    const std::vector<std::string> percents = GenerateNumericDataList(0, 100, 5);
    // Values are kept as text, the form a trigger stores. Positions start at 1 because evaluation
    // adds 1 to the stored order, while a count of the living may be 0.
    t.comparisonValuesForCondition = {
        {C::HP, percents},
        {C::MP, percents},
        {C::TEAM_HP, percents},
        {C::TEAM_ALIVE, GenerateNumericDataList(0, 6, 1)},
        {C::POSITION, GenerateNumericDataList(1, 6, 1)},
        {C::RANK, NamesUpTo(EnemyRank::DBOS)},
        {C::STATUS, NamesUpTo(StatusEffectCategory::NONE)},
    };
    // Leaves out the self heal, the self buff and the two non-friendly categories. A player's SELF
    // trigger still gets the first two, because EvalTrigger swaps them in.
    t.USER_ALLOWED_SKILL_CATEGORIES = {K::DEFAULT,
                                       K::STRONGEST_ATTACK,
                                       K::STRONGEST_GROUP_ATTACK,
                                       K::STRONGEST_SINGLE_TARGET_ATTACK,
                                       K::STRONGEST_HEAL,
                                       K::STRONGEST_GROUP_HEAL,
                                       K::ANY_BUFF,
                                       K::ANY_DEBUFF,
                                       K::ANY,
                                       K::SPECIFIC};
    // operator[] creates each missing entry. All three references are held together, so the
    // container must not move its elements when it grows.
    auto& enemy = t.allowedSkillIdsForTarget[T::ENEMY];
    auto& ally = t.allowedSkillIdsForTarget[T::ALLY];
    auto& self = t.allowedSkillIdsForTarget[T::SELF];
    // Put in before the loop, so DEFEND heads all three lists.
    for (auto list : {&enemy, &ally, &self}) list->emplace_back("DEFEND");
    for (std::string_view id : kOfferedSkills) {
        const Skill& skill = Skill::GetSkill(id);
        // Every offered skill goes in the enemy list, friendly ones too, because EvalTrigger
        // redirects those to the actor's own side. The ally and self lists follow its refusals:
        // friendly only, and for self also allowsSelfTarget.
        enemy.emplace_back(id);
        if (!skill.isFriendly) continue;
        ally.emplace_back(id);
        if (skill.allowsSelfTarget) self.emplace_back(id);
    }
    // Last on purpose: from here on Tables() stops raising.
    Built() = std::move(t);
}

const NectarScriptTables& NectarScript::Tables() {
    if (!Built()) throw std::logic_error("The nectar script tables are not built");
    return *Built();
}

// The name must match exactly, and an unknown one gives nullptr. Callers share the one script
// object, so a change made through the pointer reaches everyone who runs it.
std::shared_ptr<NectarScript> NectarScript::GetPremadeScript(std::string_view inName) {
    for (const auto& script : Tables().scripts)
        if (script->name == inName) return script;
    return nullptr;
}

}  // namespace brim
