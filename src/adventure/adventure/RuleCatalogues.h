#pragma once
// The build version of "data/VERSION", then every catalogue the rules of a trip read, built in the game's start-up
// order from a data folder: the stats and statuses, skills, shop, relics, structures, pets, the dungeon table, items,
// ores, cosmetics, quests, formations, mail, recipes, sets, the arena, mastery and guild rewards, meals, fish, platings
// and the characters. The game builds them once at start; the simulator, the bench and the whole-trip tests build them
// the same way without a window.

namespace brim {

class DataFiles;

// Throws what the first catalogue that cannot be built throws (a missing or malformed data file).
void BuildRuleCatalogues(const DataFiles& inFiles);

}  // namespace brim
