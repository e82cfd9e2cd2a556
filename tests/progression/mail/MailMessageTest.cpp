/*
 * Pins the table of local letters and how a single letter behaves: copying, gifts, expiry, text
 * lookup and the written date. Time comes from the rule services' clock, which the tests move by
 * hand, so ages and dates do not depend on the real day. Most tests run without loaded texts; the
 * last one brings services of its own with the game's texts, because the order of a date depends
 * on the language.
 */
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/EnumNames.h"
#include "core/locale/Language.h"
#include "progression/ProgressionFixture.h"
#include "progression/mail/MailMessage.h"

namespace brim::test {
namespace {

using namespace std::chrono_literals;
using MailMessageTest = ProgressionTest;

TEST_F(MailMessageTest, LocalLettersWithTheirGiftsAndSignatures) {
    const auto& letters = MailMessage::localMessages();
    ASSERT_EQ(letters.size(), 46u);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Letter numbers start at 1, so index 0 holds L1. GetLocalMessage takes the same number,
        // not the index.
        EXPECT_EQ(letters[i]->id(), "L" + std::to_string(i + 1));
        EXPECT_TRUE(letters[i]->isLocal());
        // Of the local letters only L1 and L15 may be deleted.
        EXPECT_EQ(letters[i]->canBeDeleted(), i + 1 == 1 || i + 1 == 15) << i + 1;
    }
    // Order counts in this comparison, and it goes by number, so L10 follows L9 instead of L1.
    const std::vector<std::string> signedByLord = {"L2",  "L3",  "L6",  "L7",  "L8",  "L9",  "L10", "L11", "L13",
                                                   "L20", "L21", "L22", "L23", "L36", "L37", "L38", "L39", "L40"};
    EXPECT_EQ(MailMessage::messageIdsSignedAsDarkLord(), signedByLord);
    EXPECT_TRUE(MailMessage::GetLocalMessage(13).IsDarkLordMessage());
    EXPECT_FALSE(MailMessage::GetLocalMessage(12).IsDarkLordMessage());

