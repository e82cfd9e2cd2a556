#pragma once
// Hiring an adventurer: the one place that decides who may join the party and what joining does. The
// tavern's patrons, the hire card and the dark lord in the town all go through CheckHire and then
// HireFromTavern; the recruiter, which brings back a saved party member by member, calls HireIntoParty
// directly and pays nothing. The views play the sounds and show the dialogs; these only change the file.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/Refusal.h"
#include "core/util/Color.h"
#include "model/characters/ClassEquipmentPreference.h"

namespace brim {

class PlayerCharacterData;
class Random;
class SaveFile;

// None when the class may join now. Otherwise, checked in this order: "PARTY_FULL" (six already),
// "CAN_ONLY_HIRE_ONE_X" (a one-per-party class already in the party; the message takes the class's
// name), "NOT_ENOUGH_GOLD".
Verdict CheckHire(const SaveFile& inFile, const PlayerCharacterData& inClass);

struct HireOptions {
    // The saved choices of gear, for the automatic equipping; none leaves the new member bare.
    const std::vector<ClassEquipmentPreference>* equipmentPreferences = nullptr;
    // The chef's meals; kept only when the list is as long as the default menu.
    const std::vector<std::string>* chefMenuChoices = nullptr;
    // The skin of the patron who stood in the tavern; without one the class's own saved looks are worn.
    std::optional<Rgba> skinColor;
};

// Adds a copy of the class to the party and fits it out: looks, gear, the chef's menu, the dinner boy's
// bottle and stool when the file equips nothing by itself, the special classes' own weapons. Counts the
// hire. Checks nothing: callers ask CheckHire first, or (the recruiter) know that the party has room.
std::shared_ptr<PlayerCharacterData> HireIntoParty(SaveFile& ioFile, const PlayerCharacterData& inClass,
                                                   const HireOptions& inOptions, Random& inDice);

// Pays the class's hire cost; after a clean CheckHire only.
void PayHireCost(SaveFile& ioFile, const PlayerCharacterData& inClass);
// The class's remembered gear and meals, when inUseCoatCheckPreferences is set, the file equips
// automatically and knows the class; otherwise none.
HireOptions CoatCheckOptions(const SaveFile& inFile, const PlayerCharacterData& inClass,
                             bool inUseCoatCheckPreferences);

// The paid hire, whole or not at all: refuses as CheckHire does and changes nothing; else spends the hire
// cost and hires with the class's remembered gear and meals when inUseCoatCheckPreferences is set, the
// file equips automatically and knows the class.
struct HireResult {
    Verdict refusal;
    std::shared_ptr<PlayerCharacterData> hired;  // none when refused
};
HireResult HireFromTavern(SaveFile& ioFile, const PlayerCharacterData& inClass, bool inUseCoatCheckPreferences,
                          std::optional<Rgba> inSkinColor, Random& inDice);

// Firing a member: "FIRE_ONLY_PARTY_MEMBER" while the party has fewer than two.
Verdict CheckFire(const SaveFile& inFile);
// Refuses as CheckFire does and changes nothing; else takes the member out of the party (what he wore
// goes back to the inventory) and counts the firing.
Verdict Fire(SaveFile& ioFile, const PlayerCharacterData& inMember);

// Sending the patrons to bed for a fresh room (the beds' button; the town offers it once they are bought):
// "NOT_ENOUGH_GOLD" when the file cannot pay the price for the party it has.
Verdict CheckRefreshTavern(const SaveFile& inFile);
// Pays, clears the patron limit so that the next draw seats a whole room, and counts a night in the beds.
void RefreshTavern(SaveFile& ioFile);

}  // namespace brim
