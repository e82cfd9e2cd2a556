// A slot that the reader accepts can be entered: a rich slot gathered the way play gathers it has each
// id it holds, and a sample of its amounts, changed one at a time; each changed slot goes through the
// stored form and the reader, and every one the reader keeps is entered as the file menu enters it and
// its town built and drawn, in the real game with no display. Nothing may throw.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ids/ModuleId.h"
#include "menus/mail/UIMenuMail.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/relics/Relic.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "shell/GameHost.h"
#include "shell/GameHostFixture.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim::test {
namespace {

// Gathers one rich slot as bytes, then plays a long list of single changes against it. For each
// change the bytes are decoded afresh, the change is applied, and the result is written and read
// back; a slot that survives is put in slot 1, loaded and walked into the town. One booted game
// serves the whole list, so slot 1 and the town are reused from one change to the next. A refused
// slot is skipped, and the count at the end keeps the test from passing because nearly everything
// was refused.
struct Change {
    const char* what;
    // Is handed a freshly decoded copy of the rich slot and may index straight into its lists.
    // Many changes take front() or back() without a check, so the list in question must have been
    // filled by RichSlotBytes or by the slot it starts from.
    std::function<void(SaveFile&)> apply;
};

class SlotEntryFuzzTest : public GameHostFixture {
public:
    SlotEntryFuzzTest() : GameHostFixture("brimhold-slot-entry") {}
    // The base set-up comes first and the boot second, since the helpers here work through the
    // running host and its save manager.
    void SetUp() override {
        GameHostFixture::SetUp();
        Boot();
    }

    // A slot of the third dimension with something in every store that ids point from.
    std::vector<std::uint8_t> RichSlotBytes() {
        // The slot is gathered in the manager's slot 1 through the ordinary adding calls, and its
        // bytes are what the test keeps. Enter later overwrites the same slot with each changed
        // version.
        SaveManager& saves = Saves();
        std::shared_ptr<SaveFile> file = saves.GetFile(1);
        SetDimensionInFile(*file, 3, 2, 500.0);
        const Item* gem = Item::GetItemsOfType(ItemType::GEM, false).front();
        file->AddItem(gem->id(), 2);
        const Item* weapon = nullptr;
        // Keeps the first weapon that has a gem slot: once weapon is set, the null test turns the
        // later ones away. The catalogue must hold one, because its id is read straight after the
        // loop.
        for (const Item* each : Item::GetItemsOfType(ItemType::WEAPON, false))
            if (!weapon && each->HasAGemSlot()) weapon = each;
        file->AddItem(weapon->id(), 1);
        file->AddCraftingRecipe(CraftingRecipe::GetRecipes().front().itemCreatedId());
        file->AddPurchase("NECTAR_CARPENTER");
        file->AddPurchase("ROCK");
        // ROCK is now both a purchase and the equipped pet, and the loadout further down names it
        // again, so one id is pointed at from several stores.
        file->EquipPet("ROCK");
        auto member = PlayerCharacterData::GetPlayerData("carpenter").GetPlayerCopy();
        // Finds the member's first weapon slot, fills it and stops at the break. One weapon was
        // added to the items, so a second weapon slot must not claim it too. The gem goes in after
        // the weapon, once HasGemSlots can answer for what is worn.
        for (EquipmentSlot& slot : member->equipmentSlots()) {
            if (slot.itemType() != ItemType::WEAPON) continue;
            member->EquipSlot(slot.id(), weapon->id());
            if (slot.HasGemSlots()) slot.SetGem(0, gem->id(), *file);
            break;
        }
        file->AddPartyMember(member);
        // The changes reach members as party[0] and party[1], so the slot needs at least two.
        file->AddPartyMember(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
        // Comes after both members have joined, so that the weapon and gem worn by the first are
        // already in the party.
        file->UpdateEquipCounts();
        // The message is built around the gem's own id, which makes the letter one more place that
        // names an item. The mail changes then work on mailMessages.back().
        file->ParseServerMailMessage("G#G:x:500,I:" + gem->id() + ":1");
        // The new script's first trigger keeps its category and is given a known skill. The
        // carpenter's class record then points at the script by id, a link that one of the changes
        // breaks by putting in 4242.
        auto script = file->AddNewNectarScriptWithName("Careful");
        script->triggers.front().SetSkill(script->triggers.front().skillCategory, "ATTACK", 100);
        file->GetClassData("carpenter")->SetCustomNectarScriptId(script->id);
        auto loadout = std::make_shared<TeamLoadout>();
        loadout->name = "Morning";
        loadout->members[0] = std::make_shared<ClassEquipmentPreferences>("carpenter");
        loadout->petId = "ROCK";
        // Stored under 1, the same number the loadout changes pass to GetTeamLoadout.
        file->SetTeamLoadout(1, loadout);
        Item::AddItemTo(file->blacksmithInventory, gem->id(), 1);
        // Bytes are returned rather than the file, so that each change can start from its own
        // decoded copy.
        return file->ToBytes();
    }

    // The file menu's way in: the slot becomes the one in play and the town is loaded and drawn; then
    // the mailbox is opened, which takes the newest letter's gifts, and closed again.
    void Enter(const std::shared_ptr<SaveFile>& inFile) {
        SaveManager& saves = Saves();
        // The slot is overwritten first and then fetched again from the manager, so what gets
        // loaded is what slot 1 holds and not simply the object passed in.
        saves.OverwriteSlotWithFile(1, inFile);
        saves.LoadFileForPlay(saves.GetFile(1));
        host->GetMain().GetModuleLoader().LoadModule(ModuleId::TOWN, LoadScreen::NONE, false);
        // A failed ASSERT returns from Enter alone: the test is marked as failed, the mailbox is
        // skipped, and the caller carries on with the next change.
        ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::TOWN); }, 20.f)) << "the town never came";
        // A quarter of a second of steps keeps the town running after it has come to rest, so a
        // bad id that is only looked up while the town updates or draws still gets its chance to
        // throw.
        Steps(STEPS_PER_SECOND / 4);
        UIMenuMail& mail = GameServices::Get().uiSystem->RequestMenu<UIMenuMail>();
        Steps(STEPS_PER_SECOND / 4);
        mail.Withdraw();
        // Two more steps let the withdrawn menu be dealt with before the next change loads the
        // town again.
        Steps(2);
    }
};

