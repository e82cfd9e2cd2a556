#pragma once
// The visual themes of town structures and tavern decor; each id is its own name. A theme's shown name is
// the localised text of "THEME_" followed by its id.

#include <string>
#include <string_view>

namespace brim {
class Locale;
}

namespace brim::VisualTheme {

inline constexpr std::string_view DEFAULT = "DEFAULT";
inline constexpr std::string_view RUINED = "RUINED";
inline constexpr std::string_view LOW_REZ = "LOW_REZ";
inline constexpr std::string_view LOWEST_REZ = "LOWEST_REZ";
inline constexpr std::string_view REGAL = "REGAL";
inline constexpr std::string_view SPACE = "SPACE";
inline constexpr std::string_view DINER = "DINER";
inline constexpr std::string_view DARK_LORD = "DARK_LORD";
inline constexpr std::string_view PRIMAL = "PRIMAL";

// The localised text of "THEME_" + inId.
std::string GetName(const Locale& inLocale, std::string_view inId);

}  // namespace brim::VisualTheme
