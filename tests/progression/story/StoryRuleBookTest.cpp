// The story's rule book without a screen: an event on a file in, what should happen out, and the file
// after its part is committed.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/QuestId.h"
#include "model/characters/CharacterFlags.h"
#include "model/relics/Relic.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/save/FileFixture.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/story/StorySegment.h"

namespace brim::test {
namespace {

namespace S = StorySegment;

// The tests share one pattern: Fresh() puts a new file at a point in the story, a set-up step
// adjusts it, Ask() gets the rule book's answer, and the test either compares that answer as text
// or commits it and reads the file again. All of it goes through the inherited file pointer, so
// Fresh() must come before anything that prepares the file.
class StoryRuleBookTest : public FileTest {
protected:
    // The base set-up must come first, because the steps after it replace part of what it leaves
    // behind. Anything that needs the base fixture's item rows has no place after the catalogue is
    // cleared.
    void SetUp() override {
        FileTest::SetUp();
        // The real items and classes: the story hands over a bottle, a stool and the smith's first steel, and
        // the carpenter's nectar names his class.
        Item::ClearCatalogue();
        // Loaded from the source tree's own data, so the item ids in the expected answers, such as
        // 47 for the smith's steel, are those of the real catalogue. Renumbering an item there
        // means changing the tables here.
        Item::LoadFromJsonText(Read(SourceDir() / "data/item_data.json"), "item_data.json");
        CharacterData::InitCharacterCollection();
        // These player rows are a small fixture and not the full list. Tests that need a class
        // missing from it copy nectar_junkie and give the copy another id.
        PlayerCharacterData::LoadFromJsonText(Read(SourceDir() / "tests/progression/tavern/fixtures/players.json"),
                                              "players.json");
    }
    // Replaces the whole file, so nothing carries over from the case before. Segment and dimension
    // are written straight into their fields, which doesn't mark the earlier steps as done, and
    // nothing forces the two to agree: a case may put dimension 2 beside TRAVEL_TO_D3 on purpose.
    void Fresh(std::int32_t inSegment, std::int32_t inDimension = 1) {
        file = std::make_shared<SaveFile>();
        file->Init();
        file->curStorySegment = inSegment;
        file->curDimension = inDimension;
    }
    // Only asks. The effects come back as values and the file stays as it was until a test hands
    // them to CommitStory(). Parameters are strings, so battle numbers, quest ids and dialogue ids
    // are all passed as text.
    StoryEffects Ask(GlobalEventName inEvent, std::vector<std::string> inParams = {}, StoryScene inScene = {}) {
        return StoryRulesFor(*file, {.name = inEvent, .params = std::move(inParams), .scene = std::move(inScene)});
    }
};

// Describe() writes a flag as its number. Building the line from the enum keeps the expected
// answers right when flags are renumbered.
std::string FlagLine(Flag inFlag) { return "flag " + std::to_string(static_cast<int>(inFlag)); }

// The dungeon argument overwrites whatever inTrip carries, so callers fill in only the other
// fields, such as the keys or a defeated party. Without arguments it is a plain castle trip, which
// is different from a scene with no trip at all.
StoryScene InTrip(DungeonId inDungeon = DungeonId::CASTLE, StoryScene::Trip inTrip = {}) {
    inTrip.dungeon = inDungeon;
    return StoryScene{.trip = inTrip};
}

using Prepare = std::function<void(SaveFile&)>;

// Where the story stands once an event's answer is committed: the segment rows, the travel arrivals and the
// boss falls.
TEST_F(StoryRuleBookTest, EachStepMovesTheStoryToItsNextSegmentOnlyOnceItIsDone) {
    // Segment and dimension are the starting point, and done is what the player has achieved
    // before the event. When after equals segment, the case states that the event must not move
    // the story.
    struct Case {
        const char* what;
        std::int32_t segment;
        std::int32_t dimension;
        GlobalEventName event;
        std::vector<std::string> params;
        Prepare done;
        std::int32_t after;
    };
    // Many rows come in pairs that differ in one condition. Entering the dungeon at
    // CARPENTER_APPEARS stays there without a mailbox and goes on to NEED_BLACKSMITH with one;
    // entering a town at TRAVEL_TO_D3 counts as arrival in dimension 3 but not in dimension 2.
    // Keep both halves when changing a row, since the one that stays put guards the condition.
    const Case cases[] = {
        {"the way down", S::INTRO, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::FIRST_ADVENTURE_TRIP},
        {"second trip", S::FIRST_EQUIPMENT, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::SECOND_ADVENTURE_TRIP},
        {"third trip", S::FIRST_TAVERN_UPGRADES, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::THIRD_ADVENTURE_TRIP},
        {"no mailbox yet", S::CARPENTER_APPEARS, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::CARPENTER_APPEARS},
        {"mailbox built",
         S::CARPENTER_APPEARS,
         1,
         GlobalEvent::ENTERED_DUNGEON_LOAD,
         {},
         [](SaveFile& f) { f.AddPurchase("MAILBOX"); },
         S::NEED_BLACKSMITH},
        {"smith unheard", S::NEED_BLACKSMITH, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::NEED_BLACKSMITH},
        {"smith heard",
         S::NEED_BLACKSMITH,
         1,
         GlobalEvent::ENTERED_DUNGEON_LOAD,
         {},
         [](SaveFile& f) { f.MarkNPCDialogueComplete(14); },
         S::NEED_WIZARD},
        {"wizard's segment", S::NEED_WIZARD, 1, GlobalEvent::ENTERED_DUNGEON_LOAD, {}, {}, S::NEED_WIZARD},
        {"first trip ends", S::FIRST_ADVENTURE_TRIP, 1, GlobalEvent::ADVENTURE_ENDED, {}, {}, S::FIRST_ADVENTURE_TRIP},
        {"first results close",
         S::FIRST_ADVENTURE_TRIP,
         1,
         GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED,
         {},
         {},
         S::FIRST_EQUIPMENT},
        {"second trip ends",
         S::SECOND_ADVENTURE_TRIP,
         1,
         GlobalEvent::ADVENTURE_ENDED,
         {},
         {},
         S::FIRST_TAVERN_UPGRADES},
        {"third trip ends", S::THIRD_ADVENTURE_TRIP, 1, GlobalEvent::ADVENTURE_ENDED, {}, {}, S::CARPENTER_APPEARS},
        {"new town reached", S::TRAVEL_TO_D3, 3, GlobalEvent::ENTERED_TOWN, {}, {}, S::EXPLORE_D3},
        {"old town again", S::TRAVEL_TO_D3, 2, GlobalEvent::ENTERED_TOWN, {}, {}, S::TRAVEL_TO_D3},
        {"primal land reached", S::TRAVEL_TO_D11, 11, GlobalEvent::ENTERED_TOWN, {}, {}, S::EXPLORE_D11},
        {"first lord falls",
         S::NEED_WIZARD,
         1,
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"dark_lord"},
         {},
         S::TRAVEL_TO_D2},
        {"first lord later",
         S::EXPLORE_D2,
         2,
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"dark_lord"},
         {},
         S::EXPLORE_D2},
        {"tide lord falls",
         S::EXPLORE_D3,
         3,
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"lobster"},
         {},
         S::TRAVEL_TO_D4},
        {"darkest falls",
         S::EXPLORE_D10,
         10,
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"the_darkest_one"},
         {},
         S::TRAVEL_TO_D11},
        {"a rat falls", S::EXPLORE_D3, 3, GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"rat"}, {}, S::EXPLORE_D3},
        {"not the story's boss",
         S::EXPLORE_D10,
         10,
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"darkest_lord_large"},
         {},
         S::EXPLORE_D10},
    };
    for (const Case& each : cases) {
        Fresh(each.segment, each.dimension);
        // Most rows leave this empty, and calling an empty std::function throws, hence the test
        // before the call.
        if (each.done) each.done(*file);
        // The answer is complete before the commit begins, so it rests on the file as prepared and
        // not on a half-changed one.
        CommitStory(*file, Ask(each.event, each.params));
        EXPECT_EQ(file->GetCurStorySegment(), each.after) << each.what;
        // A segment that was left must also be recorded as completed, since moving the current
        // segment and marking the old one are two separate results. Rows that stay put make no
        // claim about completion.
        if (each.after != each.segment) {
            EXPECT_TRUE(file->HasCompletedStorySegment(each.segment)) << each.what << ": the step left is done";
        }
    }

    // The wizard's words complete his segment where it stands; a guardian's fall sets his flag.
    Fresh(S::NEED_WIZARD);
    // Completion and movement come apart here: dialogue 24 marks the wizard's segment done but
    // leaves the story on it. In the table above it is the dark lord's fall that takes the same
    // segment on to TRAVEL_TO_D2.
    CommitStory(*file, Ask(GlobalEvent::NPC_DIALOGUE_FINISHED, {"24"}));
    EXPECT_EQ(file->GetCurStorySegment(), S::NEED_WIZARD);
    EXPECT_TRUE(file->HasCompletedStorySegment(S::NEED_WIZARD));
    Fresh(S::EXPLORE_D11, 11);
    CommitStory(*file, Ask(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"primal_boss_3"}));
    EXPECT_TRUE(file->FlagIsSet(Flag::PRIMAL_BOSS_3_DEFEATED));
    // The neighbouring guardian's flag is checked too, which would catch a rule that sets the
    // wrong one of the numbered flags or several at once.
    EXPECT_FALSE(file->FlagIsSet(Flag::PRIMAL_BOSS_4_DEFEATED));
    EXPECT_EQ(file->GetCurStorySegment(), S::EXPLORE_D11);
}

