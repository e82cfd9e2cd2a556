#pragma once
// Buying the next level of a purchasable, with gold and the level's items, or all remaining levels at
// once with caps. The shop calls these and plays the sound; the simulated player calls the same.

#include <string_view>

#include "core/rules/Refusal.h"

namespace brim {

class LootBundle;
class SaveFile;

enum class PaidWith { GOLD, CAPS };

// None when the file holds the whole price; else the price's first shortfall, line by line in its order:
// "NOT_ENOUGH_REQUIRED_ITEMS" for an item (a worn copy does not count), "NOT_ENOUGH_ESSENCE",
// "NOT_ENOUGH_CAPS", and "NOT_ENOUGH_GOLD" for gold and any other currency. Every price the buy button
// shows, and every commit that pays one, is checked by this.
Verdict CheckPayment(const SaveFile& inFile, const LootBundle& inPrice);

// None when the file can pay; "PURCHASE_AT_LAST_LEVEL" when the file owns the row's last level; else
// "NOT_ENOUGH_GOLD", "NOT_ENOUGH_REQUIRED_ITEMS" or "NOT_ENOUGH_CAPS". Caps for a row without a caps price,
// which no button offers, is a programming error (std::logic_error).
Verdict CheckPurchase(const SaveFile& inFile, std::string_view inId, PaidWith inPayment);
// Refuses as CheckPurchase does and changes nothing; else pays, raises the purchase (to its last level for
// caps) and broadcasts "PURCHASE_MADE" with the id, unless told to keep quiet: a structure's look is bought
// without telling the town, and a shop that has steps of its own to finish first announces the purchase
// itself once they are done. Caps paid for a nectar come back at the next new dimension.
Verdict MakePurchase(SaveFile& inFile, std::string_view inId, PaidWith inPayment, bool inAnnounce = true);
// Broadcasts "PURCHASE_MADE" with the id, for a purchase made quietly.
void AnnouncePurchase(std::string_view inId);

}  // namespace brim
