#include "persistence/save/SaveFixture.h"

#include <fstream>
#include <sstream>

#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "progression/guild/GuildReward.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"

namespace brim::test {

namespace {

std::filesystem::path FixturePath(std::string_view inName) {
    std::filesystem::path source = std::getenv("BRIMHOLD_SOURCE_DIR") ? std::getenv("BRIMHOLD_SOURCE_DIR") : ".";
    return source / "tests" / "persistence" / "save" / "fixtures" / inName;
}

std::string ReadFixture(std::string_view inName) {
    std::ifstream in(FixturePath(inName));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Row(std::string_view inId, std::string_view inCategory, int inLevels = 1, std::int64_t inGold = 100) {
    Purchasable& row = Purchasable::CreateNewUpgrade(std::string(inId), std::string(inCategory), false);
    for (int level = 1; level <= inLevels; ++level) row.AddLevel(Currency::GOLD, inGold * level);
}

void BuildShopRows() {
    Purchasable::ClearCatalogue();
    namespace C = PurchaseCategory;
    Row(PurchaseId::TAVERN, C::STRUCTURE);
    Row(PurchaseId::PORTAL, C::STRUCTURE);
    Row(PurchaseId::CARPENTER_SHOP, C::STRUCTURE);
    Row(PurchaseId::BLACKSMITH_SHOP, C::STRUCTURE);
    Row(PurchaseId::WIZARD_SHOP, C::STRUCTURE);
    Row(PurchaseId::ADVENTURE_GUILD, C::STRUCTURE, 3);
    Row(PurchaseId::MAILBOX, C::STRUCTURE);
    Row(PurchaseId::MAGIC_FOUNTAIN, C::STRUCTURE);
    Row(PurchaseId::WHALE, C::PET);
    Row("ROCK", C::PET);
    Row(PurchaseId::CASK, C::TAVERN, 5);
    Row(PurchaseId::INHERITANCE, C::TAVERN, 5);
    Row(PurchaseId::RESOURCE_BAG, C::TAVERN, 5);
    Row(PurchaseId::STOOLS, C::TAVERN, 3);
    Row(PurchaseId::REFILL_EXTRA_REWARD, C::ODDITY);
    Row("NECTAR_CARPENTER", C::NECTAR);
    const std::array<std::string_view, 7> town = {C::TOWN_SKY,    C::TOWN_CLOUDS, C::TOWN_MOUNTAINS_FAR,
                                                  C::TOWN_MOUNTAINS_NEAR, C::TOWN_DUNGEON, C::TOWN_TREES,
                                                  C::TOWN_GROUND};
    for (std::size_t i = 0; i < town.size(); ++i) Row(SaveFile::defaultTownCustomizations[i], town[i], 1, 0);
    const std::array<std::string_view, 4> tavern = {C::TAVERN_STOOLS, C::TAVERN_TABLES, C::TAVERN_FLOOR,
                                                    C::TAVERN_COUNTER};
    for (std::size_t i = 0; i < tavern.size(); ++i) Row(SaveFile::defaultTavernCustomizations[i], tavern[i], 1, 0);
    Row("SKY_2", C::TOWN_SKY);
}

void BuildQuests() {
    Quest::ClearCatalogue();
    Quest::AddEmptyQuest(21).AddTask(QuestTaskType::FETCH_ITEM, "44", 1).AddReward(LootType::CURRENCY, "GOLD", 500);
    Quest::AddEmptyQuest(14).AddTask(QuestTaskType::KILL_NUM_ENEMY, "rat", 10);
}

}  // namespace

void BuildSaveCatalogues() {
    static bool built = false;
    if (built) return;
    built = true;
    GameContext::SetVersion(VersionInfo(kRunningBuild));
    GameContext::SetFileVersion(kRunningFileVersion);
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    CharacterData::InitCharacterCollection();
    Item::ClearCatalogue();
    Item::LoadFromJsonText(ReadFixture("items.json"), "items.json");
    PlayerCharacterData::LoadFromJsonText(ReadFixture("players.json"), "players.json");
    PetData::CreatePets();
    Relic::CreateRelics();
    StructureData::CreateStructures();
    BuildShopRows();
    BuildQuests();
    MailMessage::CreateLocalMessages();
    GuildReward::CreateGuildRewards();
    MasteryReward::CreateClassRewards();
}

void SaveTest::SetUp() {
    services = std::make_unique<StandaloneRuleServices>(7);
    BuildSaveCatalogues();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    folder = std::filesystem::temp_directory_path() / "brimhold-save-tests" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void SaveTest::TearDown() {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
    services.reset();
}

std::shared_ptr<SaveFile> SaveTest::MakeNewFile(std::int32_t inId) {
    auto file = std::make_shared<SaveFile>();
    file->id = inId;
    file->Init();
    return file;
}

std::shared_ptr<SaveFile> SaveTest::MakeRichFile(std::int32_t inId) {
    auto file = MakeNewFile(inId);
    file->StartFresh();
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
    file->AddRelic(std::make_shared<Relic>(Relic::relics().front().GetCopy()));

    auto member = PlayerCharacterData::GetPlayerData("carpenter").GetPlayerCopy();
    member->EquipSlot(member->equipmentSlots().front().id(), "12");
    file->AddPartyMember(member);
    file->AddPartyMember(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
    file->UpdateEquipCounts();

    auto script = file->AddNewNectarScriptWithName("Heal first");
    script->triggers.front().condition = NectarScriptCondition::HP;
    script->triggers.front().compareValue = "40";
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
    loadout->members[0] = std::make_shared<ClassEquipmentPreferences>("carpenter");
    loadout->petId = "ROCK";
    file->SetTeamLoadout(2, loadout);
    Item::AddItemTo(file->blacksmithInventory, "13", 2);
    file->darkLordSkin = "darker_lord";
    return file;
}

}  // namespace brim::test
