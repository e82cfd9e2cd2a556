// The story's bookends: the six who fell at the start of a new game, and the dark lord's sword in the
// primal land's last scene.

#include <gtest/gtest.h>

#include <set>

#include "adventure/battle/SkillCommand.h"
#include "adventure/skills/Skill.h"
#include "core/ids/Flag.h"
#include "model/characters/CharacterFlags.h"
#include "model/characters/SkillFacts.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "progression/story/StoryRuleBook.h"
#include "story/StoryFixture.h"
#include "story/cutscene/UICutsceneBookend.h"
#include "ui/modules/IModuleLoader.h"

namespace brim::test {
namespace {

class NotingLoader : public IModuleLoader {
public:
    void LoadModule(std::string_view inModuleId, LoadScreen, bool) override { requests.emplace_back(inModuleId); }
    std::string_view CurModuleId() const override { return "CUTSCENE_BOOKEND"; }
    bool IsSwitching() const override { return false; }
    std::vector<std::string> requests;
};

class CutsceneBookendTest : public StoryFixture {
protected:
    CutsceneBookendTest() { services.moduleLoader = &loader; }
    ~CutsceneBookendTest() override { services.moduleLoader = nullptr; }

    bool SwordStands() { return world.Find("Sword") != nullptr; }

    NotingLoader loader;
};

TEST_F(CutsceneBookendTest, ANewGameStartsWithTheSixWhoFellEquippedAndUnableToDefend) {
    CommitStory(*file, StoryAtTheOpening());

    std::vector<std::string> party;
    std::multiset<std::string> worn;
    for (const auto& member : file->GetParty()) {
        party.push_back(member->id());
        EXPECT_TRUE(member->FlagIsSet(CharacterFlags::CANT_DEFEND)) << member->id();
        // Nor shield the others: the blacksmith comes without his party protection.
        for (const SkillFacts* skill : member->GetBaseSkills())
            EXPECT_FALSE(HasTrait(skill->traits, SkillTrait::PROTECTS_PARTY)) << member->id();
        for (const EquipmentSlot& slot : member->equipmentSlots())
            if (!slot.IsEmpty()) worn.insert(slot.equipmentId());
    }
    EXPECT_EQ(party,
              (std::vector<std::string>{"carpenter", "huntress", "nectar_junkie", "nurse", "miner", "blacksmith"}));
    // Every one of the ten pieces is owned once and worn by someone.
    std::multiset<std::string> gear;
    for (const char* id : {"108", "109", "111", "105", "122", "145", "123", "110", "106", "146"}) {
        const std::string levelled = Item::GetLeveledItem(id, 8).id();
        gear.insert(levelled);
        EXPECT_EQ(file->GetNumItemOwned(levelled), BigInteger(std::int64_t{1})) << id;
    }
    EXPECT_EQ(worn, gear);

    // The start is for an empty party: a seventh hero does not fit.
    EXPECT_THROW(CommitStory(*file, StoryAtTheOpening()), std::exception);
}

// The opening's last battle is the darkest lord's: his first Armageddon fells the six, so its lasting
// white carries the story straight on, and never gives way to the battle again.
TEST_F(CutsceneBookendTest, TheFirstArmageddonEndsTheOpeningTrip) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        file->StartFresh();
        CommitStory(*file, StoryAtTheOpening());
        rules.dice.Seed(seed);
        Adventure trip(DungeonId::CASTLE, file->GetParty(), 98);
        trip.SetAsInteractiveCutscene();
        trip.SetInputMode(InputMode::AUTO);
        int armageddons = 0;
        std::string before;  // the party's hp just before each one
        auto used = trip.ESkillUsed.Connect([&](Adventure& inTrip, const SkillCommand& inCommand) {
            if (inCommand.skill->id != "ARMAGEDDON") return;
            ++armageddons;
            for (const auto& member : inTrip.playerTeam.members) before += std::to_string(member->curHp()) + " ";
        });
        trip.Start();

        ASSERT_TRUE(trip.complete()) << "seed " << seed;
        EXPECT_EQ(trip.battleNum, 100) << "seed " << seed;
        EXPECT_TRUE(trip.playerTeam.AllMembersDefeated()) << "seed " << seed;
        EXPECT_EQ(armageddons, 1) << "seed " << seed << ", hp before: " << before;
    }
}

TEST_F(CutsceneBookendTest, TheSwordLeavesOnlyADarkLordInTheParty) {
    const std::int32_t sword = Item::GetItem("99").storageId();
    struct Case {
        const char* name;
        bool darkLordHired;
        std::uint64_t swordsAfter;
    };
    for (const Case& each : {Case{"hired, wielding it, with a spare", true, 1}, Case{"never hired", false, 2}}) {
        file->StartFresh();
        file->AddItem("99", 2);
        if (each.darkLordHired) {
            file->AddClassData("dark_lord");
            auto lord = PlayerCharacterData::GetPlayerData("dark_lord").GetPlayerCopy();
            file->AddPartyMember(lord);
            lord->equipmentSlots().front().SetEquipment("99");
            file->UpdateEquipCounts();
        }
        CommitStory(*file, StoryAtTheSwordsReturn());
        EXPECT_TRUE(file->FlagIsSet(Flag::DARK_LORD_GAVE_SWORD)) << each.name;
        EXPECT_TRUE(file->HasSeenItem(sword)) << each.name;
        EXPECT_EQ(file->GetNumItemOwned("99"), BigInteger(static_cast<std::int64_t>(each.swordsAfter))) << each.name;
        for (const auto& member : file->GetParty())
            for (const EquipmentSlot& slot : member->equipmentSlots()) EXPECT_NE(slot.equipmentId(), "99") << each.name;
    }
}

// The last scene waits on its own two dialogues and nothing else, then hands the file to the town.
TEST_F(CutsceneBookendTest, ThePrimalConclusionFollowsOnlyItsOwnDialogues) {
    auto& bookend = uiSystem->RequestMenu<UICutsceneBookend>();
    bookend.ShowPrimalConclusionCutscene();
    Seconds(2.6f);
    ASSERT_EQ(RequestedDialogue(), 203);

    Raise(GlobalEvent::NPC_DIALOGUE_FINISHED, {"202"});
    Raise(GlobalEvent::NPC_DIALOGUE_FINISHED, {"205"});
    Raise(GlobalEvent::ENTERED_TOWN);
    Seconds(1.5f);
    EXPECT_FALSE(SwordStands()) << "someone else's words bring no sword";
    EXPECT_TRUE(loader.requests.empty());

    PressOkThroughEverything();
    Steps(2);
    EXPECT_TRUE(SwordStands()) << "the sword hangs between them";
    Seconds(1.1f);
    ASSERT_EQ(RequestedDialogue(), 204);

    PressOkThroughEverything(400);
    Seconds(1.2f);
    EXPECT_FALSE(SwordStands());
    EXPECT_TRUE(file->FlagIsSet(Flag::DARK_LORD_GAVE_SWORD));
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN"});
}

}  // namespace
}  // namespace brim::test
