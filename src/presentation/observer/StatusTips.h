#pragma once
// The status effects a battle stops to explain the first time one of them strikes the party, each with
// the flag that marks it explained. The explanation is the dialog "DIALOG_STATUS_" + the effect's name.

#include "core/ids/Flag.h"
#include "model/status/StatusEffect.h"

namespace brim {

struct StatusTip {
    Flag flag;
    StatusEffectType type;
};

inline constexpr StatusTip STATUS_TIPS[] = {
    {.flag = Flag::SEEN_SPEED_DOWN, .type = StatusEffectType::SPEED_DOWN},
    {.flag = Flag::SEEN_BURN, .type = StatusEffectType::BURN},
    {.flag = Flag::SEEN_POISON, .type = StatusEffectType::POISON},
    {.flag = Flag::SEEN_STONE, .type = StatusEffectType::STONE},
    {.flag = Flag::SEEN_SLEEP, .type = StatusEffectType::SLEEP},
};

}  // namespace brim