    std::size_t withGifts = 0;
    for (const auto& letter : letters) withGifts += letter->hasGifts();
    EXPECT_EQ(withGifts, 8u);
    EXPECT_EQ(MailMessage::GetLocalMessage(1).giftBundle()->GetGold(), BigInteger(10));
    EXPECT_EQ(MailMessage::GetLocalMessage(35).giftBundle()->GetEssence(), BigInteger(500));
    EXPECT_EQ(MailMessage::GetLocalMessage(15).giftBundle()->GetItemQuantity("44"), 1);
    // With 46 letters, 47 and 0 are the nearest numbers outside the table.
    EXPECT_THROW(MailMessage::GetLocalMessage(47), std::out_of_range);
    EXPECT_THROW(MailMessage::GetLocalMessage(0), std::out_of_range);
}

TEST_F(MailMessageTest, ACopyIsNewAndCarriesItsOwnGifts) {
    // The table's letters were made in SetUp, so the clock has to move before the copy is taken;
    // otherwise the two dates need not differ.
    services->clock.Advance(72h);
    auto copy = MailMessage::GetLocalMessage(34).GetCopy();
    EXPECT_EQ(copy->id(), "L34");
    ASSERT_TRUE(copy->hasUnclaimedGifts());
    EXPECT_EQ(copy->giftBundle()->loot().size(), 3u);
    // The bundles are compared by address: a shared one would let a change to the copy's gifts
    // reach the table.
    EXPECT_NE(copy->giftBundle(), MailMessage::GetLocalMessage(34).giftBundle());
    EXPECT_GT(copy->date().ticks, MailMessage::GetLocalMessage(34).date().ticks);
    copy->MarkGiftsAsClaimed();
    EXPECT_FALSE(copy->hasUnclaimedGifts());
    EXPECT_FALSE(MailMessage::GetLocalMessage(34).giftsClaimed());
}

TEST_F(MailMessageTest, GiftsKeepTheirFullUnsignedAmount) {
    MailMessage letter("S1_G", true);
    // These are 2^64 - 1 and 2^63, neither of which fits a signed 64-bit integer; passing through
    // one would turn the first into -1. The expected values are built from text to avoid any such
    // step.
    letter.AddGift(LootType::CURRENCY, "GOLD", 18'446'744'073'709'551'615u);
    letter.AddGift(LootType::CURRENCY, "ESSENCE", 9'223'372'036'854'775'808u);
    ASSERT_TRUE(letter.hasUnclaimedGifts());
    EXPECT_EQ(letter.giftBundle()->GetGold(), BigInteger::FromString("18446744073709551615"));
    EXPECT_EQ(letter.giftBundle()->GetEssence(), BigInteger::FromString("9223372036854775808"));
}

TEST_F(MailMessageTest, ExpiresWithLessThanAWholeDayLeft) {
    // A letter lasts 30 days and the remainder is cut toward zero. At 28 days 23 hours, 25 hours
    // are left, giving 1; at 29 days 23 hours one hour is left, giving 0, which already counts as
    // expired. At 31 days 1 hour the rest is -25 hours, giving -1 where rounding down would give
    // -2.
    const std::pair<std::chrono::minutes, std::int32_t> cases[] = {
        {0min, 30}, {24h, 29}, {28h * 24 + 23h, 1}, {29h * 24 + 23h, 0}, {30h * 24, 0}, {31h * 24 + 1h, -1},
    };
    for (auto [age, daysLeft] : cases) {
        // The letter has to be made before the clock advances, as it takes its date when
        // constructed.
        MailMessage letter("L4", false);
        services->clock.Advance(age);
        EXPECT_EQ(letter.GetDaysUntilExpired(), daysLeft) << age.count();
        EXPECT_EQ(letter.IsExpired(), daysLeft <= 0) << age.count();
        services->clock.Advance(-age);
    }
}

TEST_F(MailMessageTest, TextsAreFoundByTheLookupId) {
    MailMessage server("S12_G", true);
    EXPECT_FALSE(server.isLocal());
    // The number drops out of a server letter's id, so S12_G looks up its text under SG. A local
    // letter keeps its full id.
    EXPECT_EQ(server.GetLookupId(), "SG");
    EXPECT_EQ(MailMessage::GetLocalMessage(7).GetLookupId(), "L7");
    EXPECT_EQ(server.subject(), "ϴ");  // no texts loaded in this test
}

TEST_F(MailMessageTest, DateAsMonthDayYear) {
    services->clock.Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + 15h);
    EXPECT_EQ(MailMessage("L1", true).GetFormattedDate(), "03/07/2026");
    // Ten hours ahead of 15:00 UTC is 01:00 on the next day, so the written date follows the local
    // offset.
    services->clock.SetUtcOffset(10 * 3600);
    EXPECT_EQ(MailMessage("L1", true).GetFormattedDate(), "03/08/2026");
}

// With the game's texts, each language writes the date in its own order and with its own marks.
TEST(MailDateTest, EachLanguageOrdersTheDateItsOwnWay) {
    const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
    // Stops here when the variable is unset, before a null pointer is used as a path.
    ASSERT_NE(source, nullptr);
    StandaloneRuleServices services(1, {source});
    services.clock.Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + 15h);
    const std::pair<Language, std::string_view> cases[] = {
        {Language::EN, "03/07/2026"},     {Language::DE, "07.03.2026"},    {Language::FR, "07/03/2026"},
        {Language::ES, "07/03/2026"},     {Language::PT, "07/03/2026"},    {Language::RU, "07.03.2026"},
        {Language::ZH, "2026年03月07日"}, {Language::KO, "2026. 03. 07."},
    };
    // A language added to the enum without a date here fails this count.
    ASSERT_EQ(std::size(cases), EnumCount<Language>());
    for (const auto& [language, date] : cases) {
        services.locale.SetLanguage(language);
        EXPECT_EQ(MailMessage("L1", true).GetFormattedDate(), date) << EnumName(language);
    }
}

}  // namespace
}  // namespace brim::test
