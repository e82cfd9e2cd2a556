#pragma once
// StoryRuleBook: the story's rules, headless. Given a save file and one global event, it says what should
// happen (show this dialogue, move to this segment, set this flag, give this item or quest, point at this
// widget, let the pointer reach only these objects) and changes nothing itself. CommitStory then applies
// the file's part of that answer; the story director on screen plays the rest, and the simulated player
// takes from it what a player without a screen takes.
//
// Reading: first the rules of the segment the file is at (its rows in order; the first whose event,
// parameter and condition hold applies), then the general rules that hold in every segment (the first
// group whose event matches; within it the first branch whose condition holds). So one event can fire one
// segment row and one general row, in that order. A tutorial fires once: the answer sets its flag, and
// the file keeps it. What the rules need to know of the screens around the event (which category the
// shop shows, whether the party menu is open, what the adventure on screen holds) comes in the event.
//
// The rule book never saves: the committed file is written when the save manager writes it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/DungeonId.h"
#include "core/ids/GlobalEvent.h"
#include "progression/dialogue/NPCDialogueTree.h"

namespace brim {

class Random;
class SaveFile;

// Where the tutorial pointer points from.
enum class StoryPointing { DOWN, RIGHT };

// What the screens know at the moment of the event.
struct StoryScene {
    // The category the shop menu that raised the event shows (empty when unknown).
    std::string shopCategory;
    // The item menu's operation mode by name ("CRAFT", "PLATE", "SLOT_GEMS" ...); empty when unknown.
    std::string itemMenuMode;
    bool partyMenuOpen = false;
    // The adventure the event's source observes, when there is one.
    struct Trip {
        DungeonId dungeon = DungeonId::CASTLE;
        std::int32_t keys = 0;
        bool partyDefeated = false;
        bool junkieAlive = false;
    };
    std::optional<Trip> trip;
    // An arena challenge is under way, and whether it is the boss rush.
    bool arena = false;
    bool bossRush = false;
};

struct StoryEvent {
    GlobalEventName name;
    std::vector<std::string> params;
    StoryScene scene;
};

// One thing that should happen. Only the fields its kind names are used.
struct StoryEffect {
    enum class Kind {
        // ---- The file's part (CommitStory)
        MOVE_TO_SEGMENT,        // id: the segment; the current one is completed
        MARK_SEGMENT_COMPLETE,  // the current segment is completed, the story stays in it
        SET_FLAG,               // id: the flag
        ADD_ITEM,               // text: the item, id: how many
        ADD_PURCHASE,           // text: the purchasable, granted without payment
        REMOVE_QUEST,           // id: the quest
        MARK_DIALOGUE_SEEN,     // id: the NPC dialogue, heard to its end
        JOIN_PARTY,             // text: the class, a fresh hero who joins the party, takes his class's record and
                                // wears the best of the bag; id: the character flags set on him; texts: the base
                                // skills he goes without
        TAKE_BACK_ITEM,         // text: the item, texts: the class whose member in the party gives it up: it
                                // leaves his hands and one leaves the bag; the item counts as seen either way
        // ---- The screen's part
        DIALOGUE,          // id: the NPC dialogue, text: the panel's alignment
        OK_DIALOG,         // text: the locale id; then: played once it is dismissed
        OK_CHAIN,          // texts: the locale ids; then: played once the chain ends
        TRUMPETS,          // on the dialog just opened
        HAND,              // x, y: where on the interface canvas, pointing
        HAND_ON_WIDGET,    // text: the widget; texts: the menu's object name, none for the head-up display
        HAND_ON_GEM_SLOT,  // the party menu's first active gem slot, which alone takes the pointer
        RESTRICT,          // texts: the only objects the pointer reaches; liftOnClick
        RESTRICT_ALL,
        UNRESTRICT,
        GIVE_QUEST,              // id: the quest, offered by the quest keeper
        SHOW_COMPLETED_QUEST,    // id: the quest, whose completion is shown
        OPEN_SHOP,               // text: the category, maxed purchases shown
        OPEN_STRUCTURE_CHOICES,  // text: the structure
        OPEN_HIRE_MENU,          // text: the NPC tapped, whose hire card opens
        FEATURE_PURCHASE,        // text: the purchasable, in the shop's featured place
        TOSS_ITEM,               // text: the item, thrown from its owner, x: sideways speed, y: flight time
        TOSS_ITEM_INTO_BAG,      // text: the item
        NOTIFY,                  // text: the locale id of a mid-screen notification
        BROADCAST,               // event, texts: its parameters
        SOUND,                   // text: the sound effect
        FADE_OUT_MUSIC,
        PAUSE_BEFORE_BATTLE,  // the adventure holds while the dialogue runs
        PAUSE_AFTER_BATTLE,
        PAUSE_BEFORE_DEATH,
        ANALYTICS,  // text: the tutorial progress reported
    };
    Kind kind;
    std::int32_t id = 0;
    std::string text;
    std::vector<std::string> texts;
    float x = 0.f;
    float y = 0.f;
    StoryPointing pointing = StoryPointing::DOWN;
    bool liftOnClick = false;
    std::optional<GlobalEventName> event;
    // Seconds from now; 0 plays it at once.
    float delay = 0.f;
    std::vector<StoryEffect> then;
};

using StoryEffects = std::vector<StoryEffect>;

// What the story answers to the event on this file.
StoryEffects StoryRulesFor(const SaveFile& inFile, const StoryEvent& inEvent);

// Applies the file's part of the answer, in order (follow-ups included: they are the screen's part).
void CommitStory(SaveFile& ioFile, std::span<const StoryEffect> inEffects);

// The effect as one line, "segment 50", "dialogue 22 top", "restrict Btn Exit (lifts)" ...; the follow-ups
// after " then ".
std::string Describe(const StoryEffect& inEffect);
std::vector<std::string> Describe(std::span<const StoryEffect> inEffects);

// ---- The town's people

// Who stands in the town: the owners in their structures (which it puts in the town's order), and the
// visitors the story puts in the street.
std::vector<NPC> TownRoster(SaveFile& ioFile);

// The carpenter comes back once his nectar is bought and stays in the street, outside the tavern, until his
// workshop stands; tapped while he has nothing to say, he opens the shop's buildings.
bool CarpenterWaitsInTheStreet(const SaveFile& inFile);

// What a tap on an NPC with nothing to say answers; empty when the tap goes unanswered. The dark lord says
// what his dimension and the castle have him say, or offers himself for hire in the primal land; the
// primal guide's idle words are drawn with the dice, which are rolled for him alone.
StoryEffects StoryAnswerToSilentNPC(const SaveFile& inFile, std::string_view inNpcId, Random& ioDice);

// The shop menu's object; a menu event naming it comes from the shop.
inline constexpr std::string_view STORY_SHOP_MENU = "ui_UIMenuMakePurchaseNew";
// A tavern patron's sprite: the pointer that restricts itself to it asks for a tap on the patron, a hire.
inline constexpr std::string_view STORY_TAVERN_PATRON = "body_sprite";

// What the file is owed as the town opens: the smithy, granted from the fourth dimension on to a file that
// never built it, and the portal of a dimension whose mending words were heard (a game ended while the gem
// flew keeps the words heard and the portal dark, and no one would offer to mend it again).
StoryEffects StoryAtTownOpening(const SaveFile& inFile);

// The dark lord shines in the dark lady's dimension once his sword's quest is claimed.
bool StoryDarkLordShines(const SaveFile& inFile);

// The tavern's door stays shut to a player with no party until the first tavern upgrades are under way.
bool StoryKeepsThePartylessInTheTavern(const SaveFile& inFile);

// Until the first tavern upgrades are under way the first adventurer hired goes down alone: the story has
// the player hire no one else.
bool StoryLeavesTheFirstHireAlone(const SaveFile& inFile);

// ---- The dimension's boss

// The battle at which the story's boss of the file's dimension fights: the castle lord's, or in the primal
// land the last guardian's.
std::int64_t StoryBossBattleOf(const SaveFile& inFile);

// Whether the fall of this enemy, on this file as it stands before the fall is committed, ends the
// dimension: a castle lord's moves the story on to the next, and in the primal land only the last
// guardian's ends the land (the others only mark their own falls).
bool StoryFallEndsTheDimension(const SaveFile& inFile, std::string_view inEnemy);

// The story is over once the primal land's last guardian has fallen.
bool StoryIsOver(const SaveFile& inFile);

// ---- Dialogues heard to their end

// A dialogue heard to its end is marked seen on the file, and its end is broadcast.
StoryEffects StoryAtDialogueEnd(std::int32_t inDialogue);
// The quest a dialogue gives once it has been heard; none for most. (The presenter asks it of the dialogue
// on screen once the end has been broadcast: a listener that started the next one gives that one's quest.)
StoryEffects StoryQuestAfterDialogue(std::int32_t inDialogue);

// ---- The bookend cutscenes

// What a new file takes as the opening cutscene sends it down to the castle: the ten pieces of gear the six
// carried, every one at level 8, and the six who fell there. They were ambushed: none of them can defend,
// himself or the others, so the darkest lord's first Armageddon fells all six at once.
StoryEffects StoryAtTheOpening();

// The primal land's opening and its close, each played after the primal guide's words and a dialog.
inline constexpr std::int32_t STORY_PRIMAL_INTRO_CUTSCENE = 2;
inline constexpr std::int32_t STORY_PRIMAL_CONCLUSION_CUTSCENE = 3;
struct StoryCutsceneCue {
    std::string_view dialog;  // the locale id of the dialog shown once the words end
    std::int32_t cutscene;
};
// The cutscene a finished NPC dialogue leads into; none for most.
std::optional<StoryCutsceneCue> StoryCutsceneAfter(std::int32_t inDialogue);
// What the file takes as a bookend cutscene ends: the primal land's opening makes the land known, and its
// warp with it. (The close's handing back of the sword is played within the scene: StoryAtTheSwordsReturn.)
StoryEffects StoryAtCutsceneEnd(std::int32_t inCutscene);
// What the file takes as the primal land's close has the guide take the dark lord's sword: the sword leaves
// the dark lord's hands and the bag for good, if he is in the party, and counts as seen either way.
StoryEffects StoryAtTheSwordsReturn();

// ---- The story's tables, for who plays without the event bus

// The words a castle lord says when he first shows himself and before he fights, in dimensions 1 to 10.
struct StoryLordDialogues {
    std::int32_t intro, battle;
};
std::optional<StoryLordDialogues> StoryLordOf(std::int32_t inDimension);

// What the passage between dimensions says and gives on the way out of a castle dimension (1 to 10): the
// guide's opening words, his words once the relic is chosen (0: the parting words follow the choice), the
// fixed relic offered next (empty: none), and whether a relic is chosen at all. Any other dimension has
// no passage: every field is empty.
struct StoryPassage {
    std::int32_t opening = 0;
    std::int32_t afterChoice = 0;
    std::string_view fixedRelic;
    bool relicChoice = false;
};
StoryPassage StoryPassageFrom(std::int32_t inDimension);
// The relic the passage out of inDimension hands over when nobody chooses: the first of the set leaving
// it that the file does not hold yet (empty: the file holds them all). The passage without a choice gives
// it outright.
std::string_view StoryFirstRelicMissingLeaving(const SaveFile& inFile, std::int32_t inDimension);
// The party steps out of the passage: the file moves into the next dimension and starts it afresh.
void StoryStepIntoTheNextDimension(SaveFile& ioFile);
// The guide's parting words, the same in every passage.
inline constexpr std::int32_t STORY_PARTING_DIALOGUE = 29;

// The segment that leads into a dimension, from the second (TRAVEL_TO_D2) to the primal land
// (TRAVEL_TO_D11): the story waits in it from the lord's fall until the new town is reached.
std::int32_t StoryTravelSegmentInto(std::int32_t inDimension);

// The buildings the story asks for by the segment the file is at, in the order it asks: the stools and the
// carpenter's nectar, his workshop and the mailbox, the smithy, the wizard's shop.
std::vector<std::string_view> StoryBuildingsAskedFor(const SaveFile& inFile);

}  // namespace brim
