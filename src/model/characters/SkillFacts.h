#pragma once
// SkillFacts: what a character needs to know of a skill without knowing how it fights — whether it is
// passive, what it costs, the stats a passive skill lends its bearer and the traits of its row. The battle rules own
// the skills themselves; as their registry creates each skill it registers the skill's facts here, and the characters'
// skill lists, stat totals and data checks read them.
//
// The table only grows. Registering an id again replaces its facts in place, so a character's
// reference to a skill stays good for the life of the process.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/characters/SkillTraits.h"
#include "model/stats/Stats.h"

namespace brim {

struct SkillFacts {
    std::string id;
    bool isStatic = false;  // passive: never chosen as a command
    std::int32_t mpCost = 0;
    Stats stats;                           // empty for a skill without stats
    SkillTrait traits = SkillTrait::NONE;  // those of the skill's row
    // Where the facts stand in the table, from 0 in the order first registered; registering an id again
    // keeps it. Lets a catalogue keyed by the facts find its entry without hashing the id.
    std::uint32_t ordinal = 0;

    static const SkillFacts& Register(SkillFacts inFacts);
    // An unknown id raises "Tried to retrieve non-existant skill '" + id + "'".
    static const SkillFacts& Get(std::string_view inId);
    static bool IsRegistered(std::string_view inId);
};

}  // namespace brim
