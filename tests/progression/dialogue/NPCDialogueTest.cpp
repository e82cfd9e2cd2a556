/*
 * Pins the dialogue table and the trees built over it: counts, ids, speakers, text ids and the
 * quests that dialogues hand out. The fixture builds both tables before each test, and the tests
 * then read them through static lookups by number or by NPC. A dialogue line is one string,
 * speaker and text id joined by a bar, and two small helpers split it. The tree test ties the two
 * tables together, since a node holds only a dialogue id that has to resolve to a dialogue of the
 * same NPC.
 */
#include <algorithm>
#include <set>

#include "core/ids/NPCDialogueId.h"
#include "progression/ProgressionFixture.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"

namespace brim::test {
namespace {

using NPCDialogueTest = ProgressionTest;

// Both helpers cut at the first bar: "janitor|CONVO_JANITOR_D9_2" gives "janitor" here and the
// rest from TextId. Without a bar both return the whole line, because npos + 1 wraps to 0, so the
// table test's check for exactly one bar is what gives them meaning.
std::string Speaker(const std::string& inLine) { return inLine.substr(0, inLine.find('|')); }
std::string TextId(const std::string& inLine) { return inLine.substr(inLine.find('|') + 1); }

TEST_F(NPCDialogueTest, TableHoldsEveryDialogueOnceWithItsMarks) {
    const auto& dialogues = NPCDialogue::dialogues();
    ASSERT_EQ(dialogues.size(), 204u);
    // A failed insert reveals a repeated id, and the filled set serves again below to find gaps.
    std::set<std::int32_t> ids;
    std::set<DialogueLocation> locations;
    int givingQuests = 0, prohibiting = 0, shaking = 0;
    for (const auto& dialogue : dialogues) {
        EXPECT_TRUE(ids.insert(dialogue->id()).second) << dialogue->id();
        locations.insert(dialogue->location());
        EXPECT_FALSE(dialogue->dialogueLines().empty()) << dialogue->id();
        for (const std::string& line : dialogue->dialogueLines()) EXPECT_EQ(std::ranges::count(line, '|'), 1) << line;
        if (dialogue->givesQuestUponCompletion()) {
            ++givingQuests;
            EXPECT_GT(dialogue->questIdGivenUponCompletion(), 0);
        } else {
            // Quest id 0 stands for no quest, so the flag and the number have to agree in both
            // directions.
            EXPECT_EQ(dialogue->questIdGivenUponCompletion(), 0);
        }
        if (dialogue->prohibitsOtherTownRequests()) {
            ++prohibiting;
            // Only these three NPCs may hold back the other town requests; giving the mark to a
            // fourth means extending this list as well as the count of 24.
            const std::string& npc = dialogue->targetNPC();
            EXPECT_TRUE(npc == "carpenter" || npc == "wizard" || npc == "dark_lord") << dialogue->id();
        }
        shaking += dialogue->hasJitter();
    }
    EXPECT_EQ(givingQuests, 46);
    EXPECT_EQ(prohibiting, 24);
    EXPECT_EQ(shaking, 4);
    EXPECT_EQ(locations.size(), 9u);
    // The ids run from 1 to 210 with 43 to 48 left out. That makes 210 - 6 = 204, the size
    // asserted above, so with unique ids there is no room for one outside the range.
    for (std::int32_t id = 1; id <= 210; ++id) EXPECT_EQ(ids.contains(id), id < 43 || id > 48) << id;
}

TEST_F(NPCDialogueTest, MissingIdsRaiseWithTheirNumber) {
    // 43 and 48 are the two ends of the gap in the table, -1 and 0 lie below the first id, and 211
    // is one past the last.
    for (std::int32_t id : {43, 48, -1, 0, 211}) {
        try {
            NPCDialogue::GetDialogue(id);
            // Reached only when the lookup returned instead of throwing. The catch below then
            // compares the entire message, so its wording is part of what callers can rely on.
            ADD_FAILURE() << id;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "Dialogue id " + std::to_string(id) + " doesn't exist");
        }
    }
}

// What one dialogue should hold, with its lines in spoken order.
struct LineCase {
    NPCDialogueId id;
    std::string npc;
    DialogueLocation location;
    std::vector<std::string> lines;
};

TEST_F(NPCDialogueTest, LinesFollowTheDefaultRuleOrTheirOwn) {
    // By default the text id is CONVO_ plus the enum name, with a number from 1 when there are
    // several lines, as in JANITOR_D9; CARPENTER_MAILBOX, a single line, has no number. The other
    // cases break the rule: JUNKIE_SEE_BOSS_LV_10 numbers its only line, the two OWNER_INTRO
    // dialogues share one prefix and count on from 1 to 4, and DARK_LORD_PRIMAL_CONCLUSION_1 has
    // no CONVO_.
    const LineCase cases[] = {
        {NPCDialogueId::OWNER_INTRO_1,
         "tavern_owner",
         DialogueLocation::TAVERN,
         {"tavern_owner|CONVO_OWNER_JUNKIE_1", "nectar_junkie|CONVO_OWNER_JUNKIE_2"}},
        {NPCDialogueId::OWNER_INTRO_2,
         "tavern_owner",
         DialogueLocation::TAVERN,
         {"tavern_owner|CONVO_OWNER_JUNKIE_3", "tavern_owner|CONVO_OWNER_JUNKIE_4"}},
        {NPCDialogueId::OWNER_COME_BACK_LATER,
         "tavern_owner",
         DialogueLocation::TAVERN,
         {"tavern_owner|CONVO_OWNER_COME_BACK_LATER"}},
        {NPCDialogueId::CARPENTER_MAILBOX, "carpenter", DialogueLocation::TOWN, {"carpenter|CONVO_CARPENTER_MAILBOX"}},
        {NPCDialogueId::JUNKIE_SEE_BOSS_LV_10,
         "nectar_junkie",
         DialogueLocation::CAVERNS,
         {"nectar_junkie|CONVO_JUNKIE_SEE_BOSS_LV_10_1"}},
        {NPCDialogueId::OWNER_GIVE_EQUIPMENT,
         "tavern_owner",
         DialogueLocation::TAVERN,
         {"tavern_owner|CONVO_OWNER_EQUIPMENT_1", "tavern_owner|CONVO_OWNER_EQUIPMENT_2",
          "tavern_owner|CONVO_OWNER_EQUIPMENT_3"}},
        {NPCDialogueId::JANITOR_D9,
         "janitor",
         DialogueLocation::THRONE_ROOM,
         {"living_party_member|CONVO_JANITOR_D9_1", "janitor|CONVO_JANITOR_D9_2", "janitor|CONVO_JANITOR_D9_3",
          "janitor|CONVO_JANITOR_D9_4"}},
        {NPCDialogueId::INTRO_CUTSCENE_OWNER_1,
         "tavern_owner",
         DialogueLocation::TOWN,
         {"tavern_owner|CONVO_INTRO_CUTSCENE_OWNER_1_1", "tavern_owner|CONVO_INTRO_CUTSCENE_OWNER_1_2",
          "tavern_owner|CONVO_INTRO_CUTSCENE_OWNER_1_3"}},
        {NPCDialogueId::MYSTERY_1M_PRIMAL, "mystery", DialogueLocation::MOUNTAIN, {"mystery|CONVO_MYSTERY_2"}},
        {NPCDialogueId::DARK_LORD_PRIMAL_CONCLUSION_1,
         "dark_lord",
         DialogueLocation::DARKNESS,
         {"dark_lord|DARK_LORD_PRIMAL_CONCLUSION_1_1", "primal_guy|DARK_LORD_PRIMAL_CONCLUSION_1_2",
          "dark_lord|DARK_LORD_PRIMAL_CONCLUSION_1_3"}},
    };
    for (const LineCase& expected : cases) {
        const NPCDialogue& dialogue = NPCDialogue::GetDialogue(static_cast<std::int32_t>(expected.id));
        EXPECT_EQ(dialogue.targetNPC(), expected.npc) << EnumName(expected.id);
        EXPECT_EQ(dialogue.location(), expected.location) << EnumName(expected.id);
        EXPECT_EQ(dialogue.dialogueLines(), expected.lines) << EnumName(expected.id);
    }
}

TEST_F(NPCDialogueTest, OddPrefixesAndBorrowedVoices) {
    const auto& lordsFinale = NPCDialogue::GetDialogue(static_cast<std::int32_t>(NPCDialogueId::WIZARD_DARKEST_LORD_1));
    // The size is asserted before back() and the indexing below, which would be undefined on a
    // shorter list.
    ASSERT_EQ(lordsFinale.dialogueLines().size(), 15u);
    EXPECT_EQ(lordsFinale.dialogueLines().back(), "wizard|WIZARD_DARKEST_LORD_1_15");
    const auto& conclusion = NPCDialogue::GetDialogue(static_cast<std::int32_t>(NPCDialogueId::PRIMAL_GUY_CONCLUSION));
    ASSERT_EQ(conclusion.dialogueLines().size(), 25u);
    EXPECT_EQ(conclusion.dialogueLines()[0], "primal_guy|CONVO_WIZARD_PRIMAL_CONCLUSION_1");
    // Text numbers start at 1 and indexes at 0, so index 17 holds number 18. The numbering runs on
    // unbroken although the speaker changes from primal_guy to wizard.
    EXPECT_EQ(conclusion.dialogueLines()[17], "wizard|CONVO_WIZARD_PRIMAL_CONCLUSION_18");
    EXPECT_EQ(conclusion.dialogueLines()[24], "wizard|CONVO_WIZARD_PRIMAL_CONCLUSION_25");

    for (NPCDialogueId id :
         {NPCDialogueId::DARK_LORD_D9_INTRO, NPCDialogueId::DARK_LORD_D9_BATTLE, NPCDialogueId::DARK_LORD_D9_DEFEAT}) {
        const auto& dialogue = NPCDialogue::GetDialogue(static_cast<std::int32_t>(id));
        EXPECT_EQ(dialogue.targetNPC(), "dark_lord");
        // The target NPC and the speaker are separate: these dialogues belong to dark_lord, yet
        // vacation_lord speaks each line.
        for (const std::string& line : dialogue.dialogueLines()) EXPECT_EQ(Speaker(line), "vacation_lord") << line;
        // The borrowed voice leaves the text id alone, which still follows the enum name, as in
        // CONVO_DARK_LORD_D9_INTRO_1.
        EXPECT_EQ(TextId(dialogue.dialogueLines()[0]), "CONVO_" + std::string(EnumName(id)) + "_1");
    }
    const auto& hidden = NPCDialogue::GetDialogue(static_cast<std::int32_t>(NPCDialogueId::ID_BEING_END_D9));
    EXPECT_EQ(hidden.targetNPC(), "darkest_lord_hidden");
    EXPECT_TRUE(hidden.hasJitter());

    const auto& escape = NPCDialogue::GetDialogue(static_cast<std::int32_t>(NPCDialogueId::LORDS_ESCAPE));
    std::vector<std::string> speakers;
    for (const std::string& line : escape.dialogueLines()) speakers.push_back(Speaker(line));
    EXPECT_EQ(speakers, (std::vector<std::string>{"light_lord", "light_lord", "light_lord", "dark_lady", "dark_lady",
                                                  "dark_lady", "darker_lord", "darker_lord", "darker_lord"}));
}

TEST_F(NPCDialogueTest, QuestsGivenByDialogues) {
    const std::pair<NPCDialogueId, std::int32_t> cases[] = {
        {NPCDialogueId::OWNER_GIVE_EQUIPMENT, 3},     {NPCDialogueId::WIZARD_RESEARCH, 25},
        {NPCDialogueId::CARPENTER_FETCH_QUEST_1, 23}, {NPCDialogueId::CARPENTER_POWER_UP_SKILL, 33},
        {NPCDialogueId::WIZARD_RESEARCH_2, 32},       {NPCDialogueId::CARPENTER_FISHING_1, 49},
    };
    for (auto [id, quest] : cases) {
        const auto& dialogue = NPCDialogue::GetDialogue(static_cast<std::int32_t>(id));
        EXPECT_TRUE(dialogue.givesQuestUponCompletion()) << EnumName(id);
        EXPECT_EQ(dialogue.questIdGivenUponCompletion(), quest) << EnumName(id);
        // The dialogue stores a bare number, so this looks it up in the quest table, which the
        // fixture builds too.
        EXPECT_TRUE(Quest::QuestExists(quest));
    }
    EXPECT_FALSE(NPCDialogue::GetDialogue(1).givesQuestUponCompletion());
}

TEST_F(NPCDialogueTest, BuildingTwiceReplacesTheTable) {
    // The fixture has already built the table once, so a build that appended instead of replacing
    // would leave 408 dialogues.
    NPCDialogue::CreateDialogues();
    EXPECT_EQ(NPCDialogue::dialogues().size(), 204u);
    // BuildLines numbers from 1, so a count of 6 ends in _6. BuildLine joins speaker and text as
    // given, with no number or prefix.
    EXPECT_EQ(NPCDialogue::BuildLines("wizard", "CONVO_WIZARD_INTRO", 6).back(), "wizard|CONVO_WIZARD_INTRO_6");
    EXPECT_EQ(NPCDialogue::BuildLine("miner", "X"), "miner|X");
}

TEST_F(NPCDialogueTest, TreesNameTheirOwnDialoguesOnce) {
    const auto& trees = NPCDialogueTree::GetAllTrees();
    // The order matters, because tree i is compared with entry i. The sizes add up to 22 + 11 + 8
    // + 36 + 8 + 2 = 87, the node total expected below.
    const std::pair<std::string, std::size_t> sizes[] = {{"tavern_owner", 22}, {"carpenter", 11}, {"blacksmith", 8},
                                                         {"wizard", 36},       {"dark_lord", 8},  {"recruiter", 2}};
    ASSERT_EQ(trees.size(), 6u);
    std::set<std::int32_t> seen;
    std::size_t nodes = 0;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        EXPECT_EQ(trees[i]->npcId(), sizes[i].first);
        EXPECT_EQ(trees[i]->nodes().size(), sizes[i].second) << sizes[i].first;
        for (const DialogueNode& node : trees[i]->nodes()) {
            EXPECT_EQ(NPCDialogue::GetDialogue(node.dialogueId()).targetNPC(), trees[i]->npcId()) << node.dialogueId();
            // The set is shared by all six trees, so a dialogue may appear in one node of one tree
            // only.
            EXPECT_TRUE(seen.insert(node.dialogueId()).second) << node.dialogueId();
            ++nodes;
        }
    }
    EXPECT_EQ(nodes, 87u);
    for (const auto& dialogue : NPCDialogue::dialogues()) {
        // Of the 204 dialogues 87 sit in trees. Those that give a quest or hold back other
        // requests must be among them; the rest may stand outside.
        if (dialogue->givesQuestUponCompletion() || dialogue->prohibitsOtherTownRequests()) {
            EXPECT_TRUE(seen.contains(dialogue->id())) << dialogue->id();
        }
    }

    // An NPC can have dialogues and still no tree, as the janitor does, and callers then get null.
    // Names match by exact case, so "Wizard" finds nothing either.
    EXPECT_EQ(NPCDialogueTree::GetForNPC("janitor"), nullptr);
    EXPECT_EQ(NPCDialogueTree::GetForNPC("Wizard"), nullptr);
    ASSERT_NE(NPCDialogueTree::GetForNPC("wizard"), nullptr);

    // The back() here and below makes the position part of the check: a node added after either
    // one fails the test even when its own data is right.
    const auto& plating = NPCDialogueTree::GetForNPC("blacksmith")->nodes().back();
    EXPECT_EQ(plating.dialogueId(), static_cast<std::int32_t>(NPCDialogueId::BLACKSMITH_PLATING_AVAILABLE));
    EXPECT_EQ(plating.requiredPurchase, std::optional<std::string>("FORGE_2"));
    const auto& lastWords = NPCDialogueTree::GetForNPC("tavern_owner")->nodes().back();
    EXPECT_EQ(lastWords.expirationDimension, 10);
    EXPECT_EQ(lastWords.target1, StorySegment::TRAVEL_TO_D11);
}

}  // namespace
}  // namespace brim::test
