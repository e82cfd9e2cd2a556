/*
 * Makes event names a closed set that the compiler checks. GlobalEventName wraps a text behind a
 * private constructor open to GlobalEvent, which builds one constant for each event and gathers
 * them in validIds. Other code can copy, compare and read a name but not make one from text, so
 * the name given to GlobalEventQueue::BroadcastEvent goes back to one of these constants and
 * reaches ReceiveGlobalEvent unchanged. The types cover names only: which source and parameters go
 * with an event is for sender and listener to agree.
 */
#pragma once
// The names of the announcements on the global event bus. Each name is its own text; listeners compare
// the name they receive with these and ignore what they do not handle. ITEM_EQUIP_REQUESTED,
// ITEM_UNEQUIP_REQUESTED, MAIL_GIFT_CLAIMED and ARMAGEDDON_EXPLOSION_STARTED are raised by nothing in the
// game but may be listened for.
//
// A name is a GlobalEventName, which only this list makes: the bus takes and hands on nothing else, and a
// name compares only with another name, so that a misspelt or unlisted event fails to compile. It reads
// as its text wherever a text is wanted (a trace, a record).

#include <array>
#include <string_view>

namespace brim {

// The two classes need each other: the name class befriends the list, and the list holds names by
// value, so the name class has to be complete before the list's body.
class GlobalEvent;

// A small value: copying it copies a view, not the characters. Its declared constructor leaves it
// without a default one, so there is no unset name, and a class that holds one must initialise it
// from an existing name.
class GlobalEventName {
public:
    constexpr std::string_view text() const { return value; }
    // Implicit, so a name passes straight to a std::string_view parameter. Nothing converts back:
    // to turn a recorded text into a name, look for the entry of validIds whose text() equals it.
    constexpr operator std::string_view() const { return value; }
    // Compares the characters through std::string_view, not their addresses; C++20 derives != from
    // it.
    friend constexpr bool operator==(const GlobalEventName&, const GlobalEventName&) = default;

private:
    friend class GlobalEvent;
    // With explicit alone, other code could still write GlobalEventName("X"); being private, with
    // GlobalEvent as the friend, is what closes the set.
    explicit constexpr GlobalEventName(std::string_view inText) : value(inText) {}

