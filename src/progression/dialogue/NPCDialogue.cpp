/*
 * Turns two constant tables into the NPCDialogue objects that are looked up by id. kDialogues has
 * one row per dialogue, and kLines overrides how the text keys or speakers of some of them are
 * made. CreateDialogues joins the two, builds the "speaker|key" strings of each dialogue and
 * stores the result in the one shared vector behind Table(). It has to run before dialogues() or
 * GetDialogue() is of use, since that vector is empty until then. Where the line counts of the two
 * tables disagree, it throws instead of storing the new set.
 */
#include "progression/dialogue/NPCDialogue.h"

#include <initializer_list>
#include <stdexcept>

#include "core/ids/NPCDialogueId.h"
#include "core/ids/QuestId.h"

namespace brim {

namespace {

using D = NPCDialogueId;
using enum DialogueLocation;

// Plain data for one dialogue. The rows use designated initialisers, so they must name the fields
// in the order below and may leave out those that have a default. A new dialogue needs an id and a
// row; it needs an entry in kLines as well when its keys or speakers differ from the default.
struct Row {
    // Also the source of the default text keys, which are spelled from this enumerator's name. Ids
    // must be distinct: both lookups by id stop at the first match, and a repeat is not reported
    // here.
    NPCDialogueId id;
    // The dialogue's owner, and the speaker of its lines unless kLines gives runs. LORDS_ESCAPE
    // belongs to light_lord, although dark_lady and darker_lord speak six of its nine lines.
    std::string_view npc;
    // Set per dialogue, not per NPC: the carpenter's rows are in TOWN except for two cutscenes in
    // THRONE_ROOM.
    DialogueLocation location;
    // Does two jobs: it is the number of keys to generate when the NPC speaks numbered lines
    // alone, and the total to check against when kLines gives runs or a whole line.
    std::int32_t lines;
    // Zero stands for no quest, because CreateDialogues passes on only values above zero.
    // OWNER_NO_QUESTS leaves the field out and so gives none.
    QuestId quest = static_cast<QuestId>(0);
    // Must stay false on rows whose npc is tavern_owner: marking such a dialogue throws, which
    // would stop the whole table from being built.
    bool prohibits = false;
    // Chosen per dialogue: THE_DARKEST_ONE_DEFEAT has it, while THE_DARKEST_ONE_LAST_WORDS, by the
    // same NPC, does not.
    bool jitter = false;
};

// Every dialogue, grouped by the NPC it belongs to.
// clang-format off
const std::initializer_list<Row> kDialogues = {
    {.id = D::OWNER_INTRO_1, .npc = "tavern_owner", .location = TAVERN, .lines = 2},
    {.id = D::OWNER_INTRO_2, .npc = "tavern_owner", .location = TAVERN, .lines = 2},
    {.id = D::OWNER_COME_BACK_LATER, .npc = "tavern_owner", .location = TAVERN, .lines = 1},
    {.id = D::OWNER_GIVE_EQUIPMENT, .npc = "tavern_owner", .location = TAVERN, .lines = 3, .quest = QuestId::SUPERVISE_SECOND_DUNGEON_TRIP},
    {.id = D::OWNER_FIRST_TAVERN_UPGRADES, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::PURCHASE_FIRST_UPGRADES},
    {.id = D::OWNER_NEED_BLACKSMITH, .npc = "tavern_owner", .location = TAVERN, .lines = 3, .quest = QuestId::BUILD_BLACKSMITH_SHOP},
    {.id = D::OWNER_FINISH_FIRST_AREA, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::COMPLETE_FIRST_AREA},
    {.id = D::OWNER_FINISH_SECOND_AREA, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::COMPLETE_SECOND_AREA},
    {.id = D::OWNER_FINISH_THIRD_AREA, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::COMPLETE_THIRD_AREA},
    {.id = D::OWNER_FINISH_FOURTH_AREA, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::COMPLETE_FOURTH_AREA},
    {.id = D::OWNER_NEED_WIZARD, .npc = "tavern_owner", .location = TAVERN, .lines = 6, .quest = QuestId::BUILD_WIZARD_SHOP},
    {.id = D::OWNER_KILL_RATS, .npc = "tavern_owner", .location = TAVERN, .lines = 4, .quest = QuestId::KILL_RATS},
    {.id = D::OWNER_DARK_LORD_MESSAGE, .npc = "tavern_owner", .location = TAVERN, .lines = 2, .quest = QuestId::DONT_BE_STUPID},
    {.id = D::OWNER_KILL_FLIES, .npc = "tavern_owner", .location = TAVERN, .lines = 3, .quest = QuestId::KILL_FLIES},
    {.id = D::OWNER_FETCH_QUEST_1, .npc = "tavern_owner", .location = TAVERN, .lines = 5, .quest = QuestId::OWNER_FETCH_1},
    {.id = D::OWNER_FETCH_QUEST_2, .npc = "tavern_owner", .location = TAVERN, .lines = 4, .quest = QuestId::OWNER_FETCH_2},
    {.id = D::OWNER_SPEND_BATTLE_CREDITS, .npc = "tavern_owner", .location = TAVERN, .lines = 4, .quest = QuestId::SPEND_BATTLE_CREDITS},
    {.id = D::OWNER_ENTER_D9, .npc = "tavern_owner", .location = TAVERN, .lines = 6, .quest = QuestId::REPURCHASE_NECTARS_2},
    {.id = D::OWNER_SPEND_BATTLE_CREDITS_2, .npc = "tavern_owner", .location = TAVERN, .lines = 4, .quest = QuestId::SPEND_BATTLE_CREDITS_2},
    {.id = D::OWNER_KILL_GHOSTS, .npc = "tavern_owner", .location = TAVERN, .lines = 6, .quest = QuestId::KILL_GHOSTS},
    {.id = D::OWNER_SELL_CAP_COLLECTION, .npc = "tavern_owner", .location = TAVERN, .lines = 3, .quest = QuestId::BUY_CAP_COLLECTION},
    {.id = D::OWNER_ENTER_D10, .npc = "tavern_owner", .location = TAVERN, .lines = 10},
    {.id = D::OWNER_END_D10, .npc = "tavern_owner", .location = TAVERN, .lines = 7},
    {.id = D::OWNER_NO_QUESTS, .npc = "tavern_owner", .location = TAVERN, .lines = 5},
    {.id = D::INTRO_CUTSCENE_OWNER_1, .npc = "tavern_owner", .location = TOWN, .lines = 3},
    {.id = D::INTRO_CUTSCENE_OWNER_2, .npc = "tavern_owner", .location = TOWN, .lines = 7},
    {.id = D::JUNKIE_BATTLE_1, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::JUNKIE_BATTLE_2, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::JUNKIE_BATTLE_3, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::JUNKIE_BATTLE_4, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::JUNKIE_BATTLE_DEFEAT, .npc = "nectar_junkie", .location = CAVERNS, .lines = 4},
    {.id = D::JUNKIE_SEE_BOSS_LV_10, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::JUNKIE_SEE_BOSS_LV_20, .npc = "nectar_junkie", .location = CAVERNS, .lines = 2},
    {.id = D::JUNKIE_SEE_BOSS_LV_30, .npc = "nectar_junkie", .location = CAVERNS, .lines = 1},
    {.id = D::CARPENTER_INTRO, .npc = "carpenter", .location = TOWN, .lines = 5, .quest = QuestId::BUILD_CARPENTER_SHOP, .prohibits = true},
    {.id = D::CARPENTER_MAILBOX, .npc = "carpenter", .location = TOWN, .lines = 1},
    {.id = D::CARPENTER_ADDS_ARENA, .npc = "carpenter", .location = TOWN, .lines = 6, .quest = QuestId::BUILD_ARENA},
    {.id = D::CARPENTER_USE_ARENA, .npc = "carpenter", .location = TOWN, .lines = 6, .quest = QuestId::USE_ARENA},
    {.id = D::CARPENTER_FETCH_QUEST_1, .npc = "carpenter", .location = TOWN, .lines = 7, .quest = QuestId::CARPENTER_FETCH_1},
    {.id = D::CARPENTER_FETCH_QUEST_2, .npc = "carpenter", .location = TOWN, .lines = 5, .quest = QuestId::CARPENTER_FETCH_2},
    {.id = D::CARPENTER_POWER_UP_SKILL, .npc = "carpenter", .location = TOWN, .lines = 5, .quest = QuestId::CARPENTER_POWER_UP_SKILL},
    {.id = D::CARPENTER_USE_ARENA_MORE, .npc = "carpenter", .location = TOWN, .lines = 6, .quest = QuestId::USE_ARENA_MORE},
    {.id = D::CARPENTER_FETCH_QUEST_3, .npc = "carpenter", .location = TOWN, .lines = 7, .quest = QuestId::CARPENTER_FETCH_3},
    {.id = D::INTRO_CUTSCENE_BATTLE_1, .npc = "carpenter", .location = THRONE_ROOM, .lines = 5},
    {.id = D::INTRO_CUTSCENE_BATTLE_2, .npc = "carpenter", .location = THRONE_ROOM, .lines = 5},
    {.id = D::CARPENTER_CUSTOMIZE_STRUCTURE_AVAILABLE, .npc = "carpenter", .location = TOWN, .lines = 4},
    {.id = D::CARPENTER_FISHING_1, .npc = "carpenter", .location = TOWN, .lines = 8, .quest = QuestId::CARPENTER_FISHING_1},
    {.id = D::BLACKSMITH_INTRO, .npc = "blacksmith", .location = TOWN, .lines = 4},
    {.id = D::BLACKSMITH_EXPLAIN_CRAFTING, .npc = "blacksmith", .location = TOWN, .lines = 5},
    {.id = D::BLACKSMITH_SELL_REMINDER, .npc = "blacksmith", .location = TOWN, .lines = 3},
    {.id = D::BLACKSMITH_EXPLAIN_GEMS, .npc = "blacksmith", .location = TOWN, .lines = 5},
    {.id = D::BLACKSMITH_LEVEL_ITEMS, .npc = "blacksmith", .location = TOWN, .lines = 7, .quest = QuestId::LEVEL_ITEMS},
    {.id = D::BLACKSMITH_FETCH_QUEST_1, .npc = "blacksmith", .location = TOWN, .lines = 5, .quest = QuestId::BLACKSMITH_FETCH_1},
    {.id = D::BLACKSMITH_FILL_COMPENDIUM, .npc = "blacksmith", .location = TOWN, .lines = 4, .quest = QuestId::BLACKSMITH_FILL_COMPENDIUM},
    {.id = D::BLACKSMITH_FETCH_QUEST_2, .npc = "blacksmith", .location = TOWN, .lines = 5, .quest = QuestId::BLACKSMITH_FETCH_2},
    {.id = D::BLACKSMITH_RAID_DUNGEON, .npc = "blacksmith", .location = TOWN, .lines = 4, .quest = QuestId::RAID_DUNGEON},
    {.id = D::BLACKSMITH_LEVEL_ITEMS_2, .npc = "blacksmith", .location = TOWN, .lines = 5, .quest = QuestId::LEVEL_ITEMS_2},
    {.id = D::INTRO_CUTSCENE_BATTLE_3, .npc = "blacksmith", .location = THRONE_ROOM, .lines = 9},
    {.id = D::BLACKSMITH_PLATING_AVAILABLE, .npc = "blacksmith", .location = TOWN, .lines = 6},
    {.id = D::BLACKSMITH_EXPLAIN_PLATING, .npc = "blacksmith", .location = TOWN, .lines = 9},
    {.id = D::WIZARD_INTRO, .npc = "wizard", .location = TOWN, .lines = 6, .prohibits = true},
    {.id = D::WIZARD_END_D1, .npc = "wizard", .location = TOWN, .lines = 11, .prohibits = true},
    {.id = D::WIZARD_ENTER_D2, .npc = "wizard", .location = TOWN, .lines = 11, .quest = QuestId::REPURCHASE_NECTARS, .prohibits = true},
    {.id = D::WIZARD_COLLECT_ESSENCE, .npc = "wizard", .location = TOWN, .lines = 4, .quest = QuestId::COLLECT_ESSENCE},
    {.id = D::WIZARD_END_D2, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_ENTER_D3, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_END_D3, .npc = "wizard", .location = TOWN, .lines = 4},
    {.id = D::WIZARD_FETCH_QUEST_1, .npc = "wizard", .location = TOWN, .lines = 9, .quest = QuestId::WIZARD_FETCH_1},
    {.id = D::WIZARD_ENTER_D4, .npc = "wizard", .location = TOWN, .lines = 3},
    {.id = D::WIZARD_END_D4, .npc = "wizard", .location = TOWN, .lines = 5},
    {.id = D::WIZARD_RESEARCH, .npc = "wizard", .location = TOWN, .lines = 3, .quest = QuestId::DUNGEON_RESEARCH, .prohibits = true},
    {.id = D::WIZARD_ENTER_D5, .npc = "wizard", .location = TOWN, .lines = 11},
    {.id = D::WIZARD_END_D5, .npc = "wizard", .location = TOWN, .lines = 4},
    {.id = D::WIZARD_EXPLAIN_FOUNTAIN, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_NEEDS_MONEY, .npc = "wizard", .location = TOWN, .lines = 5, .quest = QuestId::WIZARD_NEEDS_MONEY},
    {.id = D::WIZARD_ENTER_D6, .npc = "wizard", .location = TOWN, .lines = 9, .prohibits = true},
    {.id = D::WIZARD_END_D6, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_RESEARCH_2, .npc = "wizard", .location = TOWN, .lines = 14, .quest = QuestId::DUNGEON_RESEARCH_2, .prohibits = true},
    {.id = D::WIZARD_ENTER_D7, .npc = "wizard", .location = TOWN, .lines = 6, .prohibits = true},
    {.id = D::WIZARD_END_D7, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_FETCH_QUEST_2, .npc = "wizard", .location = TOWN, .lines = 7, .quest = QuestId::WIZARD_FETCH_2},
    {.id = D::WIZARD_UNDERCOVER, .npc = "wizard", .location = TOWN, .lines = 8},
    {.id = D::WIZARD_ENTER_D8, .npc = "wizard", .location = TOWN, .lines = 9, .prohibits = true},
    {.id = D::WIZARD_END_D8, .npc = "wizard", .location = TOWN, .lines = 6},
    {.id = D::WIZARD_KILL_ENEMIES, .npc = "wizard", .location = TOWN, .lines = 9, .quest = QuestId::KILL_ENEMIES},
    {.id = D::WIZARD_END_D9, .npc = "wizard", .location = TOWN, .lines = 8},
    {.id = D::WIZARD_ENTER_D10, .npc = "wizard", .location = TOWN, .lines = 6, .prohibits = true},
    {.id = D::WIZARD_END_D10, .npc = "wizard", .location = TOWN, .lines = 7},
    {.id = D::WIZARD_DARKEST_LORD_1, .npc = "wizard", .location = TOWN, .lines = 15},
    {.id = D::WIZARD_ENTER_D11, .npc = "wizard", .location = TOWN, .lines = 13, .prohibits = true},
    {.id = D::WIZARD_RESEARCH_3, .npc = "wizard", .location = TOWN, .lines = 5, .quest = QuestId::DUNGEON_RESEARCH_3, .prohibits = true},
    {.id = D::WIZARD_ODDITY_SHOP, .npc = "wizard", .location = TOWN, .lines = 6, .prohibits = true},
    {.id = D::WIZARD_FREE_WARPS, .npc = "wizard", .location = TOWN, .lines = 2},
    {.id = D::PRIMAL_GUY_INTRO, .npc = "wizard", .location = TOWN, .lines = 20, .prohibits = true},
    {.id = D::WIZARD_PRIMAL_ACCESS, .npc = "wizard", .location = TOWN, .lines = 5, .prohibits = true},
    {.id = D::PRIMAL_GUY_CONCLUSION, .npc = "wizard", .location = TOWN, .lines = 25, .prohibits = true},
    {.id = D::WIZARD_FETCH_QUEST_3, .npc = "wizard", .location = TOWN, .lines = 3, .quest = QuestId::WIZARD_FETCH_3},
    {.id = D::RECRUITER_INTRO, .npc = "recruiter", .location = TAVERN, .lines = 11},
    {.id = D::RECRUITER_ADDS_ADVENTURE_GUILD, .npc = "recruiter", .location = TAVERN, .lines = 8, .quest = QuestId::BUILD_ADVENTURE_GUILD},
    {.id = D::ID_BEING_END_D1, .npc = "interdimensional_being", .location = SPACE, .lines = 11},
    {.id = D::ID_BEING_D1_CHOSE_RELIC, .npc = "interdimensional_being", .location = SPACE, .lines = 2},
    {.id = D::ID_BEING_PARTING, .npc = "interdimensional_being", .location = SPACE, .lines = 2},
    {.id = D::ID_BEING_END_D2, .npc = "interdimensional_being", .location = SPACE, .lines = 8},
    {.id = D::ID_BEING_D2_CHOSE_RELIC, .npc = "interdimensional_being", .location = SPACE, .lines = 2},
    {.id = D::ID_BEING_END_D3, .npc = "interdimensional_being", .location = SPACE, .lines = 8},
    {.id = D::ID_BEING_D3_CHOSE_RELIC, .npc = "interdimensional_being", .location = SPACE, .lines = 1},
    {.id = D::ID_BEING_END_D4, .npc = "interdimensional_being", .location = SPACE, .lines = 8},
    {.id = D::ID_BEING_D4_CHOSE_RELIC, .npc = "interdimensional_being", .location = SPACE, .lines = 1},
    {.id = D::ID_BEING_END_D5, .npc = "interdimensional_being", .location = SPACE, .lines = 8},
    {.id = D::ID_BEING_D5_CHOSE_RELIC, .npc = "interdimensional_being", .location = SPACE, .lines = 1},
    {.id = D::ID_BEING_END_D6, .npc = "interdimensional_being", .location = SPACE, .lines = 11},
    {.id = D::ID_BEING_END_D7, .npc = "interdimensional_being", .location = SPACE, .lines = 14},
    {.id = D::ID_BEING_END_D8, .npc = "interdimensional_being", .location = SPACE, .lines = 15},
    {.id = D::ID_BEING_END_D10, .npc = "interdimensional_being", .location = SPACE, .lines = 13},
    {.id = D::ID_BEING_END_D9, .npc = "darkest_lord_hidden", .location = SPACE, .lines = 8, .jitter = true},
    {.id = D::DARK_LORD_D1_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 6},
    {.id = D::DARK_LORD_D1_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARK_LORD_D1_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 5},
    {.id = D::DARK_LORD_D2_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 7},
    {.id = D::DARK_LORD_D2_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARK_LORD_D2_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 5},
    {.id = D::DARK_LORD_D3_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 4},
    {.id = D::DARK_LORD_D3_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 3},
    {.id = D::DARK_LORD_D3_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 3},
    {.id = D::DARK_LORD_KICKED_OUT, .npc = "dark_lord", .location = TOWN, .lines = 13, .quest = QuestId::DEFEAT_DARKER_LORD, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_1, .npc = "dark_lord", .location = TOWN, .lines = 2},
    {.id = D::DARK_LORD_SURPRISED, .npc = "dark_lord", .location = TOWN, .lines = 11, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_2, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_D5_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 7},
    {.id = D::DARK_LORD_D5_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARK_LORD_D5_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 5},
    {.id = D::DARK_LORD_CRUSH, .npc = "dark_lord", .location = TOWN, .lines = 9, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_3, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_4, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_5, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_6, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_BUSINESS_PROPOSAL, .npc = "dark_lord", .location = TOWN, .lines = 10, .prohibits = true},
    {.id = D::DARK_LORD_D7_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 12},
    {.id = D::DARK_LORD_D7_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARK_LORD_D7_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 1},
    {.id = D::DARK_LORD_LIGHT_LORD, .npc = "dark_lord", .location = TOWN, .lines = 12, .quest = QuestId::TALK_TO_LIGHT_LORD, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_7, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_LIGHT_LORD_VISIT, .npc = "dark_lord", .location = TOWN, .lines = 6, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_8, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_LIGHT_LORD_DEFEAT, .npc = "dark_lord", .location = TOWN, .lines = 7, .prohibits = true},
    {.id = D::DARK_LORD_GENERIC_RESPONSE_9, .npc = "dark_lord", .location = TOWN, .lines = 1},
    {.id = D::DARK_LORD_D9_INTRO, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 4},
    {.id = D::DARK_LORD_D9_BATTLE, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 10},
    {.id = D::DARK_LORD_D9_DEFEAT, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 9},
    {.id = D::DARK_LORD_VICTORY, .npc = "dark_lord", .location = THRONE_ROOM, .lines = 16},
    {.id = D::DARK_LORD_FOR_HIRE, .npc = "dark_lord", .location = TOWN, .lines = 11, .prohibits = true},
    {.id = D::DARK_LORD_PRIMAL_CONCLUSION_1, .npc = "dark_lord", .location = DARKNESS, .lines = 3},
    {.id = D::DARK_LORD_PRIMAL_CONCLUSION_2, .npc = "dark_lord", .location = DARKNESS, .lines = 13},
    {.id = D::DARKER_LORD_D4_INTRO, .npc = "darker_lord", .location = THRONE_ROOM, .lines = 4},
    {.id = D::DARKER_LORD_D4_BATTLE, .npc = "darker_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARKER_LORD_D4_DEFEAT, .npc = "darker_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARK_LADY_D6_INTRO, .npc = "dark_lady", .location = THRONE_ROOM, .lines = 11},
    {.id = D::DARK_LADY_D6_BATTLE, .npc = "dark_lady", .location = THRONE_ROOM, .lines = 3},
    {.id = D::DARK_LADY_D6_DEFEAT, .npc = "dark_lady", .location = THRONE_ROOM, .lines = 4},
    {.id = D::LIGHT_LORD_D8_INTRO, .npc = "light_lord", .location = THRONE_ROOM, .lines = 11},
    {.id = D::LIGHT_LORD_D8_BATTLE, .npc = "light_lord", .location = THRONE_ROOM, .lines = 6},
    {.id = D::LIGHT_LORD_D8_DEFEAT, .npc = "light_lord", .location = THRONE_ROOM, .lines = 6},
    {.id = D::LORDS_ESCAPE, .npc = "light_lord", .location = THRONE_ROOM, .lines = 9},
    {.id = D::DARKEST_LORD_D10_INTRO, .npc = "darkest_lord", .location = THRONE_ROOM, .lines = 2},
    {.id = D::DARKEST_LORD_D10_BATTLE, .npc = "darkest_lord", .location = THRONE_ROOM, .lines = 19},
    {.id = D::DARKEST_LORD_TRANSFORM, .npc = "darkest_lord", .location = THRONE_ROOM, .lines = 4},
    {.id = D::THE_DARKEST_ONE_DEFEAT, .npc = "the_darkest_one", .location = THRONE_ROOM, .lines = 3, .jitter = true},
    {.id = D::THE_DARKEST_ONE_LAST_WORDS, .npc = "the_darkest_one", .location = THRONE_ROOM, .lines = 12},
    {.id = D::JANITOR_D1, .npc = "janitor", .location = THRONE_ROOM, .lines = 9},
    {.id = D::JANITOR_D2, .npc = "janitor", .location = THRONE_ROOM, .lines = 1},
    {.id = D::JANITOR_D3, .npc = "janitor", .location = THRONE_ROOM, .lines = 8},
    {.id = D::JANITOR_D4, .npc = "janitor", .location = THRONE_ROOM, .lines = 1},
    {.id = D::JANITOR_D5, .npc = "janitor", .location = THRONE_ROOM, .lines = 12},
    {.id = D::JANITOR_D6, .npc = "janitor", .location = THRONE_ROOM, .lines = 1},
    {.id = D::JANITOR_D7, .npc = "janitor", .location = THRONE_ROOM, .lines = 7},
    {.id = D::JANITOR_D8, .npc = "janitor", .location = THRONE_ROOM, .lines = 1},
    {.id = D::JANITOR_D9, .npc = "janitor", .location = THRONE_ROOM, .lines = 4},
    {.id = D::JANITOR_PRIMAL_1, .npc = "janitor", .location = MOUNTAIN, .lines = 4},
    {.id = D::MYSTERY_1M, .npc = "mystery", .location = THRONE_ROOM, .lines = 1, .jitter = true},
    {.id = D::MYSTERY_1M_PRIMAL, .npc = "mystery", .location = MOUNTAIN, .lines = 1, .jitter = true},
    {.id = D::PRIMAL_GUY_VISTA, .npc = "primal_guy", .location = VELDT, .lines = 7},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_1, .npc = "primal_guy", .location = TOWN, .lines = 1},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_2, .npc = "primal_guy", .location = TOWN, .lines = 1},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_3, .npc = "primal_guy", .location = TOWN, .lines = 1},
    {.id = D::PRIMAL_BOSS_1_BATTLE, .npc = "primal_boss_1", .location = MOUNTAIN, .lines = 3},
    {.id = D::PRIMAL_BOSS_1_DEFEAT, .npc = "primal_boss_1", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_2_BATTLE, .npc = "primal_boss_2", .location = MOUNTAIN, .lines = 3},
    {.id = D::PRIMAL_BOSS_2_DEFEAT, .npc = "primal_boss_2", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_3_BATTLE, .npc = "primal_boss_3", .location = MOUNTAIN, .lines = 3},
    {.id = D::PRIMAL_BOSS_3_DEFEAT, .npc = "primal_boss_3", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_4_BATTLE, .npc = "primal_boss_4", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_4_DEFEAT, .npc = "primal_boss_4", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_5_BATTLE, .npc = "primal_boss_5", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_5_DEFEAT, .npc = "primal_boss_5", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_6_BATTLE, .npc = "primal_boss_6", .location = MOUNTAIN, .lines = 4},
    {.id = D::PRIMAL_BOSS_6_DEFEAT, .npc = "primal_boss_6", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_7_BATTLE, .npc = "primal_boss_7", .location = MOUNTAIN, .lines = 3},
    {.id = D::PRIMAL_BOSS_7_DEFEAT, .npc = "primal_boss_7", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_8_BATTLE, .npc = "primal_boss_8", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_8_DEFEAT, .npc = "primal_boss_8", .location = MOUNTAIN, .lines = 1},
    {.id = D::PRIMAL_BOSS_9_BATTLE, .npc = "primal_boss_9", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_9_DEFEAT, .npc = "primal_boss_9", .location = MOUNTAIN, .lines = 2},
    {.id = D::PRIMAL_BOSS_10_BATTLE, .npc = "ancient_evil", .location = GAIA, .lines = 8},
    {.id = D::PRIMAL_BOSS_10_DEFEAT, .npc = "ancient_evil", .location = GAIA, .lines = 5},
};
// clang-format on

