#pragma once
// Wrong number: the caller dials at random and every target gets whatever answers. The number is drawn
// once a use, before any result, so that all the targets of one call share it: 1 is a pittance of 12,
// 2 and 3 half a blow, 4 a blow, 5 a stunning one, 6 a burning one, 7 half again a blow and an apple,
// 8 half again a blow and stone, and 9 a flat 9999.

#include <cstdint>

#include "adventure/skills/Skill.h"

namespace brim {

class WrongNumber : public Skill {
public:
    // What 7 and 8 make of a blow.
    static constexpr float HALF_AGAIN = 1.5f;

    explicit WrongNumber(std::string inId) : Skill(std::move(inId)) {}

    // Draws finalNumber, 1 to 9.
    void PerformSetupTasks() override;
    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

    // 0 until the first setup; a result asked for before any setup draws the number itself.
    std::int32_t finalNumber = 0;
};

}  // namespace brim
