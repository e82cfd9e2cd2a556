#pragma once
// The names of the announcements on the global event bus. Each name is its own text; listeners compare
// the name they receive with these and ignore what they do not handle. ITEM_EQUIP_REQUESTED,
// ITEM_UNEQUIP_REQUESTED, MAIL_GIFT_CLAIMED and ARMAGEDDON_EXPLOSION_STARTED are raised by nothing in the
// game but may be listened for.

#include <array>
#include <string_view>

namespace brim::GlobalEvent {

inline constexpr std::string_view LOCALE_SET = "LOCALE_SET";
inline constexpr std::string_view NEWS_DOWNLOADED = "NEWS_DOWNLOADED";
inline constexpr std::string_view ACHIEVEMENT_UNLOCKED = "ACHIEVEMENT_UNLOCKED";
inline constexpr std::string_view ENTERED_TOWN = "ENTERED_TOWN";
inline constexpr std::string_view TUTORIAL_ARROW_REQUESTED = "TUTORIAL_ARROW_REQUESTED";
inline constexpr std::string_view TUTORIAL_ARROW_DISMISSED = "TUTORIAL_ARROW_DISMISSED";
inline constexpr std::string_view BLACKSMITH_QUICKSELECT_REQUEST = "BLACKSMITH_QUICKSELECT_REQUEST";
inline constexpr std::string_view TOWN_REQUEST = "TOWN_REQUEST";
inline constexpr std::string_view TOWN_CUSTOMIZATION_UPDATED = "TOWN_CUSTOMIZATION_UPDATED";
inline constexpr std::string_view TAVERN_CUSTOMIZATION_UPDATED = "TAVERN_CUSTOMIZATION_UPDATED";
inline constexpr std::string_view ENTERED_TAVERN = "ENTERED_TAVERN";
inline constexpr std::string_view EXITED_TAVERN = "EXITED_TAVERN";
inline constexpr std::string_view CHAR_HIRED = "CHAR_HIRED";
inline constexpr std::string_view CHAR_FIRED = "CHAR_FIRED";
inline constexpr std::string_view CHAR_EQUIPMENT_CHANGED = "CHAR_EQUIPMENT_CHANGED";
inline constexpr std::string_view CHAR_COSMETIC_CHANGED = "CHAR_COSMETIC_CHANGED";
inline constexpr std::string_view PARTY_ORDER_CHANGED = "PARTY_ORDER_CHANGED";
inline constexpr std::string_view PARTY_BUTTON_PRESENTED = "PARTY_BUTTON_PRESENTED";
inline constexpr std::string_view MENU_PRESENTED = "MENU_PRESENTED";
inline constexpr std::string_view MENU_WITHDRAWN = "MENU_WITHDRAWN";
inline constexpr std::string_view MENU_UPDATED = "MENU_UPDATED";
inline constexpr std::string_view ITEM_EQUIP_REQUESTED = "ITEM_EQUIP_REQUESTED";
inline constexpr std::string_view ITEM_UNEQUIP_REQUESTED = "ITEM_UNEQUIP_REQUESTED";
inline constexpr std::string_view NECTAR_JUNKIE_GIVEN_FIRST_WEAPON = "NECTAR_JUNKIE_GIVEN_FIRST_WEAPON";
inline constexpr std::string_view NECTAR_JUNKIE_GIVEN_FIRST_SHIELD = "NECTAR_JUNKIE_GIVEN_FIRST_SHIELD";
inline constexpr std::string_view ENTERED_DUNGEON_LOAD = "ENTERED_DUNGEON_LOAD";
inline constexpr std::string_view FINISHED_BATTLE_CREDITS_ADVENTURE = "FINISHED_BATTLE_CREDITS_ADVENTURE";
inline constexpr std::string_view BATTLE_STARTED = "BATTLE_STARTED";
inline constexpr std::string_view START_BATTLE_DIALOGUE_HOOK = "START_BATTLE_DIALOGUE_HOOK";
inline constexpr std::string_view ENEMY_PRE_DEATH_DIALOGUE_HOOK = "ENEMY_PRE_DEATH_DIALOGUE_HOOK";
inline constexpr std::string_view END_BATTLE_DIALOGUE_HOOK = "END_BATTLE_DIALOGUE_HOOK";
inline constexpr std::string_view CHEST_OPENED = "CHEST_OPENED";
inline constexpr std::string_view ADVENTURE_ENDED = "ADVENTURE_ENDED";
inline constexpr std::string_view ADVENTURE_RESULTS_DISPLAY_ENDED = "ADVENTURE_RESULTS_DISPLAY_ENDED";
inline constexpr std::string_view ADVENTURE_EARLY_TERMINATION_REQUESTED = "ADVENTURE_EARLY_TERMINATION_REQUESTED";
inline constexpr std::string_view ITEM_BOUGHT = "ITEM_BOUGHT";
inline constexpr std::string_view ITEM_LEVELED_UP = "ITEM_LEVELED_UP";
inline constexpr std::string_view ITEM_SOLD = "ITEM_SOLD";
inline constexpr std::string_view LIQUIDATED = "LIQUIDATED";
inline constexpr std::string_view ITEM_PLATED = "ITEM_PLATED";
inline constexpr std::string_view ITEM_DISMANTLED = "ITEM_DISMANTLED";
inline constexpr std::string_view PURCHASE_SELECTED = "PURCHASE_SELECTED";
inline constexpr std::string_view CRAFTING_RECIPE_SELECTED = "CRAFTING_RECIPE_SELECTED";
inline constexpr std::string_view PURCHASE_MADE = "PURCHASE_MADE";
inline constexpr std::string_view ITEM_CRAFTED = "ITEM_CRAFTED";
inline constexpr std::string_view STRUCTURE_BUILT = "STRUCTURE_BUILT";
inline constexpr std::string_view OK_CHAIN_REQUESTED = "OK_CHAIN_REQUESTED";
inline constexpr std::string_view OK_CHAIN_FINISHED = "OK_CHAIN_FINISHED";
inline constexpr std::string_view NPC_DIALOGUE_REQUESTED = "NPC_DIALOGUE_REQUESTED";
inline constexpr std::string_view NPC_DIALOGUE_FINISHED = "NPC_DIALOGUE_FINISHED";
inline constexpr std::string_view QUEST_ACCEPTED = "QUEST_ACCEPTED";
inline constexpr std::string_view QUEST_CLAIMED = "QUEST_CLAIMED";
inline constexpr std::string_view MAIL_READ = "MAIL_READ";
inline constexpr std::string_view MAIL_GIFT_CLAIMED = "MAIL_GIFT_CLAIMED";
inline constexpr std::string_view MAIL_DELETED = "MAIL_DELETED";
inline constexpr std::string_view QUEST_TASK_COMPLETE = "QUEST_TASK_COMPLETE";
inline constexpr std::string_view QUEST_COMPLETE = "QUEST_COMPLETE";
inline constexpr std::string_view QUEST_FAILED = "QUEST_FAILED";
inline constexpr std::string_view OPTION_SET = "OPTION_SET";
inline constexpr std::string_view GOLD_EARNED = "GOLD_EARNED";
inline constexpr std::string_view GOLD_SPENT = "GOLD_SPENT";
inline constexpr std::string_view LOOT_ENTERED_BAG = "LOOT_ENTERED_BAG";
inline constexpr std::string_view LOOT_SCREEN_REQUESTED_DURING_ADVENTURE = "LOOT_SCREEN_REQUESTED_DURING_ADVENTURE";
inline constexpr std::string_view ESSENCE_ENTERED_BAG = "ESSENCE_ENTERED_BAG";
inline constexpr std::string_view ESSENCE_EARNED = "ESSENCE_EARNED";
inline constexpr std::string_view ESSENCE_SPENT = "ESSENCE_SPENT";
inline constexpr std::string_view CAPS_EARNED = "CAPS_EARNED";
inline constexpr std::string_view CAPS_SPENT = "CAPS_SPENT";
inline constexpr std::string_view NECTAR_PACK_COLLECTED = "NECTAR_PACK_COLLECTED";
inline constexpr std::string_view SHOW_SKILL_NAME_REQUESTED = "SHOW_SKILL_NAME_REQUESTED";
inline constexpr std::string_view HIDE_SKILL_NAME_REQUESTED = "HIDE_SKILL_NAME_REQUESTED";
inline constexpr std::string_view DEFEND_SKILL_REQUESTED = "DEFEND_SKILL_REQUESTED";
inline constexpr std::string_view DARK_LORD_TELEPORTED_OFF_THRONE = "DARK_LORD_TELEPORTED_OFF_THRONE";
inline constexpr std::string_view PORTAL_CAN_BE_FIXED = "PORTAL_CAN_BE_FIXED";
inline constexpr std::string_view PORTAL_IS_FIXED = "PORTAL_IS_FIXED";
inline constexpr std::string_view LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE = "LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE";
inline constexpr std::string_view LOCAL_FILE_RESTARTED_AS_NEW = "LOCAL_FILE_RESTARTED_AS_NEW";
inline constexpr std::string_view MAIN_RELIC_CHOSEN = "MAIN_RELIC_CHOSEN";
inline constexpr std::string_view BACKEND_LOGIN_SUCCESS = "BACKEND_LOGIN_SUCCESS";
inline constexpr std::string_view BACKEND_LOGIN_FAILURE = "BACKEND_LOGIN_FAILURE";
inline constexpr std::string_view ARMAGEDDON_EXPLOSION_STARTED = "ARMAGEDDON_EXPLOSION_STARTED";
inline constexpr std::string_view INTERSTITIAL_FAILED_OR_CLOSED = "INTERSTITIAL_FAILED_OR_CLOSED";
inline constexpr std::string_view CHECK_MAIL_SUCCESS = "CHECK_MAIL_SUCCESS";
inline constexpr std::string_view CHECK_MAIL_FAIL = "CHECK_MAIL_FAIL";
inline constexpr std::string_view CHANGED_PLATING_TYPE = "CHANGED_PLATING_TYPE";

// Every constant above, in declared order.
inline constexpr std::array<std::string_view, 85> validIds = {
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

}  // namespace brim::GlobalEvent
