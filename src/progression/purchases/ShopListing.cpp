/*
 * Filters the catalogue down to the rows a shop category offers a given save file. IsListed puts
 * one row through a chain of refusals, and a row that survives them all is listed; ListFor applies
 * it to the whole catalogue and then moves finished rows behind the rest. Neither changes the
 * file.
 */
#include "progression/purchases/ShopListing.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"

namespace brim::ShopListing {

namespace {

// Finds the pet sharing the purchase's id; null when there is none, which IsListed takes as not
// legacy.
const PetData* PetOf(const Purchasable& inPurchase) {
    for (const PetData& each : PetData::pets())
        if (each.id() == inPurchase.id()) return &each;
    return nullptr;
}

}  // namespace

bool IsListed(const SaveFile& inFile, const Purchasable& inPurchase, std::string_view inCategory, bool inHideMaxed) {
    const std::string& id = inPurchase.id();
    if (inPurchase.category() != inCategory) return false;
    if (id == "TAVERN" || id == "PORTAL") return false;
    if (inHideMaxed && inFile.PurchaseIsMaxed(id)) return false;
    if (inPurchase.hasDialogueRequirement() && !inFile.HasCompletedNPCDialogue(inPurchase.dialogueRequirement()))
        return false;
    if (inPurchase.hasMailRequirement() && !inFile.HasReceivedLocalMailMessage(inPurchase.mailRequirement()))
        return false;
    if (inPurchase.hasQuestCompletionRequirement() &&
        !inFile.HasCompletedQuestAndClaimedReward(inPurchase.questCompletionRequirement()))
        return false;
    if ((id == "NO_ADS" || id == "REFILL_EXTRA_REWARD" || id == "CASK") && !GameContext::ALLOW_ADS) return false;
    if (id == "MEGA_CHESTS") return false;
    if (inCategory == "PET")
        if (const PetData* pet = PetOf(inPurchase); pet && pet->isLegacyPet()) return false;
    return true;
}

std::vector<std::shared_ptr<const Purchasable>> ListFor(const SaveFile& inFile, std::string_view inCategory,
                                                        bool inHideMaxed) {
    std::vector<std::shared_ptr<const Purchasable>> out;
    for (const auto& each : Purchasable::GetAllPurchasables())
        if (IsListed(inFile, *each, inCategory, inHideMaxed)) out.push_back(each);
    // Stable, so each half keeps catalogue order: A maxed, B, C maxed, D comes out as B, D, A, C.
    // With inHideMaxed the maxed rows are gone already and nothing moves.
    std::stable_partition(out.begin(), out.end(),
                          [&](const auto& each) { return !inFile.PurchaseIsMaxed(each->id()); });
    return out;
}

}  // namespace brim::ShopListing
