/*
 * Checks when letters reach the mailbox and what opening or deleting them does. Most letters come
 * from processing the mail of one dimension against the levels, flags and quests in the save file;
 * others are sent directly or come with a new building. Open and delete then act on a letter in
 * the file, and a letter with an unopened gift must be opened before it can be deleted.
 */
#include <algorithm>
#include <set>

#include "core/ids/Flag.h"
#include "progression/mail/Mailbox.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

using MailProcessingTest = FileTest;

// A set ignores order and hides duplicates, so tests that care about a letter arriving twice count
// the message list instead.
std::set<std::string> Received(const SaveFile& inFile) {
    std::set<std::string> ids;
    for (const auto& message : inFile.GetMailMessages()) ids.insert(message->id());
    return ids;
}

// One row: the dimension whose mail is processed, the level reached, whether the dimension counts
// as complete, and the exact letters expected.
struct DimensionCase {
    std::int32_t dimension;
    std::int64_t level;
    bool complete;
    std::set<std::string> letters;
};

TEST_F(MailProcessingTest, LettersEarnedInEachDimension) {
    // Completion stands in for levels: dimension 1 finished at level 0 brings the same six letters
    // as level 66, while level 60 falls short of L7.
    const DimensionCase cases[] = {
        {1, 0, false, {}},
        {1, 60, false, {"L2", "L3", "L4", "L5", "L6"}},
        {1, 66, false, {"L2", "L3", "L4", "L5", "L6", "L7"}},
        {1, 0, true, {"L2", "L3", "L4", "L5", "L6", "L7"}},
        {2, 159, false, {"L8", "L9"}},
        {3, 0, false, {"L11"}},
        {3, 0, true, {"L11", "L12", "L13", "L14"}},
        {9, 800, false, {"L36", "L37", "L38", "L39", "L40"}},
        {10, 0, false, {"L41"}},
        {11, 5000, false, {}},
        {11, 0, true, {}},
    };
    for (const DimensionCase& test : cases) {
        // Starts the slot over, so neither letters nor levels carry from one row to the next.
        file->Init();
        ReachLevel(test.level);
        MailMessage::ProcessMailForDimension(test.dimension, *file, test.complete);
        EXPECT_EQ(Received(*file), test.letters) << test.dimension << " at " << test.level;
    }
}

TEST_F(MailProcessingTest, TheForgeReminderAndTheGuardiansLetters) {
    file->GiveQuest(21);
    // Dimension 11 has no letters of its own in the table above, so anything that arrives here
    // comes from the quest and the level: nothing at 54, L15 at 55.
    ReachLevel(54);
    MailMessage::ProcessMailForDimension(11, *file, false);
    EXPECT_TRUE(Received(*file).empty());
    ReachLevel(55);
    MailMessage::ProcessMailForDimension(11, *file, false);
    EXPECT_EQ(Received(*file), std::set<std::string>{"L15"});

    file->Init();
    // The guardians' letters also depend on the dimension being processed: with the same flags,
    // dimension 2 brings none, dimension 5 brings four and dimension 11 adds two more.
    for (Flag flag : {Flag::PRIMAL_BOSS_1_DEFEATED, Flag::PRIMAL_BOSS_2_DEFEATED, Flag::PRIMAL_BOSS_3_DEFEATED,
                      Flag::PRIMAL_BOSS_5_DEFEATED, Flag::PRIMAL_BOSS_7_DEFEATED})
        file->SetFlag(flag, true);
    MailMessage::ProcessMailForDimension(2, *file, false);
    EXPECT_TRUE(Received(*file).empty());
    MailMessage::ProcessMailForDimension(5, *file, false);
    EXPECT_EQ(Received(*file), (std::set<std::string>{"L20", "L42", "L43", "L44"}));
    MailMessage::ProcessMailForDimension(11, *file, false);
    EXPECT_EQ(Received(*file), (std::set<std::string>{"L20", "L42", "L43", "L44", "L45", "L46"}));
}

TEST_F(MailProcessingTest, ALetterArrivesOnceAndNeverAfterItsDeletion) {
    ReachLevel(20);
    MailMessage::ProcessMailForDimension(1, *file, false);
    // The second pass finds the same level reached and must not send the letter again.
    MailMessage::ProcessMailForDimension(1, *file, false);
    ASSERT_EQ(file->GetMailMessages().size(), 1u);
    const auto letter = file->GetMailMessages()[0];
    EXPECT_EQ(CheckDeleteMail(*file, *letter), std::nullopt);
    EXPECT_EQ(DeleteMail(*file, *letter), std::nullopt);
    // The level still earns the letter, so the file has to remember it as sent even though the
    // message list no longer holds it.
    MailMessage::ProcessMailForDimension(1, *file, false);
    EXPECT_TRUE(file->GetMailMessages().empty());
}

// The mailbox is built with the tavern owner's welcome inside; no other structure brings a letter.
TEST_F(MailProcessingTest, ANewMailboxHoldsItsFirstLetter) {
    DeliverMailOnBuilding(*file, "CARPENTER_SHOP");
    EXPECT_TRUE(file->GetMailMessages().empty());
    DeliverMailOnBuilding(*file, "MAILBOX");
    EXPECT_EQ(Received(*file), std::set<std::string>{"L1"});
}

TEST_F(MailProcessingTest, OpeningALetterHandsOverItsGiftsOnce) {
    file->SendLocalMailMessage(1);
    auto letter = file->GetMailMessages()[0];
    EXPECT_EQ(CheckDeleteMail(*file, *letter), Refusal{"CANT_DELETE_MAIL_WITH_GIFT"});
    EXPECT_EQ(DeleteMail(*file, *letter), Refusal{"CANT_DELETE_MAIL_WITH_GIFT"});
    OpenMail(*file, *letter);
    // The second opening must change nothing: the gold stays at 10 and the read event is logged
    // once.
    OpenMail(*file, *letter);
    EXPECT_TRUE(letter->read());
    EXPECT_EQ(file->GetGold(), BigInteger(10));
    EXPECT_EQ(std::ranges::count(log.events, std::string("MAIL_READ:L1")), 1);
    // With the gift handed over, the same letter may now be deleted.
    EXPECT_EQ(CheckDeleteMail(*file, *letter), std::nullopt);
}

}  // namespace
}  // namespace brim::test
