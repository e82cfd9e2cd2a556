#include "adventure/skills/SkillRules.h"

#include <array>
#include <utility>

#include "adventure/skills/rules/Strike.h"

namespace brim {

namespace {

using Maker = std::unique_ptr<Skill> (*)(std::string_view);

struct RuleRow {
    std::string_view id;
    Maker make;
};

// One row a skill with a rule of its own; variants that share a rule name the same class.
constexpr std::array kRules = {
    RuleRow{"STRIKE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_SWORD_SLASH", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_MEDIUM_BLUE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_MEDIUM", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_MEDIUM_BLUE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_LARGE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_LARGE", &MakeSkillRuleOf<Strike>},
    RuleRow{"CROSSCUT", &MakeSkillRuleOf<Strike>},
};

}  // namespace

std::unique_ptr<Skill> MakeSkillRule(std::string_view inId) {
    for (const RuleRow& row : kRules)
        if (row.id == inId) return row.make(inId);
    return nullptr;
}

}  // namespace brim
