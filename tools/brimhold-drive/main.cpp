// brimhold-drive SCRIPT: the real game on a virtual clock with no display, played by a script. Exits 0
// when every line of the script held, 1 with the failing line otherwise, 2 on bad input.
// brimhold-drive --monkey --steps N --seed S: the same game played at random for N steps (see Monkey.h);
// exits 0 when nothing broke, 1 with the fault.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "brimhold-drive/Driver.h"
#include "brimhold-drive/Monkey.h"
#include "brimhold-server/StandInServer.h"
#include "brimhold/LaunchFlags.h"
#include "core/locale/Language.h"

int main(int argc, char** argv) {
    CLI::App cli{"Plays Brimhold by a script, with no display, on the game's own clock."};
    brim::LaunchFlags flags;
    flags.AddTo(cli);
    std::string script, shots, language, standInFolder, saves;
    cli.add_option("SCRIPT", script, "the script to play")->check(CLI::ExistingFile);
    bool monkey = false;
    std::uint64_t steps = 1000;
    std::string from = "new";
    std::vector<std::string> allowMissing;
    cli.add_flag("--monkey", monkey,
                 "play at random instead of by a script: clicks, drags, keys, resizes, restarts, kills");
    cli.add_option("--steps", steps, "the monkey's number of actions (default 1000)");
    cli.add_option("--from", from, "the monkey's starting file: new, middle or late (default new)")
        ->check(CLI::IsMember({"new", "middle", "late"}));
    cli.add_option("--allow-missing", allowMissing,
                   "a picture or sound (BUNDLE/NAME) or text (\"text ID\") known to be missing, which fails no monkey "
                   "run; a '*' at the end stands for any ending");
    cli.add_option("--shots", shots, "folder for the screenshots (default: the current folder)");
    cli.add_option("--language", language, "language of the run: en, de, fr, pt, ru, zh, es or ko")
        ->check(CLI::IsMember({"en", "de", "fr", "pt", "ru", "zh", "es", "ko"}));
    cli.add_option("--saves", saves,
                   "the folder \"load-save\" reads single-slot saves from (default: beside the script)");
    bool spillStrict = false;
    cli.add_flag("--spill-strict", spillStrict,
                 "a text spilling out of its box fails the run (without it the spills are only listed)");
    cli.add_option("--stand-in", standInFolder, "play against the stand-in server on this folder (emptied first)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a request for help as well as for bad input; exit prints the text and
        // returns 0 for help, and any other code becomes 2.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    // True when both are given or neither is: with --monkey and a script both sides are true, with
    // neither both are false.
    if (monkey == !script.empty()) {
        std::fprintf(stderr, "brimhold-drive: give either a SCRIPT or --monkey\n");
        return 2;
    }
    brim::HostOptions options;
    flags.ApplyTo(options);
    // Set after the shared flags are applied, so --language has the last word, and before the
    // monkey branches off, so it holds for both ways of playing.
    if (!language.empty()) {
        static const char* const codes[] = {"en", "de", "fr", "pt", "ru", "zh", "es", "ko"};
        // The position in the list becomes the enum's value ("fr" gives 2), so the list must keep
        // the order of brim::Language and the bound must match its length.
        for (int i = 0; i < 8; ++i)
            if (language == codes[i]) options.launch.language = static_cast<brim::Language>(i);
    }
    if (monkey) {
        // Without a seed flag the run uses seed 1, so a plain run is repeatable too.
        brim::drive::MonkeyOptions run{.host = options, .steps = steps, .seed = flags.seed.value_or(1), .shots = shots};
        run.from = from == "late"     ? brim::drive::MonkeyStart::LATE
                   : from == "middle" ? brim::drive::MonkeyStart::MIDDLE
                                      : brim::drive::MonkeyStart::NEW;
        run.allowedMissing.insert(allowMissing.begin(), allowMissing.end());
        return brim::drive::RunMonkey(run);
    }
    std::unique_ptr<brim::StandInServer> standIn;
    if (!standInFolder.empty()) {
        // Taking an error code keeps these two calls from throwing on a file system error, which
        // no handler here would catch.
        std::error_code ignored;
        std::filesystem::remove_all(standInFolder, ignored);
        std::filesystem::create_directories(standInFolder, ignored);
        standIn = std::make_unique<brim::StandInServer>(brim::StandInOptions{.dir = standInFolder});
        // A result of 0 from Start means there is no server to play against, so the run ends
        // before a game is set up.
        if (standIn->Start() == 0) {
            std::fprintf(stderr, "brimhold-drive: the stand-in server could not listen\n");
            return 1;
        }
        // The address comes from the started server and must be in the options before the driver
        // is built from them.
        options.launch.serverUrl = standIn->BaseUrl();
    }
    try {
        // The whole script is parsed before the driver exists, so a misspelt command on the last
        // line stops the run before its first command is played.
        const auto commands = brim::drive::ReadScript(script);
        brim::drive::Driver driver(options, shots);
        driver.standIn = standIn.get();
        driver.spillStrict = spillStrict;
        driver.standInFolder = standInFolder;
        // For runs/a.txt this is "runs"; for a bare a.txt it is empty.
        driver.scriptFolder = std::filesystem::path(script).parent_path();
        driver.savesFolder = saves;
        driver.Run(commands);
    } catch (const std::exception& error) {
        // A script that does not parse and any standard exception out of the driver both end here,
        // with the message on the error stream and exit code 1.
        std::fprintf(stderr, "brimhold-drive: %s\n", error.what());
        return 1;
    }
    std::printf("brimhold-drive: %s played through\n", script.c_str());
    return 0;
}
