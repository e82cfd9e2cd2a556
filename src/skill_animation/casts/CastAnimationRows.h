#pragma once
// The rows of the skill animation table for the spells and the support skills, kept apart from the
// weapon and projectile rows so that each family can grow on its own.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace brim {

class SkillAnimation;

struct CastAnimationRow {
    std::string_view id;
    std::function<std::unique_ptr<SkillAnimation>()> make;
};

const std::vector<CastAnimationRow>& CastAnimationRows();

}  // namespace brim
