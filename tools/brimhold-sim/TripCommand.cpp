// brimhold-sim trip: one dungeon trip from a seed and a party, played to its end by a simulated player
// who plays on automatic, takes portals by the file's key settings, opens every chest and turns down
// every revive. It prints each battle, each path, the loot and the cause of the end, and can write the
// save file the trip reached.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/RuleCatalogues.h"
#include "adventure/arena/ArenaChallenge.h"
#include "base/Trace.h"
#include "brimhold-sim/SimCommand.h"
#include "core/context/GameContext.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/characters/DataRow.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"

namespace brim::sim {

namespace {

// Zero in start, limit or credits means the option was not given, and an empty savePath means no
// save is written. RunTrip tests for these before it uses them.
struct TripOptions {
    std::uint64_t seed = 1;
    std::vector<std::string> party = {"nectar_junkie", "carpenter", "nurse"};
    std::string dungeon = "castle";
    std::string rank = "competitor";
    std::int32_t challenge = 1;
    std::int32_t start = 0;
    std::int64_t limit = 0;
    std::int32_t credits = 0;
    std::string dataDir = BRIMHOLD_SOURCE_DATA;
    std::string savePath;
    bool quiet = false;
    bool trace = false;
    bool log = false;
};

// The option parser writes straight into this object and RunTrip and ChooseChallenge read it
// afterwards, so it has to live as long as the program. The values set in the struct are the
// defaults that the help text shows.
TripOptions options;

// A battle that has not ended after this many turns is stopped: the party and the enemies cannot hurt
// each other.
constexpr int kTurnLimit = 100'000;

// Joins the ids with commas, with none before the first; an empty team gives an empty string.
std::string Names(const CharacterTeam& inTeam) {
    std::string names;
    for (const auto& member : inTeam.members) names += (names.empty() ? "" : ", ") + member->id();
    return names;
}

// The loot as a player reads it: currencies by name, items by their own.
std::string Describe(const LootBundle& inLoot) {
    if (inLoot.isEmpty()) return "nothing";
    std::string text;
    for (const Loot& entry : inLoot.loot()) {
        std::string part;
        // Existence is tested before GetItem is asked for the name. An ITEM entry whose id is not
        // a known item is not dropped: it falls through to the last branch and is printed as a
        // recipe with its id.
        if (entry.lootType() == LootType::ITEM && Item::Exists(entry.id()))
            part = fmt::format("{} x{}", Item::GetItem(entry.id()).name(), entry.quantity.ToString());
        else if (entry.lootType() == LootType::CURRENCY)
            part = fmt::format("{} {}", entry.quantity.ToString(), LowerText(entry.id()));
        else
            part = fmt::format("recipe {}", entry.id());
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// Two names lead to ARENA. The difference between them is lost in the result, so ChooseChallenge
// looks at options.dungeon again to tell a boss rush from a ranked challenge.
DungeonId ParseDungeon(const std::string& inName) {
    if (inName == "castle") return DungeonId::CASTLE;
    if (inName == "primal") return DungeonId::PRIMAL;
    if (inName == "arena" || inName == "boss-rush") return DungeonId::ARENA;
    throw std::invalid_argument("unknown dungeon '" + inName + "': use castle, primal, arena or boss-rush");
}

// Called only when the dungeon is ARENA, so any name other than "arena" here is the boss rush. In
// that case --rank and --challenge are ignored and the first challenge of the BOSS_RUSH list is
// taken.
const ArenaChallenge& ChooseChallenge() {
    ArenaRank rank = ArenaRank::BOSS_RUSH;
    if (options.dungeon == "arena") {
        if (options.rank == "competitor")
            rank = ArenaRank::COMPETITOR;
        else if (options.rank == "warrior")
            rank = ArenaRank::WARRIOR;
        else
            throw std::invalid_argument("unknown arena rank '" + options.rank + "': use competitor or warrior");
    }
    const auto& challenges = ArenaChallenge::GetChallengesForRank(rank);
    const std::int32_t difficulty = options.dungeon == "arena" ? options.challenge : 1;
    // Challenges count from 1 for the user and from 0 in the list: --challenge 3 reads index 2.
    // Zero, negative numbers and numbers past the end of the list are refused here, before the
    // index is formed.
    if (difficulty < 1 || difficulty > static_cast<std::int32_t>(challenges.size()))
        throw std::invalid_argument(
            fmt::format("no {} challenge {}: there are {}", options.rank, difficulty, challenges.size()));
    return challenges[static_cast<std::size_t>(difficulty - 1)];
}

int RunTrip() {
    const DungeonId dungeon = ParseDungeon(options.dungeon);
    if (options.party.empty() || options.party.size() > GameContext::MAX_PARTY_SIZE)
        throw std::invalid_argument(
            fmt::format("a party has 1 to {} members, not {}", GameContext::MAX_PARTY_SIZE, options.party.size()));
    // --data-dir names the parent of data/, not data/ itself. Checking for one known file first
    // gives a one-line error before any of the services are set up.
    if (!std::filesystem::exists(std::filesystem::path(options.dataDir) / "data" / "VERSION"))
        throw std::invalid_argument("no game data in '" + options.dataDir + "' (expected data/VERSION)");

    Trace::SetEnabled(options.trace);
    StandaloneRuleServices services(options.seed, {options.dataDir});
    services.locale.SetLanguage(Language::EN);
    BuildRuleCatalogues(services.dataFiles);
    // Every id is checked before the save file is made, so a wrong third name stops the run before
    // the first two have joined.
    for (const std::string& id : options.party)
        if (!PlayerCharacterData::IsClass(id)) throw std::invalid_argument("no adventurer class '" + id + "'");

    auto file = std::make_shared<SaveFile>();
    file->id = 1;
    file->Init();
    file->StartFresh();
    // The services and this function share one SaveFile. The trip is given the party of that same
    // file, and the bytes written for --save come from it at the end.
    services.services.currentFile = file;
    for (const std::string& id : options.party) {
        file->AddClassData(id);
        file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
    }

    // Zero and negative values both fall back to battle 1; the boss rush replaces the result
    // below, whatever --start says.
    std::int32_t start = options.start > 0 ? options.start : 1;
    TripOrder order;
    order.dungeon = dungeon;
    if (dungeon == DungeonId::ARENA) {
        const ArenaChallenge& challenge = ChooseChallenge();
        const auto size = static_cast<std::int32_t>(options.party.size());
        if (size < challenge.minTeamSize() || size > challenge.maxTeamSize())
            throw std::invalid_argument(fmt::format("this challenge takes a party of {} to {}", challenge.minTeamSize(),
                                                    challenge.maxTeamSize()));
        // The order gets its own shared copy of the challenge, so it does not depend on the list
        // the reference came from.
        order.arenaChallenge = std::make_shared<const ArenaChallenge>(challenge);
        if (challenge.isBossRush()) start = 10;
    }
    // Done only for a trip paid with credits, and before the trip is built. With start 1 the
    // dungeon's highest completed level is raised to 100, with start 10 to 109; the call leaves a
    // higher record as it is.
    if (options.credits > 0) file->UpdateHighestLevelCompletedIfHigher(dungeon, BigInteger(std::int64_t{start} + 99));

    Adventure trip(order, file->GetParty(), start);
    std::ostream& out = std::cout;
    const auto say = [&](const std::string& inLine) {
        if (!options.quiet) out << inLine << '\n';
    };
    int turns = 0;
    bool stalled = false;
    std::string cause;
    // The handlers capture the locals above by reference. Declared after them, this set is
    // destroyed before them and before the trip.
    ConnectionSet listening;
    listening +=
        trip.EAreaSet.Connect([&](Adventure&, AdventureArea inArea) { say(fmt::format("-- {}", EnumName(inArea))); });
    // Resetting the count here makes kTurnLimit apply to each battle and not to the trip as a
    // whole.
    listening += trip.EBattleStarted.Connect([&](Adventure& a) {
        turns = 0;
        say(fmt::format("battle {}: {}{}", a.battleNum, Names(a.enemyTeam), a.curBattleIsAmbush ? " (ambush)" : ""));
    });
    // Activations up to number 100,000 pass; number 100,001 marks the stall and pauses the trip.
    // The handler only pauses, and the trip is ended further down once Start has returned.
    listening += trip.ECharacterActivated.Connect([&](Adventure& a, CharacterData&) {
        if (++turns <= kTurnLimit) return;
        stalled = true;
        a.Pause(true);
    });
    listening += trip.EBattleEnded.Connect([&](Adventure& a, CharacterTeam* inWinner) {
        say(fmt::format("  {} after {} turns", inWinner == &a.playerTeam ? "won" : "lost", a.battle().turnNum()));
    });
    // Answers the choice at once with the portal the key settings pick. The result is reported by
    // the next handler, where a null portal means that the party took none.
    listening += trip.EAltPathsEncountered.Connect([&](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
        a.OnAltPathClicked(a.ChoosePortalBasedOnKeySettings(inPortals));
    });
    listening += trip.EAltPathConfirmed.Connect([&](Adventure& a, const AltPathPortal* inPortal) {
        say(fmt::format("paths at {}: {}", a.battleNum, inPortal ? EnumName(inPortal->destination) : "walked past"));
    });
    listening += trip.ETreasureRoomConfirmed.Connect([&](Adventure& a, const LootBundle& inLoot) {
        say(fmt::format("treasure at {}: {}", a.battleNum, Describe(inLoot)));
    });
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    listening += trip.EAdventureBattleLimitReached.Connect(
        [&](Adventure& a) { cause = fmt::format("reached the battle limit of {}", a.battleLimit.ToString()); });
    listening +=
        trip.EBattleCreditEventOccured.Connect([&](Adventure& a, BattleCreditEvent inEvent, const std::string& inText) {
            if (inEvent == BattleCreditEvent::CREDITS_REFUNDED) say("credits refunded: " + inText);
            if (inEvent == BattleCreditEvent::ABORTED_FOR_TURN_LIMIT_EXCEEDED)
                cause = "a battle ran past its turn limit";
            // Of the credit events, only the request for more credits needs an answer. The cause
            // is stored before TerminateEarly, so it is already set if ending the trip raises
            // further events. The turn limit event only records its cause.
            if (inEvent != BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) return;
            cause = "the battle credits ran out";
            a.TerminateEarly();
        });

    // Mode, credits and battle limit are set after the handlers are connected and before Start,
    // since the trip plays inside that call and the lines after it read the outcome.
    trip.SetInputMode(InputMode::AUTO);
    if (options.credits > 0) trip.InsertBattleCredits(options.credits);
    if (options.limit > 0) trip.battleLimit = BigInteger(options.limit);
    trip.Start();
    // A stall overwrites any cause a handler has stored, since it is what stopped the trip.
    if (stalled) {
        cause = fmt::format("stopped: battle {} ran past {} turns", trip.battleNum, kTurnLimit);
        trip.TerminateEarly();
    }
    // No handler records a defeat, so an empty cause at this point is taken to mean that the party
    // fell.
    if (cause.empty()) cause = fmt::format("the party fell at battle {}", trip.battleNum);

    // The log, the loot and the end go straight to the output and not through say, so --quiet does
    // not silence them.
    if (options.log)
        for (const LogMessage& line : trip.log())
            out << "log: " << line.line1 << (line.line2.empty() ? "" : " — " + line.line2) << '\n';
    out << fmt::format("loot: {}\n", Describe(trip.loot()));
    out << fmt::format("end: {}; {} battles, {} enemies, highest level {}\n", cause, trip.battlesCompleted,
                       trip.enemiesKilled, trip.stats().highestLevelComplete.ToString());
    if (!options.savePath.empty()) {
        const std::vector<std::uint8_t> bytes = file->ToCompressedBytes();
        // Binary mode keeps the compressed bytes as they are on platforms that translate line ends
        // in text files.
        std::ofstream save(options.savePath, std::ios::binary);
        save.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!save) throw std::invalid_argument("could not write '" + options.savePath + "'");
        out << fmt::format("saved: {}\n", options.savePath);
    }
    trip.Cleanup();
    return 0;
}

// The constant exists for its initialiser, which puts "trip" on the list before main runs. main
// calls addOptions for every registered subcommand before parsing, but run only for the chosen
// one.
const bool registered = RegisterSimCommand({
    .name = "trip",
    .summary = "play one dungeon trip from a seed and a party",
    .addOptions =
        [](CLI::App& inCommand) {
            inCommand.add_option("--seed", options.seed, "the seed of the rule dice")->capture_default_str();
            // The delimiter lets one argument carry the whole party: "--party nurse,carpenter"
            // gives two members, and they replace the default three instead of joining them.
            inCommand.add_option("--party", options.party, "adventurer class ids, 1 to 6")
                ->delimiter(',')
                ->capture_default_str();
            inCommand.add_option("--dungeon", options.dungeon, "castle, primal, arena or boss-rush")
                ->capture_default_str();
            inCommand.add_option("--rank", options.rank, "arena rank: competitor or warrior")->capture_default_str();
            inCommand.add_option("--challenge", options.challenge, "arena challenge, 1 to 9")->capture_default_str();
            inCommand.add_option("--start", options.start, "start battle (the boss rush starts at 10)");
            inCommand.add_option("--limit", options.limit, "end the trip at this battle");
            inCommand.add_option("--credits", options.credits, "pay the trip with this many battle credits");
            inCommand.add_option("--data-dir", options.dataDir, "the folder that holds data/")->capture_default_str();
            inCommand.add_option("--save", options.savePath, "write the save file the trip reached (single-slot form)");
            inCommand.add_flag("--quiet", options.quiet, "print only the loot and the end");
            inCommand.add_flag("--log", options.log, "print the trip's log: its start, each fall and its end");
            inCommand.add_flag("--trace", options.trace, "write the rules' development trace to the error stream");
        },
    .run = [] { return RunTrip(); },
});

}  // namespace

}  // namespace brim::sim
