// The story's general rules, whichever the segment: first visits to menus, mechanics met for the first
// time, and the adventure's dialogue hooks, where lords speak before their battles and after their falls.

#include <string>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GlobalEvent.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/IAdventureDialogueHooks.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryManager.h"
#include "story/StoryRules.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace S = StorySegment;

namespace {

constexpr float LOOPED_AUDIO_FADE = 0.85f;

// Dereferences the service pointer without a test, so call it only while a story manager is
// registered. The OK follow-ups at the end use it because they are passed on as plain callbacks,
// without a StoryRules object.
StoryManager& Story() { return *GameServices::Get().storyManager; }

// Without an audio system this does nothing, so the boss rules can call it unconditionally.
void FadeOutLoopedAudio() {
    if (AudioSystem* audio = GameServices::Get().audioSystem) audio->FadeOutAllLoopedAudio(LOOPED_AUDIO_FADE);
}

// Both numbers are dialogue ids, used by BattleStart: intro for the battle of the challenge,
// battle for the fight itself.
struct LordDialogues {
    int intro, battle;
};

// The lord of each dimension: what he says when he first shows himself, and before he fights.
constexpr LordDialogues LORDS[] = {
    {.intro = 20, .battle = 21},    // 1: the dark lord
    {.intro = 34, .battle = 35},    // 2: the mirror's dark lord
    {.intro = 54, .battle = 55},    // 3: the tide's
    {.intro = 65, .battle = 66},    // 4: the darker lord
    {.intro = 77, .battle = 78},    // 5: the dark lord in his machine
    {.intro = 91, .battle = 92},    // 6: the dark lady
    {.intro = 105, .battle = 106},  // 7: the call
    {.intro = 118, .battle = 119},  // 8: the light lord
    {.intro = 131, .battle = 132},  // 9: the vacation lord
    {.intro = 141, .battle = 142},  // 10: the darkest lord
};

// Dimensions count from 1 and the table from 0, so dimension 3 reads LORDS[2], with dialogues 54
// and 55. Dimensions outside 1 to 10 give null, which BattleStart takes as nobody speaking. The
// rows must therefore stay in dimension order.
const LordDialogues* LordOf(int inDimension) {
    return inDimension >= 1 && inDimension <= 10 ? &LORDS[inDimension - 1] : nullptr;
}

// PreDeath finds a row by its exact enemyId. It tests nextSegment and flag separately, so a row
// may use either, both or neither.
struct BossFall {
    const char* enemyId;
    int dialogue;
    int nextSegment;  // 0: the story does not move
    int flag;         // -1: no flag
};

// What each story boss says as it falls, and what its fall moves on.
constexpr BossFall FALLS[] = {
    {.enemyId = "dark_lord", .dialogue = 22, .nextSegment = S::TRAVEL_TO_D2, .flag = -1},
    {.enemyId = "chameleon", .dialogue = 36, .nextSegment = S::TRAVEL_TO_D3, .flag = -1},
    {.enemyId = "lobster", .dialogue = 56, .nextSegment = S::TRAVEL_TO_D4, .flag = -1},
    {.enemyId = "darker_lord_large", .dialogue = 67, .nextSegment = S::TRAVEL_TO_D5, .flag = -1},
    {.enemyId = "dark_lord_mech", .dialogue = 79, .nextSegment = S::TRAVEL_TO_D6, .flag = -1},
    {.enemyId = "dark_lady_large", .dialogue = 93, .nextSegment = S::TRAVEL_TO_D7, .flag = -1},
    {.enemyId = "phone", .dialogue = 107, .nextSegment = S::TRAVEL_TO_D8, .flag = -1},
    {.enemyId = "light_lord_large", .dialogue = 120, .nextSegment = S::TRAVEL_TO_D9, .flag = -1},
    {.enemyId = "vacation_lord_large", .dialogue = 133, .nextSegment = S::TRAVEL_TO_D10, .flag = -1},
    {.enemyId = "the_darkest_one", .dialogue = 144, .nextSegment = S::TRAVEL_TO_D11, .flag = -1},
    {.enemyId = "primal_boss_1",
     .dialogue = 182,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_1_DEFEATED)},
    {.enemyId = "primal_boss_2",
     .dialogue = 184,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_2_DEFEATED)},
    {.enemyId = "primal_boss_3",
     .dialogue = 186,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_3_DEFEATED)},
    {.enemyId = "primal_boss_4",
     .dialogue = 188,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_4_DEFEATED)},
    {.enemyId = "primal_boss_5",
     .dialogue = 190,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_5_DEFEATED)},
    {.enemyId = "primal_boss_6",
     .dialogue = 192,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_6_DEFEATED)},
    {.enemyId = "primal_boss_7",
     .dialogue = 194,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_7_DEFEATED)},
    {.enemyId = "primal_boss_8",
     .dialogue = 196,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_8_DEFEATED)},
    {.enemyId = "primal_boss_9",
     .dialogue = 198,
     .nextSegment = 0,
     .flag = static_cast<int>(Flag::PRIMAL_BOSS_9_DEFEATED)},
    {.enemyId = "gaia", .dialogue = 200, .nextSegment = 0, .flag = static_cast<int>(Flag::PRIMAL_BOSS_10_DEFEATED)},
};

