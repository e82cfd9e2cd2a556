/*
 * Checks a skill id with a linear search through validIds.
 */
#include "core/ids/SkillId.h"

#include <algorithm>

namespace brim::SkillId {

bool IsValid(std::string_view inId) { return std::find(validIds.begin(), validIds.end(), inId) != validIds.end(); }

}  // namespace brim::SkillId