// A stretch of lines by one speaker.
struct Run {
    // Goes in front of the '|' as written, with no check that such a character exists. It need not
    // be the dialogue's NPC: the three DARK_LORD_D9 dialogues belong to dark_lord and are spoken
    // entirely by vacation_lord.
    std::string_view speaker;
    // The counts of a dialogue's runs must add up to its Row::lines, or CreateDialogues throws. A
    // speaker who returns later gets another run, as the janitor does in JANITOR_D1 with 3, 1 and
    // 1 lines.
    std::int32_t count;
};

// The dialogues whose lines are not the default (all by the NPC, "CONVO_" + the id's name + "_k"). An
// empty prefix keeps the default one, no runs keep the NPC as the one speaker; numbering starts at
// `first`, and a `whole` line is its prefix alone, unnumbered.
struct Lines {
    // Ties the entry to the Row with the same id. The lookup goes from the rows to this table, so
    // an entry whose id has no row is passed over without an error.
    NPCDialogueId id;
    // Used word for word, with no "CONVO_" put in front: the keys of WIZARD_DARKEST_LORD_1 run
    // from WIZARD_DARKEST_LORD_1_1 to WIZARD_DARKEST_LORD_1_15.
    std::string_view prefix = {};
    // Once given, runs replace the NPC as speaker for the whole dialogue, so the NPC's own lines
    // need runs too. In PRIMAL_GUY_INTRO the wizard is listed three times, and 2 + 12 + 1 + 1 + 4
    // makes the row's 20 lines.
    std::initializer_list<Run> speakers = {};
    // Lets two dialogues share one numbered series: OWNER_INTRO_1 takes CONVO_OWNER_JUNKIE_1 and
    // _2, and OWNER_INTRO_2 starts at 3 and takes _3 and _4. It is read only when runs are given,
    // so OWNER_INTRO_2 needs its run even though the one speaker is the NPC.
    std::int32_t first = 1;
    // Outranks `speakers` and `first`, which are then not read. It yields exactly one line, spoken
    // by the NPC, so the row's `lines` must be 1.
    bool whole = false;
};

