#pragma once
// Hiring an adventurer: the one place that decides who may join the party and what joining does. The
// tavern's patrons, the hire card and the dark lord in the town all go through HireFromTavern; the
// recruiter, which brings back a saved party member by member, calls HireIntoParty and pays nothing.
// Each commit asks its own check and, refused, answers with the refusal and changes nothing. The views
// play the sounds and show the dialogs the answers call for; these only change the file.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/rules/Refusal.h"
#include "core/util/Color.h"
#include "model/characters/ClassEquipmentPreference.h"

namespace brim {

class PlayerCharacterData;
class Random;
class SaveFile;

// None when the class has a place in the party: "PARTY_FULL" (six already), else "CAN_ONLY_HIRE_ONE_X"
// (a one-per-party class already in the party; the refusal carries the class's name for its message).
Verdict CheckJoin(const SaveFile& inFile, const PlayerCharacterData& inClass);
// The same rule asked of a party of these classes, in their places: a party still being put together (a
// saved loadout, member by member) is answered as the file's party would be.
Verdict CheckJoinAmong(std::span<const std::string> inPartyClassIds, const PlayerCharacterData& inClass);
// None when the class may be hired now: refused as CheckJoin refuses, then "NOT_ENOUGH_GOLD".
Verdict CheckHire(const SaveFile& inFile, const PlayerCharacterData& inClass);

struct HireOptions {
    // The saved choices of gear, for the automatic equipping; none leaves the new member bare.
    const std::vector<ClassEquipmentPreference>* equipmentPreferences = nullptr;
    // The chef's meals; kept only when the list is as long as the default menu.
    const std::vector<std::string>* chefMenuChoices = nullptr;
    // The skin of the patron who stood in the tavern; without one the class's own saved looks are worn.
    std::optional<Rgba> skinColor;
};

struct HireResult {
    Verdict refusal;
    std::shared_ptr<PlayerCharacterData> hired;  // none when refused
};

// The unpaid hire: refuses as CheckJoin does and changes nothing; else adds a copy of the class to the
// party and fits it out: looks, gear, the chef's menu, the dinner boy's bottle and stool when the file
// equips nothing by itself, the special classes' own weapons. Counts the hire.
HireResult HireIntoParty(SaveFile& ioFile, const PlayerCharacterData& inClass, const HireOptions& inOptions,
                         Random& inDice);

// The class's remembered gear and meals, when inUseCoatCheckPreferences is set, the file equips
// automatically and knows the class; otherwise none.
HireOptions CoatCheckOptions(const SaveFile& inFile, const PlayerCharacterData& inClass,
                             bool inUseCoatCheckPreferences);

// The paid hire, whole or not at all: refuses as CheckHire does and changes nothing; else spends the hire
// cost and hires with the class's remembered gear and meals when inUseCoatCheckPreferences is set, the
// file equips automatically and knows the class.
HireResult HireFromTavern(SaveFile& ioFile, const PlayerCharacterData& inClass, bool inUseCoatCheckPreferences,
                          std::optional<Rgba> inSkinColor, Random& inDice);

// Firing a member: "FIRE_NOT_IN_PARTY" for one who is not in the file's party (a copy of a member is not
// him), "FIRE_ONLY_PARTY_MEMBER" while the party has fewer than two.
Verdict CheckFire(const SaveFile& inFile, const PlayerCharacterData& inMember);
// Refuses as CheckFire does and changes nothing; else takes the member out of the party (what he wore
// goes back to the inventory) and counts the firing.
Verdict Fire(SaveFile& ioFile, const PlayerCharacterData& inMember);

// Sending the patrons to bed for a fresh room (the beds' button; the town offers it once they are bought):
// "NOT_ENOUGH_GOLD" when the file cannot pay the price for the party it has.
Verdict CheckRefreshTavern(const SaveFile& inFile);
// Refuses as CheckRefreshTavern does and changes nothing; else pays, clears the patron limit so that the
// next draw seats a whole room, and counts a night in the beds.
Verdict RefreshTavern(SaveFile& ioFile);

}  // namespace brim
