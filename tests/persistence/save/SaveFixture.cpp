/*
 * Gives each save test the ground it stands on: seeded services, filled catalogues, an empty
 * folder of its own, and slots that are either new or richly filled. The catalogues belong to the
 * process and are built by the first test that runs, while services and folder are made by SetUp
 * and taken away by TearDown. The rich slot starts from the new one and is filled mostly through
 * the slot's own calls, in an order where later steps lean on earlier ones.
 */
#include "persistence/save/SaveFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "base/SafeFile.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/SkillId.h"
#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "persistence/save/DataFolderLock.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"

namespace brim::test {

namespace {

// Without the environment variable the path is relative, so the tests then have to be started from
// the top of the source tree.
std::filesystem::path FixturePath(std::string_view inName) {
    std::filesystem::path source = std::getenv("BRIMHOLD_SOURCE_DIR") ? std::getenv("BRIMHOLD_SOURCE_DIR") : ".";
    return source / "tests" / "persistence" / "save" / "fixtures" / inName;
}

// A file that cannot be opened gives an empty string and no error here, so a wrong path first
// shows in whatever parses the text.
std::string ReadText(const std::filesystem::path& inPath) {
    std::ifstream in(inPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadFixture(std::string_view inName) { return ReadText(FixturePath(inName)); }

// The game's own wardrobe: hired members put on the skins their class records name.
std::string ReadCosmetics() {
    std::filesystem::path source = std::getenv("BRIMHOLD_SOURCE_DIR") ? std::getenv("BRIMHOLD_SOURCE_DIR") : ".";
    return ReadText(source / "data" / "cosmetic_item_data.json");
}

}  // namespace

// Called from every SetUp, but only the first call does the work. Whatever a test changed in a
// catalogue would therefore stay changed for the tests after it.
void BuildSaveCatalogues() {
    static bool built = false;
    if (built) return;
    built = true;
    GameContext::SetVersion(VersionInfo(kRunningBuild));
    GameContext::SetFileVersion(kRunningFileVersion);
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    CharacterData::InitCharacterCollection();
    // The battle rules register every skill's facts; a slot's members only need each id to stand for
    // a skill when their skill lists are rebuilt.
    for (std::string_view skill : SkillId::validIds) SkillFacts::Register({.id = std::string(skill)});
    Purchasable::CreatePurchasables();
    // Cleared first, so that the item catalogue holds the rows of the small table and nothing
    // loaded earlier. Items and classes that tests name, such as "12" or "carpenter", need a row
    // in these tables.
    Item::ClearCatalogue();
    Item::LoadFromJsonText(ReadFixture("items.json"), "items.json");
    PlayerCharacterData::LoadFromJsonText(ReadFixture("players.json"), "players.json");
    CosmeticItem::LoadFromJsonText(ReadCosmetics(), "cosmetic_item_data.json");
    PetData::CreatePets();
    Relic::CreateRelics();
    StructureData::CreateStructures();
    Quest::CreateQuests();
    MailMessage::CreateLocalMessages();
    StorySegment::CacheSegments();
    // The one recipe a rich slot has earned.
    CraftingRecipe::CreateRecipeFor("12", 100);
    GuildReward::CreateGuildRewards();
    MasteryReward::CreateClassRewards();
}

void SaveTest::SetUp() {
    // Made anew for each test, so its rolls start from the same seed whichever tests ran before.
    services = std::make_unique<StandaloneRuleServices>(7);
    BuildSaveCatalogues();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests carry slashes in their names, which would split the folder into nested
    // ones: "Slots/3" becomes "Slots_3".
    for (char& c : name)
        if (c == '/') c = '_';
    // Per process as well, so that two builds testing at once never share a folder.
    folder = std::filesystem::temp_directory_path() / "brimhold-save-tests" / (std::to_string(::getpid()) + "_" + name);
    // Process ids come round again, so a run that died may have left a folder of this very name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void SaveTest::TearDown() {
    // A test that stopped half way leaves no fault armed for the next.
    FileFaults::FailStep(0);
    DataFolderLock::simulatedOpenError = 0;
    std::error_code ignored;
    // A test may have taken its own rights to the folder away, and without them the removal would
    // fail. Errors go into `ignored`, so clearing up cannot turn a passed test into a failed one.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
    services.reset();
}

// The slot is initialised but not started, so it still counts as new. Tests that need a played one
// call StartFresh on it themselves.
std::shared_ptr<SaveFile> SaveTest::MakeNewFile(std::int32_t inId) {
    auto file = std::make_shared<SaveFile>();
    file->id = inId;
    file->Init();
    return file;
}

std::shared_ptr<SaveFile> SaveTest::MakeRichFile(std::int32_t inId) {
    auto file = MakeNewFile(inId);
    file->StartFresh();
    // Thirty digits, far beyond 64 bits, so gold that passes through a fixed-size number on its
    // way to storage would come back wrong.
    file->AddGold(BigInteger::FromString("123456789012345678901234567890"));
    file->AddEssence(4321);
    file->AddCaps(77);
    file->AddBattleCredits(1440);
    file->curDimension = 3;
    file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 250);
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::PRIMAL, 120);
    file->AddItem("12", 3);
    file->AddItem("13", 1);
    file->AddItem("20", 2);
    file->AddItem("44", 5);
    file->AddItem("7", 40);
    file->AddCraftingRecipe("12");
    file->IncrementEnemyKillCount(1);
    file->IncrementEnemyKillCount(500);
    file->IncrementHuntressCaptures(3);
    file->AddPurchase("NECTAR_CARPENTER");
    file->AddPurchase(PurchaseId::WIZARD_SHOP);
    file->AddPurchase(PurchaseId::MAILBOX);
    file->AddPurchase(PurchaseId::CASK);
    file->AddPurchase(PurchaseId::CASK);
    file->AddPurchase("ROCK");
    file->EquipPet("ROCK");
    file->SetTownCustomizationSetting(PurchaseCategory::TOWN_SKY, "SKY_2");
    // A copy, so the slot holds a relic of its own and not the catalogue's entry.
    file->AddRelic(std::make_shared<Relic>(Relic::relics().front().GetCopy()));

