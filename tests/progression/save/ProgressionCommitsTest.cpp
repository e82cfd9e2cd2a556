// The shop's, the fountain's, the mailbox's, the relics', the quest log's, the recruiter's and the party
// screen's commits check their own verdicts: a call that the screen would have refused is refused by the
// commit with the same refusal, tells nobody, and leaves the stored file as it was, to the byte.

#include <functional>

#include "core/ids/QuestId.h"
#include "progression/fountain/EssenceConversion.h"
#include "progression/mail/MailMessage.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/quests/QuestClaim.h"
#include "progression/relics/RelicChoice.h"
#include "progression/relics/RelicLevelling.h"
#include "progression/save/FileFixture.h"
#include "progression/tavern/Hiring.h"
#include "progression/tavern/TeamLoadouts.h"

namespace brim::test {
namespace {

class ProgressionCommitsTest : public FileTest {
protected:
    // Puts a relic into the file at a chosen level without payment, so a row can start right at
    // the limit it tests.
    std::shared_ptr<Relic> Own(std::string_view inId, std::int32_t inLevel) {
        auto relic = std::make_shared<Relic>(Relic::GetRelic(inId).GetCopy());
        relic->SetLevelWithoutTrackingAmountInvested(inLevel);
        file->AddRelic(relic);
        return relic;
    }
    // The member is a copy, a different object from the class's catalogue row; the firing row
    // below depends on that difference.
    std::shared_ptr<PlayerCharacterData> Join(std::string_view inClass) {
        auto member = PlayerCharacterData::GetPlayerData(inClass).GetPlayerCopy();
        file->AddPartyMember(member);
        return member;
    }
};

TEST_F(ProgressionCommitsTest, ACommitItsCheckRefusesIsRefusedAndChangesNothing) {
    namespace RL = RelicLevelling;
    // The two functions run later, inside the loop, and capture by reference: the loop replaces
    // the file before each row, and both must see the new one.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<Verdict()> commit;
        Refusal refusal;
    };
    // Declared outside the rows because a row's set-up fills it and the same row's commit reads it
    // afterwards.
    std::shared_ptr<Relic> relic;  // the relic a row levels, the file's own
    const std::string_view offered = RelicSetLeaving(1).front();
    std::shared_ptr<SaveFile> other;  // another slot, whose letters are not the file's
    // The other slot is kept in a variable that outlives this call, so its letter still exists
    // when the commit runs. Opening the letter first takes out the gift; a refusal to burn it can
    // then be only about whose mailbox it is in, not about what it holds.
    auto otherLetter = [&](bool inOpened) {
        other = std::make_shared<SaveFile>();
        other->Init();
        other->SendLocalMailMessage(1);  // a letter with gold inside
        if (inOpened) {
            ASSERT_EQ(OpenMail(*other, *other->GetMailMessages().front()), std::nullopt);
        }
    };
    // The quest calls take plain numbers, so the ids are converted once here.
    constexpr auto money = static_cast<std::int32_t>(QuestId::WIZARD_NEEDS_MONEY);
    constexpr auto rats = static_cast<std::int32_t>(QuestId::KILL_RATS);
    // Where a price is the reason, the rows stay just under it: 99 caps against 100, or 20,999
    // gold against the 21,000 that three essence cost at 7,000 each. A commit that compared
    // loosely would let these through.
    const Case cases[] = {
        {"buying short of the gold",
         [&] { file->AddGold(4); },
         [&] { return MakePurchase(*file, "STOOLS", PaidWith::GOLD); },
         {"NOT_ENOUGH_GOLD"}},
        {"buying short of the things the level asks for",
         [&] {
             file->AddGold(10'000);
             // Grants the first level without a purchase, so the commit asks for the second, the
             // one that wants items besides gold.
             file->AddPurchase("KITCHEN");
         },
         [&] { return MakePurchase(*file, "KITCHEN", PaidWith::GOLD); },
         {"NOT_ENOUGH_REQUIRED_ITEMS"}},
        {"buying every level short of the caps",
         [&] { file->AddCaps(99); },
         [&] { return MakePurchase(*file, "TABLES", PaidWith::CAPS); },
         {"NOT_ENOUGH_CAPS"}},
        {"throwing in less gold than the essence costs",
         [&] { file->AddGold(20'999); },
         [&] { return EssenceConversion::Convert(*file, BigInteger(3)); },
         {"NOT_ENOUGH_GOLD"}},
        {"burning a letter that still holds its gift",
         [&] { file->SendLocalMailMessage(1); },
         [&] { return DeleteMail(*file, *file->GetMailMessages().front()); },
         {"CANT_DELETE_MAIL_WITH_GIFT"}},
        {"levelling a relic short of the essence",
         [&] {
             relic = Own("1", 1);
             file->essence = 20;  // five levels cost 21
         },
         [&] { return RL::Commit(*file, *relic, RL::EssenceOffer(*relic, *file, 5)); },
         {"NOT_ENOUGH_ESSENCE"}},
        {"levelling a relic short of the caps",
         [&] {
             relic = Own("101", 1);
             // One cap short of the price.
             file->AddCaps(RL::CAPS_PRICE - 1);
         },
         [&] { return RL::Commit(*file, *relic, RL::CapsOffer()); },
         {"NOT_ENOUGH_CAPS"}},
        {"levelling a relic at its top",
         [&] {
             // 100 is the top of this relic, so even a single level is too many.
             relic = Own("13", 100);
             file->essence = 1'000;
         },
         [&] { return RL::Commit(*file, *relic, RL::EssenceOffer(*relic, *file, 1)); },
         {"RELIC_AT_MAX_LEVEL"}},
        {"an estimated jump past a relic's top",
         [&] {
             // Two levels remain below the top of 100 and the handmade offer asks for five, which
             // would end at 103. Its price of 1 is well covered by the essence, leaving the top as
             // the only ground for refusal. The offer does not come from the pricing code, so this
             // shows that the commit judges the levels for itself.
             relic = Own("13", 98);
             file->essence = 1'000;
         },
         [&] { return RL::Commit(*file, *relic, {.levels = 5, .price = BigInteger(1), .estimated = true}); },
         {"RELIC_AT_MAX_LEVEL"}},
        {"taking a relic the file holds",
         [&] { ASSERT_EQ(TakeRelic(*file, offered), std::nullopt); },
         [&] { return TakeRelic(*file, offered); },
         {"CAN_ONLY_OWN_ONE"}},
        {"buying a level past the last",
         [&] {
             // 100 caps buy every level of the row; the gold added afterwards keeps the next
             // attempt from being a question of money.
             file->AddCaps(100);
             ASSERT_EQ(MakePurchase(*file, "TABLES", PaidWith::CAPS), std::nullopt);
             file->AddGold(1'000'000);
         },
         [&] { return MakePurchase(*file, "TABLES", PaidWith::GOLD); },
         {"PURCHASE_AT_LAST_LEVEL"}},
        {"buying every level left of a row that has them all",
         [&] {
             // The first purchase takes 100 of the 200 caps, so the second could be paid for and
             // is refused for the missing levels alone.
             file->AddCaps(200);
             ASSERT_EQ(MakePurchase(*file, "TABLES", PaidWith::CAPS), std::nullopt);
         },
         [&] { return MakePurchase(*file, "TABLES", PaidWith::CAPS); },
         {"PURCHASE_AT_LAST_LEVEL"}},
        {"claiming a quest twice",
         [&] {
             // Claiming takes 35,000 gold, so 70,000 leaves enough for a second claim. Only the
             // record of the first one can stop it.
             file->GiveQuest(money);
             file->AddGold(70'000);
             ASSERT_EQ(ClaimQuest(*file, money), std::nullopt);
         },
         [&] { return ClaimQuest(*file, money); },
         {"QUEST_ALREADY_CLAIMED"}},
        {"claiming a counted quest short of its targets",
         [&] { file->GiveQuest(rats); },
         [&] { return ClaimQuest(*file, rats); },
         {"QUEST_NOT_COMPLETE"}},
        {"claiming a quest the log does not hold",
         [] {},
         [&] { return ClaimQuest(*file, rats); },
         {"QUEST_NOT_COMPLETE"}},
        {"opening a team slot that is open",
         [&] {
             file->AddGold(3'000'000);
             // Opens slot 2 for real, so that the commit asks for a slot already open.
             ASSERT_EQ(TeamLoadouts::UnlockSlot(*file, 2, PaidWith::GOLD), std::nullopt);
         },
         [&] { return TeamLoadouts::UnlockSlot(*file, 2, PaidWith::GOLD); },
         {"LOADOUT_SLOT_OPEN_ALREADY"}},
        {"opening the first slot, always open, with caps",
         [&] { file->AddCaps(TeamLoadouts::CAPS_FOR_ALL_SLOTS); },
         [&] { return TeamLoadouts::UnlockSlot(*file, 1, PaidWith::CAPS); },
         {"LOADOUT_SLOT_OPEN_ALREADY"}},
        {"saving the party into a slot not yet open",
         [&] { Join("nectar_junkie"); },
         [&] { return TeamLoadouts::SaveParty(*file, 2, "Diggers"); },
         {"LOADOUT_SLOT_LOCKED"}},
        {"firing an adventurer who is not in the party",
         [&] {
             // Two members of the class are in the party, yet the commit names the catalogue row.
             // A search by class would find someone to fire; a search for that very object finds
             // no one.
             Join("nectar_junkie");
             Join("nectar_junkie");
         },
         [&] { return Fire(*file, PlayerCharacterData::GetPlayerData("nectar_junkie")); },  // the class's row
         {"FIRE_NOT_IN_PARTY"}},
        {"opening another file's letter",
         [&] { otherLetter(false); },
         [&] { return OpenMail(*file, *other->GetMailMessages().front()); },
         {"MAIL_NOT_IN_MAILBOX"}},
        {"burning another file's letter",
         [&] { otherLetter(true); },
         [&] { return DeleteMail(*file, *other->GetMailMessages().front()); },
         {"MAIL_NOT_IN_MAILBOX"}},
    };
    for (const Case& c : cases) {
        // Each row gets its own new file, so nothing bought, claimed or opened in an earlier row
        // can affect it.
        file = std::make_shared<SaveFile>();
        file->Init();
        // An assertion that fails inside a set-up leaves only that function, and the loop still
        // goes on to the commit.
        c.setUp();
        // The set-up adds gold and may make commits of its own. The log is cleared and the bytes
        // are taken after it, so both checks below measure the refused commit alone.
        log.events.clear();
        const std::vector<std::uint8_t> stored = file->ToBytes();
        Verdict answer;
        EXPECT_NO_THROW(answer = c.commit()) << c.what;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, Verdict(c.refusal)) << c.what;
        EXPECT_TRUE(log.events.empty()) << c.what;
        // Comparing the whole stored form catches a change to any saved field, not just to the
        // balance or item the row is about.
        EXPECT_TRUE(file->ToBytes() == stored) << c.what;
    }
}

}  // namespace
}  // namespace brim::test
