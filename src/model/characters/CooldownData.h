#pragma once
// CooldownData: a skill a character may not use again for some turns.

#include <cstdint>
#include <string>

namespace brim {

struct CooldownData {
    std::string skillId;
    std::int32_t turns = 0;  // turns left
};

}  // namespace brim