// clang-format off
const std::initializer_list<Lines> kLines = {
    {.id = D::OWNER_INTRO_1, .prefix = "CONVO_OWNER_JUNKIE", .speakers = {{"tavern_owner", 1}, {"nectar_junkie", 1}}},
    {.id = D::OWNER_INTRO_2, .prefix = "CONVO_OWNER_JUNKIE", .speakers = {{"tavern_owner", 2}}, .first = 3},
    {.id = D::OWNER_COME_BACK_LATER, .prefix = "CONVO_OWNER_COME_BACK_LATER", .whole = true},
    {.id = D::OWNER_GIVE_EQUIPMENT, .prefix = "CONVO_OWNER_EQUIPMENT"},
    {.id = D::OWNER_FIRST_TAVERN_UPGRADES, .prefix = "CONVO_OWNER_FIRST_UPGRADES"},
    {.id = D::CARPENTER_MAILBOX, .prefix = "CONVO_CARPENTER_MAILBOX", .whole = true},
    {.id = D::JUNKIE_BATTLE_1, .prefix = "CONVO_JUNKIE_BATTLE_1", .whole = true},
    {.id = D::JUNKIE_BATTLE_2, .prefix = "CONVO_JUNKIE_BATTLE_2", .whole = true},
    {.id = D::JUNKIE_BATTLE_3, .prefix = "CONVO_JUNKIE_BATTLE_3", .whole = true},
    {.id = D::JUNKIE_BATTLE_4, .prefix = "CONVO_JUNKIE_BATTLE_4", .whole = true},
    {.id = D::BLACKSMITH_EXPLAIN_CRAFTING, .prefix = "CONVO_BLACKSMITH_CRAFTING"},
    {.id = D::BLACKSMITH_FILL_COMPENDIUM, .prefix = "CONVO_BLACKSMITH_COMPENDIUM"},
    {.id = D::DARK_LORD_D9_INTRO, .speakers = {{"vacation_lord", 4}}},
    {.id = D::DARK_LORD_D9_BATTLE, .speakers = {{"vacation_lord", 10}}},
    {.id = D::DARK_LORD_D9_DEFEAT, .speakers = {{"vacation_lord", 9}}},
    {.id = D::LORDS_ESCAPE, .speakers = {{"light_lord", 3}, {"dark_lady", 3}, {"darker_lord", 3}}},
    {.id = D::WIZARD_DARKEST_LORD_1, .prefix = "WIZARD_DARKEST_LORD_1"},
    {.id = D::JANITOR_D1, .speakers = {{"janitor", 3}, {"living_party_member", 2}, {"janitor", 1}, {"living_party_member", 2}, {"janitor", 1}}},
    {.id = D::JANITOR_D3, .speakers = {{"janitor", 7}, {"living_party_member", 1}}},
    {.id = D::JANITOR_D5, .speakers = {{"janitor", 5}, {"living_party_member", 5}, {"janitor", 2}}},
    {.id = D::JANITOR_D7, .speakers = {{"living_party_member", 5}, {"janitor", 2}}},
    {.id = D::JANITOR_D9, .speakers = {{"living_party_member", 1}, {"janitor", 3}}},
    {.id = D::INTRO_CUTSCENE_BATTLE_1, .speakers = {{"carpenter", 1}, {"nurse", 1}, {"carpenter", 1}, {"nectar_junkie", 1}, {"nurse", 1}}},
    {.id = D::INTRO_CUTSCENE_BATTLE_2, .speakers = {{"nectar_junkie", 1}, {"miner", 1}, {"carpenter", 2}, {"miner", 1}}},
    {.id = D::INTRO_CUTSCENE_BATTLE_3, .speakers = {{"blacksmith", 1}, {"huntress", 1}, {"darkest_lord", 7}}},
    {.id = D::MYSTERY_1M, .prefix = "CONVO_MYSTERY_1", .whole = true},
    {.id = D::CARPENTER_CUSTOMIZE_STRUCTURE_AVAILABLE, .prefix = "CONVO_CARPENTER_CUSTOMIZE_AVAILABLE"},
    {.id = D::PRIMAL_GUY_INTRO, .speakers = {{"wizard", 2}, {"primal_guy", 12}, {"wizard", 1}, {"primal_guy", 1}, {"wizard", 4}}},
    {.id = D::PRIMAL_BOSS_10_BATTLE, .speakers = {{"ancient_evil", 5}, {"gaia", 3}}},
    {.id = D::MYSTERY_1M_PRIMAL, .prefix = "CONVO_MYSTERY_2", .whole = true},
    {.id = D::PRIMAL_GUY_CONCLUSION, .prefix = "CONVO_WIZARD_PRIMAL_CONCLUSION",
     .speakers = {{"primal_guy", 1}, {"wizard", 3}, {"primal_guy", 1}, {"wizard", 1}, {"primal_guy", 1}, {"wizard", 1},
                  {"primal_guy", 1}, {"wizard", 1}, {"primal_guy", 7}, {"wizard", 1}, {"primal_guy", 1}, {"wizard", 2},
                  {"primal_guy", 2}, {"wizard", 2}}},
    {.id = D::DARK_LORD_PRIMAL_CONCLUSION_1, .prefix = "DARK_LORD_PRIMAL_CONCLUSION_1", .speakers = {{"dark_lord", 1}, {"primal_guy", 1}, {"dark_lord", 1}}},
    {.id = D::DARK_LORD_PRIMAL_CONCLUSION_2, .prefix = "DARK_LORD_PRIMAL_CONCLUSION_2",
     .speakers = {{"primal_guy", 1}, {"dark_lord", 1}, {"primal_guy", 1}, {"dark_lord", 3}, {"primal_guy", 5}, {"dark_lord", 2}}},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_1, .prefix = "CONVO_PRIMAL_GUY_GENERIC_RESPONSE_1", .whole = true},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_2, .prefix = "CONVO_PRIMAL_GUY_GENERIC_RESPONSE_2", .whole = true},
    {.id = D::PRIMAL_GUY_GENERIC_RESPONSE_3, .prefix = "CONVO_PRIMAL_GUY_GENERIC_RESPONSE_3", .whole = true},
};
// clang-format on