// Where each dimension's story boss fights, and whether his fall ends the dimension: a castle lord's
// does, a primal guardian's only when she is the last, and the story is over with her.
TEST_F(StoryRuleBookTest, ADimensionsBossFightsAtHisBattleAndOnlyTheLastFallEndsIt) {
    // The battle is expected from the file alone, while ends depends on the enemy as well. That is
    // why one dimension can appear with several enemies and the same battle number.
    struct Case {
        std::int32_t dimension;
        std::int32_t segment;
        const char* enemy;
        std::int64_t battle;
        bool ends;
    };
    // Up to the tenth dimension the battle is a hundred times the dimension: 3 gives 300 and 10
    // gives 1000. The eleventh breaks the pattern and stays at 1000. The dark lord in dimension 2
    // doesn't end it, although his fall in dimension 1 did.
    const Case cases[] = {
        {1, S::NEED_WIZARD, "dark_lord", 100, true},
        {2, S::EXPLORE_D2, "dark_lord", 200, false},
        {3, S::EXPLORE_D3, "lobster", 300, true},
        {10, S::EXPLORE_D10, "the_darkest_one", 1000, true},
        {3, S::EXPLORE_D3, "rat", 300, false},
        {11, S::EXPLORE_D11, "primal_boss_3", 1000, false},
        {11, S::EXPLORE_D11, "primal_boss_9", 1000, false},
        {11, S::EXPLORE_D11, "gaia", 1000, true},
    };
    for (const Case& each : cases) {
        Fresh(each.segment, each.dimension);
        const std::string what = std::string(each.enemy) + " in dimension " + std::to_string(each.dimension);
        EXPECT_EQ(StoryBossBattleOf(*file), each.battle) << what;
        // Asked before the commit below, because committing the fall may move the segment this
        // question depends on.
        EXPECT_EQ(StoryFallEndsTheDimension(*file, each.enemy), each.ends) << what;
        CommitStory(*file, Ask(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {each.enemy}));
        // The view is needed because comparing two char pointers with == would compare addresses
        // and not text. Of all these falls only gaia's is the end of the story.
        EXPECT_EQ(StoryIsOver(*file), std::string_view(each.enemy) == "gaia") << what;
    }
    // The primal land's boss battle is the one the file gives its last guardian.
    Fresh(S::EXPLORE_D11, 11);
    // Feeds the battle number back into the file's own list of guardians, so the two can't drift
    // apart: if one moved the last fight and the other didn't, this would fail.
    EXPECT_EQ(file->GetPrimalBossForBattle(StoryBossBattleOf(*file)), std::optional<std::string_view>("gaia"));
}