    // Does not own its text. The constants below pass string literals, which live as long as the
    // program, so a stored name stays valid.
    std::string_view value;
};

// Has to be a class, not a namespace, because friendship is granted to a class: its member
// initialisers may then call the private constructor.
class GlobalEvent {
public:
    GlobalEvent() = delete;
    // The braces call the explicit constructor; with = and a bare literal this would not compile.
    // A static constexpr member is implicitly inline, so the files that include this header share
    // one constant.
    static constexpr GlobalEventName LOCALE_SET{"LOCALE_SET"};
    static constexpr GlobalEventName NEWS_DOWNLOADED{"NEWS_DOWNLOADED"};
    static constexpr GlobalEventName ACHIEVEMENT_UNLOCKED{"ACHIEVEMENT_UNLOCKED"};
    // The bus keeps no past events: a listener added after this broadcast is not told of it and
    // must learn the present state some other way.
    static constexpr GlobalEventName ENTERED_TOWN{"ENTERED_TOWN"};
    static constexpr GlobalEventName TUTORIAL_ARROW_REQUESTED{"TUTORIAL_ARROW_REQUESTED"};
    static constexpr GlobalEventName TUTORIAL_ARROW_DISMISSED{"TUTORIAL_ARROW_DISMISSED"};
    static constexpr GlobalEventName BLACKSMITH_QUICKSELECT_REQUEST{"BLACKSMITH_QUICKSELECT_REQUEST"};
    static constexpr GlobalEventName TOWN_REQUEST{"TOWN_REQUEST"};
    static constexpr GlobalEventName TOWN_CUSTOMIZATION_UPDATED{"TOWN_CUSTOMIZATION_UPDATED"};
    static constexpr GlobalEventName TAVERN_CUSTOMIZATION_UPDATED{"TAVERN_CUSTOMIZATION_UPDATED"};
    static constexpr GlobalEventName ENTERED_TAVERN{"ENTERED_TAVERN"};
    static constexpr GlobalEventName EXITED_TAVERN{"EXITED_TAVERN"};
    static constexpr GlobalEventName CHAR_HIRED{"CHAR_HIRED"};
    static constexpr GlobalEventName CHAR_FIRED{"CHAR_FIRED"};
    static constexpr GlobalEventName CHAR_EQUIPMENT_CHANGED{"CHAR_EQUIPMENT_CHANGED"};
    static constexpr GlobalEventName CHAR_COSMETIC_CHANGED{"CHAR_COSMETIC_CHANGED"};
    static constexpr GlobalEventName PARTY_ORDER_CHANGED{"PARTY_ORDER_CHANGED"};
    static constexpr GlobalEventName PARTY_BUTTON_PRESENTED{"PARTY_BUTTON_PRESENTED"};
    static constexpr GlobalEventName MENU_PRESENTED{"MENU_PRESENTED"};
    static constexpr GlobalEventName MENU_WITHDRAWN{"MENU_WITHDRAWN"};
    static constexpr GlobalEventName MENU_UPDATED{"MENU_UPDATED"};
    // This name and the next are in validIds like the others, so a walk over the list also meets
    // names that the game does not raise.
    static constexpr GlobalEventName ITEM_EQUIP_REQUESTED{"ITEM_EQUIP_REQUESTED"};
    static constexpr GlobalEventName ITEM_UNEQUIP_REQUESTED{"ITEM_UNEQUIP_REQUESTED"};
    static constexpr GlobalEventName NECTAR_JUNKIE_GIVEN_FIRST_WEAPON{"NECTAR_JUNKIE_GIVEN_FIRST_WEAPON"};
    static constexpr GlobalEventName NECTAR_JUNKIE_GIVEN_FIRST_SHIELD{"NECTAR_JUNKIE_GIVEN_FIRST_SHIELD"};
    static constexpr GlobalEventName ENTERED_DUNGEON_LOAD{"ENTERED_DUNGEON_LOAD"};
    static constexpr GlobalEventName FINISHED_BATTLE_CREDITS_ADVENTURE{"FINISHED_BATTLE_CREDITS_ADVENTURE"};
    static constexpr GlobalEventName BATTLE_STARTED{"BATTLE_STARTED"};
    static constexpr GlobalEventName START_BATTLE_DIALOGUE_HOOK{"START_BATTLE_DIALOGUE_HOOK"};
    static constexpr GlobalEventName ENEMY_PRE_DEATH_DIALOGUE_HOOK{"ENEMY_PRE_DEATH_DIALOGUE_HOOK"};
    static constexpr GlobalEventName END_BATTLE_DIALOGUE_HOOK{"END_BATTLE_DIALOGUE_HOOK"};
    static constexpr GlobalEventName CHEST_OPENED{"CHEST_OPENED"};
    static constexpr GlobalEventName ADVENTURE_ENDED{"ADVENTURE_ENDED"};
    static constexpr GlobalEventName ADVENTURE_RESULTS_DISPLAY_ENDED{"ADVENTURE_RESULTS_DISPLAY_ENDED"};
    static constexpr GlobalEventName ADVENTURE_EARLY_TERMINATION_REQUESTED{"ADVENTURE_EARLY_TERMINATION_REQUESTED"};
    // Delivery nests and does not queue: if a listener broadcasts GOLD_SPENT while handling this
    // event, the listeners after it receive GOLD_SPENT before ITEM_BOUGHT.
    static constexpr GlobalEventName ITEM_BOUGHT{"ITEM_BOUGHT"};
    static constexpr GlobalEventName ITEM_LEVELED_UP{"ITEM_LEVELED_UP"};
    static constexpr GlobalEventName ITEM_SOLD{"ITEM_SOLD"};
    static constexpr GlobalEventName LIQUIDATED{"LIQUIDATED"};
    static constexpr GlobalEventName ITEM_PLATED{"ITEM_PLATED"};
    static constexpr GlobalEventName ITEM_DISMANTLED{"ITEM_DISMANTLED"};
    static constexpr GlobalEventName PURCHASE_SELECTED{"PURCHASE_SELECTED"};
    static constexpr GlobalEventName CRAFTING_RECIPE_SELECTED{"CRAFTING_RECIPE_SELECTED"};
    static constexpr GlobalEventName PURCHASE_MADE{"PURCHASE_MADE"};
    static constexpr GlobalEventName ITEM_CRAFTED{"ITEM_CRAFTED"};
    static constexpr GlobalEventName STRUCTURE_BUILT{"STRUCTURE_BUILT"};
    static constexpr GlobalEventName OK_CHAIN_REQUESTED{"OK_CHAIN_REQUESTED"};
    static constexpr GlobalEventName OK_CHAIN_FINISHED{"OK_CHAIN_FINISHED"};
    static constexpr GlobalEventName NPC_DIALOGUE_REQUESTED{"NPC_DIALOGUE_REQUESTED"};
    static constexpr GlobalEventName NPC_DIALOGUE_FINISHED{"NPC_DIALOGUE_FINISHED"};
    static constexpr GlobalEventName QUEST_ACCEPTED{"QUEST_ACCEPTED"};
    static constexpr GlobalEventName QUEST_CLAIMED{"QUEST_CLAIMED"};
    static constexpr GlobalEventName MAIL_READ{"MAIL_READ"};
    static constexpr GlobalEventName MAIL_GIFT_CLAIMED{"MAIL_GIFT_CLAIMED"};
    static constexpr GlobalEventName MAIL_DELETED{"MAIL_DELETED"};
    // Separate from QUEST_COMPLETE below: the bus derives neither from the other, so a sender that
    // means both must broadcast both.
    static constexpr GlobalEventName QUEST_TASK_COMPLETE{"QUEST_TASK_COMPLETE"};
    static constexpr GlobalEventName QUEST_COMPLETE{"QUEST_COMPLETE"};
    static constexpr GlobalEventName QUEST_FAILED{"QUEST_FAILED"};
    static constexpr GlobalEventName OPTION_SET{"OPTION_SET"};
    static constexpr GlobalEventName GOLD_EARNED{"GOLD_EARNED"};
    static constexpr GlobalEventName GOLD_SPENT{"GOLD_SPENT"};
    static constexpr GlobalEventName LOOT_ENTERED_BAG{"LOOT_ENTERED_BAG"};
    static constexpr GlobalEventName LOOT_SCREEN_REQUESTED_DURING_ADVENTURE{"LOOT_SCREEN_REQUESTED_DURING_ADVENTURE"};
    // A different name from ESSENCE_EARNED, and equality is by whole text: a listener that tests
    // for one does not react to the other.
    static constexpr GlobalEventName ESSENCE_ENTERED_BAG{"ESSENCE_ENTERED_BAG"};
    static constexpr GlobalEventName ESSENCE_EARNED{"ESSENCE_EARNED"};
    static constexpr GlobalEventName ESSENCE_SPENT{"ESSENCE_SPENT"};
    static constexpr GlobalEventName CAPS_EARNED{"CAPS_EARNED"};
    static constexpr GlobalEventName CAPS_SPENT{"CAPS_SPENT"};
    static constexpr GlobalEventName NECTAR_PACK_COLLECTED{"NECTAR_PACK_COLLECTED"};
    static constexpr GlobalEventName SHOW_SKILL_NAME_REQUESTED{"SHOW_SKILL_NAME_REQUESTED"};
    static constexpr GlobalEventName HIDE_SKILL_NAME_REQUESTED{"HIDE_SKILL_NAME_REQUESTED"};
    static constexpr GlobalEventName DEFEND_SKILL_REQUESTED{"DEFEND_SKILL_REQUESTED"};
    static constexpr GlobalEventName DARK_LORD_TELEPORTED_OFF_THRONE{"DARK_LORD_TELEPORTED_OFF_THRONE"};
    static constexpr GlobalEventName PORTAL_CAN_BE_FIXED{"PORTAL_CAN_BE_FIXED"};
    static constexpr GlobalEventName PORTAL_IS_FIXED{"PORTAL_IS_FIXED"};
    static constexpr GlobalEventName LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE{"LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE"};
    static constexpr GlobalEventName LOCAL_FILE_RESTARTED_AS_NEW{"LOCAL_FILE_RESTARTED_AS_NEW"};
    static constexpr GlobalEventName MAIN_RELIC_CHOSEN{"MAIN_RELIC_CHOSEN"};
    static constexpr GlobalEventName BACKEND_LOGIN_SUCCESS{"BACKEND_LOGIN_SUCCESS"};
    static constexpr GlobalEventName BACKEND_LOGIN_FAILURE{"BACKEND_LOGIN_FAILURE"};
    static constexpr GlobalEventName ARMAGEDDON_EXPLOSION_STARTED{"ARMAGEDDON_EXPLOSION_STARTED"};
    static constexpr GlobalEventName INTERSTITIAL_FAILED_OR_CLOSED{"INTERSTITIAL_FAILED_OR_CLOSED"};
    static constexpr GlobalEventName CHECK_MAIL_SUCCESS{"CHECK_MAIL_SUCCESS"};
    // Ends in FAIL, while the login event ends in FAILURE. Mixing them up, as in
    // CHECK_MAIL_FAILURE, names no member and stops the build.
    static constexpr GlobalEventName CHECK_MAIL_FAIL{"CHECK_MAIL_FAIL"};
    // The last of 85. A new name must be declared above validIds, whose initialiser sees only the
    // members before it, and needs an entry there and a count of 86. The count must match exactly:
    // the array refuses an entry too many, and also one too few, because the slot left over would
    // need the default constructor that GlobalEventName lacks. A name without an entry still
    // compiles, and a walk over validIds passes it by.
    static constexpr GlobalEventName CHANGED_PLATING_TYPE{"CHANGED_PLATING_TYPE"};

