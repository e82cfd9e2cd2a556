/*
 * Gives a test a real folder on disk, named after the process and the test, with helpers to write
 * and read files in it.
 */
#pragma once
// A fresh folder of the system's temporary space for one test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace brim::test {

class ScratchFolder {
public:
    // Works only inside a running test, since there is no current test info elsewhere. Two of
    // these in one test share a path, and the second would empty the first.
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "brimhold-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests have slashes in their names
        path = std::filesystem::temp_directory_path() / name;
        // A run that crashed may have left a folder of the same name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view inName) const { return path / inName; }

    std::filesystem::path Write(std::string_view inName, std::string_view inContents) const {
        std::filesystem::path file = path / inName;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << inContents;
        return file;
    }
    // A missing file reads as empty.
    std::string Read(std::string_view inName) const {
        std::ifstream in(path / inName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path path;
};

}  // namespace brim::test
