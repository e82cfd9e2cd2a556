// brimhold-bake: asset sources to baked atlases, fonts and sounds. The build runs one step per atlas or
// bundle (cmake/Assets.cmake); `--sheet` draws a labelled contact sheet of one source file or baked atlas
// so that drawing is write, look, mend.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/art/ArtBake.h"
#include "brimhold-bake/art/IconBake.h"
#include "brimhold-bake/font/FontStep.h"
#include "brimhold-bake/sound/AudioStep.h"

namespace brim::bake {
namespace {

// One row a kind of source. A new kind adds its row here and its build step beside its sources.
const std::vector<BakeKind>& Kinds() {
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    static const std::vector<BakeKind> kinds = {
        {"art", "pictures: an atlas of art/<atlas>/, or not_atlassed", BakeArt},
        {"icon", "the desktop icon of art/icon/ at its sizes", BakeIcon},
        {"font", "a face of assets/fonts/NAME.font, plain and outlined", BakeFontStep},
        {"font-sheet", "a contact sheet of every glyph of a face", BakeFontSheetStep},
        {"audio", "the bundle of sound effects and music", BakeAudioStep},
    };
    return kinds;
}

// The name must match exactly, case included. The result points into the table of Kinds() and is
// null for an unknown name; the caller doesn't own it.
const BakeKind* FindKind(std::string_view inName) {
    for (const BakeKind& kind : Kinds())
        if (kind.name == inName) return &kind;
    return nullptr;
}

std::string KindList() {
    std::string list;
    for (const BakeKind& kind : Kinds())
        list += "\n  " + std::string(kind.name) + std::string(10 - std::min<size_t>(kind.name.size(), 9), ' ') +
                std::string(kind.summary);
    return list;
}

// Returns the exit status: 0 when done, 2 for a wrong command line. Faults of the bake itself
// leave as exceptions, which main turns into 1.
int Run(int inArgc, char** inArgv) {
    CLI::App app{"Bakes Brimhold's asset sources into what the game loads."};
    app.footer("Kinds:" + KindList());
    std::string kindName, target;
    BakeRequest request;
    request.sources = "assets";
    request.output = "build/assets";
    // hardware_concurrency() may return 0 when the number is unknown, hence the lower bound of 1.
    request.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("kind", kindName, "what kind of source to bake");
    app.add_option("target", target, "the atlas or bundle to bake");
    app.add_option("--sources", request.sources, "the asset sources' root")->capture_default_str();
    app.add_option("--out", request.output, "the baked output's root")->capture_default_str();
    app.add_option("-j,--jobs", request.jobs, "threads to use")->check(CLI::PositiveNumber);
    app.add_flag("-q,--quiet", request.quiet, "print nothing but errors");
    SheetRequest sheet;
    app.add_option("--sheet", sheet.input, "draw a labelled contact sheet of one .art file or baked atlas .json");
    app.add_option("-o,--output", sheet.output, "the sheet's PNG (default: <name>_sheet.png here)");
    app.add_option("--scale", sheet.scale, "the sheet's enlargement")->check(CLI::Range(1, 8))->capture_default_str();
    try {
        app.parse(inArgc, inArgv);
    } catch (const CLI::CallForHelp& help) {
        // A request for help is thrown as a kind of ParseError, so it has to be caught before the
        // general case, which would report it as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "brimhold-bake: %s (see --help)\n", error.what());
        return 2;
    }
    // A sheet takes precedence: with --sheet, any kind and target given are ignored.
    if (!sheet.input.empty()) {
        // The stem drops folder and extension, so art/ui/coin.art gives coin_sheet.png in the
        // current folder.
        if (sheet.output.empty()) sheet.output = sheet.input.stem().string() + "_sheet.png";
        sheet.sources = request.sources;
        sheet.jobs = request.jobs;
        DrawSheet(sheet);
        return 0;
    }
    // Without any kind the help is the answer, and that counts as success.
    if (kindName.empty()) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    }
    const BakeKind* kind = FindKind(kindName);
    if (!kind) {
        std::fprintf(stderr, "brimhold-bake: unknown kind \"%s\" (see --help)\n", kindName.c_str());
        return 2;
    }
    if (target.empty()) {
        std::fprintf(stderr, "brimhold-bake: %s needs a target name\n", kindName.c_str());
        return 2;
    }
    request.target = target;
    // A bake step reports failure only by throwing; returning means success.
    kind->bake(request);
    return 0;
}

}  // namespace
}  // namespace brim::bake

int main(int inArgc, char** inArgv) {
    // what() is printed without a prefix.
    try {
        return brim::bake::Run(inArgc, inArgv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
