/*
 * Converts gold into essence at the rate GameContext::ESSENCE_GOLD_VALUE, with Check guarding
 * every Convert before the save file is touched.
 */
#include "progression/fountain/EssenceConversion.h"

#include <stdexcept>

#include "core/context/GameContext.h"
#include "persistence/save/SaveFile.h"

namespace brim::EssenceConversion {

// The division drops any remainder. With too little gold for one essence the result is raised from
// 0 to 1, so even this maximum can be unaffordable and Check must still decide.
BigInteger MaxEssence(const SaveFile& inFile) {
    const BigInteger affordable = inFile.GetGold() / BigInteger(GameContext::ESSENCE_GOLD_VALUE);
    return affordable < BigInteger(1) ? BigInteger(1) : affordable;
}

// With a maximum of 5, a request for 6 becomes 1 and a request for 0 becomes 5.
BigInteger ClampRequest(const SaveFile& inFile, const BigInteger& inRequested) {
    const BigInteger most = MaxEssence(inFile);
    if (inRequested > most) return BigInteger(1);
    if (inRequested <= BigInteger(0)) return most;
    return inRequested;
}

BigInteger GoldCost(const BigInteger& inEssence) { return inEssence * BigInteger(GameContext::ESSENCE_GOLD_VALUE); }

Verdict Check(const SaveFile& inFile, const BigInteger& inEssence) {
    if (inEssence <= BigInteger(0)) throw std::logic_error("Tried to convert " + inEssence.ToString() + " essence");
    if (!inFile.CanAffordGold(GoldCost(inEssence))) return Refusal{"NOT_ENOUGH_GOLD"};
    return std::nullopt;
}

Verdict Convert(SaveFile& ioFile, const BigInteger& inEssence) {
    if (Verdict refused = Check(ioFile, inEssence)) return refused;
    ioFile.AddEssence(inEssence);
    ioFile.SpendGold(GoldCost(inEssence));
    return std::nullopt;
}

}  // namespace brim::EssenceConversion
