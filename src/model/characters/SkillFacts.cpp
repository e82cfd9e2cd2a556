/*
 * Keeps one table of skill facts keyed by id, where Register adds or overwrites an entry and Get
 * and IsRegistered look it up by linear search.
 */
#include "model/characters/SkillFacts.h"

#include <deque>
#include <stdexcept>

namespace brim {

namespace {
std::deque<SkillFacts>& Table() {
    static std::deque<SkillFacts> table;  // a deque never moves what it holds
    return table;
}

SkillFacts* Find(std::string_view inId) {
    for (SkillFacts& facts : Table())
        if (facts.id == inId) return &facts;
    return nullptr;
}
}  // namespace

const SkillFacts& SkillFacts::Register(SkillFacts inFacts) {
    if (SkillFacts* existing = Find(inFacts.id)) {
        // Overwriting in place keeps the first ordinal and the address, so references handed out
        // earlier see the new facts.
        const std::uint32_t ordinal = existing->ordinal;
        *existing = std::move(inFacts);
        existing->ordinal = ordinal;
        return *existing;
    }
    // Ordinals run from 0 in order of first registration.
    inFacts.ordinal = static_cast<std::uint32_t>(Table().size());
    return Table().emplace_back(std::move(inFacts));
}

const SkillFacts& SkillFacts::Get(std::string_view inId) {
    if (const SkillFacts* facts = Find(inId)) return *facts;
    throw std::out_of_range("Tried to retrieve non-existant skill '" + std::string(inId) + "'");
}

bool SkillFacts::IsRegistered(std::string_view inId) { return Find(inId) != nullptr; }

}  // namespace brim
