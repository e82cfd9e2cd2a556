/*
 * Exercises file replacement, whole-file reading and the choice of unused names on real files in a
 * temporary folder. The main test first counts the steps of one successful replacement, then
 * repeats it with each step failing in turn and looks at what is left on disk. The fault switch is
 * state shared by the whole process, so it must be turned off again after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/SafeFile.h"

namespace brim::test {
namespace {

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs that happen at the same time out of each other's
        // folders.
        folder =
            std::filesystem::temp_directory_path() / ("brimhold-safefile-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // A test that stops early on an ASSERT can leave a fault armed, which would then strike
        // the next test's writes.
        FileFaults::FailStep(0);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SafeFileTest, EveryFailedStepLeavesTheOldOrTheNewFileWhole) {
    const auto path = folder / "save.dat";
    ASSERT_TRUE(ReplaceFile(path, std::string_view("old contents")));
    // The count must cover one replacement alone. If the earlier write were counted as well, the
    // loop would arm steps that are never reached and those replacements would succeed.
    FileFaults::FailStep(0);
    ASSERT_TRUE(ReplaceFile(path, std::string_view("new contents!")));
    const int steps = FileFaults::StepsTaken();
    ASSERT_GE(steps, 6);
    ASSERT_TRUE(ReplaceFile(path, std::string_view("old contents")));

    for (int step = 1; step <= steps; ++step) {
        FileFaults::FailStep(step);
        FileResult result = ReplaceFile(path, std::string_view("new contents!"));
        EXPECT_FALSE(result.ok) << "step " << step;
        EXPECT_FALSE(result.error.empty());
        auto text = ReadTextFile(path);
        ASSERT_TRUE(text);
        // Either text is accepted, since a failure can come before or after the new file takes the
        // old one's place. A cut or mixed file matches neither.
        EXPECT_TRUE(*text == "old contents" || *text == "new contents!") << "step " << step << ": " << *text;
        FileFaults::FailStep(0);
        // Restores the starting contents for the next step, and shows that a failed replacement
        // does not block a later one.
        ASSERT_TRUE(ReplaceFile(path, std::string_view("old contents")));
        // no temporary left behind
        int entries = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
        EXPECT_EQ(entries, 1) << "step " << step;
    }
}

TEST_F(SafeFileTest, ReadsEveryByteOfFilesOfAnySizeAndNothingForAMissingOne) {
    // The reader takes large pieces: sizes at and around a piece's edge, and an empty file.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                             std::size_t{300000}}) {
        std::vector<std::uint8_t> written(size);
        // The i * 7 part alone repeats every 256 bytes, so every 65536-byte piece would look the
        // same. Adding i / 251 shifts the pattern, so a piece that is repeated or out of place
        // shows up.
        for (std::size_t i = 0; i < size; ++i) written[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        const auto path = folder / ("bytes-" + std::to_string(size));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(size));
        // An empty file must give an empty list, which differs from the empty optional of a
        // missing file below.
        EXPECT_EQ(ReadWholeFile(path), written) << size << " bytes";
    }
    EXPECT_EQ(ReadWholeFile(folder / "absent"), std::nullopt);
}

TEST_F(SafeFileTest, ReportsAnUnwritableFolder) {
    FileResult result = ReplaceFile(folder / "missing" / "save.dat", std::string_view("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot create"), std::string::npos);
}

TEST_F(SafeFileTest, UnusedSiblingPathNeverReusesAName) {
    const auto path = folder / "save.dat";
    auto first = UnusedSiblingPath(path, "unreadable");
    EXPECT_EQ(first.filename(), "save.dat.unreadable");
    // Asking for a name does not reserve it. The file has to exist before the next call moves on
    // to the numbered name.
    ASSERT_TRUE(ReplaceFile(first, std::string_view("a")));
    auto second = UnusedSiblingPath(path, "unreadable");
    EXPECT_EQ(second.filename(), "save.dat.unreadable.1");
}

}  // namespace
}  // namespace brim::test
