/*
 * Keeps the skill animations in one map that owns them; Find lends a raw pointer, valid until
 * Register replaces that id's entry or Clear empties the map.
 */
#include "presentation/observer/SkillAnimationTable.h"

#include <map>

namespace brim {

namespace {

std::map<std::string, std::unique_ptr<SkillAnimation>, std::less<>>& Table() {
    // Built on the first call, so animations that register during static initialisation find it
    // ready.
    static std::map<std::string, std::unique_ptr<SkillAnimation>, std::less<>> table;
    return table;
}

}  // namespace

void SkillAnimationTable::Register(std::string inSkillId, std::unique_ptr<SkillAnimation> inAnimation) {
    Table()[std::move(inSkillId)] = std::move(inAnimation);
}

SkillAnimation* SkillAnimationTable::Find(std::string_view inSkillId) {
    auto found = Table().find(inSkillId);
    return found == Table().end() ? nullptr : found->second.get();
}

std::size_t SkillAnimationTable::Size() { return Table().size(); }

void SkillAnimationTable::Clear() { Table().clear(); }

}  // namespace brim
