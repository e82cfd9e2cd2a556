#pragma once
// The names of the progress events reported to analytics.

#include <string_view>

namespace brim::FunnelId {

inline constexpr std::string_view DIMENSION = "dimension";
inline constexpr std::string_view TUTORIAL_PROGRESS = "tutorial_progress";
inline constexpr std::string_view FIRST_DIMENSION_LEVEL = "first_dimension_level";
inline constexpr std::string_view NECTAR_SCRIPT_USE = "nectar_script_use";

}  // namespace brim::FunnelId