    auto member = PlayerCharacterData::GetPlayerData("carpenter").GetPlayerCopy();
    member->EquipSlot(member->equipmentSlots().front().id(), "12");
    file->AddPartyMember(member);
    file->AddPartyMember(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
    // Equipping happened on the member alone, before it joined. The counts in the inventory are
    // brought into line only here, once the party is complete.
    file->UpdateEquipCounts();

    auto script = file->AddNewNectarScriptWithName("Heal first");
    script->triggers.front().condition = NectarScriptCondition::HP;
    script->triggers.front().compareValue = "40";
    // The carpenter's record has to exist by now; buying NECTAR_CARPENTER above is what brought it
    // in.
    file->GetClassData("carpenter")->SetCustomNectarScriptId(script->id);

    file->GiveQuest(21);
    file->ParseServerMailMessage("G#G:x:500,I:12:2");
    file->SendLocalMailMessage(5);
    file->MarkStorySegmentComplete(100);
    file->curStorySegment = 200;
    file->MarkNPCDialogueComplete(3);
    file->UnlockAchievement(4);
    file->SetItemAsChefIngredient(44);
    file->AugmentGameStat(GameStat::BATTLES_WON, 1234);
    file->SetOption(Option::LIQUIDATE_KEEP_NUM_GEM, 3);
    file->GetKeyAndPathSettings().SetAllowedPaths({AltPathResult::HEAL, AltPathResult::WARP});

    auto loadout = std::make_shared<TeamLoadout>();
    loadout->name = "Dawn raid";
    // Only the first place is filled, so the loadout also carries empty places.
    loadout->members[0] = std::make_shared<ClassEquipmentPreferences>("carpenter");
    loadout->petId = "ROCK";
    file->SetTeamLoadout(2, loadout);
    // The blacksmith's stock is kept apart from the slot's own items. It holds two of "13" where
    // the slot owns one, so mixing up the two stores would show.
    Item::AddItemTo(file->blacksmithInventory, "13", 2);
    file->darkLordSkin = "darker_lord";
    return file;
}

}  // namespace brim::test
