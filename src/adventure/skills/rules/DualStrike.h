#pragma once
// Dual strike: a blow with each weapon, added into one hit. Each blow is the attack the user has
// without the other weapon; exactly one of the two lands from behind and counts half again: the first
// when the target's back is turned to the user, else the second. Each weapon rolls its own critical
// hit, so the strike can be a double critical. The user's own chances (poison, burn and the rest) ride
// along as with a plain strike.

#include "adventure/skills/Skill.h"

namespace brim {

class DualStrike : public Skill {
public:
    explicit DualStrike(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
