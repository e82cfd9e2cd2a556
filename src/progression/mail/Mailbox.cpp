/*
 * Carries out the player's actions on letters. Opening and deleting each run their own check first
 * and return its refusal before anything changes; an empty Verdict means the action went through.
 * The delete check builds on the open check, so both share one test of ownership.
 */
#include "progression/mail/Mailbox.h"

#include <algorithm>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/PurchaseId.h"
#include "core/services/RuleServices.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/MailMessage.h"

namespace brim {

namespace {

// Compares addresses, not ids: a copy with the same id is refused, so callers must pass the very
// object the file holds.
bool InMailbox(const SaveFile& inFile, const MailMessage& inMessage) {
    return std::ranges::any_of(inFile.GetMailMessages(), [&](const auto& each) { return each.get() == &inMessage; });
}

// The tavern owner's welcome, with something for the first stamp, waits in a new mailbox.
constexpr std::int32_t kMailboxFirstLetter = 1;

}  // namespace

void DeliverMailOnBuilding(SaveFile& ioFile, std::string_view inStructure) {
    if (inStructure == PurchaseId::MAILBOX) ioFile.SendLocalMailMessage(kMailboxFirstLetter);
}

Verdict CheckOpenMail(const SaveFile& inFile, const MailMessage& inMessage) {
    if (!InMailbox(inFile, inMessage)) return Refusal{"MAIL_NOT_IN_MAILBOX"};
    return std::nullopt;
}

Verdict OpenMail(SaveFile& inFile, MailMessage& inMessage) {
    if (Verdict refused = CheckOpenMail(inFile, inMessage)) return refused;
    if (!inMessage.read()) {
        inMessage.MarkAsRead();
        RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::MAIL_READ, nullptr, {inMessage.id()});
    }
    // Tested apart from the read flag, so a letter already read still hands over gifts that were
    // not claimed.
    if (inMessage.hasUnclaimedGifts()) {
        // Marked first, so that a gift can never be handed over twice.
        inMessage.MarkGiftsAsClaimed();
        inFile.AddLootBundle(*inMessage.giftBundle());
    }
    return std::nullopt;
}

Verdict CheckDeleteMail(const SaveFile& inFile, const MailMessage& inMessage) {
    if (Verdict refused = CheckOpenMail(inFile, inMessage)) return refused;
    if (inMessage.hasUnclaimedGifts()) return Refusal{"CANT_DELETE_MAIL_WITH_GIFT"};
    return std::nullopt;
}

Verdict DeleteMail(SaveFile& inFile, const MailMessage& inMessage) {
    if (Verdict refused = CheckDeleteMail(inFile, inMessage)) return refused;
    // The letter may be destroyed here, so inMessage must not be used afterwards.
    inFile.DeleteMail(inMessage);
    return std::nullopt;
}

}  // namespace brim
