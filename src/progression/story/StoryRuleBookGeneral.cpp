// The story's general rules, whichever the segment: first visits to menus, mechanics met for the first
// time, and the adventure's dialogue hooks, where lords speak before their battles and after their falls.

#include <optional>
#include <string>

#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/SkillId.h"
#include "model/characters/CharacterFlags.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/relics/RelicChoice.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/story/StoryRuleBookParts.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace S = StorySegment;
using K = StoryEffect::Kind;

namespace {

using namespace story;

constexpr std::int32_t FIRST_CASTLE_DIMENSION = 1;
constexpr std::int32_t LAST_CASTLE_DIMENSION = GameContext::DARKEST_LORD_DIMENSION;

// The lord of each dimension: what he says when he first shows himself, and before he fights.
constexpr StoryLordDialogues LORDS[] = {
    {.intro = 20, .battle = 21},    // the dark lord
    {.intro = 34, .battle = 35},    // the mirror's dark lord
    {.intro = 54, .battle = 55},    // the tide's
    {.intro = 65, .battle = 66},    // the darker lord
    {.intro = 77, .battle = 78},    // the dark lord in his machine
    {.intro = 91, .battle = 92},    // the dark lady
    {.intro = 105, .battle = 106},  // the call
    {.intro = 118, .battle = 119},  // the light lord
    {.intro = 131, .battle = 132},  // the vacation lord
    {.intro = 141, .battle = 142},  // the darkest lord
};
static_assert(std::size(LORDS) == LAST_CASTLE_DIMENSION - FIRST_CASTLE_DIMENSION + 1);

// The primal land's last guardian, Gaia, fights at this battle; her fall ends the land.
constexpr std::int64_t LAST_GUARDIAN_BATTLE = 1000;
constexpr Flag LAST_GUARDIAN_FELL = Flag::PRIMAL_BOSS_10_DEFEATED;

struct BossFall {
    const char* enemyId;
    std::int32_t dialogue;
    std::int32_t nextSegment;  // 0: the story does not move
    std::optional<Flag> flag;
    // The one dimension whose story the fall moves on; 0: wherever the boss falls.
    std::int32_t onlyInDimension = 0;
};

// What each story boss says as it falls, and what its fall moves on.
const BossFall FALLS[] = {
    // The first dark lord fights again later, and that fall ends nothing.
    {.enemyId = "dark_lord",
     .dialogue = 22,
     .nextSegment = S::TRAVEL_TO_D2,
     .flag = {},
     .onlyInDimension = FIRST_CASTLE_DIMENSION},
    {.enemyId = "chameleon", .dialogue = 36, .nextSegment = S::TRAVEL_TO_D3, .flag = {}},
    {.enemyId = "lobster", .dialogue = 56, .nextSegment = S::TRAVEL_TO_D4, .flag = {}},
    {.enemyId = "darker_lord_large", .dialogue = 67, .nextSegment = S::TRAVEL_TO_D5, .flag = {}},
    {.enemyId = "dark_lord_mech", .dialogue = 79, .nextSegment = S::TRAVEL_TO_D6, .flag = {}},
    {.enemyId = "dark_lady_large", .dialogue = 93, .nextSegment = S::TRAVEL_TO_D7, .flag = {}},
    {.enemyId = "phone", .dialogue = 107, .nextSegment = S::TRAVEL_TO_D8, .flag = {}},
    {.enemyId = "light_lord_large", .dialogue = 120, .nextSegment = S::TRAVEL_TO_D9, .flag = {}},
    {.enemyId = "vacation_lord_large", .dialogue = 133, .nextSegment = S::TRAVEL_TO_D10, .flag = {}},
    {.enemyId = "the_darkest_one", .dialogue = 144, .nextSegment = S::TRAVEL_TO_D11, .flag = {}},
    {.enemyId = "primal_boss_1", .dialogue = 182, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_1_DEFEATED},
    {.enemyId = "primal_boss_2", .dialogue = 184, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_2_DEFEATED},
    {.enemyId = "primal_boss_3", .dialogue = 186, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_3_DEFEATED},
    {.enemyId = "primal_boss_4", .dialogue = 188, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_4_DEFEATED},
    {.enemyId = "primal_boss_5", .dialogue = 190, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_5_DEFEATED},
    {.enemyId = "primal_boss_6", .dialogue = 192, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_6_DEFEATED},
    {.enemyId = "primal_boss_7", .dialogue = 194, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_7_DEFEATED},
    {.enemyId = "primal_boss_8", .dialogue = 196, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_8_DEFEATED},
    {.enemyId = "primal_boss_9", .dialogue = 198, .nextSegment = 0, .flag = Flag::PRIMAL_BOSS_9_DEFEATED},
    {.enemyId = "gaia", .dialogue = 200, .nextSegment = 0, .flag = LAST_GUARDIAN_FELL},
};

// The ten primal guardians' words before their battles, Gaia's last.
constexpr std::pair<const char*, int> PRIMAL_BATTLE_DIALOGUES[] = {
    {"primal_boss_1", 181}, {"primal_boss_2", 183}, {"primal_boss_3", 185}, {"primal_boss_4", 187},
    {"primal_boss_5", 189}, {"primal_boss_6", 191}, {"primal_boss_7", 193}, {"primal_boss_8", 195},
    {"primal_boss_9", 197}, {"gaia", 199},
};

// The passage out of each castle dimension.
constexpr StoryPassage PASSAGES[] = {
    {.opening = 27, .afterChoice = 28, .fixedRelic = "4", .relicChoice = true},
    {.opening = 38, .afterChoice = 39, .fixedRelic = "5", .relicChoice = true},
    {.opening = 58, .afterChoice = 59, .fixedRelic = "6", .relicChoice = true},
    {.opening = 71, .afterChoice = 72, .fixedRelic = "9", .relicChoice = true},
    {.opening = 81, .afterChoice = 82, .fixedRelic = "10", .relicChoice = true},
    {.opening = 95, .afterChoice = 0, .fixedRelic = "", .relicChoice = true},
    {.opening = 109, .afterChoice = 0, .fixedRelic = "", .relicChoice = true},
    {.opening = 126, .afterChoice = 0, .fixedRelic = "", .relicChoice = true},
    {.opening = 135, .afterChoice = 0, .fixedRelic = "", .relicChoice = false},
    {.opening = 150, .afterChoice = 0, .fixedRelic = "", .relicChoice = true},
};
static_assert(std::size(PASSAGES) == LAST_CASTLE_DIMENSION - FIRST_CASTLE_DIMENSION + 1);

// The wizard's closing words of each dimension: the portal is mended once he has spoken.
constexpr int WIZARD_DIMENSION_ENDINGS[] = {26, 37, 57, 70, 80, 94, 108, 125, 134, 148};
static_assert(std::size(WIZARD_DIMENSION_ENDINGS) == LAST_CASTLE_DIMENSION - FIRST_CASTLE_DIMENSION + 1);

// The smithy stands from this dimension on, bought or not.
constexpr std::int32_t SMITHY_GRANTED_FROM_DIMENSION = 4;
// The dark lord's sword, which the primal guide takes away at the land's close.
constexpr const char* DARK_LORD_SWORD = "99";
// The quest that hands the dark lord his sword.
constexpr std::int32_t DARK_LORD_SWORD_QUEST = 31;

// The primal guide's words after the primal land's last guardian's fall.
constexpr int PRIMAL_GUIDE_CONCLUSION = 202;

// What each segment of the opening asks the player to build, from the segment on.
struct StoryBuilding {
    std::int32_t fromSegment;
    std::string_view purchase;
};
constexpr StoryBuilding BUILDINGS_ASKED_FOR[] = {
    {.fromSegment = S::FIRST_TAVERN_UPGRADES, .purchase = "STOOLS"},
    {.fromSegment = S::FIRST_TAVERN_UPGRADES, .purchase = "NECTAR_CARPENTER"},
    {.fromSegment = S::CARPENTER_APPEARS, .purchase = "CARPENTER_SHOP"},
    {.fromSegment = S::CARPENTER_APPEARS, .purchase = "MAILBOX"},
    {.fromSegment = S::NEED_BLACKSMITH, .purchase = "BLACKSMITH_SHOP"},
    {.fromSegment = S::NEED_WIZARD, .purchase = "WIZARD_SHOP"},
};

constexpr std::int64_t MYSTERY_BATTLE = 1'000'001;

// The names of menus' objects: "ui_UIMenu" and the menu's kind.
bool MenuIs(std::string_view inKind, std::string_view inName) {
    constexpr std::string_view prefix = "ui_UIMenu";
    return inName.size() == prefix.size() + inKind.size() && inName.starts_with(prefix) &&
           inName.substr(prefix.size()) == inKind;
}

// Once, with the party menu open and an item with a gem slot on one of the party: what slotted items are.
void CheckForSlottedItemExplanation(Reading& r) {
    if (!r.event.scene.partyMenuOpen) return;
    if (r.file.FlagIsSet(Flag::SEEN_EQUIPPED_ITEM_WITH_SLOT) || !r.file.HasPartyMemberWithSlottedItemEquipped()) return;
    r.out.push_back(SetFlag(Flag::SEEN_EQUIPPED_ITEM_WITH_SLOT));
    r.out.push_back(
        OkChain({"DIALOG_EQUIPPED_SLOTTED_ITEM_1", "DIALOG_EQUIPPED_SLOTTED_ITEM_2"}, {Effect(K::HAND_ON_GEM_SLOT)}));
}

bool MenuPresented(Reading& r) {
    const SaveFile& file = r.file;
    StoryEffects& out = r.out;
    const std::string& name = r.Param();
    auto menuIs = [&](std::string_view inKind) { return MenuIs(inKind, name); };

    if (menuIs("Party")) {
        // One tip a visit: the first visit explains the party, later ones what is new in it.
        if (r.Once(Flag::SEEN_PARTY_MENU)) {
            out.push_back(OkChain({"DIALOG_PARTY_MENU"}));
        } else if (!file.FlagIsSet(Flag::SEEN_CHAR_WITH_MEALS_SLOT) &&
                   std::ranges::any_of(file.GetParty(), [](const auto& inMember) {
                       return HasClassTrait(*inMember, ClassTrait::COOKS_FOR_PARTY);
                   })) {
            out.push_back(SetFlag(Flag::SEEN_CHAR_WITH_MEALS_SLOT));
            out.push_back(OkDialog("CHEF_TUTORIAL_2"));
        } else if (!file.FlagIsSet(Flag::SEEN_CHAR_WITH_TWO_ACC_SLOTS) &&
                   file.PartyContainsCharacterWithTwoAccessorySlots()) {
            out.push_back(SetFlag(Flag::SEEN_CHAR_WITH_TWO_ACC_SLOTS));
            out.push_back(OkChain({"DIALOG_CHAR_TWO_ACC_SLOTS"}));
        } else {
            CheckForSlottedItemExplanation(r);
        }
        return true;
    }
    if (menuIs("NectarScripts") && r.Once(Flag::SEEN_NECTAR_SCRIPT_MENU)) {
        out.push_back(OkChain(
            {"DIALOG_NECTAR_SCRIPT_1", "DIALOG_NECTAR_SCRIPT_2", "DIALOG_NECTAR_SCRIPT_3", "DIALOG_NECTAR_SCRIPT_4"}));
        return true;
    }
    if (menuIs("Stables") && r.Once(Flag::SEEN_STABLES)) {
        out.push_back(OkChain({"DIALOG_STABLES_1", "DIALOG_STABLES_2"}));
        return true;
    }
    if (menuIs("Arena") && r.Once(Flag::SEEN_ARENA)) {
        out.push_back(OkChain({"DIALOG_ARENA_1", "DIALOG_ARENA_2"}));
        return true;
    }
    if (menuIs("ItemsNew")) {
        const std::string& mode = r.event.scene.itemMenuMode;
        if (mode == "SLOT_GEMS" && r.Once(Flag::SEEN_GEM_SLOT_MENU)) {
            out.push_back(OkChain(
                {"DIALOG_SLOT_GEM_MENU_1", file.HasAGem() ? "DIALOG_SLOT_GEM_MENU_2" : "DIALOG_SLOT_GEM_MENU_2_ALT"}));
            return true;
        }
        if (mode == "PLATE" && !r.Seen(175)) {
            out.push_back(Dialogue(175));
            return true;
        }
    }
    if (menuIs("Warp") && file.FlagIsSet(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED) &&
        r.Once(Flag::PRIMAL_WARP_EXPLAINED)) {
        out.push_back(
            OkDialog("DIALOG_PRIMAL_WARP_SCREEN", {Restrict({"ANY"}, true), Hand(-95, 123, StoryPointing::DOWN)}));
        return true;
    }
    if (name == "ui_UIMenuQuestLog" && file.HasAFulfilledFetchQuest() && r.Once(Flag::SEEN_FETCH_QUEST_FULFILLED)) {
        out.push_back(OkChain({"DIALOG_FETCH_QUEST_FULFILLED_1", "DIALOG_FETCH_QUEST_FULFILLED_2"}));
        return true;
    }
    if (name == "ui_UIMenuChoicesBLACKSMITH_SHOP" && file.HasQuest(21)) {
        // The blacksmith's first fetch: once the goods are in hand, he asks for them as soon as he is visited.
        const Quest& quest = file.GetQuest(21);
        if (!quest.rewardClaimed() && quest.HasFulfilledAllFetchQuestTasks(file)) {
            out.push_back(WithId(K::SHOW_COMPLETED_QUEST, 21));
            return true;
        }
    }
    return false;
}

bool PurchaseMade(Reading& r) {
    const std::string& id = r.Param();
    if (id == "TAP_SELECT") {
        r.out.push_back(OkDialog("DIALOG_EXPLAIN_TAP_SELECT"));
    } else if (id == "ADVENTURE_LOG") {
        r.out.push_back(OkDialog("DIALOG_EXPLAIN_ADVENTURE_LOG"));
    } else if (id == "ODDITY_FREE_WARPS") {
        r.out.push_back(Dialogue(173));
    } else if (Purchasable::PurchasableExists(id) && Purchasable::GetPurchasable(id).category() == "NECTAR") {
        // A nectar for a class the tavern never sees walk in: say where to find him instead.
        try {
            if (!PlayerCharacterData::GetClassThatRequiresNectar(id).canBeHiredInTavern)
                r.out.push_back(OkDialog("PURCHASED_NECTAR_FOR_NON_TAVERN_CLASS"));
        } catch (const std::out_of_range&) {
            return false;  // a nectar no class asks for
        }
    } else {
        return false;
    }
    return true;
}

bool DialogueFinished(Reading& r) {
    const int id = r.IntParam();
    for (int ending : WIZARD_DIMENSION_ENDINGS) {
        if (id != ending) continue;
        r.out.push_back(SetFlag(Flag::PORTAL_IS_ACTIVE));
        r.out.push_back(Broadcast(GlobalEvent::PORTAL_CAN_BE_FIXED));
        return true;
    }
    if (id == 56) {
        // The tide's lord is beaten: the tavern owner's warning was not heeded.
        if (r.file.HasQuest(17)) r.out.push_back(WithId(K::REMOVE_QUEST, 17));
        r.out.push_back(Broadcast(GlobalEvent::QUEST_FAILED));
        return true;
    }
    return false;
}

void BattleStart(Reading& r) {
    const SaveFile& file = r.file;
    const auto& trip = r.event.scene.trip;
    if (!trip) return;
    const DungeonId dungeon = trip->dungeon;
    const std::int64_t battle = std::stoll(r.Param());
    const std::int32_t dimension = file.GetCurDimension();
    const std::optional<StoryLordDialogues> lord = StoryLordOf(dimension);

    int dialogue = -1;
    std::string align = "top";
    if (!file.FlagIsSet(Flag::SEEN_INTRO_CUTSCENE)) {
        // The scripted first trip: the darkest lord's three battles.
        if (battle >= 98 && battle <= 100) dialogue = 164 + static_cast<int>(battle - 98);
    } else if (file.DarkLordIssuesChallengeAtBattle(battle, dungeon)) {
        r.out.push_back(SetFlag(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE));
        if (lord) dialogue = lord->intro;
        align = "middle";
    } else if (file.DarkLordFightsAtBattle(battle, dungeon)) {
        if (lord) dialogue = lord->battle;
        align = "middle";
    } else if (auto boss = dungeon == DungeonId::PRIMAL ? file.GetPrimalBossForBattle(battle) : std::nullopt) {
        for (const auto& [enemy, words] : PRIMAL_BATTLE_DIALOGUES)
            if (*boss == enemy) dialogue = words;
    } else if (file.JanitorFightsAtBattle(battle, dungeon)) {
        // The janitor of each castle but the darkest lord's has his own words.
        if (dungeon == DungeonId::PRIMAL)
            dialogue = 210;
        else if (dungeon == DungeonId::CASTLE && dimension >= FIRST_CASTLE_DIMENSION &&
                 dimension < LAST_CASTLE_DIMENSION)
            dialogue = 154 + dimension;
    } else if (battle == MYSTERY_BATTLE) {
        align = "middle";
        if (dungeon == DungeonId::PRIMAL) {
            dialogue = 201;
        } else {
            // A million battles in: the voice speaks every time anyone gets this far.
            r.out.push_back(Effect(K::PAUSE_BEFORE_BATTLE));
            r.out.push_back(Dialogue(170, align));
            return;
        }
    } else if (battle == 10 && dungeon == DungeonId::CASTLE && trip->junkieAlive) {
        dialogue = 40;
        align = "middle";
    }
    if (dialogue < 0 || r.Seen(dialogue)) return;
    r.out.push_back(Effect(K::PAUSE_BEFORE_BATTLE));
    r.out.push_back(Dialogue(dialogue, align));
}

// The story boss whose fall this enemy's is, on this file; none for any other enemy.
const BossFall* FallOf(const SaveFile& inFile, std::string_view inEnemy) {
    for (const BossFall& fall : FALLS) {
        if (inEnemy != fall.enemyId) continue;
        if (fall.onlyInDimension != 0 && inFile.GetCurDimension() != fall.onlyInDimension) return nullptr;
        return &fall;
    }
    return nullptr;
}

void PreDeath(Reading& r) {
    const std::string& enemy = r.Param();
    if (r.event.scene.arena) {
        // The arena has no story: only the boss rush's last foe takes the music with him.
        if (r.event.scene.bossRush && HasEnemyTrait(enemy, EnemyTrait::ENDS_THE_BOSS_RUSH))
            r.out.push_back(Effect(K::FADE_OUT_MUSIC));
        return;
    }
    const BossFall* fall = FallOf(r.file, enemy);
    if (!fall) return;
    r.out.push_back(Dialogue(fall->dialogue));
    if (fall->nextSegment) r.out.push_back(MoveTo(fall->nextSegment));
    if (fall->flag) r.out.push_back(SetFlag(*fall->flag));
    r.out.push_back(Effect(K::FADE_OUT_MUSIC));
    r.out.push_back(Effect(K::PAUSE_BEFORE_DEATH));
}

}  // namespace

