/*
 * Compiles ABC notation to MIDI by running an outside program and reading its report. CompileAbc
 * clears the old result, hands the command to RunProgram, and then scans the captured text for
 * complaints before it looks at the exit status. RunProgram collects both output streams through
 * one pipe and waits for the child to end.
 */
#include "brimhold-bake/music/AbcScore.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>

extern char** environ;

namespace brim::bake {

// inArgs must hold at least the program's name, which is looked up on PATH if it has no slash. A
// program that can't be started throws; one that fails only shows in the status.
ProgramRun RunProgram(const std::vector<std::string>& inArgs) {
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made by dup2
    // stay open there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    // The pointers borrow from inArgs, which outlives the spawn.
    for (const std::string& a : inArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see the end of the
    // output.
    close(pipeEnds[1]);
    ProgramRun run;
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(inArgs[0] + ": cannot be started: " + std::strerror(spawned));
    }
    char buffer[4096];
    // Reading to the end comes before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and counts as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void CompileAbc(const std::filesystem::path& inScore, const std::filesystem::path& inMidi) {
    std::filesystem::create_directories(inMidi.parent_path());
    // With the old file gone, a MIDI file found after the run was made by this run.
    std::filesystem::remove(inMidi);
#ifdef BRIMHOLD_ABC2MIDI
    const std::string program = BRIMHOLD_ABC2MIDI;  // as the build found it
#else
    const std::string program = "abc2midi";
#endif
    const ProgramRun run = RunProgram({program, inScore.string(), "-o", inMidi.string()});
    // Reports read "Error in line-char 12-5 : what" or "Warning in line-char ...".
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const bool error = line.rfind("Error", 0) == 0, warning = line.rfind("Warning", 0) == 0;
        if (!error && !warning) continue;
        int lineNo = 0, column = 0;
        const auto at = line.find("line-char ");
        const auto colon = line.find(" : ");
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "line-char %d-%d", &lineNo, &column) == 2 &&
            colon != std::string::npos)
            throw SourceError(inScore, lineNo, "column " + std::to_string(column) + ": " + line.substr(colon + 3));
        throw SourceError(inScore, 0, line);
    }
    if (run.status != 0 || !std::filesystem::exists(inMidi))
        throw SourceError(inScore, 0, "abc2midi made no MIDI file: " + run.output);
}

}  // namespace brim::bake