// The ten primal guardians' words before their battles, Gaia's last.
constexpr std::pair<const char*, int> PRIMAL_BATTLE_DIALOGUES[] = {
    {"primal_boss_1", 181}, {"primal_boss_2", 183}, {"primal_boss_3", 185}, {"primal_boss_4", 187},
    {"primal_boss_5", 189}, {"primal_boss_6", 191}, {"primal_boss_7", 193}, {"primal_boss_8", 195},
    {"primal_boss_9", 197}, {"gaia", 199},
};

// The wizard's closing words of each dimension: the portal can be mended once he has spoken.
constexpr int WIZARD_DIMENSION_ENDINGS[] = {26, 37, 57, 70, 80, 94, 108, 125, 134, 148};

// Held in 64 bits like the battle number that BattleStart parses and compares with it.
constexpr std::int64_t MYSTERY_BATTLE = 1'000'001;

}  // namespace

// Handles the one event now being processed: the first matching branch runs and the rest are
// skipped. What Param() and IntParam() mean depends on the event: a menu name, an item id, a quest
// id, a battle number and so on. Most first-time tips are guarded by a flag in the save file, so
// they do not return after a reload of the same save. The bool results of the helpers are not used
// here.
void StoryRules::ApplyGeneralRules() {
    if (Is(GlobalEvent::MENU_PRESENTED)) {
        MenuPresented();
    } else if (Is(GlobalEvent::PURCHASE_MADE)) {
        PurchaseMade();
    } else if (Is(GlobalEvent::CHAR_EQUIPMENT_CHANGED)) {
        CheckForSlottedItemExplanation();
    } else if (Is(GlobalEvent::CRAFTING_RECIPE_SELECTED)) {
        // The flag is tested first, so the item is no longer looked up once the tip has been
        // shown.
        if (!file.FlagIsSet(Flag::SEEN_CRAFTABLE_ITEM_WITH_SLOT) && Item::GetItem(Param()).HasAGemSlot()) {
            file.SetFlag(Flag::SEEN_CRAFTABLE_ITEM_WITH_SLOT, true);
            Dialogue(49);
        }
    } else if (Is(GlobalEvent::QUEST_ACCEPTED)) {
        if (!file.FlagIsSet(Flag::SEEN_FETCH_QUEST) && Quest::GetQuest(IntParam()).IsFetchQuest()) {
            file.SetFlag(Flag::SEEN_FETCH_QUEST, true);
            OkChain({"DIALOG_FETCH_QUEST_RECEIVED_1", "DIALOG_FETCH_QUEST_RECEIVED_2"});
        }
    } else if (Is(GlobalEvent::QUEST_CLAIMED)) {
        // Quest 21 is the one MenuPresented offers to complete at the blacksmith's. No flag is
        // needed here, as the message hangs on the claim itself.
        if (IntParam() == 21) OkDialog("DIALOG_FORGE_2_AVAILABLE");
    } else if (Is(GlobalEvent::START_BATTLE_DIALOGUE_HOOK)) {
        BattleStart();
    } else if (Is(GlobalEvent::END_BATTLE_DIALOGUE_HOOK)) {
        IAdventureDialogueHooks* hooks = Hooks();
        // The adventure can only be non-null when hooks is, so the test of adventure below also
        // covers the later call through hooks.
        Adventure* adventure = hooks ? hooks->ObservedAdventure() : nullptr;
        if (!file.FlagIsSet(Flag::SEEN_ADVENTURE_KEY) && adventure && adventure->keys >= 1) {
            file.SetFlag(Flag::SEEN_ADVENTURE_KEY, true);
            // The pause is asked for only when there are dialogs to show; otherwise the end of the
            // battle runs on undisturbed.
            hooks->PauseForEndBattleDialogueHook();
            OkChain({"DIALOG_KEYS_1", "DIALOG_KEYS_2"});
        }
    } else if (Is(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK)) {
        PreDeath();
    } else if (Is(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED)) {
        // What counts is that the save file holds a gem when the results close. Until it does, the
        // flag stays unset and the test is repeated after the next adventure.
        if (!file.FlagIsSet(Flag::SEEN_GEM_IN_DUNGEON) && file.HasAGem()) {
            file.SetFlag(Flag::SEEN_GEM_IN_DUNGEON, true);
            OkChain({"DIALOG_FOUND_GEM_1", "DIALOG_FOUND_GEM_2"});
        }
    } else if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED)) {
        DialogueFinished();
    } else if (Is(GlobalEvent::CHAR_HIRED)) {
        if (Param() == "chef" && !file.FlagIsSet(Flag::SEEN_CHEF_HIRED)) {
            OkDialog("CHEF_TUTORIAL_1");
            file.SetFlag(Flag::SEEN_CHEF_HIRED, true);
        }
    }
}