// What the screen is asked to do: dialogues, pauses, pointers, grants, each from one event on one file.
TEST_F(StoryRuleBookTest, AnEventOnAFileAnswersWithWhatShouldHappenInOrder) {
    // Every battle-start row in the table below begins with this flag set, either directly or
    // through noLordAbout, so that an empty answer there comes from the condition the row names.
    const Prepare seenIntro = [](SaveFile& f) { f.SetFlag(Flag::SEEN_INTRO_CUTSCENE, true); };
    // The returned closure copies the quest list. It has to, because inQuests is a parameter and
    // is gone by the time the closure runs. The quests are given and completed but left unclaimed,
    // which is the state the questlog hint looks for.
    const auto claimable = [](std::vector<std::int32_t> inQuests) {
        return [=](SaveFile& f) {
            for (std::int32_t each : inQuests) {
                f.GiveQuest(each);
                f.GetQuest(each).ForceCompletion();
            }
        };
    };
    // The castle cleared past the dimension's lord: nobody but the junkie speaks before a battle.
    const Prepare noLordAbout = [&](SaveFile& f) {
        seenIntro(f);
        // In dimension 2 the boss's battle is 200, so 500 is well past it. The pair of rows at
        // battles 20 and 10 then shows that the lord is silent while the junkie still speaks at
        // ten.
        f.UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(std::int64_t{500}));
    };
    // The fixture's classes leave the chef out: a stand-in wearing his class's id joins.
    const Prepare chefAlong = [](SaveFile& f) {
        // With this flag set the menu no longer counts as a first visit, so the answer is the
        // chef's tip and not DIALOG_PARTY_MENU.
        f.SetFlag(Flag::SEEN_PARTY_MENU, true);
        auto chef = PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy();
        // The id is changed on a copy, so the catalogue's nectar_junkie row keeps its own and
        // later cases can still find it.
        chef->SetId("chef");
        f.AddPartyMember(chef);
    };
    // The answer holds Describe()'s lines, one for each top-level effect in the order they should
    // be played. A follow-up is written into the line of the effect it waits for, after the word
    // then. An empty list means the event asks for nothing.
    struct Case {
        const char* what;
        std::int32_t segment;
        std::int32_t dimension;
        Prepare setup;
        GlobalEventName event;
        std::vector<std::string> params;
        StoryScene scene;
        std::vector<std::string> answer;
    };
    const Case cases[] = {
        {"first town entry",
         S::INTRO,
         1,
         [](SaveFile& f) { f.SetGameStat(GameStat::TIMES_ENTERED_TOWN, 1); },
         GlobalEvent::ENTERED_TOWN,
         {},
         {},
         {"sound horn after 0.2s", "chain DIALOG_INTRO_1, DIALOG_INTRO_2 then give quest 1", "trumpets"}},
        {"later entry",
         S::INTRO,
         1,
         [](SaveFile& f) {
             // Town entry number two with the opening quest already held: the horn, the chain of
             // dialogs and the quest belong to the first entry only.
             f.SetGameStat(GameStat::TIMES_ENTERED_TOWN, 2);
             f.GiveQuest(1);
         },
         GlobalEvent::ENTERED_TOWN,
         {},
         {},
         {}},
        {"lord before his battle",
         S::EXPLORE_D3,
         3,
         seenIntro,
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"300"},
         InTrip(),
         {"pause before battle", "dialogue 55 middle"}},
        {"lord heard already",
         S::EXPLORE_D3,
         3,
         [&](SaveFile& f) {
             seenIntro(f);
             // The only difference from the row above. Once dialogue 55 has been heard both the
             // words and the pause before the battle disappear, so the fight isn't held up for
             // nothing.
             f.MarkNPCDialogueComplete(55);
         },
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"300"},
         InTrip(),
         {}},
        {"challenge heard already",
         S::EXPLORE_D3,
         3,
         [&](SaveFile& f) {
             seenIntro(f);
             // The challenge has been heard but its flag isn't set yet, so at battle 81 the answer
             // is the flag alone, without a pause or a dialogue.
             f.MarkNPCDialogueComplete(54);
         },
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"81"},
         InTrip(),
         {FlagLine(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE)}},
        {"no trip on screen", S::EXPLORE_D3, 3, seenIntro, GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {"300"}, {}, {}},
        {"the mystery, heard or not",
         S::EXPLORE_D2,
         2,
         [&](SaveFile& f) {
             seenIntro(f);
             // Dialogue 170 is already marked as heard and is still expected in the answer, unlike
             // the lord's words above: this encounter speaks every time.
             f.MarkNPCDialogueComplete(170);
         },
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"1000001"},
         InTrip(),
         {"pause before battle", "dialogue 170 middle"}},
        {"junkie at ten",
         S::EXPLORE_D2,
         2,
         seenIntro,
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"10"},
         InTrip(DungeonId::CASTLE, {.junkieAlive = true}),
         {"pause before battle", "dialogue 40 middle"}},
        {"no junkie at ten",
         S::EXPLORE_D2,
         2,
         seenIntro,
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"10"},
         InTrip(),
         {}},
        {"first trip's lost battle",
         S::FIRST_ADVENTURE_TRIP,
         1,
         {},
         GlobalEvent::END_BATTLE_DIALOGUE_HOOK,
         {"2"},
         InTrip(DungeonId::CASTLE, {.partyDefeated = true}),
         {"pause after battle", "dialogue 12 top"}},
        {"first key",
         S::EXPLORE_D2,
         2,
         {},
         GlobalEvent::END_BATTLE_DIALOGUE_HOOK,
         {"7"},
         InTrip(DungeonId::CASTLE, {.keys = 1}),
         {FlagLine(Flag::SEEN_ADVENTURE_KEY), "pause after battle", "chain DIALOG_KEYS_1, DIALOG_KEYS_2"}},
        {"tide lord falls",
         S::EXPLORE_D3,
         3,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"lobster"},
         {},
         {"dialogue 56 top", "segment 800", "fade out music", "pause before death"}},
        {"guardian falls",
         S::EXPLORE_D11,
         11,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"primal_boss_3"},
         {},
         {"dialogue 186 top", FlagLine(Flag::PRIMAL_BOSS_3_DEFEATED), "fade out music", "pause before death"}},
        {"boss rush's last foe",
         S::EXPLORE_D10,
         10,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"the_darkest_one"},
         StoryScene{.arena = true, .bossRush = true},
         {"fade out music"}},
        {"arena lord",
         S::EXPLORE_D3,
         3,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"lobster"},
         StoryScene{.arena = true},
         {}},
        {"wizard's closing words",
         S::EXPLORE_D3,
         3,
         {},
         GlobalEvent::NPC_DIALOGUE_FINISHED,
         {"57"},
         {},
         {FlagLine(Flag::PORTAL_IS_ACTIVE), "broadcast PORTAL_CAN_BE_FIXED"}},
        {"tavern owner's first words",
         S::INTRO,
         1,
         {},
         GlobalEvent::NPC_DIALOGUE_FINISHED,
         {"1"},
         {},
         {"hand 111,-50 down", "restrict " + std::string(STORY_TAVERN_PATRON)}},
        {"the party's button after the hire",
         S::INTRO,
         1,
         {},
         GlobalEvent::PARTY_BUTTON_PRESENTED,
         {},
         {},
         {"ok DIALOG_FIRST_JUNKIE then dialogue 2 top", "restrict Btn Ok"}},
        {"warning unheeded",
         S::TRAVEL_TO_D4,
         3,
         [](SaveFile& f) { f.GiveQuest(17); },
         GlobalEvent::NPC_DIALOGUE_FINISHED,
         {"56"},
         {},
         {"remove quest 17", "broadcast QUEST_FAILED"}},
        {"smith's first steel",
         S::NEED_BLACKSMITH,
         1,
         {},
         GlobalEvent::QUEST_ACCEPTED,
         {"6"},
         {},
         {"item 47 x5", "toss into bag 47 after 0.2s"}},
        {"steel is the segment's", S::NEED_WIZARD, 1, {}, GlobalEvent::QUEST_ACCEPTED, {"6"}, {}, {}},
        {"nectar shelf",
         S::FIRST_TAVERN_UPGRADES,
         1,
         {},
         GlobalEvent::MENU_PRESENTED,
         {std::string(STORY_SHOP_MENU)},
         StoryScene{.shopCategory = "NECTAR"},
         {"feature NECTAR_CARPENTER", FlagLine(Flag::SEEN_NECTAR_MENU),
          "chain DIALOG_NECTAR_1, DIALOG_NECTAR_2 then hand -54,-93 right, restrict Btn Buy (lifts)"}},
        {"tavern shelf",
         S::FIRST_TAVERN_UPGRADES,
         1,
         {},
         GlobalEvent::MENU_PRESENTED,
         {std::string(STORY_SHOP_MENU)},
         StoryScene{.shopCategory = "TAVERN"},
         {"hand -54,-93 right", "feature STOOLS", "restrict Btn Buy (lifts)"}},
        {"party menu first",
         S::EXPLORE_D2,
         2,
         {},
         GlobalEvent::MENU_PRESENTED,
         {"ui_UIMenuParty"},
         {},
         {FlagLine(Flag::SEEN_PARTY_MENU), "chain DIALOG_PARTY_MENU"}},
        {"party planner", S::EXPLORE_D2, 2, {}, GlobalEvent::MENU_PRESENTED, {"ui_UIMenuPartyPlanner"}, {}, {}},
        {"the hire's pause", S::INTRO, 1, {}, GlobalEvent::CHAR_HIRED, {"nectar_junkie"}, {}, {"restrict all"}},
        {"the cook hired",
         S::EXPLORE_D2,
         2,
         {},
         GlobalEvent::CHAR_HIRED,
         {"chef"},
         {},
         {"ok CHEF_TUTORIAL_1", FlagLine(Flag::SEEN_CHEF_HIRED)}},
        {"another hired", S::EXPLORE_D2, 2, {}, GlobalEvent::CHAR_HIRED, {"huntress"}, {}, {}},
        {"to the way down",
         S::INTRO,
         1,
         {},
         GlobalEvent::QUEST_ACCEPTED,
         {"2"},
         {},
         {"restrict Btn Dungeon", "hand 130,96 down"}},
        {"the way down is free",
         S::INTRO,
         1,
         {},
         GlobalEvent::ENTERED_DUNGEON_LOAD,
         {},
         {},
         {"unrestrict", "segment " + std::to_string(S::FIRST_ADVENTURE_TRIP)}},
        {"one quest to claim", S::FIRST_TAVERN_UPGRADES, 1, claimable({1}), GlobalEvent::ENTERED_TOWN, {}, {}, {}},
        {"two quests to claim",
         S::FIRST_TAVERN_UPGRADES,
         1,
         claimable({1, 2}),
         GlobalEvent::ENTERED_TOWN,
         {},
         {},
         {"ok DIALOG_QUESTS then hand on Btn Questlog, restrict Btn Questlog (lifts)"}},
        {"no story boss",
         S::EXPLORE_D10,
         10,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"darkest_lord_large"},
         {},
         {}},
        {"a rat", S::NEED_WIZARD, 1, {}, GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"rat"}, {}, {}},
        {"first lord falls",
         S::NEED_WIZARD,
         1,
         {},
         GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK,
         {"dark_lord"},
         {},
         {"dialogue 22 top", "segment " + std::to_string(S::TRAVEL_TO_D2), "fade out music", "pause before death"}},
        {"first lord, later", S::EXPLORE_D2, 2, {}, GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"dark_lord"}, {}, {}},
        {"no lord about at 20",
         S::EXPLORE_D2,
         2,
         noLordAbout,
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"20"},
         InTrip(DungeonId::CASTLE, {.junkieAlive = true}),
         {}},
        {"junkie at ten, no lord about",
         S::EXPLORE_D2,
         2,
         noLordAbout,
         GlobalEvent::START_BATTLE_DIALOGUE_HOOK,
         {"10"},
         InTrip(DungeonId::CASTLE, {.junkieAlive = true}),
         {"pause before battle", "dialogue 40 middle"}},
        {"party menu again, a chef along",
         S::EXPLORE_D2,
         2,
         chefAlong,
         GlobalEvent::MENU_PRESENTED,
         {"ui_UIMenuParty"},
         {},
         {FlagLine(Flag::SEEN_CHAR_WITH_MEALS_SLOT), "ok CHEF_TUTORIAL_2"}},
        {"party menu again, nothing new",
         S::EXPLORE_D2,
         2,
         [](SaveFile& f) { f.SetFlag(Flag::SEEN_PARTY_MENU, true); },
         GlobalEvent::MENU_PRESENTED,
         {"ui_UIMenuParty"},
         {},
         {}},
        {"a wizard's word that mends nothing",
         S::EXPLORE_D2,
         2,
         {},
         GlobalEvent::NPC_DIALOGUE_FINISHED,
         {"27"},
         {},
         {}},
    };
    for (const Case& each : cases) {
        Fresh(each.segment, each.dimension);
        if (each.setup) each.setup(*file);
        // Nothing is committed here; only the description is compared. Comparing whole vectors
        // checks the order and rejects surplus effects as well as missing ones.
        EXPECT_EQ(Describe(Ask(each.event, each.params, each.scene)), each.answer) << each.what;
    }

    // The first trip's junkie boasts of each of his four wins and owns up to a defeat, whichever battle it
    // came in; past the fifth battle he has nothing to say.
    struct Boast {
        // Held as text because it goes into the event's parameters unchanged.
        const char* battle;
        bool lost;
        std::vector<std::string> answer;
    };
    // For a win the dialogue is the battle number plus seven: battle 1 gives 8, battle 2 gives 9
    // and battle 4 gives 11. Dialogue 12 serves both the fifth battle and a defeat, so a loss in
    // battle 1 gives 12 where a win gives 8.
    const Boast boasts[] = {
        {"1", false, {"pause after battle", "dialogue 8 top"}},
        {"2", false, {"pause after battle", "dialogue 9 top"}},
        {"4", false, {"pause after battle", "dialogue 11 top"}},
        {"5", false, {"pause after battle", "dialogue 12 top"}},
        {"1", true, {"pause after battle", "dialogue 12 top"}},
        {"6", false, {}},
    };
    for (const Boast& each : boasts) {
        Fresh(S::FIRST_ADVENTURE_TRIP);
        EXPECT_EQ(Describe(Ask(GlobalEvent::END_BATTLE_DIALOGUE_HOOK, {each.battle},
                               InTrip(DungeonId::CASTLE, {.partyDefeated = each.lost}))),
                  each.answer)
            << "battle " << each.battle << (each.lost ? " lost" : " won");
    }

    // Each dimension's wizard's closing words, and only they, let its portal be mended.
    for (int words : {26, 37, 57, 70, 80, 94, 108, 125, 134, 148}) {
        // The file stays in dimension 2 for all ten ids, so the answer is shown to hang on the
        // words and not on the dimension. The last row of the table above gives the counterpart:
        // dialogue 27 answers with nothing.
        Fresh(S::EXPLORE_D2, 2);
        EXPECT_EQ(Describe(Ask(GlobalEvent::NPC_DIALOGUE_FINISHED, {std::to_string(words)})),
                  (std::vector<std::string>{FlagLine(Flag::PORTAL_IS_ACTIVE), "broadcast PORTAL_CAN_BE_FIXED"}))
            << "words " << words;
    }
}

