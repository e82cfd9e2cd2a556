// Bytes from outside (imports, downloads, a torn file): thousands of truncated and mutated saves must
// each give an error or a usable slot, never a crash. Run under the sanitizers.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/Random.h"
#include "model/cosmetics/CosmeticItem.h"
#include "persistence/save/SaveFixture.h"
#include "persistence/save/SaveObject.h"

namespace brim::test {
namespace {

class DamagedSaveTest : public SaveTest {
protected:
    // What play does with a slot soon after reading it: the title and town read its records, expired
    // mail is cleared, the party is dressed in its class looks and drawn, every member's skills and
    // stats are worked out for the first battle, the tavern dresses its adventurers, and the slot is
    // written back.
    static void Exercise(SaveFile& inFile) {
        inFile.UpdateEquipCounts();
        inFile.GetTeamLoadout(5);
        inFile.GetHighestLevelCompleted(DungeonId::PRIMAL);
        inFile.GetEnemyKillCount(500);
        inFile.HasSeenItem(500);
        inFile.DarkLordIsAtBattle(300, DungeonId::CASTLE);
        inFile.GetCurrentPet();
        inFile.GetNumIngredientsAvailable();
        inFile.DeleteExpiredMail();
        inFile.GetNumUnreadMessages();
        for (const auto& member : inFile.GetParty()) member->GetSkinColor();
        inFile.SyncCosmeticItemsForParty();
        for (const auto& member : inFile.GetParty()) {
            member->GetSkinColor();
            CosmeticItem::GetItem(member->eyes, CosmeticItemType::EYES);  // the portrait's eyes
            member->RebuildSkillList(&inFile);
            member->CalculateModifiedStats(&inFile);
        }
        for (const auto& record : inFile.GetAllClassData()) {
            auto adventurer = PlayerCharacterData::GetPlayerData(record->characterId()).GetPlayerCopy();
            adventurer->ApplyClassDataCosmetics(*record, false);
            adventurer->GetSkinColor();
            CosmeticItem::GetItem(adventurer->eyes, CosmeticItemType::EYES);
        }
        inFile.AddItem("7", 1);
        inFile.ToBytes();
    }

    // Reads and exercises; counts what was refused. The game treats any failure to read as an
    // unreadable file, but once a slot has been read nothing above it catches: a slot that then
    // fails in play is one the reader should have refused or mended, and fails the test.
    template <typename Read>
    int Survive(const std::vector<std::uint8_t>& inBytes, Read inRead, std::string_view inRound) {
        std::shared_ptr<SaveFile> file;
        try {
            file = inRead(inBytes);
        } catch (const std::exception&) {
            return 1;
        }
        if (!file->IsNew()) ExerciseOrFail(*file, inRound);
        return 0;
    }
    static void ExerciseOrFail(SaveFile& inFile, std::string_view inRound) {
        try {
            Exercise(inFile);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << inRound << ": a slot that was read fails in play: " << failure.what();
        }
    }
};

TEST_F(DamagedSaveTest, TruncatedSavesAreRefused) {
    const auto plain = MakeRichFile()->ToBytes();
    const auto compressed = MakeRichFile()->ToCompressedBytes();
    const auto step = std::max<std::size_t>(1, plain.size() / 1500);
    int refused = 0;
    int tried = 0;
    for (std::size_t length = 0; length < plain.size(); length += step, ++tried)
        refused += Survive(
            {plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(length)},
            [](const auto& b) { return SaveFile::FromBytes(b); }, "cut at " + std::to_string(length));
    EXPECT_EQ(refused, tried);
    for (std::size_t length = 0; length < compressed.size(); ++length)
        EXPECT_EQ(Survive(
                      {compressed.begin(), compressed.begin() + static_cast<std::ptrdiff_t>(length)},
                      [](const auto& b) { return SaveFile::FromCompressedBytes(b); },
                      "compressed, cut at " + std::to_string(length)),
                  1);
}

TEST_F(DamagedSaveTest, MutatedSavesGiveAnErrorOrAUsableSlot) {
    const auto plain = MakeRichFile()->ToBytes();
    Random dice(99);
    int refused = 0;
    constexpr int kRounds = 15000;
    for (int round = 0; round < kRounds; ++round) {
        auto bytes = plain;
        const int changes = 1 + dice.Range(0, 4);
        for (int c = 0; c < changes; ++c) {
            const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(bytes.size())));
            switch (dice.Range(0, 4)) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(dice.Range(0, 256));
                    break;
                case 1:
                    bytes[at] ^= static_cast<std::uint8_t>(1u << dice.Range(0, 8));
                    break;
                case 2:
                    bytes[at] = static_cast<std::uint8_t>(dice.Range(0, 2) ? 0xff : 0x7f);
                    break;
                default:
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
            }
        }
        refused += Survive(
            bytes, [](const auto& b) { return SaveFile::FromBytes(b); }, "round " + std::to_string(round));
    }
    // Most damage is caught; some lands in a value any slot may hold.
    EXPECT_GT(refused, kRounds / 4);
    EXPECT_LT(refused, kRounds);
}

TEST_F(DamagedSaveTest, MutatedContainersGiveAnErrorOrUsableSlots) {
    SaveObject container;
    container.Init();
    container.OverwriteSlotWithFile(1, MakeRichFile());
    const auto plain = container.ToBytes();
    Random dice(5);
    for (int round = 0; round < 2000; ++round) {
        auto bytes = plain;
        const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(bytes.size())));
        bytes[at] = static_cast<std::uint8_t>(dice.Range(0, 256));
        std::shared_ptr<SaveObject> read;
        try {
            read = SaveObject::FromBytes(bytes);
            read->Rectify();
        } catch (const std::exception&) {
            continue;
        }
        for (const auto& file : read->saveFiles)
            if (!file->IsNew()) ExerciseOrFail(*file, "container round " + std::to_string(round));
    }
}

}  // namespace
}  // namespace brim::test