std::optional<StoryLordDialogues> StoryLordOf(std::int32_t inDimension) {
    if (inDimension < FIRST_CASTLE_DIMENSION || inDimension > LAST_CASTLE_DIMENSION) return std::nullopt;
    return LORDS[inDimension - FIRST_CASTLE_DIMENSION];
}

StoryPassage StoryPassageFrom(std::int32_t inDimension) {
    if (inDimension < FIRST_CASTLE_DIMENSION || inDimension > LAST_CASTLE_DIMENSION) return {};
    return PASSAGES[inDimension - FIRST_CASTLE_DIMENSION];
}

std::string_view StoryFirstRelicMissingLeaving(const SaveFile& inFile, std::int32_t inDimension) {
    for (std::string_view relic : RelicSetLeaving(inDimension))
        if (!inFile.HasRelic(relic)) return relic;
    return {};
}

void StoryStepIntoTheNextDimension(SaveFile& ioFile) {
    ioFile.IncrementDimension();
    ioFile.SoftReset();
}

StoryEffects StoryAtTownOpening(const SaveFile& inFile) {
    StoryEffects out;
    const std::int32_t dimension = inFile.GetCurDimension();
    if (dimension >= SMITHY_GRANTED_FROM_DIMENSION && !inFile.HasPurchase("BLACKSMITH_SHOP"))
        out.push_back(WithText(K::ADD_PURCHASE, "BLACKSMITH_SHOP"));
    if (dimension >= FIRST_CASTLE_DIMENSION && dimension <= LAST_CASTLE_DIMENSION &&
        !inFile.FlagIsSet(Flag::PORTAL_IS_ACTIVE) &&
        inFile.HasCompletedNPCDialogue(WIZARD_DIMENSION_ENDINGS[dimension - FIRST_CASTLE_DIMENSION]))
        out.push_back(SetFlag(Flag::PORTAL_IS_ACTIVE));
    return out;
}

