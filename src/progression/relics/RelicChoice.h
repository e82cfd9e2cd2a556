#pragma once
// Taking a relic the story offers (the relic chooser's bottles): the file gains its own copy of the
// catalogue's relic, at the catalogue's level.

#include <span>
#include <string_view>

#include "core/rules/Refusal.h"

namespace brim {

class SaveFile;

// The refusal of a relic the file holds already: a relic is owned once.
inline constexpr std::string_view RELIC_ALREADY_OWNED = "CAN_ONLY_OWN_ONE";

// RELIC_ALREADY_OWNED when the file holds the relic already.
Verdict CheckTakeRelic(const SaveFile& inFile, std::string_view inRelicId);
// Refuses as CheckTakeRelic does and changes nothing; else adds a copy of the catalogue's relic to the file.
// Throws std::out_of_range for an id the catalogue does not hold.
Verdict TakeRelic(SaveFile& ioFile, std::string_view inRelicId);

// The relics the passage out of inDimension offers: the first set out of the first five dimensions, the
// second from the sixth on.
std::span<const std::string_view> RelicSetLeaving(int inDimension);

}  // namespace brim
