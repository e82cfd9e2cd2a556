#pragma once
// The scene tags. Objects tagged RECEIVES_UI_RAYCASTS are clickable.

#include <string_view>

namespace brim::Tag {

inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view TEST_CAMERA = "TestCamera";
inline constexpr std::string_view RECEIVES_UI_RAYCASTS = "ReceivesUIRaycasts";

}  // namespace brim::Tag
