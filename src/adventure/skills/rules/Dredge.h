#pragma once
// Dredge: a scoop of muck that slows its target. Its variant the tar ball shares the class but not the
// effects: tar poisons first and then drains mana, so the class looks at its own id to tell them apart.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class Dredge : public PlainDamage {
public:
    explicit Dredge(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
