// The slot's mailbox: local letters sent once per slot, server letters parsed from their text lines,
// deletion that is remembered, and expiry.

#include <algorithm>

#include "base/Trace.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// Keeps the slot's mailbox as a list of shared letters. A local letter goes in through
// AttemptSendLocalMailMessage, which looks for its id both in the mailbox and among the deleted
// ids, so a deletion has to pass through DeleteMail to be remembered. A server letter comes as
// text cut at '#', and is added only when it carries the anniversary unlock or at least one gift.
std::vector<std::string_view> Split(std::string_view inText, char inSeparator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = inText.find(inSeparator, start);
        parts.push_back(inText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string LocalId(std::int32_t inNumber) { return "L" + std::to_string(inNumber); }

}  // namespace

void SaveFile::AddMail(std::shared_ptr<MailMessage> inMessage) { mailMessages.push_back(std::move(inMessage)); }

void SaveFile::SendLocalMailMessage(std::int32_t inNumber) {
    AddMail(MailMessage::GetLocalMessage(inNumber).GetCopy());
}

// Number 7 is looked up as "L7". The deleted ids count as received too, otherwise a letter the
// player threw away would be sent again.
bool SaveFile::HasReceivedLocalMailMessage(std::int32_t inNumber) const {
    const std::string id = LocalId(inNumber);
    return std::any_of(mailMessages.begin(), mailMessages.end(), [&](const auto& m) { return m->id() == id; }) ||
           std::find(deletedLocalMailMessageIds.begin(), deletedLocalMailMessageIds.end(), id) !=
               deletedLocalMailMessageIds.end();
}

void SaveFile::AttemptSendLocalMailMessage(std::int32_t inNumber) {
    if (!HasReceivedLocalMailMessage(inNumber)) SendLocalMailMessage(inNumber);
}

bool SaveFile::ParseServerMailMessage(std::string_view inText) {
    const auto parts = Split(inText, '#');
    const std::string_view type = parts[0];
    const auto& types = MailMessage::SERVER_MESSAGE_TYPES;
    // Split returns at least one part even for empty text, so parts[0] can be read before the size
    // is checked. Text without a '#' has no payload and is refused; parts after the second are
    // ignored.
    if (std::ranges::find(types, type) == std::ranges::end(types) || parts.size() < 2) return false;

    auto message =
        std::make_shared<MailMessage>("S" + std::to_string(GetNextServerMailId()) + "_" + std::string(type), true);
    const std::string_view payload = parts[1];
    if (Split(payload, ':')[0] == "ANNIVUNLOCK") {
        SetFlag(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
        AddMail(std::move(message));
        return true;
    }
    // A gift never takes anything away: the loot parser skips an entry with a negative quantity.
    auto gifts = std::make_shared<LootBundle>(LootBundle::FromDataString(payload));
    // Runs before the empty check, so a payload with nothing but negative entries is refused and
    // not delivered as an empty gift.
    std::erase_if(gifts->loot(), [](const Loot& loot) { return loot.quantity.Sign() < 0; });
    if (gifts->isEmpty()) return false;
    message->SetGiftBundle(std::move(gifts));
    AddMail(std::move(message));
    return true;
}

void SaveFile::DeleteMail(const MailMessage& inMessage) {
    // The id is copied first because the erase may release the last owner of inMessage, after
    // which the reference can no longer be read.
    const std::string id = inMessage.id();
    std::erase_if(mailMessages, [&](const auto& m) { return m.get() == &inMessage; });
    if (std::find(deletedLocalMailMessageIds.begin(), deletedLocalMailMessageIds.end(), id) ==
        deletedLocalMailMessageIds.end())
        deletedLocalMailMessageIds.push_back(id);
}

void SaveFile::DeleteExpiredMail() {
    // Expired letters are gathered first because DeleteMail erases from mailMessages, which would
    // break a loop running over it. The shared pointers also keep each letter alive during its own
    // deletion. An expired letter with unclaimed gifts stays.
    std::vector<std::shared_ptr<MailMessage>> expired;
    for (const auto& message : mailMessages)
        if (message->IsExpired() && message->canBeDeleted() && !message->hasUnclaimedGifts())
            expired.push_back(message);
    for (const auto& message : expired) DeleteMail(*message);
}

std::int32_t SaveFile::GetNumUnreadMessages() const {
    return static_cast<std::int32_t>(
        std::count_if(mailMessages.begin(), mailMessages.end(), [](const auto& m) { return !m->read(); }));
}

}  // namespace brim