// The rule book reads the file it is given and leaves it as it was: the file's part waits for the commit.
TEST_F(StoryRuleBookTest, AskingChangesNothingAndTheCommitTakesOnlyTheFilesPart) {
    Fresh(S::FIRST_EQUIPMENT);
    const StoryEffects answer = Ask(GlobalEvent::QUEST_ACCEPTED, {"3"});
    // Asked for but not yet handed over: the count is still zero although the answer already holds
    // the gift. If asking touched the file, this line would fail before the commit.
    EXPECT_EQ(file->GetNumItemOwned("1"), BigInteger(std::int64_t{0}));
    // An empty answer stops the test here, so the failure points at the rule and not at the item
    // counts that follow.
    ASSERT_FALSE(answer.empty());
    CommitStory(*file, answer);
    EXPECT_EQ(file->GetNumItemOwned("1"), BigInteger(std::int64_t{1}));
    EXPECT_EQ(file->GetNumItemOwned("2"), BigInteger(std::int64_t{1}));
    // Accepting the quest hands over items 1 and 2 but doesn't advance the story.
    EXPECT_EQ(file->GetCurStorySegment(), S::FIRST_EQUIPMENT);

    // A flag inside a follow-up is the screen's to play, not the commit's.
    Fresh(S::EXPLORE_D2, 2);
    StoryEffect dialog{.kind = StoryEffect::Kind::OK_DIALOG, .text = "DIALOG_QUESTS"};
    // The flag goes into the dialog's then list and not beside it. This must be done before the
    // array below is built, because the array takes a copy of the dialog.
    dialog.then.push_back({.kind = StoryEffect::Kind::SET_FLAG, .id = static_cast<std::int32_t>(Flag::SEEN_ARENA)});
    const StoryEffect both[] = {dialog, {.kind = StoryEffect::Kind::MOVE_TO_SEGMENT, .id = S::TRAVEL_TO_D3}};
    CommitStory(*file, both);
    EXPECT_FALSE(file->FlagIsSet(Flag::SEEN_ARENA));
    // The move stands at the top level and is applied, while the nested flag isn't. Together the
    // two checks show that the commit handles the outer effects without descending into
    // follow-ups.
    EXPECT_EQ(file->GetCurStorySegment(), S::TRAVEL_TO_D3);
}

