#pragma once
// The mailbox's transactions: opening a letter marks it read and hands over its gifts at once;
// deleting one that still holds gifts is refused. Both act only on a letter of the file's own mailbox.

#include <string_view>

#include "core/rules/Refusal.h"

namespace brim {

class MailMessage;
class SaveFile;

// What a structure brings to the mailbox as it is built: a new mailbox holds its first letter.
void DeliverMailOnBuilding(SaveFile& ioFile, std::string_view inStructure);

// "MAIL_NOT_IN_MAILBOX" for a letter the file does not hold (one deleted meanwhile, or another file's).
Verdict CheckOpenMail(const SaveFile& inFile, const MailMessage& inMessage);
// Refuses as CheckOpenMail does and changes nothing; else marks the letter read (broadcasting "MAIL_READ"
// with its id the first time) and adds any unclaimed gifts to the file.
Verdict OpenMail(SaveFile& inFile, MailMessage& inMessage);
// "MAIL_NOT_IN_MAILBOX" as for opening, then "CANT_DELETE_MAIL_WITH_GIFT" while gifts wait to be claimed.
Verdict CheckDeleteMail(const SaveFile& inFile, const MailMessage& inMessage);
// Refuses as CheckDeleteMail does and changes nothing; else removes the letter. A local letter is
// remembered and never sent again.
Verdict DeleteMail(SaveFile& inFile, const MailMessage& inMessage);

}  // namespace brim