std::vector<std::shared_ptr<NPCDialogue>>& Table() {
    // Constructed on the first call, so it exists however early it is asked for, and it lasts
    // until the program ends. It is the only state that the static functions below share.
    static std::vector<std::shared_ptr<NPCDialogue>> table;
    return table;
}

// Returns the override for an id, or nullptr when the dialogue keeps the default keys and speaker.
// The pointer leads into kLines, which lives as long as the program, so the caller must not free
// it.
const Lines* FindLines(NPCDialogueId inId) {
    // A linear scan, made once per row while the table is built and not when a dialogue is looked
    // up. The loop variable must stay a reference: with a copy, the address returned would be that
    // of a local that is gone.
    for (const Lines& lines : kLines)
        if (lines.id == inId) return &lines;
    return nullptr;
}

}  // namespace

// Joins the speaker and the text key into the one string a line is kept as: "nectar_junkie" and
// "CONVO_JUNKIE_BATTLE_1" give "nectar_junkie|CONVO_JUNKIE_BATTLE_1". Nothing is escaped, so '|'
// has to stay out of both parts if the border between them is to remain clear.
std::string NPCDialogue::BuildLine(std::string_view inCharId, std::string_view inDialogue) {
    // Copies the characters, so the result does not depend on the views, which may point into a
    // caller's temporary.
    std::string line(inCharId);
    line += '|';
    line += inDialogue;
    return line;
}