// The visitors of the street, by dimension and story: the owners inside their structures come first.
TEST_F(StoryRuleBookTest, TheStreetHoldsTheVisitorsTheStoryPutsThere) {
    struct Case {
        std::int32_t dimension;
        std::int32_t segment;
        Prepare setup;
        std::vector<std::string> visitors;
    };
    // The sword alone doesn't place the dark lord: with it he stands by the smithy in dimensions
    // 4, 6 and 8 but not in 5. In dimension 11 he is there without it.
    const Prepare sword = [](SaveFile& f) { f.SetFlag(Flag::DARK_LORD_GAVE_SWORD, true); };
    const Case cases[] = {
        {1, S::INTRO, {}, {}},
        {1, S::CARPENTER_APPEARS, [](SaveFile& f) { f.AddPurchase("NECTAR_CARPENTER"); }, {"carpenter by TAVERN"}},
        {2,
         S::EXPLORE_D2,
         [](SaveFile& f) {
             f.AddPurchase("NECTAR_CARPENTER");
             // With the shop bought as well, the carpenter no longer waits by the tavern, so only
             // the guide is left in the expected list.
             f.AddPurchase("CARPENTER_SHOP");
         },
         {"primal_guy by WIZARD_SHOP"}},
        {4, S::EXPLORE_D4, sword, {"dark_lord by BLACKSMITH_SHOP"}},
        {5, S::EXPLORE_D5, sword, {}},
        {6, S::EXPLORE_D6, sword, {"dark_lord by BLACKSMITH_SHOP"}},
        {8, S::EXPLORE_D8, sword, {"dark_lord by BLACKSMITH_SHOP"}},
        {11, S::EXPLORE_D11, {}, {"dark_lord by BLACKSMITH_SHOP", "primal_guy by WIZARD_SHOP"}},
    };
    for (const Case& each : cases) {
        Fresh(each.segment, each.dimension);
        if (each.setup) each.setup(*file);
        std::vector<std::string> visitors;
        // Turns true at the first visitor and stays so for the rest of the roster. An owner found
        // inside after that point breaks the order and is reported by id.
        bool outside = false;
        for (const NPC& npc : TownRoster(*file)) {
            if (npc.isInside()) {
                EXPECT_FALSE(outside) << npc.charId() << " stands inside after a visitor";
                // Owners inside are left out of the compared list, so the table names only the
                // people in the street and doesn't change when a structure gains an owner.
                continue;
            }
            outside = true;
            visitors.push_back(npc.charId() + " by " + npc.spawnStructure());
        }
        // The visitors are compared in roster order, so in dimension 11 the dark lord must come
        // before the guide.
        EXPECT_EQ(visitors, each.visitors) << "dimension " << each.dimension << ", segment " << each.segment;
    }
}

