#pragma once
// The text face that can draw a script, for labels that keep their own language whatever the player's
// (the language menu's buttons). The shell sets the lookup when it loads the faces; without it, or for a
// face it lacks, the current main font stands in.

#include <functional>
#include <memory>

#include "core/locale/Language.h"

namespace brim {

class Font;

struct MenuFonts {
    static inline std::function<std::shared_ptr<Font>(FontFamily)> lookup;
    static std::shared_ptr<Font> For(FontFamily inFamily);
};

}  // namespace brim
