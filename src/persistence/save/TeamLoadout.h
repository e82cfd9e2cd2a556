#pragma once
// TeamLoadout: a saved party preset — its name, one member per party position (the class and what it
// wears, cooks and runs) and the pet to take along. The recruiter saves the party into one and hires a
// party back from it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context/GameContext.h"
#include "model/characters/ClassEquipmentPreference.h"

namespace brim {

class TeamLoadout {
public:
    static constexpr std::string_view kStoredName = "Brimhold.TeamLoadout";

    TeamLoadout() : members(GameContext::MAX_PARTY_SIZE) {}

    std::string name;
    // One entry per party position; none where nobody stands.
    std::vector<std::shared_ptr<ClassEquipmentPreferences>> members;
    std::string petId;

    template <typename A>
    void Persist(A& a) {
        a.Field("name", name);
        a.Array("members", members);
        a.Field("petId", petId);
    }
};

}  // namespace brim