// A tap on a visitor with nothing to say: what he answers, by dimension and by how far the castle is
// cleared (the dark lord is in the castle until its dimension's hundreds are cleared).
TEST_F(StoryRuleBookTest, ASilentVisitorAnswersWhatHisDimensionHasHimSay) {
    // cleared is the highest castle level completed, and 0 means that the file is left untouched.
    // An empty answer means that the tap does nothing.
    struct Case {
        const char* what;
        std::string_view npc;
        std::int32_t dimension;
        std::int64_t cleared;
        Prepare setup;
        std::vector<std::string> answer;
    };
    const Prepare nectar = [](SaveFile& f) { f.AddPurchase("NECTAR_CARPENTER"); };
    const Prepare lightQuest = [](SaveFile& f) {
        f.GiveQuest(38);
        // Each task is completed on its own and the quest is not claimed. Finished tasks are
        // enough to change his words in dimension 8 from dialogue 116 to 122.
        for (QuestTask& task : f.GetQuest(38).tasks()) task.ForceComplete();
    };
    // The fixture's classes leave him out: a stand-in wearing his class's id joins.
    const Prepare lordHired = [](SaveFile& f) {
        auto lord = PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy();
        // Only the copy's id decides whether he counts as hired, so any class can stand in for
        // him. The answer then changes from the hire menu to a notice that he is already in the
        // party.
        lord->SetId("dark_lord");
        f.AddPartyMember(lord);
    };
    // The numbers sit on both sides of each limit. In dimension 4, 399 still means the lord is
    // present and 400 means beaten. In dimension 6 the words change only past a mark, so 200 gives
    // 89, 201 gives 100, 401 gives 101, and 600 ends it with 102. In dimension 8 a beaten lord
    // outranks the finished quest: 124, not 122.
    const Case cases[] = {
        {"carpenter waiting", "carpenter", 2, 0, nectar, {"open shop STRUCTURE"}},
        {"carpenter not yet come", "carpenter", 2, 0, {}, {}},
        {"guide before the old land", "primal_guy", 2, 0, {}, {}},
        {"darker lord in the castle", "dark_lord", 4, 399, {}, {"dialogue 63 top"}},
        {"darker lord beaten", "dark_lord", 4, 400, {}, {"dialogue 69 top"}},
        {"dark lady's, shallow", "dark_lord", 6, 200, {}, {"dialogue 89 top"}},
        {"dark lady's, past 200", "dark_lord", 6, 201, {}, {"dialogue 100 top"}},
        {"dark lady's, past 400", "dark_lord", 6, 401, {}, {"dialogue 101 top"}},
        {"dark lady beaten", "dark_lord", 6, 600, {}, {"dialogue 102 top"}},
        {"light lord's", "dark_lord", 8, 0, {}, {"dialogue 116 top"}},
        {"light lord's, his quest done", "dark_lord", 8, 0, lightQuest, {"dialogue 122 top"}},
        {"light lord beaten", "dark_lord", 8, 800, lightQuest, {"dialogue 124 top"}},
        {"a dimension he is silent in", "dark_lord", 5, 0, {}, {}},
        {"primal land", "dark_lord", 11, 0, {}, {"hire menu dark_lord"}},
        {"primal land, hired", "dark_lord", 11, 0, lordHired, {"ok DARK_LORD_ALREADY_IN_PARTY"}},
    };
    // A fixed seed makes every run draw the same numbers, so a failure can be repeated. The same
    // generator serves the table and, further down, the guide's idle words.
    Random dice(7);
    for (const Case& each : cases) {
        Fresh(S::EXPLORE_D2, each.dimension);
        file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
        if (each.cleared > 0) file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(each.cleared));
        if (each.setup) each.setup(*file);
        EXPECT_EQ(Describe(StoryAnswerToSilentNPC(*file, each.npc, dice)), each.answer) << each.what;
    }

    // Once he has shown the old land the guide draws one of his three idle words; the dice are his alone.
    Fresh(S::EXPLORE_D11, 11);
    Random untouched(7);
    // The first number a generator with this seed gives. The other one, seeded alike, must still
    // give it after the two taps below; a single hidden roll would leave it one step further on.
    const std::uint32_t next = Random(7).NextU32();
    StoryAnswerToSilentNPC(*file, "dark_lord", untouched);
    StoryAnswerToSilentNPC(*file, "primal_guy", untouched);
    EXPECT_EQ(untouched.NextU32(), next) << "a silent tap rolls nothing";
    // Before this the guide had nothing to say even in the eleventh dimension; hearing dialogue
    // 178 is what opens his idle words.
    file->MarkNPCDialogueComplete(178);
    std::set<std::string> heard;
    // Sixty taps for three lines: with even odds, the chance that one of them is missed is below
    // one in a billion, and the seed makes the outcome the same each time.
    for (int tap = 0; tap < 60; ++tap)
        for (const std::string& line : Describe(StoryAnswerToSilentNPC(*file, "primal_guy", dice))) heard.insert(line);
    // Comparing sets demands that all three lines turn up and that no other does, while leaving
    // their order and frequency open.
    EXPECT_EQ(heard, (std::set<std::string>{"dialogue 206 top", "dialogue 207 top", "dialogue 208 top"}));
}

