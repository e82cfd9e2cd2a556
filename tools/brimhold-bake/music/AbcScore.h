#pragma once
// Turns an ABC score into a MIDI file with abc2midi, run directly (no shell). Every error and warning it
// reports (a bar of the wrong length, an unknown symbol) is a fault of the score: the first one is
// thrown as a SourceError naming the score's file and line.

#include <filesystem>
#include <string>
#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

void CompileAbc(const std::filesystem::path& inScore, const std::filesystem::path& inMidi);

// Runs a program with arguments, no shell; its exit status and what it printed on stdout and stderr.
struct ProgramRun {
    int status = -1;
    std::string output;
};
ProgramRun RunProgram(const std::vector<std::string>& inArgs);

}  // namespace brim::bake
