// The story's rule book: reading the event, the rules of each story segment, and the file's commit.

#include "progression/story/StoryRuleBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "model/characters/CharacterFlags.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/story/StoryRuleBookParts.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace S = StorySegment;
using K = StoryEffect::Kind;

namespace story {

// ---- Reading the event

const std::string& Reading::Param() const {
    // Throwing in one branch lets the other yield a reference to the event's own string, without a
    // copy, so the result must not outlive the event.
    return event.params.empty()
               ? throw std::out_of_range("The event " + std::string(event.name) + " came without its parameter")
               : event.params.front();
}

// Besides Param's exception for a missing parameter, std::stoi throws when the text does not begin
// with a number or the number does not fit an int.
int Reading::IntParam() const { return std::stoi(Param()); }

// Tests for emptiness itself instead of going through Param, so an event without parameters
// answers false rather than throwing.
bool Reading::SourceIsShop() const { return !event.params.empty() && event.params.front() == STORY_SHOP_MENU; }

bool Reading::Seen(std::int32_t inDialogue) const { return file.HasCompletedNPCDialogue(inDialogue); }

// Answers true while the flag is unset on the file and queues the effect that sets it. The file
// itself changes only when CommitStory runs that effect, so within one reading a second call for
// the same flag answers true again.
bool Reading::Once(Flag inFlag) {
    if (file.FlagIsSet(inFlag)) return false;
    out.push_back(SetFlag(inFlag));
    return true;
}

// ---- Making effects

StoryEffect Effect(StoryEffect::Kind inKind) { return StoryEffect{.kind = inKind}; }

// The id carries the segment; CommitStory completes the current segment and goes to this one.
StoryEffect MoveTo(std::int32_t inSegment) { return StoryEffect{.kind = K::MOVE_TO_SEGMENT, .id = inSegment}; }

StoryEffect SetFlag(Flag inFlag) { return StoryEffect{.kind = K::SET_FLAG, .id = static_cast<std::int32_t>(inFlag)}; }

// For this kind the id field holds the count and the text holds the item, so AddItem("47", 5) is
// five of item 47.
StoryEffect AddItem(std::string inItem, std::int32_t inCount) {
    return StoryEffect{.kind = K::ADD_ITEM, .id = inCount, .text = std::move(inItem)};
}

StoryEffect Dialogue(std::int32_t inId, std::string inAlign) {
    return StoryEffect{.kind = K::DIALOGUE, .id = inId, .text = std::move(inAlign)};
}

// The effects in inThen are kept inside this one. CommitStory does not look into them, so a nested
// effect that changes the file is not written by committing the outer one.
StoryEffect OkDialog(std::string inId, StoryEffects inThen) {
    return StoryEffect{.kind = K::OK_DIALOG, .text = std::move(inId), .then = std::move(inThen)};
}

StoryEffect OkChain(std::vector<std::string> inIds, StoryEffects inThen) {
    return StoryEffect{.kind = K::OK_CHAIN, .texts = std::move(inIds), .then = std::move(inThen)};
}

StoryEffect Hand(float inX, float inY, StoryPointing inPointing) {
    return StoryEffect{.kind = K::HAND, .x = inX, .y = inY, .pointing = inPointing};
}

StoryEffect HandOnHUD(std::string inWidget) {
    return StoryEffect{.kind = K::HAND_ON_WIDGET, .text = std::move(inWidget)};
}

// Shares its kind with HandOnHUD; what tells the two apart is the menu's name in texts, which
// HandOnHUD leaves empty.
StoryEffect HandOnMenu(std::string inMenu, std::string inWidget) {
    return StoryEffect{.kind = K::HAND_ON_WIDGET, .text = std::move(inWidget), .texts = {std::move(inMenu)}};
}

StoryEffect Restrict(std::vector<std::string> inNames, bool inLiftOnClick) {
    return StoryEffect{.kind = K::RESTRICT, .texts = std::move(inNames), .liftOnClick = inLiftOnClick};
}

StoryEffect WithText(StoryEffect::Kind inKind, std::string inText) {
    return StoryEffect{.kind = inKind, .text = std::move(inText)};
}

StoryEffect WithId(StoryEffect::Kind inKind, std::int32_t inId) { return StoryEffect{.kind = inKind, .id = inId}; }

// The parameters travel in texts. Describe dereferences the event of a BROADCAST without a check,
// so effects of this kind must be made with one, as here.
StoryEffect Broadcast(GlobalEventName inEvent, std::vector<std::string> inParams) {
    return StoryEffect{.kind = K::BROADCAST, .texts = std::move(inParams), .event = inEvent};
}

StoryEffect Sound(std::string inSfx) { return StoryEffect{.kind = K::SOUND, .text = std::move(inSfx)}; }

// Sets the delay on its own copy and replaces one already there; wrapping twice does not add the
// delays up.
StoryEffect Later(float inSeconds, StoryEffect inEffect) {
    inEffect.delay = inSeconds;
    return inEffect;
}

}  // namespace story