// What a new file takes as the opening sends it down, and what the end of a dialogue commits and asks.
TEST_F(StoryRuleBookTest, TheOpeningAndADialoguesEndAnswerWithTheFilesPart) {
    // The tail shared by every member's line: CANT_DEFEND as a number and the skill taken away. A
    // member who joined without either would give a different line and fail.
    const std::string ambushed =
        " flags " + std::to_string(static_cast<int>(CharacterFlags::CANT_DEFEND)) + " without PARTY_PROTECTION";
    std::vector<std::string> opening;
    // The list holds base ids, while the expected line uses the id of the level 8 item that
    // GetLeveledItem() returns. The order counts: ten items first, then six members.
    for (const char* id : {"108", "109", "111", "105", "122", "145", "123", "110", "106", "146"})
        opening.push_back("item " + Item::GetLeveledItem(id, 8).id() + " x1");
    for (const char* id : {"carpenter", "huntress", "nectar_junkie", "nurse", "miner", "blacksmith"})
        opening.push_back("join party " + std::string(id) + ambushed);
    // Takes no file, so the answer is the same for each new game.
    EXPECT_EQ(Describe(StoryAtTheOpening()), opening);

    Fresh(S::INTRO);
    const StoryEffects ending = StoryAtDialogueEnd(22);
    EXPECT_EQ(Describe(ending), (std::vector<std::string>{"dialogue seen 22", "broadcast NPC_DIALOGUE_FINISHED 22"}));
    // The dialogue is still unheard at this point. Its mark is an effect like any other and
    // reaches the file only with the commit below.
    EXPECT_FALSE(file->HasCompletedNPCDialogue(22));
    CommitStory(*file, ending);
    EXPECT_TRUE(file->HasCompletedNPCDialogue(22));
    // The tavern owner's words over the first equipment hand over the second trip's quest; a lord's none.
    NPCDialogue::CreateDialogues();
    // Both numbers come from the enums, so the check follows the ids if they are renumbered. It
    // expects one effect and nothing else beside it.
    EXPECT_EQ(Describe(StoryQuestAfterDialogue(static_cast<std::int32_t>(NPCDialogueId::OWNER_GIVE_EQUIPMENT))),
              std::vector<std::string>{"give quest " +
                                       std::to_string(static_cast<int>(QuestId::SUPERVISE_SECOND_DUNGEON_TRIP))});
    EXPECT_TRUE(StoryQuestAfterDialogue(22).empty());
}

// What the town asks of the rule book as it opens and at its doors, and what a cutscene's end commits.
TEST_F(StoryRuleBookTest, TheTownOpensWithWhatTheStoryOwesTheFile) {
    // Each case is opened twice: answer is what the first opening owes, and the second, after the
    // commit, must owe nothing.
    struct Case {
        const char* what;
        std::int32_t dimension;
        Prepare setup;
        std::vector<std::string> answer;
    };
    const Prepare smithy = [](SaveFile& f) { f.AddPurchase("BLACKSMITH_SHOP"); };
    const auto heard = [&](std::vector<std::int32_t> inWords, bool inLit = false) {
        return [=](SaveFile& f) {
            // From dimension 4 on a missing smithy is owed as a purchase, which would add a line
            // to the answer. Building it first leaves the portal flag as the only thing in
            // question.
            smithy(f);
            for (std::int32_t each : inWords) f.MarkNPCDialogueComplete(each);
            // Writes the flag in both directions, so a case that passes no second argument states
            // outright that the portal is dark.
            f.SetFlag(Flag::PORTAL_IS_ACTIVE, inLit);
        };
    };
    // The wizards' closing words run by dimension, 26 for the first and 108 for the seventh. In
    // dimension 7, having heard 94 alone owes nothing, because that belongs to the sixth; adding
    // 108 owes the flag. Past the tenth dimension even the last words, 148, light nothing.
    const Case cases[] = {
        {"third dimension, no smithy", 3, {}, {}},
        {"fourth dimension, no smithy", 4, {}, {"purchase BLACKSMITH_SHOP"}},
        {"fourth dimension, smithy built", 4, smithy, {}},
        {"first words heard, portal dark", 1, heard({26}), {FlagLine(Flag::PORTAL_IS_ACTIVE)}},
        {"this dimension's words", 7, heard({94, 108}), {FlagLine(Flag::PORTAL_IS_ACTIVE)}},
        {"an earlier dimension's words", 7, heard({94}), {}},
        {"portal lit already", 10, heard({148}, true), {}},
        {"beyond the tenth", 11, heard({148}), {}},
    };
    for (const Case& each : cases) {
        Fresh(S::EXPLORE_D2, each.dimension);
        if (each.setup) each.setup(*file);
        const StoryEffects answer = StoryAtTownOpening(*file);
        EXPECT_EQ(Describe(answer), each.answer) << each.what;
        CommitStory(*file, answer);
        // Asking again on the committed file must give an empty answer. Otherwise the town would
        // hand out the same thing at each opening.
        EXPECT_TRUE(StoryAtTownOpening(*file).empty()) << each.what << ": owed once";
    }

    // The primal guide's words lead into their cutscenes; only the opening's end commits anything.
    EXPECT_FALSE(StoryCutsceneAfter(177));
    // An ASSERT and not an EXPECT, because the next lines read through the optional, and doing
    // that while it is empty is undefined behaviour.
    ASSERT_TRUE(StoryCutsceneAfter(178));
    EXPECT_EQ(StoryCutsceneAfter(178)->cutscene, STORY_PRIMAL_INTRO_CUTSCENE);
    EXPECT_EQ(StoryCutsceneAfter(178)->dialog, "DIALOG_PRIMAL_GUY_INTRO");
    ASSERT_TRUE(StoryCutsceneAfter(202));
    EXPECT_EQ(StoryCutsceneAfter(202)->cutscene, STORY_PRIMAL_CONCLUSION_CUTSCENE);
    EXPECT_EQ(Describe(StoryAtCutsceneEnd(STORY_PRIMAL_INTRO_CUTSCENE)),
              std::vector<std::string>{FlagLine(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED)});
    EXPECT_TRUE(StoryAtCutsceneEnd(STORY_PRIMAL_CONCLUSION_CUTSCENE).empty());
    // The close's taking of the sword is played within its scene.
    EXPECT_EQ(Describe(StoryAtTheSwordsReturn()),
              (std::vector<std::string>{FlagLine(Flag::DARK_LORD_GAVE_SWORD), "take back 99 from dark_lord"}));
}

