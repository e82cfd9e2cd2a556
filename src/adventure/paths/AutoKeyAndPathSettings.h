#pragma once
// AutoKeyAndPathSettings: how a trip paid with battle credits chooses among the portals of an
// alternate path on its own — which results are worth dungeon keys, when to keep keys for healing, and
// how often to step through an open portal. Kept in the save file and saved with it.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(AltPathResult, int, NONE = 0, FLAME_TRAP = 1, POISON_TRAP = 2, DROWSY_TRAP = 3, HEAL = 4, WARP = 5,
          BONUS_TREASURE = 6, MINE_SHAFT = 7)

class AutoKeyAndPathSettings {
public:
    static constexpr std::string_view kStoredName = "Brimhold.AutoKeyAndPathSettings";

    bool IsAllowedPath(AltPathResult inPath) const {
        return std::find(allowedKeyPaths.begin(), allowedKeyPaths.end(), inPath) != allowedKeyPaths.end();
    }
    void SetAllowedPaths(const std::vector<AltPathResult>& inAllowedPaths) { allowedKeyPaths = inAllowedPaths; }

    bool saveKeysForHealing = true;
    std::int32_t teamHPHealPercent = 60;
    std::vector<AltPathResult> allowedKeyPaths{AltPathResult::HEAL};
    std::int32_t percentageChanceToPickUnknownPath = 0;
    std::int32_t teamMPHealPercent = 40;

    friend bool operator==(const AutoKeyAndPathSettings&, const AutoKeyAndPathSettings&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("saveKeysForHealing", saveKeysForHealing);
        a.Field("teamHPHealPercent", teamHPHealPercent);
        a.Field("allowedKeyPaths", allowedKeyPaths);
        a.Field("percentageChanceToPickUnknownPath", percentageChanceToPickUnknownPath);
        a.Field("teamMPHealPercent", teamMPHealPercent);
    }
};

}  // namespace brim