bool StoryDarkLordShines(const SaveFile& inFile) {
    return inFile.GetCurDimension() == GameContext::DARK_LADY_DIMENSION &&
           inFile.HasCompletedQuestAndClaimedReward(DARK_LORD_SWORD_QUEST);
}

bool StoryKeepsThePartylessInTheTavern(const SaveFile& inFile) {
    return inFile.GetCurStorySegment() < S::FIRST_TAVERN_UPGRADES && inFile.GetPartySize() == 0;
}

bool StoryLeavesTheFirstHireAlone(const SaveFile& inFile) {
    return inFile.GetCurStorySegment() < S::FIRST_TAVERN_UPGRADES && inFile.GetPartySize() > 0;
}

std::int64_t StoryBossBattleOf(const SaveFile& inFile) {
    return inFile.GetCurDimension() > LAST_CASTLE_DIMENSION ? LAST_GUARDIAN_BATTLE : inFile.GetDarkLordFightBattleNum();
}

bool StoryFallEndsTheDimension(const SaveFile& inFile, std::string_view inEnemy) {
    const BossFall* fall = FallOf(inFile, inEnemy);
    return fall && (fall->nextSegment != 0 || fall->flag == LAST_GUARDIAN_FELL);
}

bool StoryIsOver(const SaveFile& inFile) { return inFile.FlagIsSet(LAST_GUARDIAN_FELL); }