// Makes the numbered lines of a dialogue with a single speaker by calling BuildLine once per
// number. With "wizard", "CONVO_WIZARD_END_D3" and 4, the result runs from
// "wizard|CONVO_WIZARD_END_D3_1" to "wizard|CONVO_WIZARD_END_D3_4".
std::vector<std::string> NPCDialogue::BuildLines(std::string_view inChardId, std::string_view inDialogueId,
                                                 std::int32_t inNumLines) {
    std::vector<std::string> lines;
    // Keys are numbered from 1, and a count of zero or less gives an empty vector. The joined key
    // is a temporary that lives until the push_back is done, which is long enough for BuildLine to
    // copy from its view.
    for (std::int32_t k = 1; k <= inNumLines; ++k)
        lines.push_back(BuildLine(inChardId, std::string(inDialogueId) + "_" + std::to_string(k)));
    return lines;
}

// Sets the quest id and the flag together, so the flag tells whether the id means anything. The id
// is not checked here: a call with 0 would still raise the flag, so callers must filter out "no
// quest" first. A second call replaces the earlier quest.
void NPCDialogue::GiveQuestUponCompletion(std::int32_t inQuestId) {
    _questIdGivenUponCompletion = inQuestId;
    _givesQuestUponCompletion = true;
}

// Raises the flag, or throws for the tavern owner before anything has changed, so a caller that
// catches the exception still has the dialogue as it was.
void NPCDialogue::MarkAsProhibitingOtherTownRequests() {
    // Goes by NPC, not by location: the recruiter's dialogues are set in TAVERN too and would be
    // accepted, while the owner's INTRO_CUTSCENE_OWNER_1 is set in TOWN and would be refused.
    if (_targetNPC == "tavern_owner")
        throw std::logic_error(
            "Cannot mark Tavern Owner dialogues as high priority/prohibitive since he is INSIDE the tavern");
    _prohibitsOtherTownRequests = true;
}

