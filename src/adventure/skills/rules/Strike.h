#pragma once
// Strike: the basic attack and its looks-only variants. It takes the source's attack from the target
// and rolls the source's own chances to poison, burn, stun, freeze, put to sleep or find food, so that
// whatever lends the source such a chance works through it. The battle adds the critical hit.

#include "adventure/skills/Skill.h"

namespace brim {

class Strike : public Skill {
public:
    explicit Strike(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
