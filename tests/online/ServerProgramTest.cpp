// The stand-in server as a program: started with its folder and port on the command line, it names its
// address on its first line, serves the game there and stops cleanly on a signal; bad input ends in one
// line and a failure.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/BackendFixture.h"
#include "online/http/WireFormat.h"

extern char** environ;

namespace brim::test {
namespace {

// The server program, built into the build folder's top beside the test programs (a path compiled in
// would differ in every build folder and keep this file out of the compiler cache).
std::string ServerProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brimhold-server").string();
}

// A child process with its output and errors on pipes.
class Program {
public:
    explicit Program(std::vector<std::string> inArgs) {
        inArgs.insert(inArgs.begin(), ServerProgram());
        std::vector<char*> argv;
        for (std::string& arg : inArgs) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        stdoutFd = out[0];
        stderrFd = err[0];
    }
    ~Program() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (stdoutFd >= 0) close(stdoutFd);
        if (stderrFd >= 0) close(stderrFd);
    }
    // One line of its output, waiting at most 20 seconds for it.
    std::string ReadLine() {
        std::string line;
        char c = 0;
        pollfd watched{.fd = stdoutFd, .events = POLLIN, .revents = 0};
        while (poll(&watched, 1, 20000) > 0 && read(stdoutFd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // Its exit status once it has ended, and what it wrote to its error stream.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        std::string all;
        char chunk[512];
        for (ssize_t got; (got = read(stderrFd, chunk, sizeof chunk)) > 0;)
            all.append(chunk, static_cast<std::size_t>(got));
        return all;
    }
    void Signal(int inSignal) const { kill(pid, inSignal); }
    bool Started() const { return pid > 0; }

private:
    pid_t pid = -1;
    int stdoutFd = -1, stderrFd = -1;
};

HttpResponse ExchangeWithServer(Backend& ioBackend, HttpRequest inRequest) {
    auto exchange = ioBackend.Http().Send(std::move(inRequest));
    EXPECT_TRUE(ioBackend.Http().PollUntilIdle(std::chrono::seconds(20)));
    return exchange->response;
}

TEST_F(BackendTest, TheProgramMovesAFileByTransferCodeAndStopsOnASignal) {
    const std::filesystem::path served = folder / "program";
    Program program({"--dir", served.string(), "--port", "0"});
    ASSERT_TRUE(program.Started());
    const std::string first = program.ReadLine();
    const std::string prefix = "listening on http://127.0.0.1:";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const std::string url = first.substr(std::string("listening on ").size());

    auto here = MakeBackend(url, folder / "data", Platform::GOOGLE_PLAY);
    std::shared_ptr<SaveFile> file = PlayedMainFile();
    const std::vector<std::uint8_t> original = SaveFile::FromCompressedBytes(file->ToCompressedBytes())->ToBytes();
    ASSERT_EQ(ExchangeWithServer(*here, here->GenerateWebRequestToSendFileToBHServer(*file)).status, 200);
    const HttpResponse issued = ExchangeWithServer(*here, here->GenerateTransferCodeRequest(*file));
    ASSERT_EQ(issued.status, 200);
    const std::string code = nlohmann::json::parse(issued.body)["result"]["code"];

    auto otherManager = MakeManager(folder / "other");
    auto other = MakeBackend(url, folder / "other", Platform::IOS);
    other->Attach(otherManager.get(), &bus, locale.get());
    other->ImportFileWithTransferCode(code);
    ASSERT_TRUE(Settle(*other));
    ASSERT_EQ(view.browsers.size(), 1u);
    ASSERT_EQ(view.browsers[0].size(), 1u);
    EXPECT_EQ(view.browsers[0][0]->ToBytes(), original);

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST(ServerProgram, BadInputEndsInOneLineAndAFailure) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--dir"}, {"--dir", "x", "--port", "70000"}, {"--dir", "x", "--fault", "fire"}, {"--dir", "x", "--wings"},
    };
    for (const auto& args : cases) {
        Program program(args);
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.Wait(), 2) << ::testing::PrintToString(args);
        const std::string errors = program.Errors();
        EXPECT_EQ(errors.rfind("brimhold-server: ", 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

}  // namespace
}  // namespace brim::test