// Builds the whole set anew from the constant tables. For each row it creates the object, works
// out the line strings, and then applies quest, prohibition and jitter. A second call gives the
// same content in new objects, and the old ones are destroyed unless a shared_ptr elsewhere still
// holds them.
void NPCDialogue::CreateDialogues() {
    // Kept local until the last row has passed its checks, so an exception part way discards the
    // new dialogues and leaves the previous set in place.
    std::vector<std::shared_ptr<NPCDialogue>> table;
    for (const Row& row : kDialogues) {
        // The id is handed over as a plain integer, the form in which GetDialogue compares it. The
        // std::string is spelled out because a string_view does not convert to one implicitly.
        auto dialogue =
            std::make_shared<NPCDialogue>(static_cast<std::int32_t>(row.id), std::string(row.npc), row.location);
        // Renaming an enumerator in NPCDialogueId changes these keys with it, since
        // OWNER_KILL_RATS gives CONVO_OWNER_KILL_RATS. If the texts are to keep their old keys
        // after a rename, give the dialogue an explicit prefix in kLines.
        const std::string defaultPrefix = "CONVO_" + std::string(EnumName(row.id));
        const Lines* special = FindLines(row.id);
        // No entry in kLines: the NPC speaks every line, and row.lines alone sets how many there
        // are. OWNER_KILL_RATS, with 4, gets tavern_owner|CONVO_OWNER_KILL_RATS_1 to _4. There is
        // nothing to compare the count with, so this branch has no check.
        if (!special) {
            dialogue->SetLines(BuildLines(row.npc, defaultPrefix, row.lines));
        } else {
            // Entries that change only the speakers leave the prefix empty: LORDS_ESCAPE keeps
            // CONVO_LORDS_ESCAPE and numbers it from 1 to 9 across its three speakers.
            const std::string prefix = special->prefix.empty() ? defaultPrefix : std::string(special->prefix);
            std::vector<std::string> lines;
            // A number at the end of such a prefix is part of the key itself.
            // PRIMAL_GUY_GENERIC_RESPONSE_1 must give CONVO_PRIMAL_GUY_GENERIC_RESPONSE_1, whereas
            // the numbered branches would make it CONVO_PRIMAL_GUY_GENERIC_RESPONSE_1_1.
            if (special->whole) {
                lines.push_back(BuildLine(row.npc, prefix));
            } else if (special->speakers.size() == 0) {
                // Only the prefix differs from the default here: BLACKSMITH_EXPLAIN_CRAFTING
                // becomes blacksmith|CONVO_BLACKSMITH_CRAFTING_1 to _5. Numbering starts at 1
                // whatever `first` says, because BuildLines is not given it.
                lines = BuildLines(row.npc, prefix, row.lines);
            } else {
                // Declared outside both loops so that the numbering carries on when the speaker
                // changes. Starting again with each run would give two speakers the same key.
                std::int32_t k = special->first;
                // Here i counts within a run and k over the whole dialogue. In JANITOR_D1 the
                // janitor gets keys 1 to 3, living_party_member 4 and 5, the janitor 6,
                // living_party_member 7 and 8, and the janitor 9. A run with a count of zero adds
                // nothing and uses up no number.
                for (const Run& run : special->speakers)
                    for (std::int32_t i = 0; i < run.count; ++i, ++k)
                        lines.push_back(BuildLine(run.speaker, prefix + "_" + std::to_string(k)));
            }
            // Catches runs and row counts that have drifted apart, and a whole line on a row of
            // more than one. JANITOR_D5 has runs of 5 + 5 + 2 = 12 and a row of 12; changing
            // either side alone ends the build here, with the dialogue's name in the message. The
            // cast avoids comparing the unsigned size() with a signed count.
            if (static_cast<std::int32_t>(lines.size()) != row.lines)
                throw std::logic_error("Dialogue " + std::string(EnumName(row.id)) + " has the wrong number of lines");
            // The vector is moved because it is not needed again; the check above has to come
            // first, since it reads the size.
            dialogue->SetLines(std::move(lines));
        }
        // Zero is Row's default for "no quest". Without this test every dialogue would be flagged
        // as giving a quest, most of them quest 0.
        if (static_cast<int>(row.quest) > 0) dialogue->GiveQuestUponCompletion(static_cast<std::int32_t>(row.quest));
        // Can throw, so a wrongly flagged owner row shows up when the table is built and not when
        // the player reaches that dialogue.
        if (row.prohibits) dialogue->MarkAsProhibitingOtherTownRequests();
        if (row.jitter) dialogue->AddJitter();
        // Appending keeps the order of kDialogues, so an index into the result follows the row
        // order and must not be taken for a dialogue id.
        table.push_back(std::move(dialogue));
    }
    // Replaces the old set in one step. The vector object itself stays the same, so a reference
    // from dialogues() remains valid and now shows the new contents. Iterators into it must not be
    // used after this, nor references from an earlier GetDialogue, unless a shared_ptr still keeps
    // that dialogue alive.
    Table() = std::move(table);
}

// Hands out the shared vector itself, not a copy. The const covers the vector and its pointers but
// not the dialogues they point to, so a change made through an element is seen by everyone who
// uses the table.
const std::vector<std::shared_ptr<NPCDialogue>>& NPCDialogue::dialogues() { return Table(); }

// Returns a reference to the object in the shared table, so the caller neither owns it nor may
// keep it across another CreateDialogues. Callers holding a result of GetFirstActiveUnseenDialogue
// should test it for -1, its "nothing to say" value, before passing it on.
const NPCDialogue& NPCDialogue::GetDialogue(std::int32_t inId) {
    // Searches by id from front to back, so the cost grows with the number of dialogues. Code that
    // needs the same dialogue many times can keep the result while the table stays unchanged.
    for (const auto& dialogue : Table())
        if (dialogue->_id == inId) return *dialogue;
    // Reached for an unknown id, and for any id at all while the table is still empty. The return
    // type is a reference, so there is no null to give back and the exception is the only way to
    // report a miss.
    throw std::out_of_range("Dialogue id " + std::to_string(inId) + " doesn't exist");
}

}  // namespace brim
