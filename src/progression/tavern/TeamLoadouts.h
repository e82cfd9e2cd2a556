#pragma once
// Saved parties at the recruiter's desk: the five slots a file keeps, what opening one costs, taking the
// party as it stands into a slot, and hiring a saved party back as the whole new party. Each action is a
// check that refuses with the text to show and a step that commits, which asks the check again itself
// and, refused, answers with the refusal and changes nothing. The recruiter's desk calls them, shows what
// they answer and plays the sounds; the simulated player may call the very same.

#include <cstdint>
#include <memory>
#include <string>

#include "base/BigInteger.h"
#include "core/rules/Refusal.h"
#include "progression/purchases/PurchaseTransaction.h"

namespace brim {

class Random;
class SaveFile;
class TeamLoadout;

namespace TeamLoadouts {

inline constexpr std::int32_t SLOT_COUNT = 5;
inline constexpr std::int32_t CAPS_FOR_ALL_SLOTS = 300;

// The gold that opens one slot: slot 2 a million, and each one after dearer by far. Slot 1 is always open;
// another number raises std::invalid_argument.
BigInteger SlotGoldPrice(std::int32_t inSlot);
// A saved party costs as much as refreshing the tavern for six, and never less than 20,000.
BigInteger HireCost(const SaveFile& inFile);

// Gold opens the slot asked for, caps open every slot. "LOADOUT_SLOT_OPEN_ALREADY" for a slot that is open,
// else "NOT_ENOUGH_GOLD" or "NOT_ENOUGH_CAPS".
Verdict CheckUnlockSlot(const SaveFile& inFile, std::int32_t inSlot, PaidWith inPayment);
Verdict UnlockSlot(SaveFile& ioFile, std::int32_t inSlot, PaidWith inPayment);

// "LOADOUT_SLOT_LOCKED" for a slot not yet opened (or one of no number the desk shows), then
// "CANT_SAVE_EMPTY_PARTY" when nobody stands in the party.
Verdict CheckSaveParty(const SaveFile& inFile, std::int32_t inSlot);
// The party as it stands, position by position: each member's class, gear, the chef's meals and the
// class's own script, and the pet that walks with them.
std::shared_ptr<TeamLoadout> CaptureParty(const SaveFile& inFile, std::string inName);
Verdict SaveParty(SaveFile& ioFile, std::int32_t inSlot, std::string inName);

// "MISSING_NECTARS" when the file has lost the nectar of a class in the loadout (checked first, so that
// nothing is paid and no ad is shown for a party that cannot come); a loadout that cannot stand as one
// party, "PARTY_FULL" for more members than a party holds and "CAN_ONLY_HIRE_ONE_X" (with the class's
// name) for a one-per-party class twice; then, paying with gold, "NOT_ENOUGH_GOLD".
Verdict CheckHire(const SaveFile& inFile, const TeamLoadout& inLoadout, bool inPayWithGold);
// Refuses as CheckHire does and changes nothing; else pays when asked, sends the party away and hires the
// loadout's members in their places with their gear and meals, gives their classes back their scripts
// when the file still has them, and brings the pet when the file still owns it; then says the party
// changed. A fault half way leaves what was done done.
Verdict Hire(SaveFile& ioFile, const TeamLoadout& inLoadout, bool inPayWithGold, Random& inDice);

}  // namespace TeamLoadouts

}  // namespace brim
