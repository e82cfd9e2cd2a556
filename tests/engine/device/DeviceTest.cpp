/*
 * Checks where the engine meets the operating system: an id kept in a file, web and mail addresses
 * handed to a helper program, the data and asset folders, network interfaces and the clipboard.
 * File work happens in scratch folders, and the reachability rule is fed hand-made interface
 * records. Environment variables, folder overrides and the trace sink belong to the whole process,
 * so the tests that change them put them back or clear them for whatever runs next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Trace.h"
#include "engine/ScratchFolder.h"
#include "engine/assets/AssetError.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Reachability.h"
#include "engine/device/UrlOpener.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"

namespace brim::test {
namespace {

TEST(DeviceIdTest, IsCreatedOnceAndKept) {
    ScratchFolder folder;
    const std::string first = DeviceId::LoadOrCreate(folder.path);
    EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
    EXPECT_EQ(folder.Read(DeviceId::FILE_NAME), first);
    EXPECT_EQ(DeviceId::LoadOrCreate(folder.path), first);

    // Generate gives a different id, so the equal result of the second load must have come from
    // the file.
    EXPECT_NE(DeviceId::Generate(), first);
}

TEST(DeviceIdTest, ADamagedFileIsReplacedAndAnUnwritableFolderStillGivesAnId) {
    ScratchFolder folder;
    folder.Write(DeviceId::FILE_NAME, "not-an-id\n");
    const std::string id = DeviceId::LoadOrCreate(folder.path);
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    // The replacement is written back too; otherwise the next load would meet the damaged text
    // again.
    EXPECT_EQ(folder.Read(DeviceId::FILE_NAME), id);

    // A hand-edited file with a trailing newline is still the same id.
    folder.Write(DeviceId::FILE_NAME, id + "\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(folder.path), id);

    // Only the form of the id is checked here: the caller gets a usable one even when the folder
    // and its parent did not exist beforehand.
    EXPECT_TRUE(DeviceId::IsWellFormed(DeviceId::LoadOrCreate(folder / "missing" / "deeper")));
}

TEST(UrlOpenerTest, AcceptsOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case and needs something after it. Refused are other
    // schemes, a web scheme without its slashes, a longer scheme that merely begins like an
    // allowed one, and raw blanks or line breaks. A percent-encoded line break, as in the mail
    // body, is accepted.
    const Case cases[] = {
        {"https://brimhold.example/news", true},
        {"http://brimhold.example", true},
        {"HTTPS://brimhold.example", true},
        {"mailto:help@brimhold.example?subject=Bug&body=Device%0D%0A", true},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://brimhold.example", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https:brimhold.example", false},
        {"httpsx://brimhold.example", false},
        {"https://brimhold.example/a b", false},
        {"https://brimhold.example/\nfile:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

class UrlOpenerSpawnTest : public ::testing::Test {
protected:
    // The script has to be marked executable before it can be started as a program. It finds its
    // own folder through $0, so argv lands beside it whatever the working directory is.
    void SetUp() override {
        // The helper writes each argument it got on a line of its own, and how many there were.
        helper = folder.Write("opener",
                              "#!/bin/sh\n"
                              "printf '%s\\n' \"$#\" > \"$(dirname \"$0\")/argv\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/argv\"; done\n");
        ::chmod(helper.c_str(), 0755);
    }
    // Holds the helper and the argv file it writes; if argv is absent, the helper did not run.
    ScratchFolder folder;
    std::filesystem::path helper;
};

TEST_F(UrlOpenerSpawnTest, HandsTheAddressOverAsOneUntouchedArgument) {
    const std::filesystem::path marker = folder / "touched";
    // If a shell read this address, the command substitution would run touch and create the
    // marker. ${IFS} takes the place of a space, since a raw blank would get the address refused
    // before anything started.
    const std::string url = "https://brimhold.example/?a=1&b=$(touch${IFS}" + marker.string() + ");c=`id`|x'\"*";
    // Waiting for the helper to exit guarantees that argv is complete when it is read below.
    UrlOpener opener({.program = helper.string(), .waitForExit = true});
    ASSERT_TRUE(opener.Open(url));
    // The first line is the argument count, the second the address, character for character.
    EXPECT_EQ(folder.Read("argv"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerSpawnTest, RefusedAddressesStartNothingAndAreTraced) {
    std::vector<std::string> traced;
    // The sink holds a reference to the local vector, so it must be replaced before the test
    // returns. That is why it is put back ahead of the ASSERT below, which can leave the test
    // early.
    auto previous = Trace::SetSink([&](std::string_view inLine) { traced.emplace_back(inLine); });
    const bool wasEnabled = Trace::IsEnabled();
    Trace::SetEnabled(true);
    UrlOpener opener({.program = helper.string(), .waitForExit = true});
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    Trace::SetEnabled(wasEnabled);
    Trace::SetSink(std::move(previous));

    EXPECT_FALSE(std::filesystem::exists(folder / "argv"));
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("file:///etc/passwd"), std::string::npos);
}

TEST_F(UrlOpenerSpawnTest, AMissingOpenerIsAFailure) {
    UrlOpener opener({.program = (folder / "no-such-opener").string(), .waitForExit = true});
    EXPECT_FALSE(opener.Open("https://brimhold.example"));
}

TEST(DataFolderTest, FollowsXdgUnlessOverridden) {
    ScratchFolder folder;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // pointer itself is then only compared with null, to tell an unset variable from an empty one
    // when restoring.
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";

    ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    EXPECT_EQ(DataFolder::Get(), folder.path / "brimhold");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "brimhold"));

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is ignored, and the path falls back to the one under HOME, which
    // must be set for this check.
    EXPECT_EQ(DataFolder::Default(), std::filesystem::path(std::getenv("HOME")) / ".local/share/brimhold");

    DataFolder::Override(folder / "chosen");
    EXPECT_EQ(DataFolder::Get(), folder / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "chosen"));
    DataFolder::Override({});

    if (oldXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(AssetFolderTest, BesideTheProgramUnlessTheEnvironmentOrTheCallerSaysOtherwise) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "baked");
    std::filesystem::create_directories(folder / "chosen");
    EXPECT_TRUE(std::filesystem::exists(AssetFolder::ProgramFolder() / "tests_engine"));

    ::setenv("BRIMHOLD_ASSETS", (folder / "baked").c_str(), 1);
    EXPECT_EQ(AssetFolder::Get(), folder / "baked");
    AssetFolder::Override(folder / "chosen");
    // The caller's override wins although the environment variable still names another existing
    // folder.
    EXPECT_EQ(AssetFolder::Get(), folder / "chosen");
    // An empty path lifts the override, so the environment variable counts again for the next
    // check.
    AssetFolder::Override({});
    ::setenv("BRIMHOLD_ASSETS", (folder / "nowhere").c_str(), 1);
    // Caught by hand so that the message can be examined: it has to name the folder that was not
    // found.
    try {
        AssetFolder::Get();
        ADD_FAILURE() << "a missing folder was accepted";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "nowhere").string()), std::string::npos);
    }
    ::unsetenv("BRIMHOLD_ASSETS");
}

TEST(ReachabilityTest, NeedsAnInterfaceBesideTheLoopbackThatIsUpWithAnAddress) {
    using Interface = Reachability::Interface;
    const Interface loopback{.name = "lo", .up = true, .running = true, .loopback = true, .hasAddress = true};
    const Interface wired{.name = "eth0", .up = true, .running = true, .hasAddress = true};
    // Each copy differs from the working interface in one flag, so each of the three conditions is
    // tested by itself.
    Interface down = wired, noCarrier = wired, noAddress = wired;
    down.up = false;
    noCarrier.running = false;
    noAddress.hasAddress = false;

    EXPECT_FALSE(Reachability::AnyReaches(std::vector<Interface>{}));
    EXPECT_FALSE(Reachability::AnyReaches(std::vector{loopback, down, noCarrier, noAddress}));
    // One usable interface is enough, wherever it stands among unusable ones.
    EXPECT_TRUE(Reachability::AnyReaches(std::vector{loopback, noAddress, wired}));

    // This machine has at least its loopback, which the listing must report as such.
    const auto listed = Reachability::ListInterfaces();
    const auto lo = std::find_if(listed.begin(), listed.end(), [](const Interface& i) { return i.loopback; });
    // A fatal check, because the iterator is dereferenced on the next line.
    ASSERT_NE(lo, listed.end());
    EXPECT_TRUE(lo->up);
}

TEST(ClipboardTest, WithoutADisplayTheGameKeepsItsOwn) {
    // The umlauts check that text beyond ASCII comes back byte for byte.
    Clipboard::SetText("BRIM-1234-ÄÖ");
    EXPECT_EQ(Clipboard::GetText(), "BRIM-1234-ÄÖ");
}

}  // namespace
}  // namespace brim::test
