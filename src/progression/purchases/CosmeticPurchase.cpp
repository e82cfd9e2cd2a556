/*
 * Finds the catalogue row a cosmetic is sold under; both failures, a wrong unlock condition and an
 * unknown purchase id, can be caught as std::logic_error.
 */
#include "progression/purchases/CosmeticPurchase.h"

#include <stdexcept>
#include <string>

namespace brim {

const Purchasable& GetLinkedPurchaseData(const CosmeticItem& inPiece) {
    if (inPiece.unlockCondition() != CosmeticItem::PURCHASE)
        throw std::logic_error("tried to request purchase data for cosmetic " + inPiece.GetPurchaseId() +
                               " but it has no such unlock condition");
    return Purchasable::GetPurchasable(inPiece.GetPurchaseId());
}

}  // namespace brim
