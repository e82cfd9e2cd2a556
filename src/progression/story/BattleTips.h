#pragma once
// BattleTips: the tips a battle stops for as a character's turn comes, each the first time its case
// arises on the file: a status effect striking the party, the hundred-and-first battle, ore among the
// foes, a party large enough to be struck from behind, an ambush, foes that carry essence, a captured
// soul orb, and a long trip fought wholly by hand. One tip at a time, in that order; a tip is given once,
// and the file's flag marks it given. The battle's view only shows the tip it is handed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/Flag.h"
#include "model/status/StatusEffect.h"

namespace brim {

class SaveFile;

// What the battle shows as the turn comes.
struct BattleMoment {
    std::int64_t battleNum = 0;
    bool oreAmongFoes = false;
    bool essenceAmongFoes = false;
    std::size_t partySize = 0;
    bool ambush = false;
    std::int32_t soulOrbsCaptured = 0;
    // The status effects some living member of the party bears.
    std::vector<StatusEffectType> partyStatuses;
    // The opening's scripted trip, which stops for no tip.
    bool scripted = false;
};

struct BattleTip {
    Flag flag;
    // The locale ids of the chain of dialogs, each shown with the parameters.
    std::vector<std::string> lines;
    std::vector<std::string> params;
    // The tip takes the battle out of automatic play, so that the player tries what it explains.
    bool stopsAutomaticPlay = false;
};

// The tip due at this moment on this file, if any; changes nothing.
std::optional<BattleTip> DueBattleTip(const SaveFile& inFile, const BattleMoment& inMoment);
// The tip due, marked given on the file.
std::optional<BattleTip> TakeBattleTip(SaveFile& ioFile, const BattleMoment& inMoment);
// Every tip a battle may give, in the order they are offered: for the checks of the texts, which ask for
// the alternative paths' tip beside them.
std::vector<BattleTip> EveryBattleTip();

// The tip the trip stops for at its first alternative paths, once a file: it takes the trip out of
// automatic play, so that the player picks a portal himself.
BattleTip AltPathTip();
// The alternative paths' tip while the file has not been given it; changes nothing.
std::optional<BattleTip> DueAltPathTip(const SaveFile& inFile);
// The tip due, marked given on the file.
std::optional<BattleTip> TakeAltPathTip(SaveFile& ioFile);

}  // namespace brim
