#include "menus/ScriptMenus.h"

#include <functional>
#include <stdexcept>

#include "hud/hud/UIHUD.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/arena/UIMenuArenaRank.h"
#include "menus/chef/UIMenuChefMenu.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/classes/UIMenuClassMastery.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "menus/debug/UIMenuDebug.h"
#include "menus/guild/UIMenuGuildRewards.h"
#include "menus/info/UIMenuAchievements.h"
#include "menus/info/UIMenuBestiary.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/info/UIMenuGameInfo.h"
#include "menus/info/UIMenuRecords.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/party/UIMenuHire.h"
#include "menus/premium/UIMenuPremiumPurchases.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/quests/UIMenuQuestLog.h"
#include "menus/recruiter/UIMenuRecruiter.h"
#include "menus/relics/UIMenuChooseRelic.h"
#include "menus/relics/UIMenuRelics.h"
#include "menus/results/UIMenuClassLevelUp.h"
#include "menus/scripts/UIMenuNectarScripts.h"
#include "menus/services/UIMenuChoices.h"
#include "menus/services/UIMenuChoosePurchase.h"
#include "menus/services/UIMenuCustomizeStructures.h"
#include "menus/services/UIMenuEssenceConversion.h"
#include "menus/services/UIMenuLiquidate.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "menus/stables/UIMenuStables.h"
#include "menus/trips/UIMenuKeyAndPathSettings.h"
#include "menus/warp/UIMenuWarp.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

using Opener = std::function<void(std::span<const std::string>)>;

struct Row {
    const char* name;
    Opener open;
};

UISystem& Menus() { return *GameServices::Get().uiSystem; }

