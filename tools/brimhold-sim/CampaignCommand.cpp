// brimhold-sim campaign: the whole game from a new file, played by the simulated player of
// CampaignPlayer. It prints, per dimension, the trips and battles it took, then the totals, what the play
// after the win took, the quests and achievements earned and not, and the cause of any stop; the same seed
// plays the same campaign.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/adventure/RuleCatalogues.h"
#include "base/Trace.h"
#include "brimhold-sim/CampaignPlayer.h"
#include "brimhold-sim/SimCommand.h"
#include "core/context/GameContext.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "persistence/save/SaveFile.h"

namespace brim::sim {

namespace {

// Reads the command line into one set of options, plays a campaign from it and prints what came of
// it. The registration at the end runs while the program's statics are built and binds each option
// to a field here, so parsing fills the fields before the run reads them. The run first checks the
// data folder and the save options and throws if they will not do. Only then does it build the
// rule services, the catalogues and a fresh save file, hand them to the player, and print the
// result once the play is over.
struct Options {
    std::uint64_t seed = 1;
    bool neverUpgrade = false;
    std::int64_t maxTrips = 0;
    std::int64_t maxTripsPerDimension = 400;
    // The run copies this value over the one in CampaignOptions, so this default is the one that
    // counts: 300 trips here, against 0 there.
    std::int64_t tripsAfterWin = 300;
    std::vector<std::int32_t> saveAt;
    std::string saveDir;
    std::string dataDir = BRIMHOLD_SOURCE_DATA;
    bool verbose = false;
};

Options options;

std::string StageName(std::int32_t inDimension) {
    return inDimension > GameContext::DARKEST_LORD_DIMENSION ? std::string("primal land")
                                                             : fmt::format("dimension {}", inDimension);
}

int RunCampaign() {
    if (!std::filesystem::exists(std::filesystem::path(options.dataDir) / "data" / "VERSION"))
        throw std::invalid_argument("no game data in '" + options.dataDir + "' (expected data/VERSION)");
    // Both ends of the range pass, so 1 and the primal land's own number are accepted while 0 is
    // refused. A wrong entry stops the command here and not hours into a play.
    for (std::int32_t d : options.saveAt)
        if (d < 1 || d > GameContext::WARRIORS_DIMENSION)
            throw std::invalid_argument(
                fmt::format("--save-at takes dimensions 1 to {}, not {}", GameContext::WARRIORS_DIMENSION, d));
    if (!options.saveAt.empty() && options.saveDir.empty()) throw std::invalid_argument("--save-at needs --save-dir");

    StandaloneRuleServices services(options.seed, {options.dataDir});
    services.locale.SetLanguage(Language::EN);
    BuildRuleCatalogues(services.dataFiles);

    auto file = std::make_shared<SaveFile>();
    file->id = 1;
    file->Init();
    file->StartFresh();
    // The services and the player have to work on the same file. The services share its ownership,
    // while the player below holds a bare reference.
    services.services.currentFile = file;

    CampaignOptions campaign;
    campaign.neverUpgrade = options.neverUpgrade;
    campaign.maxTrips = options.maxTrips;
    campaign.maxTripsPerDimension = options.maxTripsPerDimension;
    campaign.tripsAfterWin = options.tripsAfterWin;
    campaign.saveAt = {options.saveAt.begin(), options.saveAt.end()};
    campaign.saveDir = options.saveDir;
    // A wait moves the services' clock forward at once and costs no real time.
    campaign.letTimePass = [&services](std::chrono::minutes inWait) { services.clock.Advance(inWait); };
    std::ostream& out = std::cout;
    // Declared after the services and the file, so it is destroyed before them and its destructor
    // can still take it off the bus. Its running account is dropped here unless verbose is set;
    // the report below is printed either way.
    CampaignPlayer player(*file, services.bus, services.dice, campaign, [&](const std::string& inLine) {
        if (options.verbose) out << inLine << '\n';
    });
    const CampaignResult result = player.Play();

    for (const StageRecord& stage : result.stages)
        out << fmt::format("{}: {} trips, {} battles, best level {}{}\n", StageName(stage.dimension), stage.trips,
                           stage.battles, stage.bestLevel, stage.bossFell ? ", boss fell" : "");
    out << fmt::format("total: {} trips, {} battles\n", result.trips, result.battles);
    // The play after the win is reached only by a finished campaign; for a stopped one both counts
    // would be 0, so the line is left out.
    if (result.finished)
        out << fmt::format("after the win: {} trips, {} battles\n", result.tripsAfterWin, result.battlesAfterWin);
    out << fmt::format("quests: {} claimed, {} open\n", result.questsClaimed.size(), result.questsOpen.size());
    out << fmt::format("quests claimed: {}\n", fmt::join(result.questsClaimed, " "));
    out << fmt::format("quests failed: {}\n", fmt::join(result.questsFailed, " "));
    out << fmt::format("quests never claimed: {}\n", fmt::join(result.questsNeverClaimed, " "));
    out << fmt::format("achievements: {} earned\n", result.achievementsEarned.size());
    out << fmt::format("achievements earned: {}\n", fmt::join(result.achievementsEarned, " "));
    out << fmt::format("achievements never earned: {}\n", fmt::join(result.achievementsNeverEarned, " "));
    out << (result.finished ? std::string("end: the primal land's last guardian fell\n")
                            : fmt::format("end: stopped: {}\n", result.stopCause));
    // A campaign that gave up or met a limit returns 0 as well, and its "end:" line tells the two
    // apart. Bad options leave by an exception instead.
    return 0;
}

// The constant exists for the sake of its initializer. The options object stands above it in the
// same source, so it is already built when the registration runs.
const bool registered = RegisterSimCommand({
    .name = "campaign",
    .summary = "play the whole game from a new file: ten dimensions and the primal land",
    .addOptions =
        [](CLI::App& inCommand) {
            inCommand.add_option("--seed", options.seed, "the seed of the rule dice")->capture_default_str();
            inCommand.add_flag("--never-upgrade", options.neverUpgrade,
                               "buy, craft and level no gear and take no relics: only what the story gives");
            inCommand.add_option("--max-trips", options.maxTrips, "stop after this many trips (0: no limit)")
                ->capture_default_str();
            inCommand
                .add_option("--max-trips-per-dimension", options.maxTripsPerDimension,
                            "give up on a dimension after this many trips")
                ->capture_default_str();
            // The comma splits one argument into entries, so 3,7,11 asks for saves in three
            // stages.
            inCommand
                .add_option("--save-at", options.saveAt,
                            "dimensions (11: the primal land) on whose arrival through the portal, at whose start "
                            "and before whose boss a save is written")
                ->delimiter(',');
            inCommand
                .add_option("--trips-after-win", options.tripsAfterWin,
                            "once the primal land is won, play on for the quests and achievements still to earn, "
                            "for at most this many trips")
                ->capture_default_str();
            inCommand.add_option("--save-dir", options.saveDir, "the folder the saves are written to");
            inCommand.add_option("--data-dir", options.dataDir, "the folder that holds data/")->capture_default_str();
            inCommand.add_flag("--verbose", options.verbose, "print what the player buys, crafts and beats");
        },
    .run = [] { return RunCampaign(); },
});

}  // namespace

}  // namespace brim::sim
