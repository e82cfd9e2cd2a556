#pragma once
// Rewards with an effect of their own; each id is its own name.

#include <string_view>

namespace brim::UniqueRewardId {

inline constexpr std::string_view ALLOW_POWER_FORGE_PURCHASE = "ALLOW_POWER_FORGE_PURCHASE";
inline constexpr std::string_view POWER_UP_CARPENTER_SKILL = "POWER_UP_CARPENTER_SKILL";
inline constexpr std::string_view NOTHING = "NOTHING";

}  // namespace brim::UniqueRewardId