// Returns true when a branch has taken charge of the menu, false when no rule applied. Each branch
// returns at once, so one visit never stacks two explanations. A menu whose tip is already spent
// falls through to the later tests.
bool StoryRules::MenuPresented() {
    const std::string& name = Param();
    const StoryScreens& screens = StoryScreens::Get();
    // Takes a short name such as "Party" and leaves the matching to UISystem. The quest log and
    // blacksmith tests further down compare the full object name instead.
    auto menuIs = [&](std::string_view inPartial) { return UISystem::IsMenuName(inPartial, name); };
    // Tests and sets in one step: true the first time, false afterwards. Because it spends the
    // flag, it must stand last in a condition; placed earlier, it would use up the tip on a visit
    // where the other conditions fail.
    auto once = [&](Flag inFlag) {
        if (file.FlagIsSet(inFlag)) return false;
        file.SetFlag(inFlag, true);
        return true;
    };

    if (menuIs("Party")) {
        // One tip a visit: the first visit explains the party, later ones what is new in it.
        if (once(Flag::SEEN_PARTY_MENU)) {
            OkChain({"DIALOG_PARTY_MENU"});
        } else if (!file.FlagIsSet(Flag::SEEN_CHAR_WITH_MEALS_SLOT) && file.PartyContainsCharacterClass("chef")) {
            // The second half of the chef's tutorial. The first half plays on CHAR_HIRED, while
            // this one waits until a chef is in the party and the party menu is opened.
            file.SetFlag(Flag::SEEN_CHAR_WITH_MEALS_SLOT, true);
            OkDialog("CHEF_TUTORIAL_2");
        } else if (!file.FlagIsSet(Flag::SEEN_CHAR_WITH_TWO_ACC_SLOTS) &&
                   file.PartyContainsCharacterWithTwoAccessorySlots()) {
            file.SetFlag(Flag::SEEN_CHAR_WITH_TWO_ACC_SLOTS, true);
            OkChain({"DIALOG_CHAR_TWO_ACC_SLOTS"});
        } else {
            // Reached when no earlier tip was due, either because it was already seen or because
            // the party does not meet its condition.
            CheckForSlottedItemExplanation();
        }
        // The party menu counts as handled even when no tip was due.
        return true;
    }
    if (menuIs("NectarScripts") && once(Flag::SEEN_NECTAR_SCRIPT_MENU)) {
        OkChain(
            {"DIALOG_NECTAR_SCRIPT_1", "DIALOG_NECTAR_SCRIPT_2", "DIALOG_NECTAR_SCRIPT_3", "DIALOG_NECTAR_SCRIPT_4"});
        return true;
    }
    if (menuIs("Stables") && once(Flag::SEEN_STABLES)) {
        OkChain({"DIALOG_STABLES_1", "DIALOG_STABLES_2"});
        return true;
    }
    if (menuIs("Arena") && once(Flag::SEEN_ARENA)) {
        OkChain({"DIALOG_ARENA_1", "DIALOG_ARENA_2"});
        return true;
    }
    if (menuIs("ItemsNew")) {
        // With no source object or no hook joined, the mode is an empty string. It matches neither
        // case below, so no tip is shown and no flag is spent.
        const std::string mode = source && screens.itemMenuMode ? screens.itemMenuMode(*source) : std::string();
        if (mode == "SLOT_GEMS" && once(Flag::SEEN_GEM_SLOT_MENU)) {
            // The second page depends on whether the player has a gem to put in the slot.
            OkChain(
                {"DIALOG_SLOT_GEM_MENU_1", file.HasAGem() ? "DIALOG_SLOT_GEM_MENU_2" : "DIALOG_SLOT_GEM_MENU_2_ALT"});
            return true;
        }
        // Here the record of seen dialogues does the work that a flag does for the other menus.
        if (mode == "PLATE" && !story.HasSeenDialogue(175)) {
            Dialogue(175);
            return true;
        }
    }
    // The introduction flag is tested before once(), so opening the warp menu before the primal
    // land is known does not use up the explanation.
    if (menuIs("Warp") && file.FlagIsSet(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED) && once(Flag::PRIMAL_WARP_EXPLAINED)) {
        OkDialog("DIALOG_PRIMAL_WARP_SCREEN", &StoryRules::OnPrimalWarpExplained);
        return true;
    }
    if (name == "ui_UIMenuQuestLog" && file.HasAFulfilledFetchQuest() && once(Flag::SEEN_FETCH_QUEST_FULFILLED)) {
        OkChain({"DIALOG_FETCH_QUEST_FULFILLED_1", "DIALOG_FETCH_QUEST_FULFILLED_2"});
        return true;
    }
    if (name == "ui_UIMenuChoicesBLACKSMITH_SHOP" && file.HasQuest(21)) {
        // The blacksmith's first fetch: once the goods are in hand, he asks for them as soon as he is visited.
        const Quest& quest = file.GetQuest(21);
        // No flag limits this: until the reward is claimed, each visit with the goods in hand
        // brings the quest up again.
        if (!quest.rewardClaimed() && quest.HasFulfilledAllFetchQuestTasks(file)) {
            // GetQuest gave a reference, but DisplayCompletedQuest is handed the pointer kept in
            // the quest list, so the list is searched for it.
            for (const auto& each : file.GetQuests())
                if (each->id() == 21)
                    if (QuestAndAchievementManager* quests = GameServices::Get().questAndAchievementManager)
                        quests->DisplayCompletedQuest(each);
            return true;
        }
    }
    return false;
}