namespace {

using namespace story;

// The first trip's pointer on the enemies, once the player has read how to attack.
StoryEffects AttackTheEnemies() {
    // Both callers place this list in the follow-up of DIALOG_BATTLE_1, so hand and restriction
    // belong to the time after the dialog. The restriction names five pooled sprites, whichever of
    // them the battle uses, and carries liftOnClick.
    return {Hand(36, -40, StoryPointing::DOWN),
            Restrict({"pooled_CreatureSprite_0", "pooled_CreatureSprite_1", "pooled_CreatureSprite_2",
                      "pooled_CreatureSprite_3", "pooled_CreatureSprite_4"},
                     true)};
}

// The tavern owner hands the junkie a bottle and a stool.
void GiveFirstEquipment(StoryEffects& ioOut) {
    // The flight time is given to the tosses in y and added to their delays below, so that each
    // broadcast falls at the end of its toss; change it here and both stay in step.
    constexpr float FLIGHT = 0.73f;
    // Both items reach the file when the effects are committed, since CommitStory pays no heed to
    // delays. The tosses that follow are only for show.
    ioOut.push_back(AddItem("1", 1));
    ioOut.push_back(AddItem("2", 1));
    ioOut.push_back(Effect(K::RESTRICT_ALL));
    StoryEffect bottle = WithText(K::TOSS_ITEM, "1");
    bottle.x = 1.2f;
    bottle.y = FLIGHT;
    // Copied before the bottle is given its delay, so the stool shares the x and the flight time
    // and differs only in its item.
    StoryEffect stool = bottle;
    stool.text = "2";
    ioOut.push_back(Later(0.3f, bottle));
    // The bottle leaves at 0.3 s and this comes at 0.3 + 0.73 = 1.03 s; the stool leaves at 0.7 s
    // and its broadcast and the notice come at 1.43 s.
    ioOut.push_back(Later(0.3f + FLIGHT, Broadcast(GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_WEAPON)));
    ioOut.push_back(Later(0.7f, stool));
    ioOut.push_back(Later(0.7f + FLIGHT, Broadcast(GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_SHIELD)));
    ioOut.push_back(Later(0.7f + FLIGHT, WithText(K::NOTIFY, "NOTIF_RECEIVED_FIRST_EQUIPMENT")));
    // Pairs with the RESTRICT_ALL above, which has no end of its own. At 1.1 s it falls after the
    // bottle's broadcast and before the stool's.
    ioOut.push_back(Later(1.1f, Effect(K::UNRESTRICT)));
}

// The blacksmith's first steel, thrown into the party's bag.
void GiveFirstSteel(StoryEffects& ioOut) {
    // All five are added at once, while a single toss stands for them.
    ioOut.push_back(AddItem("47", 5));
    ioOut.push_back(Later(0.2f, WithText(K::TOSS_ITEM_INTO_BAG, "47")));
}

// The segment functions share one form: the first rule that matches the event adds its effects to
// r.out and returns true, and false means that nothing was done. ApplySegmentRules drops the
// answer, so what counts is what lies in r.out.
bool Intro(Reading& r) {
    const SaveFile& file = r.file;
    StoryEffects& out = r.out;
    if (r.Is(GlobalEvent::ENTERED_TOWN)) {
        // The greeting hands over the first quest; a file kept before it had done so (the game ended
        // over the greeting) hears it again. From the quest on the visit goes on from the file itself:
        // the tavern seats the junkie until he is hired, and the hire leads on to the way down.
        if (file.GetGameStat(GameStat::TIMES_ENTERED_TOWN) != 1 && file.HasQuest(1)) return false;
        out.push_back(Later(0.2f, Sound("horn")));
        // The quest sits in the chain's follow-up and not beside it, so it is given only once the
        // dialogs are through.
        out.push_back(OkChain({"DIALOG_INTRO_1", "DIALOG_INTRO_2"}, {WithId(K::GIVE_QUEST, 1)}));
        out.push_back(Effect(K::TRUMPETS));
        return true;
    }
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 1)) {
        out.push_back(Hand(111, -50, StoryPointing::DOWN));
        out.push_back(Restrict({"body_sprite"}));
        return true;
    }
    // Dialogue 2 is started by the PARTY_BUTTON_PRESENTED rule below, so this rule comes after
    // that one in play although it stands before it here.
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 2)) {
        out.push_back(HandOnHUD("Btn Exit"));
        out.push_back(Restrict({"Btn Exit"}, true));
        return true;
    }
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 164)) {
        out.push_back(OkDialog("DIALOG_BATTLE_1", AttackTheEnemies()));
        StoryEffect hand = Hand(0, 0, StoryPointing::DOWN);
        hand.liftOnClick = true;
        out.push_back(hand);
        return true;
    }
    // From the hire on, each rule leads to the next: everything is restricted, the party button
    // brings a dialog and dialogue 2, its end points to the exit, leaving the tavern gives quest
    // 2, and accepting that points to the dungeon.
    if (r.Is(GlobalEvent::CHAR_HIRED)) {
        out.push_back(Effect(K::RESTRICT_ALL));
        return true;
    }
    if (r.Is(GlobalEvent::PARTY_BUTTON_PRESENTED)) {
        out.push_back(OkDialog("DIALOG_FIRST_JUNKIE", {Dialogue(2)}));
        // Narrows the full restriction from the hire to the one button that closes the dialog;
        // without it the player could not go on.
        out.push_back(Restrict({"Btn Ok"}));
        return true;
    }
    if (r.Is(GlobalEvent::EXITED_TAVERN)) {
        // Quest 1 must be completed first. For quest 2 only completion is asked, so leaving the
        // tavern again before that offers it again.
        if (!file.HasCompletedQuest(1) || file.HasCompletedQuest(2)) return false;
        out.push_back(WithId(K::GIVE_QUEST, 2));
        return true;
    }
    if (r.Is(GlobalEvent::QUEST_ACCEPTED, 2)) {
        out.push_back(Restrict({"Btn Dungeon"}));
        out.push_back(Hand(130, 96, StoryPointing::DOWN));
        return true;
    }
    if (r.Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // The restriction to Btn Dungeon was made without liftOnClick, so it is ended here as the
        // dungeon loads.
        out.push_back(Effect(K::UNRESTRICT));
        out.push_back(MoveTo(S::FIRST_ADVENTURE_TRIP));
        return true;
    }
    return false;
}

