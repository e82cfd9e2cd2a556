#pragma once
// Who sits in the tavern: the draw that seats patrons of the hireable classes at the room's eighteen
// places. The first place always holds the nectar junkie; a seat at a table counts against the tables
// bought and a place standing or on a stool against the stools bought; every place beyond those, or
// whose chance fails, may get a piece of junk instead. The first three patrons (six in a fully
// furnished room) are certain. Later classes in the class list are commoner: the last has chance 100
// and each earlier one three quarters of the next, never below 0.1; a class fills at most three places
// unless it is the only one. The draw stores the number seated as the file's patron limit, which hiring
// lowers and a new trip or a paid refresh clears, so that the room never refills by walking in and out.

#include <array>
#include <cstdint>
#include <vector>

namespace brim {

class PlayerCharacterData;
class Random;
class SaveFile;

struct TavernSpawnPoint {
    float x = 0.f;
    float y = 0.f;
    bool isTable = false;  // a seat at a table, rather than a place standing or on a stool
};

struct TavernLayout {
    static constexpr float TABLE_ROW_1_Y = -0.81f;
    static constexpr float TABLE_ROW_2_Y = -1.42f;
    static constexpr float TABLE_ROW_1_X = -1.1f;
    static constexpr float TABLE_ROW_2_X = -1.7f;
    static constexpr float TABLE_HORIZONTAL_SPACING = 1.2f;
    static constexpr int NUM_SPAWN_POINTS = 18;
    // The patrons' places, local to the room, in the order the draw walks them.
    static const std::array<TavernSpawnPoint, NUM_SPAWN_POINTS>& SpawnPoints();
};

struct DrawnPatron {
    int spawnPoint = 0;
    const PlayerCharacterData* patronClass = nullptr;
    bool facesRight = false;
};

struct DrawnJunk {
    int spawnPoint = 0;
    int junkNum = 1;  // the picture "junk_" + 1 .. 10
};

struct PatronDraw {
    std::vector<DrawnPatron> patrons;
    std::vector<DrawnJunk> junk;
};

// The class list the draw chooses from: the file's hireable classes, or the nectar junkie alone.
std::vector<const PlayerCharacterData*> ClassesAvailableToSpawn(const SaveFile& inFile);

// Draws the room for the file (its stools, tables and patron limit) and stores the number of patrons
// seated as the new limit.
PatronDraw DrawPatrons(SaveFile& ioFile, Random& inDice);

}  // namespace brim