// The questions the town's views and the simulated player ask of the story about the file as it stands.
TEST_F(StoryRuleBookTest, TheStoryAnswersTheTownsQuestionsFromTheFile) {
    // The three flags and the list are asked of the same file, so a row also shows which of them
    // hold together: a file shut in the tavern isn't at the same time leaving a first hire alone.
    struct Case {
        std::int32_t segment;
        std::int32_t dimension;
        Prepare setup;
        bool shutInTavern;
        bool firstHireAlone;
        bool lordShines;
        std::vector<std::string_view> buildings;
    };
    // Hiring one member at SECOND_ADVENTURE_TRIP swaps two answers: the tavern no longer holds the
    // party and the first hire is left alone. At FIRST_TAVERN_UPGRADES the same hire changes
    // nothing.
    const Prepare hired = [](SaveFile& f) {
        f.AddPartyMember(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
    };
    const Prepare swordQuest = [](SaveFile& f) {
        f.GiveQuest(31);
        // The quest must be given before it can be fetched and claimed. The claim makes the lord
        // shine in dimension 6 but not in dimension 8.
        f.GetQuest(31).MarkAsClaimed();
    };
    // In the order the story asks for them, so each segment's expectation is the front part of
    // this list. A building put in the middle shifts the counts used below.
    const std::vector<std::string_view> all = {"STOOLS",  "NECTAR_CARPENTER", "CARPENTER_SHOP",
                                               "MAILBOX", "BLACKSMITH_SHOP",  "WIZARD_SHOP"};
    // The lengths grow with the story: none at INTRO, 2 at FIRST_TAVERN_UPGRADES, 4 once the
    // carpenter appears, which adds his shop and the mailbox, 5 at NEED_BLACKSMITH and all six
    // from NEED_WIZARD on.
    const Case cases[] = {
        {S::INTRO, 1, {}, true, false, false, {}},
        {S::SECOND_ADVENTURE_TRIP, 1, {}, true, false, false, {}},
        {S::SECOND_ADVENTURE_TRIP, 1, hired, false, true, false, {}},
        {S::FIRST_TAVERN_UPGRADES, 1, {}, false, false, false, {all.begin(), all.begin() + 2}},
        {S::FIRST_TAVERN_UPGRADES, 1, hired, false, false, false, {all.begin(), all.begin() + 2}},
        {S::CARPENTER_APPEARS, 1, {}, false, false, false, {all.begin(), all.begin() + 4}},
        {S::NEED_BLACKSMITH, 1, {}, false, false, false, {all.begin(), all.begin() + 5}},
        {S::NEED_WIZARD, 1, {}, false, false, false, all},
        {S::EXPLORE_D6, 6, {}, false, false, false, all},
        {S::EXPLORE_D6, 6, swordQuest, false, false, true, all},
        {S::EXPLORE_D8, 8, swordQuest, false, false, false, all},
    };
    for (const Case& each : cases) {
        Fresh(each.segment, each.dimension);
        if (each.setup) each.setup(*file);
        // Some rows share segment and dimension and differ only in their set-up, so the last word
        // is what tells them apart in a failure.
        const std::string what = "segment " + std::to_string(each.segment) + ", dimension " +
                                 std::to_string(each.dimension) + (each.setup ? ", prepared" : "");
        EXPECT_EQ(StoryKeepsThePartylessInTheTavern(*file), each.shutInTavern) << what;
        EXPECT_EQ(StoryLeavesTheFirstHireAlone(*file), each.firstHireAlone) << what;
        EXPECT_EQ(StoryDarkLordShines(*file), each.lordShines) << what;
        EXPECT_EQ(StoryBuildingsAskedFor(*file), each.buildings) << what;
    }
}

// The way through the portal, as the passage and the simulated player both take it.
TEST_F(StoryRuleBookTest, ThePassageHandsOverTheFirstMissingRelicAndLeadsIntoTheNextDimension) {
    const auto first = Relic::group1RelicIds();
    const auto second = Relic::group2RelicIds();
    // The rows below read first[2] and second[1]. Stopping here when a group is too short keeps
    // those reads within bounds.
    ASSERT_GE(first.size(), 3u);
    ASSERT_GE(second.size(), 2u);
    struct Case {
        std::int32_t dimension;
        std::vector<std::string_view> held;
        // An empty view means that nothing is handed over because the dimension's set is complete.
        std::string_view given;
    };
    // Dimension 3 draws on the first group, 6 and 9 on the second. Holding first[0] and first[1]
    // gives first[2], the earliest gap in the group's order. A full first group doesn't help in
    // dimension 9, which starts at second[0].
    const Case cases[] = {
        {3, {}, first[0]},
        {3, {first[0], first[1]}, first[2]},
        {9, {second[0]}, second[1]},
        {9, {first.begin(), first.end()}, second[0]},  // the set is the dimension's, not the file's last
        {6, {second.begin(), second.end()}, {}},
    };
    for (const Case& each : cases) {
        Fresh(S::EXPLORE_D2, each.dimension);
        for (std::string_view relic : each.held)
            file->AddRelic(std::make_shared<Relic>(Relic::GetRelic(relic).GetCopy()));
        // The dimension being left is passed explicitly, although the file stands in it too,
        // because the choice of group depends on it.
        EXPECT_EQ(StoryFirstRelicMissingLeaving(*file, each.dimension), each.given)
            << "dimension " << each.dimension << ", " << each.held.size() << " held";
    }

    // The segment already says the fourth dimension while the file still stands in the third, so
    // the change to 4 below can only come from the step itself.
    Fresh(S::EXPLORE_D4, 3);
    // Gold and a party member are put there first so that the zeros afterwards prove they were
    // cleared; on a file without them the same checks could pass with nothing done.
    file->gold = BigInteger(500);
    file->AddPartyMember(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
    StoryStepIntoTheNextDimension(*file);
    EXPECT_EQ(file->GetCurDimension(), 4);
    EXPECT_EQ(file->GetGold(), BigInteger(0)) << "the new dimension starts afresh";
    EXPECT_EQ(file->GetPartySize(), 0);
}

}  // namespace
}  // namespace brim::test