bool FirstAdventureTrip(Reading& r) {
    StoryEffects& out = r.out;
    if (r.Is(GlobalEvent::BATTLE_STARTED, 5)) {
        out.push_back(OkChain({"DIALOG_BATTLE_2"}));
        return true;
    }
    if (r.Is(GlobalEvent::BATTLE_STARTED, 1)) {
        out.push_back(OkDialog("DIALOG_BATTLE_1", AttackTheEnemies()));
        return true;
    }
    if (r.Is(GlobalEvent::END_BATTLE_DIALOGUE_HOOK)) {
        // The junkie's four brave wins and his defeat, one line after each battle; a battle he lost before
        // the fifth gets his defeat too, not the boast of a win.
        const int battle = r.IntParam();
        // Battles outside the first five have no line, and the sum below would run past the
        // junkie's dialogues.
        if (battle < 1 || battle > 5) return false;
        // A scene without a trip counts as not lost.
        const bool lost = r.event.scene.trip && r.event.scene.trip->partyDefeated;
        out.push_back(Effect(K::PAUSE_AFTER_BATTLE));
        // Battles 1 to 4 give dialogues 8 to 11, and battle 5 gives 12, the defeat. A loss gives
        // 12 at once: losing battle 3 gives 12 and not 10.
        out.push_back(Dialogue(lost ? 12 : 7 + battle));
        return true;
    }
    if (r.Is(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED)) {
        out.push_back(MoveTo(S::FIRST_EQUIPMENT));
        out.push_back(WithText(K::ANALYTICS, "completed_first_trip"));
        out.push_back(OkDialog("DIALOG_ADVENTURE_OVER"));
        return true;
    }
    return false;
}

bool FirstEquipment(Reading& r) {
    if (r.Is(GlobalEvent::QUEST_ACCEPTED, 3)) {
        GiveFirstEquipment(r.out);
        return true;
    }
    if (r.Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // Moving on as the dungeon loads means the end of this trip is read under
        // SECOND_ADVENTURE_TRIP, whose rule leads on to the tavern's upgrades.
        r.out.push_back(MoveTo(S::SECOND_ADVENTURE_TRIP));
        return true;
    }
    return false;
}

// A guided walk through two purchases: quest log, quest 4, the counter, the stools, the closing of
// the shop, then the nectar menu and NECTAR_CARPENTER. How far the player has come is read from
// the purchases and from SEEN_NECTAR_MENU on the file, so a step already taken is not pointed at
// again.
bool FirstTavernUpgrades(Reading& r) {
    const SaveFile& file = r.file;
    StoryEffects& out = r.out;
    if (r.Is(GlobalEvent::ENTERED_TOWN)) {
        // With fewer than two unclaimed quests the quest log is not pointed at, and the visit
        // passes without a word.
        if (file.GetNumUnclaimedQuests() < 2) return false;
        out.push_back(OkDialog("DIALOG_QUESTS", {HandOnHUD("Btn Questlog"), Restrict({"Btn Questlog"}, true)}));
        return true;
    }
    if (r.Is(GlobalEvent::QUEST_ACCEPTED, 4)) {
        out.push_back(Hand(18, 50, StoryPointing::DOWN));
        out.push_back(Restrict({"Btn Counter"}, true));
        return true;
    }
    if (r.Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuChoicesTAVERN")) {
        // Once the stools are owned this menu needs no pointer; the way to the nectar is shown by
        // the MENU_WITHDRAWN rule instead.
        if (file.HasPurchase("STOOLS")) return false;
        out.push_back(Hand(92, 58, StoryPointing::DOWN));
        out.push_back(Restrict({"Btn Choice 0"}, true));
        return true;
    }
    if (r.Is(GlobalEvent::MENU_PRESENTED) && r.SourceIsShop()) {
        // One shop menu serves several categories and the event names only the menu, so the
        // category has to come from the scene.
        const std::string& category = r.event.scene.shopCategory;
        if (category == "TAVERN" && !file.HasPurchase("STOOLS")) {
            out.push_back(Hand(-54, -93, StoryPointing::RIGHT));
            out.push_back(WithText(K::FEATURE_PURCHASE, "STOOLS"));
            out.push_back(Restrict({"Btn Buy"}, true));
            return true;
        }
        if (category == "NECTAR" && !file.FlagIsSet(Flag::SEEN_NECTAR_MENU)) {
            out.push_back(WithText(K::FEATURE_PURCHASE, "NECTAR_CARPENTER"));
            // Set when the menu is shown, not when something is bought. It silences this branch
            // and the MENU_WITHDRAWN rule together, so the nectar is explained once even if the
            // player leaves without buying.
            out.push_back(SetFlag(Flag::SEEN_NECTAR_MENU));
            out.push_back(OkChain({"DIALOG_NECTAR_1", "DIALOG_NECTAR_2"},
                                  {Hand(-54, -93, StoryPointing::RIGHT), Restrict({"Btn Buy"}, true)}));
            return true;
        }
        return false;
    }
    if (r.Is(GlobalEvent::PURCHASE_MADE, "STOOLS")) {
        // Only the first level brings the dialog. The rule counts on the purchase already being on
        // the file when the event is read.
        if (file.GetPurchaseLevel("STOOLS") != 1) return false;
        out.push_back(OkDialog("DIALOG_STOOLS",
                               {HandOnMenu(std::string(STORY_SHOP_MENU), "Btn Close"), Restrict({"Btn Close"})}));
        return true;
    }
    if (r.Is(GlobalEvent::PURCHASE_MADE, "NECTAR_CARPENTER")) {
        out.push_back(OkDialog("DIALOG_NECTAR_3"));
        return true;
    }
    if (r.Is(GlobalEvent::MENU_WITHDRAWN) && r.SourceIsShop()) {
        // Holds just between the two purchases: stools bought, nectar menu not yet seen. Closing
        // the shop at another time points at nothing.
        if (!file.HasPurchase("STOOLS") || file.FlagIsSet(Flag::SEEN_NECTAR_MENU)) return false;
        out.push_back(Hand(92, 12, StoryPointing::DOWN));
        out.push_back(Restrict({"Btn Choice 1"}, true));
        return true;
    }
    if (r.Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        out.push_back(MoveTo(S::THIRD_ADVENTURE_TRIP));
        return true;
    }
    return false;
}