// Returns false when the purchase has no rule here. A nectar whose class can be hired in the
// tavern returns true without a message. PurchasableExists is asked before GetPurchasable, so an
// unknown id never reaches the lookup.
bool StoryRules::PurchaseMade() {
    const std::string& id = Param();
    if (id == "TAP_SELECT") {
        OkDialog("DIALOG_EXPLAIN_TAP_SELECT");
    } else if (id == "ADVENTURE_LOG") {
        OkDialog("DIALOG_EXPLAIN_ADVENTURE_LOG");
    } else if (id == "ODDITY_FREE_WARPS") {
        Dialogue(173);
    } else if (Purchasable::PurchasableExists(id) && Purchasable::GetPurchasable(id).category() == "NECTAR") {
        // A nectar for a class the tavern never sees walk in: say where to find him instead.
        try {
            if (!PlayerCharacterData::GetClassThatRequiresNectar(id).canBeHiredInTavern)
                OkDialog("PURCHASED_NECTAR_FOR_NON_TAVERN_CLASS");
        } catch (const std::out_of_range&) {
            return false;  // a nectar no class asks for
        }
    } else {
        return false;
    }
    return true;
}

// Reacts to the id of the dialogue that has just closed; other ids return false. The result is
// true on a match even if there is no event queue to broadcast on.
bool StoryRules::DialogueFinished() {
    const int id = IntParam();
    // For example, id 57 matches the third ending and announces that the portal can be fixed,
    // while id 58 passes through the whole loop.
    for (int ending : WIZARD_DIMENSION_ENDINGS) {
        if (id != ending) continue;
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::PORTAL_CAN_BE_FIXED);
        return true;
    }
    // Dialogue 56 is the lobster's line in FALLS. Quest 17 is removed before QUEST_FAILED goes
    // out, so listeners find it already gone from the file.
    if (id == 56) {
        // The tide's lord is beaten: the tavern owner's warning was not heeded.
        if (file.HasQuest(17)) file.RemoveQuest(17);
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::QUEST_FAILED);
        return true;
    }
    return false;
}

