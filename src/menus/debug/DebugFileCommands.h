#pragma once
// The developer menu's file commands: each edits a save file in memory at once and answers with the
// plain English line the menu shows. Headless, so that each can be tried on a file without a screen.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brim {

class SaveFile;
class SaveManager;

namespace debug_commands {

// "GOLD", "ESSENCE", "CAPS", "MASTERY XP" or "BATTLE CREDITS"; an amount that does not read as a whole
// number adds nothing.
std::string Add(SaveFile& ioFile, std::string_view inAmount, std::string_view inType, std::string_view inFileLabel);
std::string MaxUpgrades(SaveFile& ioFile);
// Every item of every type and level, 999 of each; a unique item once at level 1 unless owned already.
std::string MaxItems(SaveFile& ioFile);
std::string SetRelicLevel(SaveFile& ioFile, std::string_view inRelicId, std::string_view inLevel);
// Copies through the compressed form; refuses a copy onto itself and a copy of a new file.
std::string Copy(SaveManager& ioSaves, std::int32_t inSource, std::int32_t inDestination);
// The caps it takes to max every purchasable: the town, tavern, pets, smith and nectars; the rest.
std::string CapsCount();
// The resource report's text: each resource item with the recipes and purchases that use it.
std::string ResourceReport();
// Writes the file into the uncompressed form and reads it back; the trace line says how it went.
std::string PlainBytesTest(SaveFile& ioFile);
// Restarts the slot keeping its account and gives it a quick start at the dimension; writes the save data.
std::string QuickFile(SaveManager& ioSaves, std::int32_t inSlot, std::int32_t inDimension);
// Makes the text the running version, then puts a well-stocked file of that version into slot 1 and writes
// the save data; "couldn't parse version number" when the text is not a build string.
std::string CreateUserFileForVersion(SaveManager& ioSaves, std::string_view inBuildString, std::int32_t inDimension);
// The slot number of "FILE1" to "FILE3"; anything else raises "invalid file name: " + label.
std::int32_t SlotOfLabel(std::string_view inLabel);

}  // namespace debug_commands
}  // namespace brim
