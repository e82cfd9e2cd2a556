#pragma once
// PetData: a companion that raises one stat by a fixed amount per pet level. The save file owns pets
// and equips at most one; the equipped pet gains a point of experience for every battle the party
// finishes, and its level follows from its experience when a trip ends. The bonus goes to every party
// member, or to the battle team for a whole-party stat.
//
// The catalogue of 13 pets is built in code at start-up; an owned pet keeps its id, level and
// experience and is expanded from the catalogue after loading.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "model/characters/SpriteRef.h"
#include "model/stats/Stats.h"

namespace brim {

class PetData {
public:
    static constexpr std::string_view kStoredName = "Brimhold.PetData";
    // The experience each level needs, level 1 first.
    static constexpr std::array<std::int64_t, 8> levelRequirements = {0, 100, 250, 500, 1000, 2500, 5000, 10000};

    static void CreatePets();
    static void CreatePet(std::string inId, std::string inStatId, float inBoostPerLevel);
    static const std::vector<PetData>& pets();
    // An unknown id raises "Tried to retrieve non-existant pet '" + id + "'".
    static const PetData& GetPet(std::string_view inId);
    static std::string_view GetDefaultPetId() { return "WHALE"; }

    PetData() { Init(); }

    // On a catalogue pet: a new owned pet at level 1 with no experience.
    PetData GetCopy() const;
    void CopyPrototypeValuesToInstance(PetData& inInstance) const;
    void ExpandFromPrototype();
    // Its own defaults, before its row's values come over them.
    void Init() { _stats = Stats(); }
    // The save reader's after-load hook: the level always follows the experience.
    void OnDeserialized();

    // Adds experience; the level waits for CalculateLevelAndStatBoost.
    void IncreaseXp(std::uint32_t inAmt) { _xp += BigInteger(std::int64_t{inAmt}); }
    void CalculateLevelAndStatBoost();

    std::string GetNextLevelInfo() const;
    std::string GetDescription() const;
    std::string GetBonusDescription() const;
    SpriteRef GetBaseSprite() const;
    // Drawn standing on the ground rather than flying beside the party.
    bool IsGroundedPet() const { return _id == "ROCK" || _id == "PUG"; }

    void SetId(std::string inId) { _id = std::move(inId); }
    void SetBaseValues(std::string inStatId, float inBoostPerLevel);

    const std::string& id() const { return _id; }
    std::int32_t level() const { return _level; }
    static constexpr std::int32_t maxLevel() { return static_cast<std::int32_t>(levelRequirements.size()); }
    const BigInteger& xp() const { return _xp; }
    const std::string& targetStat() const { return _targetStat; }
    float boostPerLevel() const { return _boostPerLevel; }
    bool onlyAppliesToParty() const { return Stats::IsWholePartyStat(_targetStat); }
    const Stats& stats() const { return _stats; }
    bool isLegacyPet() const { return _isLegacyPet; }
    std::string name() const;

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_level", _level);
        a.Field("_xp", _xp);
    }

private:
    std::string _id;
    std::int32_t _level = 1;
    BigInteger _xp;
    std::string _targetStat;
    float _boostPerLevel = 0.f;
    Stats _stats;
    bool _isLegacyPet = false;
};

}  // namespace brim