// Chooses at most one dialogue for the battle about to start. The order of the branches is their
// priority: scripted first trip, lord's challenge, lord's fight, primal boss, janitor, then the
// special battle numbers. The choice is dropped at the end if it has been heard before.
void StoryRules::BattleStart() {
    IAdventureDialogueHooks* hooks = Hooks();
    Adventure* adventure = hooks ? hooks->ObservedAdventure() : nullptr;
    if (!adventure) return;
    const DungeonId dungeon = adventure->dungeon().type();
    // The event's parameter must be a decimal number, as std::stoll throws on text it cannot read.
    const std::int64_t battle = std::stoll(Param());
    const int dimension = file.GetCurDimension();
    const LordDialogues* lord = LordOf(dimension);

    // Stays at -1 when nobody has anything to say.
    int dialogue = -1;
    std::string_view align = "top";
    // Battles 98, 99 and 100 give dialogues 164, 165 and 166. Until the intro flag is set, none of
    // the later branches is considered, whatever the battle.
    if (!file.FlagIsSet(Flag::SEEN_INTRO_CUTSCENE)) {
        // The scripted first trip: the darkest lord's three battles.
        if (battle >= 98 && battle <= 100) dialogue = 164 + static_cast<int>(battle - 98);
    } else if (file.DarkLordIssuesChallengeAtBattle(battle, dungeon)) {
        // Recorded as soon as the challenge battle starts, before the test for an already heard
        // dialogue, so the story knows of the challenge even if nothing is said.
        file.SetFlag(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE, true);
        if (lord) dialogue = lord->intro;
        align = "middle";
    } else if (file.DarkLordFightsAtBattle(battle, dungeon)) {
        if (lord) dialogue = lord->battle;
        align = "middle";
    } else if (auto boss = dungeon == DungeonId::PRIMAL ? file.GetPrimalBossForBattle(battle) : std::nullopt) {
        // For example, primal_boss_4 says 187 here and 188 when it falls. A boss missing from the
        // table stays silent.
        for (const auto& [enemy, words] : PRIMAL_BATTLE_DIALOGUES)
            if (*boss == enemy) dialogue = words;
    } else if (file.JanitorFightsAtBattle(battle, dungeon)) {
        // In the castle the line follows the dimension: 3 gives 157, and 1 to 9 span 155 to 163.
        // Dimension 10 and other dungeons get no line; the primal land has its own.
        if (dungeon == DungeonId::PRIMAL)
            dialogue = 210;
        else if (dungeon == DungeonId::CASTLE && dimension >= 1 && dimension <= 9)
            dialogue = 154 + dimension;
    } else if (battle == MYSTERY_BATTLE) {
        align = "middle";
        if (dungeon == DungeonId::PRIMAL) {
            dialogue = 201;
        } else {
            // A million battles in: the voice speaks every time anyone gets this far.
            hooks->PauseForStartBattleDialogueHook();
            Dialogue(170, align);
            // Returning here skips the already-heard test below, which would otherwise silence the
            // voice after its first time.
            return;
        }
    } else if (battle == 10 && dungeon == DungeonId::CASTLE &&
               adventure->playerTeam.LivingMemberIsFromClass("nectar_junkie")) {
        // Spoken in the castle's battle 10, and only if a nectar_junkie in the party is still
        // alive.
        dialogue = 40;
        align = "middle";
    }
    // This keeps the chosen lines to one hearing, so fighting the same battle again starts without
    // a pause.
    if (dialogue < 0 || story.HasSeenDialogue(dialogue)) return;
    hooks->PauseForStartBattleDialogueHook();
    Dialogue(dialogue, align);
}

