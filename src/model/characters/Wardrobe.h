#pragma once
// Whether a class's wardrobe opens. Most classes try on looks from the start and earn their colours by
// mastery inside it; a class whose mastery grants it whole new looks instead keeps its wardrobe shut
// until it has earned the first of them.

#include "core/rules/Refusal.h"

namespace brim {

class ClassData;

// Refused with "DARK_LORD_CANT_CUSTOMIZE" for a class that changes its look by whole skins below the
// mastery level that grants them; changes nothing.
Verdict CheckOpenWardrobe(const ClassData& inClass);

}  // namespace brim
