#pragma once
// Fish: the user casts a line. Whether anything bites, and what, is settled by the adventure when the
// command arrives, and the catch is landed when the results are handled; the result itself is empty.

#include "adventure/skills/Skill.h"

namespace brim {

class FishData;

class Fish : public Skill {
public:
    explicit Fish(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

    // The fish hooked by the current cast, shared by every use; none when nothing bites.
    static void SetCurFish(const FishData* inFish) { curFish = inFish; }
    static const FishData* GetCurFish() { return curFish; }

private:
    static inline const FishData* curFish = nullptr;
};

}  // namespace brim