const std::string& Word(std::span<const std::string> inWords, const char* inWhat) {
    if (inWords.empty()) throw std::runtime_error(std::string("the menu needs ") + inWhat);
    return inWords.front();
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {.name = "UIMenuGameInfo", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuGameInfo>(); }},
        {.name = "UIMenuRecords", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuRecords>(); }},
        {.name = "UIMenuAchievements",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuAchievements>(); }},
        {.name = "UIMenuCredits", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuCredits>(); }},
        {.name = "UIMenuWarp", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuWarp>(); }},
        // The quest screens as the HUD's quest button and the story open them: the log, every quest
        // waiting to be claimed, or one quest of the log just given (its id the first word).
        {.name = "UIMenuQuestLog", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuQuestLog>(); }},
        {.name = "UIMenuClaimQuests",
         .open =
             [](std::span<const std::string>) { Menus().RequestMenu<UIMenuClaimQuests>().ShowAllCompletedQuests(); }},
        {.name = "UIMenuGiveQuest",
         .open =
             [](std::span<const std::string> inWords) {
                 const SaveFile* file = GameServices::CurrentFile();
                 const int id = std::stoi(Word(inWords, "the quest's id"));
                 if (!file || !file->HasQuest(id)) throw std::runtime_error("the file in play has no such quest");
                 for (const auto& quest : file->GetQuests())
                     if (quest->id() == id) Menus().RequestMenu<UIMenuGiveQuest>().SetQuest(quest);
             }},
        {.name = "UIMenuMail", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuMail>(); }},
        // The class book, as the info book's characters ribbon opens it.
        {.name = "UIMenuClassData",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuClassData>(); }},
        // The wardrobe of a class of the file in play, as the class book's button opens it once its gate
        // is passed.
        {.name = "UIMenuCustomizeClass",
         .open =
             [](std::span<const std::string> inWords) {
                 SaveFile& file = *GameServices::Get().saveManager->GetCurrentFile();
                 const std::string& id = Word(inWords, "a class");
                 for (const auto& record : file.GetAllClassData())
                     if (record->characterId() == id) {
                         Menus().RequestMenu<UIMenuCustomizeClass>().SetTargetClass(record);
                         return;
                     }
                 throw std::runtime_error("the file in play has no such class");
             }},
        // As the class book's mastery button opens it: the class, whose record the file holds.
        {.name = "UIMenuClassMastery",
         .open =
             [](std::span<const std::string> inWords) {
                 SaveFile& file = *GameServices::Get().saveManager->GetCurrentFile();
                 const ClassData* record = file.GetClassData(Word(inWords, "a class"));
                 if (!record) throw std::runtime_error("the file in play has no such class");
                 Menus().RequestMenu<UIMenuClassMastery>().SetTargetClass(*record);
             }},
        // The battle school's script list, as the arena's scripts button opens it.
        {.name = "UIMenuNectarScripts",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuNectarScripts>(); }},
        // The name entry alone, nobody listening: with a word, as a rename starting from that name.
        {.name = "UIMenuSetScriptName",
         .open =
             [](std::span<const std::string> inWords) {
                 auto& entry = Menus().RequestMenu<UIMenuSetScriptName>();
                 if (!inWords.empty()) entry.SetExistingName(inWords[0]);
             }},
        // As the town opens it at the arena's door.
        {.name = "UIMenuArena", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuArena>(); }},
        // A rank's levels, as the arena's desk opens them: the rank's name.
        {.name = "UIMenuArenaRank",
         .open =
             [](std::span<const std::string> inWords) {
                 const std::string& word = Word(inWords, "a rank");
                 const auto rank = EnumFromName<ArenaRank>(word);
                 if (!rank) throw std::runtime_error("no arena rank " + word);
                 Menus().RequestMenu<UIMenuArenaRank>().ShowRank(*rank);
             }},
        // The recruiter's desk, as the tavern opens it when the recruiter is touched.
        {.name = "UIMenuRecruiter",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuRecruiter>(); }},
        {.name = "UIMenuPremiumPurchases",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuPremiumPurchases>(); }},
        {.name = "UIMenuDebug", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuDebug>(); }},
        // As the town opens it on a visit to the stables.
        {.name = "UIMenuStables", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuStables>(); }},
        // As the chef's party panel opens it: the first chef of the party.
        {.name = "UIMenuChefMenu",
         .open =
             [](std::span<const std::string>) {
                 SaveFile& file = *GameServices::Get().saveManager->GetCurrentFile();
                 for (const auto& member : file.GetParty())
                     if (HasClassTrait(*member, ClassTrait::COOKS_FOR_PARTY)) {
                         Menus().RequestMenu<UIMenuChefMenu>().SetChefCharacterData(member);
                         return;
                     }
                 throw std::runtime_error("the party has no chef");
             }},
        // The item compendium as the info book opens it, or with RESOURCE as the chef's menu opens it.
        {.name = "UIMenuItemCompendium",
         .open =
             [](std::span<const std::string> inWords) {
                 UIMenuItemCompendium& book = Menus().RequestMenu<UIMenuItemCompendium>();
                 if (inWords.empty() || inWords[0] != "RESOURCE") return;
                 book.ShowItemsForType(ItemType::RESOURCE);
                 book.RemoveItemTypePanel();
             }},
        {.name = "UIMenuKeyAndPathSettings",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuKeyAndPathSettings>(); }},
        // As the HUD's relic button opens it, on the first collection unless another is named.
        {.name = "UIMenuRelics",
         .open =
             [](std::span<const std::string> inWords) {
                 Menus().RequestMenu<UIMenuRelics>().ShowRelicsFromCollection(inWords.empty() ? 1
                                                                                              : std::stoi(inWords[0]));
             }},
        // As the area between dimensions offers its set: the first set, or the second with "2".
        {.name = "UIMenuChooseRelic",
         .open =
             [](std::span<const std::string> inWords) {
                 const bool second = !inWords.empty() && inWords[0] == "2";
                 Menus().RequestMenu<UIMenuChooseRelic>().DisplayRelicChoicesFromSet(second ? Relic::group2RelicIds()
                                                                                            : Relic::group1RelicIds());
             }},
        // As the recruiter offers a special hire: a fresh adventurer of the class, nobody on screen.
        {.name = "UIMenuHire",
         .open =
             [](std::span<const std::string> inWords) {
                 if (inWords.empty()) throw std::runtime_error("UIMenuHire needs the class to offer");
                 auto copy = PlayerCharacterData::GetPlayerData(inWords[0]).GetPlayerCopy();
                 Menus().RequestMenu<UIMenuHire>().LinkToTownCharacterData(nullptr, nullptr, std::move(copy));
             }},
        // The head-up display as the town or dungeon module sets it up (the first word: TOWN or DUNGEON).
        {.name = "UIHUD",
         .open =
             [](std::span<const std::string> inWords) {
                 auto& hud = static_cast<UIHUD&>(Menus().RequestHUD());
                 hud.SetupForModule(inWords.empty() ? "TOWN" : inWords[0]);
             }},
        // The fanfare of a class of the file in play (the first word: its id), as the results open it.
        {.name = "UIMenuClassLevelUp",
         .open =
             [](std::span<const std::string> inWords) {
                 const SaveFile* file = GameServices::CurrentFile();
                 const ClassData* data = file && !inWords.empty() ? file->GetClassData(inWords[0]) : nullptr;
                 if (!data) throw std::runtime_error("the file in play has no such class");
                 Menus().RequestMenu<UIMenuClassLevelUp>().SetClassData(*data);
             }},
        // A structure's services, as tapping the structure opens them: the structure id.
        {.name = "UIMenuChoices",
         .open =
             [](std::span<const std::string> inWords) {
                 const std::string& id = Word(inWords, "a structure id");
                 Menus().RequestMenu<UIMenuChoices>(false, id).GenerateChoicesForStructure(id);
             }},
        // The adventure guild's rewards, as its GUILD_REWARDS service opens them.
        {.name = "UIMenuGuildRewards",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuGuildRewards>(); }},
        // The book of enemies, as the info book's BESTIARY ribbon opens it; an area's name turns to its page,
        // and an enemy's id after it shows that enemy as a tap on its row does.
        {.name = "UIMenuBestiary",
         .open =
             [](std::span<const std::string> inWords) {
                 UIMenuBestiary& book = Menus().RequestMenu<UIMenuBestiary>();
                 if (inWords.empty()) return;
                 const auto area = EnumFromName<AdventureArea>(inWords[0]);
                 if (!area) throw std::runtime_error("no adventure area " + inWords[0]);
                 book.ShowEnemiesForArea(*area);
                 if (inWords.size() > 1) book.SetFeaturedEnemy(EnemyCharacterData::GetEnemyData(inWords[1]));
             }},
        // The magic fountain, as the town opens it.
        {.name = "UIMenuEssenceConversion",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuEssenceConversion>(); }},
        // The blacksmith's keep amounts, as the cog beside his LIQUIDATE opens them.
        {.name = "UIMenuLiquidate",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuLiquidate>(); }},
        // The customisation shop of a group (GROUP_TOWN or GROUP_TAVERN), as the wizard and the tavern open it.
        {.name = "UIMenuChoosePurchase",
         .open =
             [](std::span<const std::string> inWords) {
                 Menus().RequestMenu<UIMenuChoosePurchase>().SetupFor(Word(inWords, "a group"));
             }},
        // The carpenter's restyling of the buildings, over the town.
        {.name = "UIMenuCustomizeStructures",
         .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuCustomizeStructures>(); }},
        // The shop of one category, as a structure's service opens it.
        {.name = "UIMenuMakePurchaseNew",
         .open =
             [](std::span<const std::string> inWords) {
                 Menus().RequestMenu<UIMenuMakePurchaseNew>().DisplayPurchaseCategory(Word(inWords, "a category"),
                                                                                      false);
             }},
        // The item browser in one of the blacksmith's modes, as his services open it.
        {.name = "UIMenuItemsNew",
         .open =
             [](std::span<const std::string> inWords) {
                 const std::string& word = Word(inWords, "a mode");
                 const auto mode = EnumFromName<ItemMenuOperationMode>(word);
                 if (!mode) throw std::runtime_error("no item browser mode " + word);
                 if (*mode != ItemMenuOperationMode::EQUIP && *mode != ItemMenuOperationMode::SLOT_GEMS) {
                     UIMenuChoices::OpenItemBrowser(*mode);
                     return;
                 }
                 // As the first party member's weapon slot (or its gem socket) opens it.
                 SaveFile& file = *GameServices::Get().saveManager->GetCurrentFile();
                 if (file.GetParty().empty()) throw std::runtime_error("the party is empty");
                 EquipmentSlot& slot = file.GetParty().front()->equipmentSlots().front();
                 UIMenuItemsNew& browser = Menus().RequestMenu<UIMenuItemsNew>();
                 browser.SetOperationMode(*mode);
                 browser.SetTargetEquipmentSlot(slot);
                 browser.SetItemList(file.items);
                 browser.SetAllowedItemTypes(
                     {*mode == ItemMenuOperationMode::SLOT_GEMS ? ItemType::GEM : slot.itemType()});
             }},
    };
    return rows;
}

}  // namespace

void OpenMenuForScript(std::string_view inName, std::span<const std::string> inWords) {
    for (const Row& row : Rows())
        if (inName == row.name) {
            row.open(inWords);
            return;
        }
    throw std::runtime_error("no menu \"" + std::string(inName) + "\" can be opened from a script");
}

std::vector<std::string> ScriptMenuNames() {
    std::vector<std::string> names;
    for (const Row& row : Rows()) names.emplace_back(row.name);
    return names;
}

}  // namespace brim
