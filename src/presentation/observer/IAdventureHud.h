#pragma once
// What the trip on screen asks of the head-up display and its overlays. The observer sits a tier below
// the HUD, so it speaks to it only through these interfaces, which the HUD implements: the skill bar,
// the automatic-play switch and the options button, the alternative-path room and the treasure room
// (menus the HUD opens at the drawing order just below itself), and the results at the end of a trip.
//
// The observer finds the HUD through the menu system (the HUD menu implements IAdventureHud) unless
// someone hands it one directly; without a HUD it shows the trip all the same and chooses nothing.
//
// The overlays answer with their signals; the observer writes the answer into the adventure and then
// resumes it. An overlay stays valid until the observer withdraws it (or the module ends).

#include <array>
#include <cstdint>

#include "adventure/adventure/AdventureStats.h"
#include "base/Signal.h"

namespace brim {

class Adventure;
class CharacterData;
class LootBundle;
class Skill;
class VisualAdventureObserver;

// The room of three portals at an alternative path, with the path fairy that casts a trap or a heal.
class IAltPathRoom {
public:
    virtual ~IAltPathRoom() = default;
    virtual void SetAdventureAndPortals(VisualAdventureObserver& inObserver, Adventure& inAdventure,
                                        const std::array<AltPathPortal, 3>& inPortals) = 0;
    // Plays the outcome of the confirmed portal: the fairy for a trap or a heal, the warp, the treasure,
    // the mineshaft. Raises EFairyFinishedCasting when the fairy has cast, EFinished when it is all shown
    // (at once with automatic combat on, else when the player presses on).
    virtual void ShowPathResult(AltPathResult inResult) = 0;
    // The bonus treasure of the path, given before or while its result shows.
    virtual void GiveTreasure(const LootBundle& inTreasure) = 0;
    virtual void Withdraw() = 0;

    // The player's portal, or none to walk on without one.
    Signal<const AltPathPortal*> EPortalChosen;
    Signal<> EFairyFinishedCasting;
    Signal<> EFinished;
};

// The treasure room after a boss level.
class ITreasureRoom {
public:
    virtual ~ITreasureRoom() = default;
    virtual void SetAdventureAndChests(Adventure& inAdventure, std::int32_t inNumChests) = 0;
    // The room picks a chest itself (a greedy party, or instant chests).
    virtual void ForceChooseRandomChest() = 0;
    virtual void SetEarnedTreasure(const LootBundle& inTreasure) = 0;
    // Opens the chests and shows the treasure; raises EFinished when the player has seen it.
    virtual void OpenRelevantChests() = 0;
    virtual void Withdraw() = 0;

    Signal<TreasureRoomChoice> ETreasureClicked;
    Signal<> EFinished;
};

class IAdventureHud {
public:
    virtual ~IAdventureHud() = default;

    // Switches automatic combat off through the file's option, as the player's own switch would.
    virtual void TurnOffAutocombat() = 0;
    // The skill the player last chose on the skill bar; a click on a character uses it. None before any.
    virtual Skill* GetLastChosenSkill() = 0;
    // The skill bar of the party member whose turn it is, in manual play.
    virtual void DisplaySkillsForCharacter(CharacterData& inCharacter) = 0;
    virtual void HideSkills() = 0;
    // The options button stays off during a boss entrance; the HUD enables it again by its own rules.
    virtual void DisableOptionsButton() = 0;

    // The overlays, opened at the drawing order just below the HUD.
    virtual IAltPathRoom& RequestAltPathRoom() = 0;
    virtual ITreasureRoom& RequestTreasureRoom() = 0;
    // The results of the trip, at its end or asked for in the middle of it.
    virtual void DisplayAdventureResults(Adventure& inAdventure) = 0;
};

}  // namespace brim
