#pragma once
// ClassEquipmentPreference: one remembered equipment choice — which item, and which first gem, goes
// in which slot. ClassEquipmentPreferences groups one party member's choices in a saved team loadout:
// its class, its equipment, its chef menu and its script.

#include <string>
#include <string_view>
#include <vector>

namespace brim {

struct ClassEquipmentPreference {
    static constexpr std::string_view kStoredName = "Brimhold.ClassEquipmentPreference";

    std::string slotId;       // "WEAPON_1", "ACCESSORY_2" ...
    std::string equipmentId;  // the full item id
    std::string gemId;        // the slot's first gem; empty for none

    friend bool operator==(const ClassEquipmentPreference&, const ClassEquipmentPreference&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("slotId", slotId);
        a.Field("equipmentId", equipmentId);
        a.Field("gemId", gemId);
    }
};

struct ClassEquipmentPreferences {
    static constexpr std::string_view kStoredName = "Brimhold.ClassEquipmentPreferences";

    ClassEquipmentPreferences() = default;
    explicit ClassEquipmentPreferences(std::string inClassId) : classId(std::move(inClassId)) {}

    std::string classId;
    std::vector<ClassEquipmentPreference> loadoutPreferences;
    std::vector<std::string> chefMenuChoices;
    std::string customNectarScriptId;

    friend bool operator==(const ClassEquipmentPreferences&, const ClassEquipmentPreferences&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("classId", classId);
        a.Field("loadoutPreferences", loadoutPreferences);
        a.Field("chefMenuChoices", chefMenuChoices);
        a.Field("customNectarScriptId", customNectarScriptId);
    }
};

}  // namespace brim
