#pragma once
// The mailbox's transactions: opening a letter marks it read and hands over its gifts at once;
// deleting one that still holds gifts is refused.

#include "core/rules/Refusal.h"

namespace brim {

class MailMessage;
class SaveFile;

// Marks the letter read (broadcasting "MAIL_READ" with its id the first time) and adds any unclaimed
// gifts to the file.
void OpenMail(SaveFile& inFile, MailMessage& inMessage);
// "CANT_DELETE_MAIL_WITH_GIFT" while gifts wait to be claimed.
Verdict CheckDeleteMail(const MailMessage& inMessage);
// Refuses as CheckDeleteMail does and changes nothing; else removes the letter. A local letter is
// remembered and never sent again.
Verdict DeleteMail(SaveFile& inFile, const MailMessage& inMessage);

}  // namespace brim