// All changes share this one test, so SCOPED_TRACE names the change at fault. Changes made by
// eachOf share a label per list, and the trace does not give the index.
TEST_F(SlotEntryFuzzTest, EverySlotTheReaderKeepsCanBeEntered) {
    const std::vector<std::uint8_t> rich = RichSlotBytes();
    // Built from text because it is far beyond the largest 64-bit integer, about 1.8e19. The two
    // gold changes hold it by reference, which works because they run before this function
    // returns.
    const BigInteger huge = BigInteger::FromString("1000000000000000000000000000000");
    // The first entry changes nothing and acts as the control: if the rich slot itself could not
    // be entered, the failures after it would say nothing about their own changes.
    std::vector<Change> changes = {
        {"the slot as it is", [](SaveFile&) {}},
        {"an earned recipe", [](SaveFile& f) { f.craftingRecipesEarned.push_back("NOPE"); }},
        {"a member's class", [](SaveFile& f) { f.party[0]->SetId("NOPE"); }},
        {"a member's class, a creature's", [](SaveFile& f) { f.party[1]->SetId("tunneler"); }},
        {"a member's class, the dark lord's", [](SaveFile& f) { f.party[1]->SetId("dark_lord"); }},
        {"a worn item", [](SaveFile& f) { f.party[0]->equipmentSlots().front().SetEquipment("NOPE"); }},
        {"a set gem",
         [](SaveFile& f) {
             // Only a filled slot with room for a gem is touched, such as the weapon slot
             // RichSlotBytes filled. Index 0 is where the real gem was set, so that gem is
             // replaced.
             for (EquipmentSlot& slot : f.party[0]->equipmentSlots())
                 if (!slot.IsEmpty() && slot.HasGemSlots()) slot.SetGem(0, "NOPE", f);
         }},
        {"an item", [](SaveFile& f) { f.items.back()->SetId("NOPE"); }},
        {"the blacksmith's stock", [](SaveFile& f) { f.blacksmithInventory.front()->SetId("NOPE"); }},
        {"a pet", [](SaveFile& f) { f.petData.back()->SetId("NOPE"); }},
        {"the equipped pet", [](SaveFile& f) { f.curPetId = "NOPE"; }},
        {"a relic", [](SaveFile& f) { f.relics.front()->SetId("NOPE"); }},
        {"a purchase", [](SaveFile& f) { f.purchases.back()->SetId("NOPE"); }},
        {"a class record's eyes", [](SaveFile& f) { f.classData.front()->eyes = 9999; }},
        {"a mail gift", [](SaveFile& f) { f.mailMessages.back()->giftBundle()->AddLoot(LootType::ITEM, "NOPE", 1); }},
        {"a quest task",
         [](SaveFile& f) { f.questLog.front()->tasks().front() = QuestTask(QuestTaskType::FETCH_ITEM, "NOPE", 1); }},
        {"a structure", [](SaveFile& f) { f.structureData.back()->SetId("NOPE"); }},
        {"a town decoration", [](SaveFile& f) { f.townCustomizationSettings[0] = "NOPE"; }},
        {"a tavern decoration", [](SaveFile& f) { f.tavernCustomizationSettings[0] = "NOPE"; }},
        {"a loadout member", [](SaveFile& f) { f.GetTeamLoadout(1)->members[0]->classId = "NOPE"; }},
        {"a loadout pet", [](SaveFile& f) { f.GetTeamLoadout(1)->petId = "NOPE"; }},
        {"a script's skill",
         [](SaveFile& f) {
             // The trigger's own category is passed back in and the 100 is kept, so the skill's id
             // is the one thing that differs.
             auto& trigger = f.nectarScripts.front()->triggers.front();
             trigger.SetSkill(trigger.skillCategory, "NOPE", 100);
         }},
        {"a class's script", [](SaveFile& f) { f.GetClassData("carpenter")->SetCustomNectarScriptId(4242); }},
        {"the dark lord's look", [](SaveFile& f) { f.darkLordSkin = "NOPE"; }},
        {"the story segment", [](SaveFile& f) { f.curStorySegment = 13; }},
        {"a completed segment", [](SaveFile& f) { f.completedStorySegments.push_back(13); }},
        {"gold, far below zero", [&](SaveFile& f) { f.gold = -huge; }},
        {"gold, far above", [&](SaveFile& f) { f.gold = huge; }},
        {"essence below zero", [](SaveFile& f) { f.essence = -5; }},
        {"caps below zero", [](SaveFile& f) { f.caps = -5; }},
        {"dimension 0", [](SaveFile& f) { f.curDimension = 0; }},
        {"dimension 99", [](SaveFile& f) { f.curDimension = 99; }},
        {"a relic's level", [](SaveFile& f) { f.relics.front()->SetLevelWithoutTrackingAmountInvested(-1'000'000); }},
        {"a purchase's level, below zero",
         [](SaveFile& f) {
             // All purchases move at once, since a level can be wrong on whichever one the town
             // happens to read.
             for (const auto& purchase : f.purchases) purchase->SetLevel(-1);
         }},
        {"a purchase's level, far above",
         [](SaveFile& f) {
             for (const auto& purchase : f.purchases) purchase->SetLevel(1'000'000);
         }},
        {"a new slot's recipe",
         [](SaveFile& f) {
             // The same unknown recipe as in the earlier change, now with isNew set, so that the
             // reader meets the bad id together with that flag.
             f.isNew = true;
             f.craftingRecipesEarned.push_back("NOPE");
         }},
        {"a new slot's member",
         [](SaveFile& f) {
             f.isNew = true;
             f.party[0]->equipmentSlots().front().SetEquipment("NOPE");
         }},
        {"the arena's date", [](SaveFile& f) { f.arenaLastEnteredAt.ticks = (std::int64_t{1} << 62) - 1; }},
        {"idle battle credits", [](SaveFile& f) { f.battleCreditsEarnedButNotCollected = 1'000'000'000; }},
        {"a letter's date",
         [](SaveFile& f) {
             // date() gives only const access, hence the cast. The value is 2^62 - 1, or
             // 4611686018427387903, which is huge but still positive in a signed 64-bit integer.
             const_cast<persist::DateTime&>(f.mailMessages.back()->date()).ticks = (std::int64_t{1} << 62) - 1;
         }},
        {"a letter's date, the first day",
         [](SaveFile& f) { const_cast<persist::DateTime&>(f.mailMessages.back()->date()).ticks = 0; }},
        {"every option far out",
         [](SaveFile& f) {
             // The loop takes each option by reference; a copy would leave the slot as it was and
             // the change would test nothing.
             for (auto& option : f.options) option = 1'000'000;
         }},
        {"every option below zero",
         [](SaveFile& f) {
             for (auto& option : f.options) option = -1'000'000;
         }},
        {"the patron limit", [](SaveFile& f) { f.tavernPatronLimit = -1'000'000; }},
        {"every statistic at the top",
         [](SaveFile& f) {
             // Every bit set is 18446744073709551615, so one more added to such a statistic wraps
             // round to 0.
             for (auto& stat : f.gameStats) stat = ~std::uint64_t{0};
         }},
    };
    // Then every record of every list, one at a time, names something no catalogue has.
    std::shared_ptr<SaveFile> shape = SaveFile::FromBytes(rich);
    // Adds one change for each record, with the count taken from shape, an unchanged copy decoded
    // from the same bytes, so i is in range in every later copy. The index and the function are
    // captured by value because the changes run long after this loop has ended. A list of two
    // gives two changes, for records 0 and 1.
    auto eachOf = [&](const char* inList, std::size_t inCount, std::function<void(SaveFile&, std::size_t)> inRename) {
        for (std::size_t i = 0; i < inCount; ++i)
            changes.push_back({inList, [inRename, i](SaveFile& f) { inRename(f, i); }});
    };
    eachOf("each item", shape->items.size(), [](SaveFile& f, std::size_t i) { f.items[i]->SetId("NOPE"); });
    eachOf("each member", shape->party.size(), [](SaveFile& f, std::size_t i) { f.party[i]->SetId("NOPE"); });
    eachOf("each structure", shape->structureData.size(),
           [](SaveFile& f, std::size_t i) { f.structureData[i]->SetId("NOPE"); });
    eachOf("each structure's theme", shape->structureData.size(),
           [](SaveFile& f, std::size_t i) { f.structureData[i]->theme = "NOPE"; });
    eachOf("each pet", shape->petData.size(), [](SaveFile& f, std::size_t i) { f.petData[i]->SetId("NOPE"); });
    eachOf("each purchase", shape->purchases.size(), [](SaveFile& f, std::size_t i) { f.purchases[i]->SetId("NOPE"); });
    eachOf("each relic", shape->relics.size(), [](SaveFile& f, std::size_t i) { f.relics[i]->SetId("NOPE"); });
    // Each letter gets an unknown item and an unknown recipe in the same change, so both kinds of
    // gift are looked up.
    eachOf("each letter's gifts", shape->mailMessages.size(), [](SaveFile& f, std::size_t i) {
        f.mailMessages[i]->AddGift(LootType::ITEM, "NOPE", 1);
        f.mailMessages[i]->AddGift(LootType::CRAFTING_RECIPE, "NOPE", 1);
    });
    // Type and target are carried over from the old task, so only the name is wrong. A quest with
    // several tasks has them all replaced in one change.
    eachOf("each quest's tasks", shape->questLog.size(), [](SaveFile& f, std::size_t i) {
        for (QuestTask& task : f.questLog[i]->tasks()) task = QuestTask(task.taskType(), "NOPE", task.taskTarget());
    });
    eachOf("each town decoration", shape->townCustomizationSettings.size(),
           [](SaveFile& f, std::size_t i) { f.townCustomizationSettings[i] = "NOPE"; });
    eachOf("each class's skin", shape->classData.size(),
           [](SaveFile& f, std::size_t i) { f.classData[i]->skin = 9999; });
    eachOf("each class's hair", shape->classData.size(),
           [](SaveFile& f, std::size_t i) { f.classData[i]->hair = 9999; });
    // These last three lists are appended to, not renamed: the count is a fixed 1 and the index is
    // ignored, so they work on an empty list too.
    eachOf("each completed dialogue", 1, [](SaveFile& f, std::size_t) { f.completedDialogues.push_back(-77); });
    eachOf("each achievement", 1, [](SaveFile& f, std::size_t) { f.unlockedAchievementIds.push_back(-77); });
    eachOf("each chef ingredient", 1, [](SaveFile& f, std::size_t) { f.allowedChefIngredients.push_back(-77); });

    // Counts the slots the reader accepted, even those whose entry then failed. The half is an
    // integer division: with 101 changes the bound is 50, and at least 51 must be accepted.
    int entered = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Decoded anew for each change, so that no damage carries over from the one before.
        std::shared_ptr<SaveFile> changed = SaveFile::FromBytes(rich);
        changed->id = 1;
        change.apply(*changed);
        std::shared_ptr<SaveFile> read;
        // Both the writing and the reading stand inside the try, so a slot that cannot even be
        // written counts as refused. The change itself is applied outside it, and an exception
        // there is not taken for a refusal.
        try {
            read = SaveFile::FromBytes(changed->ToBytes());
        } catch (const std::exception&) {
            continue;  // refused when read: the file is kept aside, never played
        }
        // A throw is recorded without ending the loop, so one run reports every change that breaks
        // entry.
        EXPECT_NO_THROW(Enter(read)) << change.what;
        ++entered;
    }
    // Most changes are mended on reading and played, not refused.
    EXPECT_GT(entered, static_cast<int>(changes.size()) / 2);
}

}  // namespace
}  // namespace brim::test
