#pragma once
// Dredge: a scoop of muck that slows its target. Its variant the tar ball hits the same way and leaves
// other effects: tar poisons first and then drains mana.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class Dredge : public PlainDamage {
public:
    explicit Dredge(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

protected:
    // The statuses the muck leaves on a target it hits.
    virtual void AddStatuses(SkillResult& ioResult) const;
};

// "TAR_BALL".
class TarBall : public Dredge {
public:
    explicit TarBall(std::string inId) : Dredge(std::move(inId)) {}

protected:
    void AddStatuses(SkillResult& ioResult) const override;
};

}  // namespace brim