// Enemies that are not in FALLS pass through without any effect. For a listed boss, the words, the
// story's move, the flag, the music and the pause all happen in this one call.
void StoryRules::PreDeath() {
    const std::string& enemy = Param();
    if (GameContext::arenaChallenge) {
        // The arena has no story: only the boss rush's last foe takes the music with him.
        if (GameContext::arenaChallenge->isBossRush() && enemy == "the_darkest_one") FadeOutLoopedAudio();
        return;
    }
    // An enemy with the id dark_lord met in another dimension must not count, or its fall would
    // move the story to TRAVEL_TO_D2.
    if (enemy == "dark_lord" && file.GetCurDimension() != 1) return;
    for (const BossFall& fall : FALLS) {
        if (enemy != fall.enemyId) continue;
        Dialogue(fall.dialogue);
        // The lobster, for example, speaks 56 and moves the story to TRAVEL_TO_D4 without a flag.
        // primal_boss_3 speaks 186, leaves the segment alone and sets PRIMAL_BOSS_3_DEFEATED.
        if (fall.nextSegment) MoveTo(fall.nextSegment);
        if (fall.flag >= 0) file.SetFlag(fall.flag, true);
        FadeOutLoopedAudio();
        // The story has already moved by now, so its progress does not depend on hooks being
        // present.
        if (IAdventureDialogueHooks* hooks = Hooks()) hooks->PauseForEnemyPreDeathHook();
        return;
    }
}

// ---- Follow-ups of the general rules

void StoryRules::CheckForSlottedItemExplanation() {
    // This local pointer hides the member of the same name and can be null, hence the test below.
    SaveFile* file = GameServices::CurrentFile();
    const StoryScreens& screens = StoryScreens::Get();
    // Equipment can change while the party menu is closed, and the arrow that follows needs a slot
    // on that screen. A hook that was not joined counts as closed.
    if (!file || !screens.partyMenuIsOpen || !screens.partyMenuIsOpen()) return;
    if (file->FlagIsSet(Flag::SEEN_EQUIPPED_ITEM_WITH_SLOT) || !file->HasPartyMemberWithSlottedItemEquipped()) return;
    // Set before the dialogs are answered, so the explanation is not repeated even if the arrow
    // step is later skipped.
    file->SetFlag(Flag::SEEN_EQUIPPED_ITEM_WITH_SLOT, true);
    std::vector<std::string> ids{"DIALOG_EQUIPPED_SLOTTED_ITEM_1", "DIALOG_EQUIPPED_SLOTTED_ITEM_2"};
    GameServices::Get().uiSystem->RequestOkChainWithLocaleIds(&StoryRules::OnSlottedItemExplanationOk, ids);
}

void StoryRules::OnSlottedItemExplanationOk() {
    const StoryScreens& screens = StoryScreens::Get();
    // Asked again because the menu may have closed while the dialogs were up.
    if (!screens.partyMenuIsOpen || !screens.partyMenuIsOpen() || !screens.partyMenuFirstActiveGemSlot) return;
    GameObject* slot = screens.partyMenuFirstActiveGemSlot();
    // With no slot to point at, input is left unrestricted; otherwise the player could be held to
    // a target that is not there.
    if (!slot) return;
    StoryManager& story = Story();
    story.allowImmediateRaycastUnrestrict = true;
    story.RestrictRaycastsTo({slot->Name()});
    // Scales the slot's position by 100 for the arrow, which is then shifted 32 across and 15 up.
    // A slot at (1.2, -0.5) becomes (120, -50) and puts the arrow at (152, -35).
    const glm::vec3 at = slot->transform.Position() * 100.f;
    story.RequestTutorialArrowAtLocalPosition(at.x + 32.f, at.y + 15.f, DiscreteInput::DOWN, true);
}

void StoryRules::OnPrimalWarpExplained() {
    StoryManager& story = Story();
    story.allowImmediateRaycastUnrestrict = true;
    story.RestrictRaycastsTo({"ANY"});
    // A fixed spot, unlike the gem slot's arrow, which is worked out from the object it points at.
    story.RequestTutorialArrowAtLocalPosition(-95, 123, DiscreteInput::DOWN, true);
}

}  // namespace brim
