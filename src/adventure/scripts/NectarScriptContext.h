#pragma once
// NectarScriptContext: what a script reads of the battle and of the trip around it while it chooses one
// command — the two teams, and the few answers that decide whether a fish, a transmute or a foretelling
// is worth a turn. The battle fills one for every scripted turn; a test fills its own.

#include <cstdint>

#include "model/characters/CharacterData.h"

namespace brim {

class CharacterTeam;

struct NectarScriptContext {
    CharacterTeam* playerTeam = nullptr;
    CharacterTeam* enemyTeam = nullptr;
    // The units digit of the trip's battle number, 0 to 9.
    std::int64_t battleNumBasedOn10 = 0;
    bool forceWarpAtNextPaths = false;
    bool curBattleHasFishAvailable = false;
    bool curBattleTransmuteLimitReached = false;

    CharacterTeam& GetTeamForFaction(Faction inFaction) const {
        return inFaction == Faction::ENEMY ? *enemyTeam : *playerTeam;
    }
    CharacterTeam& GetTeamOppositeOfFaction(Faction inFaction) const {
        return inFaction == Faction::ENEMY ? *playerTeam : *enemyTeam;
    }
};

}  // namespace brim