bool CarpenterAppears(Reading& r) {
    const SaveFile& file = r.file;
    StoryEffects& out = r.out;
    if (r.Is(GlobalEvent::QUEST_ACCEPTED, 5)) {
        // Opening the shop leads to the MENU_UPDATED rule below, which picks the structure to
        // feature.
        out.push_back(WithText(K::OPEN_SHOP, "STRUCTURE"));
        return true;
    }
    if (r.Is(GlobalEvent::MENU_UPDATED) && r.SourceIsShop()) {
        if (r.event.scene.shopCategory != "STRUCTURE") return false;
        // The workshop is featured before the mailbox. With both owned nothing is featured, yet
        // the event still counts as handled.
        if (!file.HasPurchase("CARPENTER_SHOP"))
            out.push_back(WithText(K::FEATURE_PURCHASE, "CARPENTER_SHOP"));
        else if (!file.HasPurchase("MAILBOX"))
            out.push_back(WithText(K::FEATURE_PURCHASE, "MAILBOX"));
        return true;
    }
    // Param is asked only after the event has matched, since it throws on an event without
    // parameters. Either structure may be chosen first, whichever is featured.
    if (r.Is(GlobalEvent::PURCHASE_SELECTED) && (r.Param() == "CARPENTER_SHOP" || r.Param() == "MAILBOX")) {
        if (file.HasPurchase(r.Param())) return false;
        out.push_back(Hand(-54, -93, StoryPointing::RIGHT));
        out.push_back(Restrict({"Btn Buy"}));
        return true;
    }
    if (r.Is(GlobalEvent::STRUCTURE_BUILT, "CARPENTER_SHOP")) {
        // The carpenter goes on with his introduction in his new workshop.
        const NPCDialogueTree* tree = NPCDialogueTree::GetForNPC("carpenter");
        // A missing tree is treated like a tree with nothing new: a negative number starts no
        // dialogue, and the analytics line below is sent all the same.
        const std::int32_t next = tree ? tree->GetFirstActiveUnseenDialogue(file) : -1;
        if (next >= 0) out.push_back(Dialogue(next));
        out.push_back(WithText(K::ANALYTICS, "built_carpenter_shop"));
        return true;
    }
    if (r.Is(GlobalEvent::STRUCTURE_BUILT, "MAILBOX")) {
        out.push_back(Hand(-70, -47, StoryPointing::RIGHT));
        // The parameter has just been matched against MAILBOX, so the button is "Btn MAILBOX".
        out.push_back(Restrict({"Btn " + r.Param()}, true));
        return true;
    }
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 7)) {
        // Brings the player back to the shop after the carpenter's words, where the MENU_UPDATED
        // rule features what is still to be built.
        out.push_back(WithText(K::OPEN_SHOP, "STRUCTURE"));
        return true;
    }
    if (r.Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // Only the mailbox is asked for, not the workshop. A player who moves on without the
        // workshop still finds the carpenter through CarpenterWaitsInTheStreet.
        if (!file.HasPurchase("MAILBOX")) return false;
        out.push_back(MoveTo(S::NEED_BLACKSMITH));
        return true;
    }
    return false;
}

// In play the rules follow another order than on the page: dialogue 14 opens the smithy's choices,
// Btn Choice 1 leads to the crafting menu and dialogue 19, the choices shown again bring dialogue
// 25, and its end points to Btn Choice 2. Dialogues 19 and 25, once seen, keep these steps from
// repeating.
bool NeedBlacksmith(Reading& r) {
    StoryEffects& out = r.out;
    if (r.Is(GlobalEvent::QUEST_ACCEPTED, 6)) {
        GiveFirstSteel(out);
        return true;
    }
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 25)) {
        out.push_back(Hand(92, 36, StoryPointing::RIGHT));
        out.push_back(Restrict({"Btn Choice 2"}, true));
        return true;
    }
    if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 14)) {
        out.push_back(WithText(K::ANALYTICS, "built_blacksmith_shop"));
        out.push_back(WithText(K::OPEN_STRUCTURE_CHOICES, "BLACKSMITH_SHOP"));
        return true;
    }
    if (r.Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuChoicesBLACKSMITH_SHOP")) {
        // Crafting comes first: while dialogue 19 is unseen the hand points to it, and only
        // afterwards does the same menu start dialogue 25.
        if (!r.Seen(19)) {
            out.push_back(Hand(92, 80, StoryPointing::RIGHT));
            out.push_back(Restrict({"Btn Choice 1"}, true));
            return true;
        }
        if (!r.Seen(25)) {
            out.push_back(Dialogue(25));
            return true;
        }
        return false;
    }
    if (r.Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuItemsNew")) {
        // The items menu serves other modes too, so the scene must say CRAFT before the dialogue
        // starts.
        if (r.event.scene.itemMenuMode != "CRAFT" || r.Seen(19)) return false;
        out.push_back(Dialogue(19));
        return true;
    }
    if (r.Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // Only dialogue 14 is required to move on; the lessons of 19 and 25 may be left unheard.
        if (!r.Seen(14)) return false;
        out.push_back(MoveTo(S::NEED_WIZARD));
        return true;
    }
    return false;
}

bool NeedWizard(Reading& r) {
    if (!r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 24)) return false;
    r.out.push_back(WithText(K::ANALYTICS, "built_wizard_shop"));
    r.out.push_back(Broadcast(GlobalEvent::TOWN_REQUEST, {"open_wizard_shop"}));
    // Completes the segment without naming a next one, unlike the MoveTo with which the earlier
    // segments end.
    r.out.push_back(Effect(K::MARK_SEGMENT_COMPLETE));
    return true;
}

