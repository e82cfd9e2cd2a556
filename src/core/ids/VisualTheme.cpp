/*
 * Builds a theme's text id and leaves the look-up, missing texts included, to Locale.
 */
#include "core/ids/VisualTheme.h"

#include "core/locale/Locale.h"

namespace brim::VisualTheme {

std::string GetName(const Locale& inLocale, std::string_view inId) {
    return inLocale.Get("THEME_" + std::string(inId));
}

}  // namespace brim::VisualTheme