std::optional<StoryCutsceneCue> StoryCutsceneAfter(std::int32_t inDialogue) {
    if (inDialogue == PRIMAL_GUIDE_INTRO)
        return StoryCutsceneCue{.dialog = "DIALOG_PRIMAL_GUY_INTRO", .cutscene = STORY_PRIMAL_INTRO_CUTSCENE};
    if (inDialogue == PRIMAL_GUIDE_CONCLUSION)
        return StoryCutsceneCue{.dialog = "DIALOG_PRIMAL_GUY_CONCLUSION", .cutscene = STORY_PRIMAL_CONCLUSION_CUTSCENE};
    return std::nullopt;
}

StoryEffects StoryAtTheOpening() {
    // The gear the six carried into the castle, and the six who fell there.
    constexpr const char* GEAR[] = {"108", "109", "111", "105", "122", "145", "123", "110", "106", "146"};
    constexpr std::int32_t GEAR_LEVEL = 8;
    constexpr const char* THE_SIX[] = {"carpenter", "huntress", "nectar_junkie", "nurse", "miner", "blacksmith"};
    static_assert(std::size(THE_SIX) == GameContext::MAX_PARTY_SIZE);
    StoryEffects out;
    for (const char* id : GEAR) out.push_back(AddItem(Item::GetLeveledItem(id, GEAR_LEVEL).id(), 1));
    for (const char* id : THE_SIX) {
        StoryEffect hero = WithText(K::JOIN_PARTY, id);
        // They were ambushed: nobody had time to raise a shield, for himself or for the others.
        hero.id = static_cast<std::int32_t>(CharacterFlags::CANT_DEFEND);
        hero.texts = {std::string(SkillId::PARTY_PROTECTION)};
        out.push_back(std::move(hero));
    }
    return out;
}

