// The shop's, the fountain's, the mailbox's and the relics' commits check their own verdicts: a call that
// the screen would have refused is refused by the commit with the same refusal, tells nobody, and leaves
// the stored file as it was, to the byte.

#include <functional>

#include "progression/fountain/EssenceConversion.h"
#include "progression/mail/MailMessage.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/relics/RelicChoice.h"
#include "progression/relics/RelicLevelling.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

class ProgressionCommitsTest : public FileTest {
protected:
    std::shared_ptr<Relic> Own(std::string_view inId, std::int32_t inLevel) {
        auto relic = std::make_shared<Relic>(Relic::GetRelic(inId).GetCopy());
        relic->SetLevelWithoutTrackingAmountInvested(inLevel);
        file->AddRelic(relic);
        return relic;
    }
};

TEST_F(ProgressionCommitsTest, ACommitItsCheckRefusesIsRefusedAndChangesNothing) {
    namespace RL = RelicLevelling;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<Verdict()> commit;
        Refusal refusal;
    };
    std::shared_ptr<Relic> relic;  // the relic a row levels, the file's own
    const std::string_view offered = RelicSetLeaving(1).front();
    const Case cases[] = {
        {"buying short of the gold",
         [&] { file->AddGold(4); },
         [&] { return MakePurchase(*file, "STOOLS", PaidWith::GOLD); },
         {"NOT_ENOUGH_GOLD"}},
        {"buying short of the things the level asks for",
         [&] {
             file->AddGold(10'000);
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
             file->AddCaps(RL::CAPS_PRICE - 1);
         },
         [&] { return RL::Commit(*file, *relic, RL::CapsOffer()); },
         {"NOT_ENOUGH_CAPS"}},
        {"levelling a relic at its top",
         [&] {
             relic = Own("13", 100);
             file->essence = 1'000;
         },
         [&] { return RL::Commit(*file, *relic, RL::EssenceOffer(*relic, *file, 1)); },
         {"RELIC_AT_MAX_LEVEL"}},
        {"an estimated jump past a relic's top",
         [&] {
             relic = Own("13", 98);
             file->essence = 1'000;
         },
         [&] { return RL::Commit(*file, *relic, {.levels = 5, .price = BigInteger(1), .estimated = true}); },
         {"RELIC_AT_MAX_LEVEL"}},
        {"taking a relic the file holds",
         [&] { ASSERT_EQ(TakeRelic(*file, offered), std::nullopt); },
         [&] { return TakeRelic(*file, offered); },
         {"CAN_ONLY_OWN_ONE"}},
    };
    for (const Case& c : cases) {
        file = std::make_shared<SaveFile>();
        file->Init();
        c.setUp();
        log.events.clear();
        const std::vector<std::uint8_t> stored = file->ToBytes();
        Verdict answer;
        EXPECT_NO_THROW(answer = c.commit()) << c.what;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, Verdict(c.refusal)) << c.what;
        EXPECT_TRUE(log.events.empty()) << c.what;
        EXPECT_TRUE(file->ToBytes() == stored) << c.what;
    }
}

}  // namespace
}  // namespace brim::test
