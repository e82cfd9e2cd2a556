#pragma once
// Taking a relic the story offers (the relic chooser's bottles): the file gains its own copy of the
// catalogue's relic, at the catalogue's level.

#include <string_view>

namespace brim {

class SaveFile;

// Adds a copy of the catalogue's relic inRelicId to the file. Throws std::out_of_range for an id the
// catalogue does not hold.
void TakeRelic(SaveFile& ioFile, std::string_view inRelicId);

}  // namespace brim
