#pragma once
// The rules of the game's data that its code leans on and the loaders cannot see row by row: which
// enemies stand where, what each class may hold, which items must exist in which form, which looks are
// unlocked. Each check reads the tables as written and reports every breach it finds.

#include "brimhold-check/Findings.h"

namespace brim::check {

struct GameTables {
    DataTable items;
    DataTable enemies;
    DataTable classes;
    DataTable cosmetics;
    std::string versionFile;
    std::string versionText;
};

// True for a skill that works on its own and is never chosen in battle.
bool IsPassiveSkill(std::string_view inId);

void CheckVersion(const GameTables& inTables, Findings& ioFindings);
void CheckEnemies(const GameTables& inTables, Findings& ioFindings);
void CheckClasses(const GameTables& inTables, Findings& ioFindings);
void CheckItems(const GameTables& inTables, Findings& ioFindings);
void CheckCosmetics(const GameTables& inTables, Findings& ioFindings);

}  // namespace brim::check