// Travel segments stand this far apart, each followed by its dimension's exploring; the first,
// TRAVEL_TO_D2, leads into the second dimension.
constexpr std::int32_t TRAVEL_STEP = S::TRAVEL_TO_D3 - S::TRAVEL_TO_D2;
constexpr std::int32_t FIRST_DIMENSION_TRAVELLED_TO = 2;

// The dimension a travel segment leads into: TRAVEL_TO_D2 the second, TRAVEL_TO_D11 the primal land.
std::int32_t DimensionTravelledTo(std::int32_t inSegment) {
    // Meant for segments that pass IsTravelSegment. TRAVEL_TO_D3 lies one step on, so 2 + 1 = 3;
    // an exploring segment would be rounded down to the dimension before it and give no sign of
    // the mistake.
    return FIRST_DIMENSION_TRAVELLED_TO + (inSegment - S::TRAVEL_TO_D2) / TRAVEL_STEP;
}

bool IsTravelSegment(std::int32_t inSegment) {
    // The range keeps out the story before and after the travels, and the remainder keeps out the
    // exploring segments that lie between two of them.
    return inSegment >= S::TRAVEL_TO_D2 && inSegment <= S::TRAVEL_TO_D11 &&
           (inSegment - S::TRAVEL_TO_D2) % TRAVEL_STEP == 0;
}

bool TravelToNextDimension(Reading& r) {
    if (!r.Is(GlobalEvent::ENTERED_TOWN)) return false;
    const std::int32_t segment = r.file.GetCurStorySegment();
    // Entering the town of an earlier dimension changes nothing; the segment waits until the party
    // stands in the one it leads into.
    if (r.file.GetCurDimension() != DimensionTravelledTo(segment)) return false;
    if (segment == S::TRAVEL_TO_D2)
        r.out.push_back(OkChain({"DIALOG_ENTER_D2_1", "DIALOG_ENTER_D2_2", "DIALOG_ENTER_D2_3", "DIALOG_ENTER_D2_4"},
                                {HandOnHUD("Btn Relics"), Restrict({"Btn Relics"}, true)}));
    // The gap between travelling and exploring is measured on the second dimension and used for
    // the others, so the segment ids must keep the same gap throughout.
    r.out.push_back(MoveTo(segment + (S::EXPLORE_D2 - S::TRAVEL_TO_D2)));
    return true;
}

// The segment is read once, from a file the rules do not change. A MoveTo made here takes hold
// only when committed, so one event is never read under the old segment and the new one both.
void ApplySegmentRules(Reading& r) {
    const std::int32_t segment = r.file.GetCurStorySegment();
    switch (segment) {
        case S::INTRO:
            Intro(r);
            break;
        case S::FIRST_ADVENTURE_TRIP:
            FirstAdventureTrip(r);
            break;
        case S::FIRST_EQUIPMENT:
            FirstEquipment(r);
            break;
        case S::SECOND_ADVENTURE_TRIP:
            // This segment and THIRD_ADVENTURE_TRIP have a single rule each, so it is written in
            // place: the end of the trip moves the story on.
            if (r.Is(GlobalEvent::ADVENTURE_ENDED)) {
                r.out.push_back(MoveTo(S::FIRST_TAVERN_UPGRADES));
                r.out.push_back(WithText(K::ANALYTICS, "completed_second_trip"));
            }
            break;
        case S::FIRST_TAVERN_UPGRADES:
            FirstTavernUpgrades(r);
            break;
        case S::THIRD_ADVENTURE_TRIP:
            if (r.Is(GlobalEvent::ADVENTURE_ENDED)) {
                r.out.push_back(WithText(K::ANALYTICS, "completed_third_trip"));
                r.out.push_back(MoveTo(S::CARPENTER_APPEARS));
            }
            break;
        case S::CARPENTER_APPEARS:
            CarpenterAppears(r);
            break;
        case S::NEED_BLACKSMITH:
            NeedBlacksmith(r);
            break;
        case S::NEED_WIZARD:
            NeedWizard(r);
            break;
        default:
            // Segments with no case of their own that are not travels, such as the exploring ones,
            // add nothing here and are left to the general rules.
            if (IsTravelSegment(segment)) TravelToNextDimension(r);
            break;
    }
}

// ---- Describing

const char* KindName(StoryEffect::Kind inKind) {
    // There is no default, so a compiler that warns of unhandled enumerators will point out a new
    // kind without a name. The question mark below is for a value that matches no case.
    switch (inKind) {
        case K::MOVE_TO_SEGMENT:
            return "segment";
        case K::MARK_SEGMENT_COMPLETE:
            return "segment complete";
        case K::SET_FLAG:
            return "flag";
        case K::ADD_ITEM:
            return "item";
        case K::ADD_PURCHASE:
            return "purchase";
        case K::REMOVE_QUEST:
            return "remove quest";
        case K::MARK_DIALOGUE_SEEN:
            return "dialogue seen";
        case K::JOIN_PARTY:
            return "join party";
        case K::TAKE_BACK_ITEM:
            return "take back";
        case K::DIALOGUE:
            return "dialogue";
        case K::OK_DIALOG:
            return "ok";
        case K::OK_CHAIN:
            return "chain";
        case K::TRUMPETS:
            return "trumpets";
        case K::HAND:
            return "hand";
        case K::HAND_ON_WIDGET:
            return "hand on";
        case K::HAND_ON_GEM_SLOT:
            return "hand on gem slot";
        case K::RESTRICT:
            return "restrict";
        case K::RESTRICT_ALL:
            return "restrict all";
        case K::UNRESTRICT:
            return "unrestrict";
        case K::GIVE_QUEST:
            return "give quest";
        case K::SHOW_COMPLETED_QUEST:
            return "completed quest";
        case K::OPEN_SHOP:
            return "open shop";
        case K::OPEN_STRUCTURE_CHOICES:
            return "open choices";
        case K::OPEN_HIRE_MENU:
            return "hire menu";
        case K::FEATURE_PURCHASE:
            return "feature";
        case K::TOSS_ITEM:
            return "toss";
        case K::TOSS_ITEM_INTO_BAG:
            return "toss into bag";
        case K::NOTIFY:
            return "notify";
        case K::BROADCAST:
            return "broadcast";
        case K::SOUND:
            return "sound";
        case K::FADE_OUT_MUSIC:
            return "fade out music";
        case K::PAUSE_BEFORE_BATTLE:
            return "pause before battle";
        case K::PAUSE_AFTER_BATTLE:
            return "pause after battle";
        case K::PAUSE_BEFORE_DEATH:
            return "pause before death";
        case K::ANALYTICS:
            return "analytics";
    }
    return "?";
}

