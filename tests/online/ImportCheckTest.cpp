#include <gtest/gtest.h>

#include <functional>

#include "online/backend/ImportCheck.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/save/SaveFixture.h"

namespace brim::test {
namespace {

class ImportCheckTest : public SaveTest {
protected:
    // A slot as another build stored it: its build string and format version as written, then read back.
    std::shared_ptr<SaveFile> StoredBy(const std::string& inBuild, int inFileVersion) {
        auto file = MakeRichFile(1);
        file->gameVersion = inBuild;
        file->fileVersion = inFileVersion;
        return SaveFile::FromBytes(persist::ArchiveWriter::Write(*file));
    }
};

TEST_F(ImportCheckTest, NewerAlphaAndUnreadableFilesAreRefusedAndTheRestAccepted) {
    struct Case {
        const char* build;
        int storedVersion;
        int runningVersion;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"r_1.2.0_100", 5, 5, nullptr},
        {"r_1.2.0_100", 6, 5, "IMPORTED_FILE_IS_NEWER"},
        {"r_1.2.0_100", 7, 7, nullptr},
        {"r_1.2.0_100", 8, 7, "IMPORTED_FILE_IS_NEWER"},
        {"r_1.2.0_100", 5, 3, nullptr},  // the limit is never below 5
        {"r_1.0.0_71", 9, 5, nullptr},   // before build 72 every file counts as format 4
        {"r_1.0.0_72", 9, 5, "IMPORTED_FILE_IS_NEWER"},
        {"a_1.5.0_400", 5, 12, "IMPORTED_FILE_IS_ALPHA"},
        {"b_1.5.0_400", 5, 12, nullptr},
        {"", 5, 12, "IMPORTED_FILE_VERSION_UNREADABLE"},
    };
    for (const Case& each : cases) {
        const auto refusal = CheckImportedFile(*StoredBy(each.build, each.storedVersion), each.runningVersion);
        if (each.refusal) {
            ASSERT_TRUE(refusal) << each.build << " " << each.storedVersion;
            EXPECT_EQ(refusal->localeId, each.refusal) << each.build << " " << each.storedVersion;
        } else {
            EXPECT_FALSE(refusal) << each.build << " " << each.storedVersion << " " << refusal->localeId;
        }
    }
}

// A file is checked as the reader checks a slot, whatever happened to it since it was read: one the
// reader would refuse never replaces a local file.
TEST_F(ImportCheckTest, AFileTheReaderWouldRefuseIsRefused) {
    const std::function<void(SaveFile&)> damages[] = {
        [](SaveFile& f) { f.party[1]->SetId("NOPE"); },
        [](SaveFile& f) { f.GetItemList().push_back(std::make_shared<Item>()); },
        [](SaveFile& f) { f.RemoveItem("20", 2), f.party[0]->equipmentSlots().front().SetGem(0, "20", f); },
        [](SaveFile& f) { f.party.push_back(nullptr); },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        auto file = StoredBy("r_1.2.0_100", 5);
        ASSERT_FALSE(CheckImportedFile(*file, 5));
        damages[i](*file);
        const auto refusal = CheckImportedFile(*file, 5);
        ASSERT_TRUE(refusal) << "damage " << i;
        EXPECT_EQ(refusal->localeId, "IMPORTED_FILE_UNUSABLE") << "damage " << i;
    }
}

}  // namespace
}  // namespace brim::test
