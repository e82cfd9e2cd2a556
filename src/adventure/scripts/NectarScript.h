#pragma once
// NectarScript: an ordered list of triggers that picks an automatic character's skill and target. The
// player's own scripts live in the save file, which stores their name, number and triggers; the premade
// scripts are built at start-up and never edited. Evaluation belongs to the battle rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/scripts/NectarScriptTrigger.h"

namespace brim {

class NectarScript {
public:
    static constexpr std::string_view kStoredName = "Brimhold.NectarScript";

    NectarScript() = default;
    NectarScript(std::string inName, std::int32_t inId) : name(std::move(inName)), id(inId) {}

    NectarScriptTrigger& AddDefaultTrigger() { return triggers.emplace_back(NectarScriptTrigger::Default()); }

    std::string name;
    std::int32_t id = 0;
    std::vector<NectarScriptTrigger> triggers;
    bool isReadonly = false;

    template <typename A>
    void Persist(A& a) {
        a.Field("name", name);
        a.Field("id", id);
        a.Field("triggers", triggers);
    }
};

}  // namespace brim