StoryEffects StoryAtTheSwordsReturn() {
    StoryEffect sword = WithText(K::TAKE_BACK_ITEM, DARK_LORD_SWORD);
    sword.texts = {"dark_lord"};
    return {SetFlag(Flag::DARK_LORD_GAVE_SWORD), std::move(sword)};
}

StoryEffects StoryAtCutsceneEnd(std::int32_t inCutscene) {
    if (inCutscene == STORY_PRIMAL_INTRO_CUTSCENE) return {SetFlag(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED)};
    return {};
}

std::vector<std::string_view> StoryBuildingsAskedFor(const SaveFile& inFile) {
    std::vector<std::string_view> asked;
    for (const StoryBuilding& each : BUILDINGS_ASKED_FOR)
        if (inFile.GetCurStorySegment() >= each.fromSegment) asked.push_back(each.purchase);
    return asked;
}

namespace story {

void ApplyGeneralRules(Reading& r) {
    const SaveFile& file = r.file;
    if (r.Is(GlobalEvent::MENU_PRESENTED)) {
        MenuPresented(r);
    } else if (r.Is(GlobalEvent::PURCHASE_MADE)) {
        PurchaseMade(r);
    } else if (r.Is(GlobalEvent::CHAR_EQUIPMENT_CHANGED)) {
        CheckForSlottedItemExplanation(r);
    } else if (r.Is(GlobalEvent::CRAFTING_RECIPE_SELECTED)) {
        if (!file.FlagIsSet(Flag::SEEN_CRAFTABLE_ITEM_WITH_SLOT) && Item::GetItem(r.Param()).HasAGemSlot()) {
            r.out.push_back(SetFlag(Flag::SEEN_CRAFTABLE_ITEM_WITH_SLOT));
            r.out.push_back(Dialogue(49));
        }
    } else if (r.Is(GlobalEvent::QUEST_ACCEPTED)) {
        if (!file.FlagIsSet(Flag::SEEN_FETCH_QUEST) && Quest::GetQuest(r.IntParam()).IsFetchQuest()) {
            r.out.push_back(SetFlag(Flag::SEEN_FETCH_QUEST));
            r.out.push_back(OkChain({"DIALOG_FETCH_QUEST_RECEIVED_1", "DIALOG_FETCH_QUEST_RECEIVED_2"}));
        }
    } else if (r.Is(GlobalEvent::QUEST_CLAIMED)) {
        if (r.IntParam() == 21) r.out.push_back(OkDialog("DIALOG_FORGE_2_AVAILABLE"));
    } else if (r.Is(GlobalEvent::START_BATTLE_DIALOGUE_HOOK)) {
        BattleStart(r);
    } else if (r.Is(GlobalEvent::END_BATTLE_DIALOGUE_HOOK)) {
        if (!file.FlagIsSet(Flag::SEEN_ADVENTURE_KEY) && r.event.scene.trip && r.event.scene.trip->keys >= 1) {
            r.out.push_back(SetFlag(Flag::SEEN_ADVENTURE_KEY));
            r.out.push_back(Effect(K::PAUSE_AFTER_BATTLE));
            r.out.push_back(OkChain({"DIALOG_KEYS_1", "DIALOG_KEYS_2"}));
        }
    } else if (r.Is(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK)) {
        PreDeath(r);
    } else if (r.Is(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED)) {
        if (!file.FlagIsSet(Flag::SEEN_GEM_IN_DUNGEON) && file.HasAGem()) {
            r.out.push_back(SetFlag(Flag::SEEN_GEM_IN_DUNGEON));
            r.out.push_back(OkChain({"DIALOG_FOUND_GEM_1", "DIALOG_FOUND_GEM_2"}));
        }
    } else if (r.Is(GlobalEvent::NPC_DIALOGUE_FINISHED)) {
        DialogueFinished(r);
    } else if (r.Is(GlobalEvent::CHAR_HIRED)) {
        if (HasClassTrait(r.Param(), ClassTrait::COOKS_FOR_PARTY) && !file.FlagIsSet(Flag::SEEN_CHEF_HIRED)) {
            r.out.push_back(OkDialog("CHEF_TUTORIAL_1"));
            r.out.push_back(SetFlag(Flag::SEEN_CHEF_HIRED));
        }
    }
}

}  // namespace story

}  // namespace brim
