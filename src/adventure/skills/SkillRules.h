#pragma once
// Where each skill id meets the class that holds its own rule. The registry asks MakeSkillRule for
// every active skill it creates; an id without a rule class becomes a plain Skill.
//
// Adding a rule is a small file with the class (derived from Skill, or from the skill whose rule it
// shares) and one row in the table of SkillRules.cpp.

#include <memory>
#include <string>
#include <string_view>

#include "adventure/skills/Skill.h"

namespace brim {

// A rule class is constructed with its skill id.
template <typename T>
std::unique_ptr<Skill> MakeSkillRuleOf(std::string_view inId) {
    return std::make_unique<T>(std::string(inId));
}

// The rule object for inId, or none when the id has no rule class of its own.
std::unique_ptr<Skill> MakeSkillRule(std::string_view inId);

}  // namespace brim