std::string Joined(const std::vector<std::string>& inTexts) {
    std::string line;
    // The comma goes before a text once the line has something in it: "a" and "b" give "a, b", and
    // an empty list gives an empty string.
    for (const std::string& each : inTexts) line += (line.empty() ? "" : ", ") + each;
    return line;
}

// For this kind the text is the hero's class, the id holds his flags as a number, and texts lists
// the base skills he comes without.
void JoinParty(SaveFile& ioFile, const StoryEffect& inJoin) {
    std::shared_ptr<PlayerCharacterData> hero = PlayerCharacterData::GetPlayerData(inJoin.text).GetPlayerCopy();
    hero->SetFlags(static_cast<CharacterFlags>(inJoin.id));
    // The skills are rebuilt as those not listed in texts. With an empty list the hero keeps his
    // base skills as they are.
    if (!inJoin.texts.empty()) {
        std::vector<std::string> skills;
        for (const SkillFacts* skill : hero->GetBaseSkills())
            if (std::find(inJoin.texts.begin(), inJoin.texts.end(), skill->id) == inJoin.texts.end())
                skills.push_back(skill->id);
        hero->SetBaseSkills(skills);
    }
    // Class data is added only where the file has none, so a class already known keeps what is
    // recorded for it.
    if (!ioFile.HasClassData(inJoin.text)) ioFile.AddClassData(inJoin.text);
    ioFile.AddPartyMember(hero);
    // Comes last, so that the hero is fitted out with his final flags and skills and as a member
    // of the party.
    Item::AutoEquipCharacter(*hero, ioFile.GetItemList(), nullptr, ioFile);
}

// The text is the item and the first of texts is the id of the member it is taken from.
void TakeBackItem(SaveFile& ioFile, const StoryEffect& inTaking) {
    const std::string& item = inTaking.text;
    for (const auto& member : ioFile.GetParty()) {
        // An effect that names no member matches nobody; then nothing is taken, and only the
        // marking at the end is done.
        if (inTaking.texts.empty() || member->id() != inTaking.texts.front()) continue;
        for (EquipmentSlot& slot : member->equipmentSlots())
            if (slot.equipmentId() == item) slot.RemoveEquipment();
        // The slots have just been emptied, so the equip counts are brought up to date before the
        // item leaves the bag.
        ioFile.UpdateEquipCounts();
        // At most one piece is removed, however many slots held it, and none when the file owns
        // none.
        if (ioFile.GetNumItemOwned(item) >= BigInteger(std::int64_t{1})) ioFile.RemoveItem(item, 1);
        break;
    }
    // Stands outside the loop, so the item is marked as seen even when the member is not in the
    // party.
    ioFile.MarkItemAsSeen(Item::GetItem(item).storageId());
}

}  // namespace

// Decides without changing anything: the file is const and the outcome is a list for the caller to
// commit and to show. Segment rules run before the general ones and share one list, so their
// effects come first, and both see the file as it was before the event.
StoryEffects StoryRulesFor(const SaveFile& inFile, const StoryEvent& inEvent) {
    Reading reading{inFile, inEvent, {}};
    ApplySegmentRules(reading);
    ApplyGeneralRules(reading);
    return std::move(reading.out);
}

// Writes the effects to the file in the order given, looking only at the outermost ones: delays
// are ignored and follow-ups are not entered.
void CommitStory(SaveFile& ioFile, std::span<const StoryEffect> inEffects) {
    for (const StoryEffect& each : inEffects) {
        switch (each.kind) {
            case K::MOVE_TO_SEGMENT:
                ioFile.CompleteCurStorySegmentAndMoveTo(each.id);
                break;
            case K::MARK_SEGMENT_COMPLETE:
                ioFile.MarkCurStorySegmentComplete();
                break;
            case K::SET_FLAG:
                ioFile.SetFlag(each.id, true);
                break;
            case K::ADD_ITEM:
                ioFile.AddItem(each.text, each.id);
                break;
            case K::ADD_PURCHASE:
                ioFile.AddPurchase(each.text);
                break;
            case K::REMOVE_QUEST:
                ioFile.RemoveQuest(each.id);
                break;
            case K::MARK_DIALOGUE_SEEN:
                ioFile.MarkNPCDialogueComplete(each.id);
                break;
            case K::JOIN_PARTY:
                JoinParty(ioFile, each);
                break;
            case K::TAKE_BACK_ITEM:
                TakeBackItem(ioFile, each);
                break;
            default:
                // The remaining kinds do not touch the file here. GIVE_QUEST is among them, so
                // committing it does not put the quest on the file.
                break;
        }
    }
}