    // Every name above, in declared order.
    static constexpr std::array<GlobalEventName, 85> validIds = {
        LOCALE_SET,
        NEWS_DOWNLOADED,
        ACHIEVEMENT_UNLOCKED,
        ENTERED_TOWN,
        TUTORIAL_ARROW_REQUESTED,
        TUTORIAL_ARROW_DISMISSED,
        BLACKSMITH_QUICKSELECT_REQUEST,
        TOWN_REQUEST,
        TOWN_CUSTOMIZATION_UPDATED,
        TAVERN_CUSTOMIZATION_UPDATED,
        ENTERED_TAVERN,
        EXITED_TAVERN,
        CHAR_HIRED,
        CHAR_FIRED,
        CHAR_EQUIPMENT_CHANGED,
        CHAR_COSMETIC_CHANGED,
        PARTY_ORDER_CHANGED,
        PARTY_BUTTON_PRESENTED,
        MENU_PRESENTED,
        MENU_WITHDRAWN,
        MENU_UPDATED,
        ITEM_EQUIP_REQUESTED,
        ITEM_UNEQUIP_REQUESTED,
        NECTAR_JUNKIE_GIVEN_FIRST_WEAPON,
        NECTAR_JUNKIE_GIVEN_FIRST_SHIELD,
        ENTERED_DUNGEON_LOAD,
        FINISHED_BATTLE_CREDITS_ADVENTURE,
        BATTLE_STARTED,
        START_BATTLE_DIALOGUE_HOOK,
        ENEMY_PRE_DEATH_DIALOGUE_HOOK,
        END_BATTLE_DIALOGUE_HOOK,
        CHEST_OPENED,
        ADVENTURE_ENDED,
        ADVENTURE_RESULTS_DISPLAY_ENDED,
        ADVENTURE_EARLY_TERMINATION_REQUESTED,
        ITEM_BOUGHT,
        ITEM_LEVELED_UP,
        ITEM_SOLD,
        LIQUIDATED,
        ITEM_PLATED,
        ITEM_DISMANTLED,
        PURCHASE_SELECTED,
        CRAFTING_RECIPE_SELECTED,
        PURCHASE_MADE,
        ITEM_CRAFTED,
        STRUCTURE_BUILT,
        OK_CHAIN_REQUESTED,
        OK_CHAIN_FINISHED,
        NPC_DIALOGUE_REQUESTED,
        NPC_DIALOGUE_FINISHED,
        QUEST_ACCEPTED,
        QUEST_CLAIMED,
        MAIL_READ,
        MAIL_GIFT_CLAIMED,
        MAIL_DELETED,
        QUEST_TASK_COMPLETE,
        QUEST_COMPLETE,
        QUEST_FAILED,
        OPTION_SET,
        GOLD_EARNED,
        GOLD_SPENT,
        LOOT_ENTERED_BAG,
        LOOT_SCREEN_REQUESTED_DURING_ADVENTURE,
        ESSENCE_ENTERED_BAG,
        ESSENCE_EARNED,
        ESSENCE_SPENT,
        CAPS_EARNED,
        CAPS_SPENT,
        NECTAR_PACK_COLLECTED,
        SHOW_SKILL_NAME_REQUESTED,
        HIDE_SKILL_NAME_REQUESTED,
        DEFEND_SKILL_REQUESTED,
        DARK_LORD_TELEPORTED_OFF_THRONE,
        PORTAL_CAN_BE_FIXED,
        PORTAL_IS_FIXED,
        LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE,
        LOCAL_FILE_RESTARTED_AS_NEW,
        MAIN_RELIC_CHOSEN,
        BACKEND_LOGIN_SUCCESS,
        BACKEND_LOGIN_FAILURE,
        ARMAGEDDON_EXPLOSION_STARTED,
        INTERSTITIAL_FAILED_OR_CLOSED,
        CHECK_MAIL_SUCCESS,
        CHECK_MAIL_FAIL,
        CHANGED_PLATING_TYPE,
    };
};

}  // namespace brim
