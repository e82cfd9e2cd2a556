#include "menus/MenusCatalogues.h"

#include <fstream>
#include <sstream>

#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "ui/UIFixture.h"

namespace brim::test {

namespace {

// The small class and item tables the save tests keep: a new slot needs its starting class and gear,
// not the whole game with its skills.
std::string ReadData(std::string_view inName) {
    std::ifstream in(SourceDir() / "tests" / "persistence" / "save" / "fixtures" / inName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's own wardrobe: a played slot names the skins of its classes, and reading checks them.
std::string ReadGameData(std::string_view inName) {
    std::ifstream in(SourceDir() / "data" / inName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void BuildMenuCatalogues() {
    static bool built = false;
    if (built) return;
    built = true;
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    CharacterData::InitCharacterCollection();
    Purchasable::CreatePurchasables();
    Item::ClearCatalogue();
    Item::LoadFromJsonText(ReadData("items.json"), "items.json");
    PlayerCharacterData::LoadFromJsonText(ReadData("players.json"), "players.json");
    CosmeticItem::LoadFromJsonText(ReadGameData("cosmetic_item_data.json"), "cosmetic_item_data.json");
    PetData::CreatePets();
    Relic::CreateRelics();
    StructureData::CreateStructures();
    Quest::CreateQuests();
    MailMessage::CreateLocalMessages();
    GuildReward::CreateGuildRewards();
    MasteryReward::CreateClassRewards();
}

}  // namespace brim::test