// Starts with the kind's name, adds the fields that kind uses, then the suffixes for lifting,
// delay and follow-ups. AddItem("47", 5) reads "item 47 x5", and the same item tossed into the bag
// after 0.2 seconds reads "toss into bag 47 after 0.2s".
std::string Describe(const StoryEffect& inEffect) {
    std::string line = KindName(inEffect.kind);
    switch (inEffect.kind) {
        case K::MOVE_TO_SEGMENT:
        case K::SET_FLAG:
        case K::REMOVE_QUEST:
        case K::MARK_DIALOGUE_SEEN:
        case K::GIVE_QUEST:
        case K::SHOW_COMPLETED_QUEST:
            line += fmt::format(" {}", inEffect.id);
            break;
        case K::ADD_ITEM:
            line += fmt::format(" {} x{}", inEffect.text, inEffect.id);
            break;
        case K::TAKE_BACK_ITEM:
            line += " " + inEffect.text + " from " + Joined(inEffect.texts);
            break;
        case K::JOIN_PARTY:
            line += fmt::format(" {} flags {}", inEffect.text, inEffect.id);
            if (!inEffect.texts.empty()) line += " without " + Joined(inEffect.texts);
            break;
        case K::DIALOGUE:
            line += fmt::format(" {} {}", inEffect.id, inEffect.text);
            break;
        case K::OK_CHAIN:
        case K::RESTRICT:
            line += " " + Joined(inEffect.texts);
            break;
        case K::HAND:
            line += fmt::format(" {},{} {}", inEffect.x, inEffect.y,
                                inEffect.pointing == StoryPointing::DOWN ? "down" : "right");
            break;
        case K::HAND_ON_WIDGET:
            line += " " + inEffect.text + (inEffect.texts.empty() ? "" : " of " + Joined(inEffect.texts));
            break;
        case K::BROADCAST:
            // The event is dereferenced unchecked, so a BROADCAST made without one must not come
            // here.
            line += " " + std::string(*inEffect.event) + (inEffect.texts.empty() ? "" : " " + Joined(inEffect.texts));
            break;
        default:
            if (!inEffect.text.empty()) line += " " + inEffect.text;
            break;
    }
    if (inEffect.liftOnClick) line += " (lifts)";
    if (inEffect.delay > 0.f) line += fmt::format(" after {}s", inEffect.delay);
    // Follow-ups are described by the same functions in turn, to whatever depth they nest. The
    // greeting's chain ends in "then give quest 1".
    if (!inEffect.then.empty()) line += " then " + Joined(Describe(inEffect.then));
    return line;
}

// The inverse of DimensionTravelledTo: dimension 2 gives TRAVEL_TO_D2 and dimension 5 lies three
// steps on. The range is not checked, so a dimension below 2 or above 11 gives a number that is no
// travel segment.
std::int32_t StoryTravelSegmentInto(std::int32_t inDimension) {
    return S::TRAVEL_TO_D2 + (inDimension - FIRST_DIMENSION_TRAVELLED_TO) * TRAVEL_STEP;
}

std::vector<std::string> Describe(std::span<const StoryEffect> inEffects) {
    std::vector<std::string> lines;
    for (const StoryEffect& each : inEffects) lines.push_back(Describe(each));
    return lines;
}

// ---- The town's people

bool CarpenterWaitsInTheStreet(const SaveFile& inFile) {
    // Without the workshop, a player who built the mailbox first would find no carpenter once the story
    // moved on, and so no workshop, no wizard and no portal.
    return inFile.GetCurStorySegment() >= S::CARPENTER_APPEARS && inFile.HasPurchase("NECTAR_CARPENTER") &&
           !inFile.HasPurchase("CARPENTER_SHOP");
}

std::vector<NPC> TownRoster(SaveFile& ioFile) {
    std::vector<NPC> roster;
    // Owners are entered with true and the visitors below with false. A structure without an owner
    // adds nobody.
    for (const auto& structure : ioFile.GetTownStructures())
        if (structure->hasOwner()) roster.emplace_back(structure->owner(), structure->id(), true);
    if (CarpenterWaitsInTheStreet(ioFile)) roster.emplace_back("carpenter", "TAVERN", false);
    // The dark lord waits by the smithy in these dimensions.
    const std::int32_t dimension = ioFile.GetCurDimension();
    if (dimension == GameContext::DARKER_LORD_DIMENSION || dimension == GameContext::DARK_LADY_DIMENSION ||
        dimension == GameContext::LIGHT_LORD_DIMENSION || dimension == GameContext::WARRIORS_DIMENSION)
        roster.emplace_back("dark_lord", "BLACKSMITH_SHOP", false);
    // The guide stands by the wizard's shop from the exploring of the second dimension until
    // DARK_LORD_GAVE_SWORD is set.
    if (ioFile.GetCurStorySegment() >= S::EXPLORE_D2 && !ioFile.FlagIsSet(Flag::DARK_LORD_GAVE_SWORD))
        roster.emplace_back("primal_guy", "WIZARD_SHOP", false);
    return roster;
}

