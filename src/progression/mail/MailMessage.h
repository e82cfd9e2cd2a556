#pragma once
// MailMessage: one letter in a save file's mailbox. Local letters ("L" and their number, 1 to 46) are
// built into the game and sent as the player climbs the castle in each dimension and beats the primal
// bosses; server letters ("S", the file's server-mail number, "_" and a type letter) come from the
// game's backend. A letter may carry gifts that are claimed once, and some are signed by the dark lord.
// Every letter expires when less than a whole day of its 30 is left; only deletable ones are cleared
// away then, and never while their gifts are unclaimed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/loot/LootBundle.h"
#include "persistence/nrbf/StoredTypes.h"

namespace brim {

class SaveFile;

class MailMessage {
public:
    static constexpr std::string_view kStoredName = "Brimhold.MailMessage";
    // The type letters a server letter may carry; each has its own sender, subject and body.
    static constexpr std::string_view SERVER_MESSAGE_TYPES[] = {"R", "G", "P"};

    // Builds the 46 local letters.
    static void CreateLocalMessages();
    static const std::vector<std::shared_ptr<MailMessage>>& localMessages();
    static const std::vector<std::string>& messageIdsSignedAsDarkLord();
    // An unknown number raises std::out_of_range "Local Mail message with id " + number + " does not exist".
    static const MailMessage& GetLocalMessage(std::int32_t inId);
    // Sends the file the local letters it has earned in a dimension: by its castle level, or all of
    // them when the dimension counts as complete.
    static void ProcessMailForDimension(std::int32_t inDimension, SaveFile& inFile, bool inTreatDimensionAsComplete);

    MailMessage() = default;
    // Dated now, unread, without gifts.
    MailMessage(std::string inId, bool inCanBeDeleted);

    void AddGift(LootType inType, std::string_view inId, std::uint64_t inValue);
    void SetGiftBundle(std::shared_ptr<LootBundle> inGifts) { _giftBundle = std::move(inGifts); }
    void MarkAsRead() { _read = true; }
    void MarkGiftsAsClaimed() { _giftsClaimed = true; }

    const std::string& id() const { return _id; }
    const persist::DateTime& date() const { return _date; }
    bool read() const { return _read; }
    const std::shared_ptr<LootBundle>& giftBundle() const { return _giftBundle; }
    bool giftsClaimed() const { return _giftsClaimed; }
    bool canBeDeleted() const { return _canBeDeleted; }
    bool isLocal() const { return !_id.empty() && _id[0] == 'L'; }
    bool hasGifts() const { return _giftBundle != nullptr; }
    bool hasUnclaimedGifts() const { return _giftBundle && !_giftsClaimed; }

    // The id the letter's texts are found by: a local letter's own id, or "S" and the server type letter.
    const std::string& GetLookupId() const;
    // The localised "MAIL_<lookup id>_SENDER", "_SUBJECT" and "_BODY".
    std::string sender() const;
    std::string subject() const;
    std::string body() const;

    // Whole days, truncated toward zero, from now to 30 days after the letter's date.
    std::int32_t GetDaysUntilExpired() const;
    bool IsExpired() const { return GetDaysUntilExpired() <= 0; }
    // The day, month and year in the order and marks of the texts' language ("MAIL_DATE"): "03/07/2026" in
    // English, "07.03.2026" in German, "2026年03月07日" in Chinese; month first when the language has none.
    std::string GetFormattedDate() const;
    bool IsDarkLordMessage() const;

    // A new letter with the same id, deletability and gifts, dated now, unread and unclaimed.
    std::shared_ptr<MailMessage> GetCopy() const;

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_date", _date);
        a.Field("_read", _read);
        a.Field("_giftBundle", _giftBundle);
        a.Field("_giftsClaimed", _giftsClaimed);
        a.Field("_canBeDeleted", _canBeDeleted);
    }

private:
    static MailMessage& CreateLocalMessage(std::int32_t inId, bool inCanBeDeleted, bool inSignAsDarkLord);

    std::string _id;
    persist::DateTime _date;
    bool _read = false;
    std::shared_ptr<LootBundle> _giftBundle;
    bool _giftsClaimed = false;
    bool _canBeDeleted = false;
    mutable std::string textLookupId;
};

}  // namespace brim
