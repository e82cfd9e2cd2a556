#pragma once
// The table of hp amounts by skill id: how much a skill's use takes or gives before the battle scales
// it. a is the source's attack, m the skill's attack multiplier, H the target's maximum hp.

#include <cstdint>
#include <string_view>

namespace brim {

enum class HpRuleKind {
    ZERO,
    ATK,                              // a
    ATK_TIMES,                        // factor x a, single precision
    ATK_TIMES_WHOLE,                  // factor x a in whole numbers
    ATK_TIMES_MULTIPLIER,             // m x a
    ATK_TIMES_MULTIPLIER_AND_LIVING,  // m x a x living members of the source's team
    ATK_TIMES_OR_GAIN,                // max(a + minimum, factor x a)
    ATK_TIMES_MULTIPLIER_OR_GAIN,     // max(a + minimum, m x a)
    ATK_TIMES_OR_MINIMUM,             // max(minimum, factor x a)
    ATK_TIMES_MULTIPLIER_OR_MINIMUM,  // max(minimum, m x a)
    MAX_HP_TIMES_OR_MINIMUM,          // max(minimum, factor x H)
    MAX_HP_DIVIDED,                   // H / factor, integer division
    FIXED,                            // minimum
    SPECIAL,                          // the skill's own rule has its own amount
};

struct HpRule {
    HpRuleKind kind = HpRuleKind::ZERO;
    float factor = 0.f;
    std::int64_t minimum = 0;
};

// Every id not in the table gives ZERO.
const HpRule& HpRuleFor(std::string_view inSkillId);

}  // namespace brim