namespace {

// The dark lord's idle words in the darker lord's dimension, in the dark lady's and in the light lord's,
// with him in the castle or in town.
constexpr std::int32_t DARKER_LORD_IN_CASTLE = 63;
constexpr std::int32_t DARKER_LORD_IN_TOWN = 69;
constexpr std::int32_t DARK_LADY_IN_TOWN = 102;
// In the dark lady's dimension, while he is in the castle, his words follow how deep the party has gone.
constexpr std::int32_t DARK_LADY_IN_CASTLE = 89;
constexpr std::int32_t DARK_LADY_PAST_200 = 100;
constexpr std::int32_t DARK_LADY_PAST_400 = 101;
constexpr std::int64_t DARK_LADY_FIRST_DEPTH = 200;
constexpr std::int64_t DARK_LADY_SECOND_DEPTH = 400;
constexpr std::int32_t LIGHT_LORD_IN_CASTLE = 116;
constexpr std::int32_t LIGHT_LORD_IN_CASTLE_AFTER_QUEST = 122;
constexpr std::int32_t LIGHT_LORD_IN_TOWN = 124;
constexpr std::int32_t LIGHT_LORD_QUEST = 38;
// The primal guide, once he has shown the old land: one of his three idle words, evenly drawn.
constexpr std::int32_t PRIMAL_GUIDE_IDLE[] = {206, 207, 208};

// The dice go unused and unnamed; they are in the signature because the answers in SILENT_ANSWERS
// share one function type.
StoryEffects DarkLordAnswer(const SaveFile& inFile, Random&) {
    const bool inCastle = inFile.DarkLordIsInDungeon(DungeonId::CASTLE);
    switch (inFile.GetCurDimension()) {
        case GameContext::DARKER_LORD_DIMENSION:
            return {Dialogue(inCastle ? DARKER_LORD_IN_CASTLE : DARKER_LORD_IN_TOWN)};
        case GameContext::DARK_LADY_DIMENSION: {
            // The depth matters only while he is in the castle; in town he has a single answer
            // whatever the party has reached.
            if (!inCastle) return {Dialogue(DARK_LADY_IN_TOWN)};
            const BigInteger depth = inFile.GetHighestLevelCompleted(DungeonId::CASTLE);
            // The deeper bound is tested first, or a depth past 400 would stop at the test for
            // 200. Both are strict: depth 200 gives 89, 201 and 400 give 100, and 401 gives 101.
            return {Dialogue(depth > BigInteger(DARK_LADY_SECOND_DEPTH)  ? DARK_LADY_PAST_400
                             : depth > BigInteger(DARK_LADY_FIRST_DEPTH) ? DARK_LADY_PAST_200
                                                                         : DARK_LADY_IN_CASTLE)};
        }
        case GameContext::LIGHT_LORD_DIMENSION:
            if (!inCastle) return {Dialogue(LIGHT_LORD_IN_TOWN)};
            return {Dialogue(inFile.HasCompletedQuest(LIGHT_LORD_QUEST) ? LIGHT_LORD_IN_CASTLE_AFTER_QUEST
                                                                        : LIGHT_LORD_IN_CASTLE)};
        case GameContext::WARRIORS_DIMENSION:
            // With him already in the party a dialog says so, and the hire menu stays closed.
            if (inFile.PartyContainsCharacterClass("dark_lord")) return {OkDialog("DARK_LORD_ALREADY_IN_PARTY")};
            return {WithText(K::OPEN_HIRE_MENU, "dark_lord")};
        default:
            return {};
    }
}

StoryEffects CarpenterAnswer(const SaveFile& inFile, Random&) {
    // The same test puts him on the town's roster, so he offers his shop just while he stands in
    // the street as a visitor.
    if (CarpenterWaitsInTheStreet(inFile)) return {WithText(K::OPEN_SHOP, "STRUCTURE")};
    return {};
}

StoryEffects PrimalGuideAnswer(const SaveFile& inFile, Random& ioDice) {
    // Until his introduction has been heard he has no idle words, and the tap gets no answer from
    // here.
    if (!inFile.HasCompletedNPCDialogue(PRIMAL_GUIDE_INTRO)) return {};
    // The upper bound must be exclusive: with three words the call is Range(1, 4), and rolls 1 to
    // 3 pick entries 0 to 2. A roll of 4 would read past the end. The bound follows the array's
    // size, so a further word needs only its entry.
    const int roll = ioDice.Range(1, static_cast<int>(std::size(PRIMAL_GUIDE_IDLE)) + 1);
    return {Dialogue(PRIMAL_GUIDE_IDLE[roll - 1])};
}

// What a visitor answers a tap with once he has nothing new to say, one row a visitor who answers at all.
struct SilentAnswerRow {
    std::string_view npcId;
    StoryEffects (*answer)(const SaveFile&, Random&);
};
constexpr SilentAnswerRow SILENT_ANSWERS[] = {
    {"carpenter", CarpenterAnswer},     // his shop, while he waits in the street
    {"dark_lord", DarkLordAnswer},      // his words by dimension, his hire card in the primal land
    {"primal_guy", PrimalGuideAnswer},  // his idle words, once he has shown the old land
};

}  // namespace

StoryEffects StoryAnswerToSilentNPC(const SaveFile& inFile, std::string_view inNpcId, Random& ioDice) {
    // The first row with this id answers. Its list may be empty as well, so the caller cannot tell
    // a visitor without a row from one with nothing to say.
    for (const SilentAnswerRow& row : SILENT_ANSWERS)
        if (inNpcId == row.npcId) return row.answer(inFile, ioDice);
    return {};
}

// ---- Dialogues heard to their end

StoryEffects StoryAtDialogueEnd(std::int32_t inDialogue) {
    // The mark stands before the broadcast, so that rules hearing of the dialogue's end can find
    // it seen on the file. The number travels as text, the form in which events carry their
    // parameters.
    return {WithId(K::MARK_DIALOGUE_SEEN, inDialogue),
            Broadcast(GlobalEvent::NPC_DIALOGUE_FINISHED, {std::to_string(inDialogue)})};
}

StoryEffects StoryQuestAfterDialogue(std::int32_t inDialogue) {
    const NPCDialogue& dialogue = NPCDialogue::GetDialogue(inDialogue);
    // Many a dialogue may give no quest; the empty list says so, and the quest's id is read only
    // after this test.
    if (!dialogue.givesQuestUponCompletion()) return {};
    return {WithId(K::GIVE_QUEST, dialogue.questIdGivenUponCompletion())};
}

}  // namespace brim
