#pragma once
// The player settings of a save file, stored by number: never renumber. An on/off setting counts as on
// only when it holds the one value that means "on" for it; anything else, a default from the other pair
// included, reads as off (AD_GOLD_BOOST starts at NO and the options menu sets it to ON or OFF).

#include <array>
#include <optional>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(OptionValue, int, OFF = 0, ON = 1, YES = 2, NO = 3)

BRIM_ENUM(Option, int, AUTO_COMBAT = 0, AUTO_EQUIP = 1, FLASH_EFFECTS = 2, LIQUIDATE_KEEP_NUM_ACCESSORY = 3,
          LIQUIDATE_KEEP_NUM_RESOURCE = 4, LIQUIDATE_KEEP_NUM_EQUIPMENT = 5, SHOW_CONFIRMATION_BEFORE_LIQUIDATING = 6,
          WARP_LEVEL_CHANGE_AMOUNT = 7, PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES = 8, RUN_IN_BACKGROUND = 9,
          AD_GOLD_BOOST = 10, LOW_POWER_MODE = 11, LIQUIDATE_KEEP_NUM_GEM = 12, AUTOCOMBAT_ALWAYS_STARTS_ON = 13,
          ALLOW_SCREEN_SLEEP = 14, D2_WARP_LEVEL_CHANGE_AMOUNT = 15)

inline constexpr int OPTION_COUNT = 16;

// The defaults of a new file in id order; a file that lacks entries is padded from here.
inline constexpr std::array<int, OPTION_COUNT> defaultOptions = {
    static_cast<int>(OptionValue::OFF),  // AUTO_COMBAT
    static_cast<int>(OptionValue::ON),   // AUTO_EQUIP
    static_cast<int>(OptionValue::ON),   // FLASH_EFFECTS
    12,                                  // LIQUIDATE_KEEP_NUM_ACCESSORY
    99,                                  // LIQUIDATE_KEEP_NUM_RESOURCE
    6,                                   // LIQUIDATE_KEEP_NUM_EQUIPMENT
    static_cast<int>(OptionValue::YES),  // SHOW_CONFIRMATION_BEFORE_LIQUIDATING
    10,                                  // WARP_LEVEL_CHANGE_AMOUNT
    static_cast<int>(OptionValue::YES),  // PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES
    static_cast<int>(OptionValue::NO),   // RUN_IN_BACKGROUND
    static_cast<int>(OptionValue::NO),   // AD_GOLD_BOOST
    static_cast<int>(OptionValue::OFF),  // LOW_POWER_MODE
    12,                                  // LIQUIDATE_KEEP_NUM_GEM
    static_cast<int>(OptionValue::NO),   // AUTOCOMBAT_ALWAYS_STARTS_ON
    static_cast<int>(OptionValue::NO),   // ALLOW_SCREEN_SLEEP
    10,                                  // D2_WARP_LEVEL_CHANGE_AMOUNT
};

// The value that makes an on/off setting read as on; none for the settings that hold a plain number.
constexpr std::optional<OptionValue> OptionOnValue(Option inOption) {
    switch (inOption) {
        case Option::AUTO_COMBAT:
            return OptionValue::ON;
        case Option::AUTO_EQUIP:
            return OptionValue::ON;
        case Option::FLASH_EFFECTS:
            return OptionValue::ON;
        case Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING:
            return OptionValue::YES;
        case Option::PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES:
            return OptionValue::YES;
        case Option::AD_GOLD_BOOST:
            return OptionValue::ON;
        case Option::LOW_POWER_MODE:
            return OptionValue::ON;
        case Option::AUTOCOMBAT_ALWAYS_STARTS_ON:
            return OptionValue::YES;
        case Option::ALLOW_SCREEN_SLEEP:
            return OptionValue::YES;
        default:
            return std::nullopt;
    }
}

// Whether inValue, stored for inOption, reads as on. Settings that hold a number never read as on.
constexpr bool OptionIsOn(Option inOption, int inValue) {
    const auto on = OptionOnValue(inOption);
    return on && static_cast<int>(*on) == inValue;
}

}  // namespace brim
