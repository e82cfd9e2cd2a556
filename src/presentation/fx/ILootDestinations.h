#pragma once
// Where flying loot lands: the HUD's gold bag and essence bottle, and the currency display keys leave
// from, in world units. The HUD installs itself in ViewServices while it is on screen; the effects ask it
// when they set off, so a moved HUD is always found where it is.

#include <glm/vec2.hpp>

namespace brim {

class ILootDestinations {
public:
    virtual ~ILootDestinations() = default;
    virtual glm::vec2 GetGoldBagPosition() const = 0;
    virtual glm::vec2 GetEssenceBottlePosition() const = 0;
    virtual glm::vec2 GetCurrencyDisplayPosition() const = 0;
};

}  // namespace brim
