/*
 * Builds the fixed set of local letters as templates and answers a letter's questions about its
 * texts, date, expiry and signature. CreateLocalMessages must fill the one shared table before
 * GetLocalMessage can find anything, and since each new letter is dated through the current
 * RuleServices clock, those services have to be in place first. GetCopy turns a template into a
 * fresh letter. Dates are kept as local-time ticks, and expiry and formatting both work on them.
 */
#include "progression/mail/MailMessage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "base/Clock.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/AmountMath.h"

namespace brim {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Ticks from the first day of year 1 to the first day of 1970.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint8_t kLocalKind = 2;

// Stored dates hold local time, so the clock's offset is added. The clock is read once, so that
// the time and the offset belong to the same moment.
std::int64_t LocalTicksNow() {
    const Clock& clock = RuleServices::Current().WallClock();
    const WallTime now = clock.Now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        now.time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count() + clock.UtcOffsetSeconds(now) * kTicksPerSecond;
}

struct Tables {
    std::vector<std::shared_ptr<MailMessage>> localMessages;
    std::vector<std::string> signedAsDarkLord;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

}  // namespace

MailMessage::MailMessage(std::string inId, bool inCanBeDeleted)
    : _id(std::move(inId)), _date{LocalTicksNow(), kLocalKind}, _canBeDeleted(inCanBeDeleted) {}

const std::vector<std::shared_ptr<MailMessage>>& MailMessage::localMessages() { return TheTables().localMessages; }

const std::vector<std::string>& MailMessage::messageIdsSignedAsDarkLord() { return TheTables().signedAsDarkLord; }

// The returned reference points at the letter itself and not into the vector, so it stays valid
// while more letters are added.
MailMessage& MailMessage::CreateLocalMessage(std::int32_t inId, bool inCanBeDeleted, bool inSignAsDarkLord) {
    auto message = std::make_shared<MailMessage>("L" + std::to_string(inId), inCanBeDeleted);
    if (inSignAsDarkLord) TheTables().signedAsDarkLord.push_back(message->_id);
    return *TheTables().localMessages.emplace_back(std::move(message));
}

// Compares whole ids, so number 4 finds "L4" and never "L40". The result is the shared template,
// still dated from the moment the table was built.
const MailMessage& MailMessage::GetLocalMessage(std::int32_t inId) {
    const std::string id = "L" + std::to_string(inId);
    for (const auto& message : TheTables().localMessages)
        if (message->_id == id) return *message;
    throw std::out_of_range("Local Mail message with id " + std::to_string(inId) + " does not exist");
}

// The bundle is made with the first gift, so a letter without gifts keeps a null pointer and
// hasGifts stays false. Later gifts join the same bundle.
void MailMessage::AddGift(LootType inType, std::string_view inId, std::uint64_t inValue) {
    if (!_giftBundle) _giftBundle = std::make_shared<LootBundle>();
    _giftBundle->AddLoot(inType, inId, AsBig(inValue));
}

// Worked out once and kept in the mutable textLookupId. A server id keeps what follows its first
// underscore: "S12_G" gives "SG", so letters of one type share their texts whatever their number.
// Without an underscore the result is plain "S".
const std::string& MailMessage::GetLookupId() const {
    if (!textLookupId.empty()) return textLookupId;
    if (isLocal()) {
        textLookupId = _id;
    } else {
        const auto underscore = _id.find('_');
        textLookupId = "S" + (underscore == std::string::npos ? std::string() : _id.substr(underscore + 1));
    }
    return textLookupId;
}

std::string MailMessage::sender() const {
    return RuleServices::Current().Texts().Get("MAIL_" + GetLookupId() + "_SENDER");
}

std::string MailMessage::subject() const {
    return RuleServices::Current().Texts().Get("MAIL_" + GetLookupId() + "_SUBJECT");
}

std::string MailMessage::body() const { return RuleServices::Current().Texts().Get("MAIL_" + GetLookupId() + "_BODY"); }

// Both ends are local ticks, so the offset cancels out as long as it has not changed since the
// letter was dated. A letter 29 days and one hour old has 23 hours left, which truncates to 0 and
// counts as expired; at 28 days and one hour it still reports 1.
std::int32_t MailMessage::GetDaysUntilExpired() const {
    const std::int64_t left = _date.ticks + GameContext::MAIL_EXPIRATION_DAYS * kTicksPerDay - LocalTicksNow();
    return static_cast<std::int32_t>(left / kTicksPerDay);  // C++ division truncates toward zero
}

std::string MailMessage::GetFormattedDate() const {
    // Rounds down instead of toward zero, so that a date before 1970 falls on its own day: one
    // tick before the epoch divides to 0 with a negative remainder, which makes it day -1, 31
    // December 1969.
    const std::int64_t days =
        (_date.ticks - kUnixEpochTicks) / kTicksPerDay - ((_date.ticks - kUnixEpochTicks) % kTicksPerDay < 0 ? 1 : 0);
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    const auto twoDigits = [](unsigned inValue) { return (inValue < 10 ? "0" : "") + std::to_string(inValue); };
    const std::string dd = twoDigits(static_cast<unsigned>(ymd.day()));
    const std::string mm = twoDigits(static_cast<unsigned>(ymd.month()));
    char yyyy[16];
    std::snprintf(yyyy, sizeof yyyy, "%04d", static_cast<int>(ymd.year()));
    // Each language orders the date its own way; without its texts the date reads month first.
    const Locale& texts = RuleServices::Current().Texts();
    if (!texts.Finds("MAIL_DATE")) return mm + "/" + dd + "/" + yyyy;
    return texts.Get("MAIL_DATE", {dd, mm, yyyy});
}

// Matches by id, so a copy in a mailbox counts as signed just as its template does.
bool MailMessage::IsDarkLordMessage() const {
    return std::ranges::find(TheTables().signedAsDarkLord, _id) != TheTables().signedAsDarkLord.end();
}

// The copy gets a bundle object of its own, so the two letters never share one; a letter without
// gifts stays without a bundle.
std::shared_ptr<MailMessage> MailMessage::GetCopy() const {
    auto copy = std::make_shared<MailMessage>(_id, _canBeDeleted);
    if (_giftBundle) {
        copy->_giftBundle = std::make_shared<LootBundle>();
        _giftBundle->CopyInto(*copy->_giftBundle);
    }
    return copy;
}

void MailMessage::CreateLocalMessages() {
    // Starting from empty tables keeps a second build from doubling letters and signatures. The
    // old templates are released here, so references taken earlier from GetLocalMessage must not
    // be used afterwards.
    TheTables() = Tables{};
    struct Row {
        std::int32_t number;
        bool deletable = false;
        bool darkLord = false;
    };
    // clang-format off
    static constexpr Row kRows[] = {
        {.number = 1, .deletable = true}, {.number = 2, .darkLord = true}, {.number = 3, .darkLord = true},
        {.number = 4}, {.number = 5}, {.number = 6, .darkLord = true}, {.number = 7, .darkLord = true},
        {.number = 8, .darkLord = true}, {.number = 9, .darkLord = true}, {.number = 10, .darkLord = true},
        {.number = 11, .darkLord = true}, {.number = 12}, {.number = 13, .darkLord = true}, {.number = 14},
        {.number = 15, .deletable = true}, {.number = 16}, {.number = 17}, {.number = 18}, {.number = 19},
        {.number = 20, .darkLord = true}, {.number = 21, .darkLord = true}, {.number = 22, .darkLord = true},
        {.number = 23, .darkLord = true}, {.number = 24}, {.number = 25}, {.number = 26}, {.number = 27},
        {.number = 28}, {.number = 29}, {.number = 30}, {.number = 31}, {.number = 32}, {.number = 33},
        {.number = 34}, {.number = 35}, {.number = 36, .darkLord = true}, {.number = 37, .darkLord = true},
        {.number = 38, .darkLord = true}, {.number = 39, .darkLord = true}, {.number = 40, .darkLord = true},
        {.number = 41}, {.number = 42}, {.number = 43}, {.number = 44}, {.number = 45}, {.number = 46},
    };
    // One row per gift, not per letter: letter 34 has three rows and receives all three. A number
    // without a letter row would be passed over silently.
    struct Gift {
        std::int32_t number;
        LootType type;
        std::string_view id;
        std::uint64_t quantity;
    };
    static constexpr Gift kGifts[] = {
        {.number = 1, .type = LootType::CURRENCY, .id = "GOLD", .quantity = 10},
        {.number = 5, .type = LootType::ITEM, .id = ItemId::WOODEN_SWORD, .quantity = 1},
        {.number = 14, .type = LootType::ITEM, .id = ItemId::BUTTER, .quantity = 1},
        {.number = 15, .type = LootType::ITEM, .id = ItemId::RUBY, .quantity = 1},
        {.number = 32, .type = LootType::ITEM, .id = ItemId::GOLD_BAR, .quantity = 5},
        {.number = 33, .type = LootType::ITEM, .id = ItemId::HALLOWED_PLATE, .quantity = 1},
        {.number = 33, .type = LootType::ITEM, .id = ItemId::BLADE_OF_VIRTUE, .quantity = 1},
        {.number = 34, .type = LootType::ITEM, .id = ItemId::DEMON_HORN, .quantity = 3},
        {.number = 34, .type = LootType::ITEM, .id = ItemId::DEMONIC_FRAGMENT, .quantity = 2},
        {.number = 34, .type = LootType::ITEM, .id = ItemId::BLOOD, .quantity = 1},
        {.number = 35, .type = LootType::CURRENCY, .id = "ESSENCE", .quantity = 500},
    };
    // clang-format on
    for (const Row& row : kRows) {
        MailMessage& message = CreateLocalMessage(row.number, row.deletable, row.darkLord);
        for (const Gift& gift : kGifts)
            if (gift.number == row.number) message.AddGift(gift.type, gift.id, gift.quantity);
    }
}

}  // namespace brim
