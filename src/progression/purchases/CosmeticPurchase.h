#pragma once
// The shop row behind a cosmetic piece. A piece that is bought (its unlock condition is "purchase") is
// sold under its purchase id ("HAIR_11"); the customisation shop asks for that row to show its price and
// to buy it. Asking for a piece unlocked any other way is a programming error.

#include "model/cosmetics/CosmeticItem.h"
#include "progression/purchases/Purchasable.h"

namespace brim {

// Raises std::logic_error for a piece whose unlock condition is not "purchase".
const Purchasable& GetLinkedPurchaseData(const CosmeticItem& inPiece);

}  // namespace brim
