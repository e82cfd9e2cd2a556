/*
 * Finds the face for a font family, asking the lookup first and falling back on the main font.
 */
#include "menus/common/MenuFonts.h"

#include "ui/GameServices.h"

namespace brim {

std::shared_ptr<Font> MenuFonts::For(FontFamily inFamily) {
    if (lookup)
        if (auto font = lookup(inFamily)) return font;
    // Null before the services are installed, so callers must allow for it.
    return GameServices::IsInstalled() ? GameServices::Get().fonts.mainFont : nullptr;
}

}  // namespace brim
