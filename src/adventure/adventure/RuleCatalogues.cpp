/*
 * Fills the static catalogues one after another on the calling thread, starting with the version
 * read from the data folder. Some steps take the data files and the rest are given nothing, so
 * their rows come from code or from what is already built. The order of the calls is therefore
 * part of the behaviour, and a new catalogue belongs after those it reads. Nothing is returned:
 * the results live in the static state of each class.
 */
#include "adventure/adventure/RuleCatalogues.h"

#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "adventure/trip/SpawnPattern.h"
#include "adventure/trip/SpawnTable.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/util/DataFiles.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/items/ItemSet.h"
#include "model/items/PlatingData.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"

namespace brim {

// Nothing here catches, so a throw leaves the catalogues before it built and those after it as
// they were.
void BuildRuleCatalogues(const DataFiles& inFiles) {
    // One asset yields both the build version and the save file version, so the two are set
    // together before any catalogue is built.
    const BuildVersion build = ParseVersionAsset(inFiles.Read("data/VERSION"));
    GameContext::SetVersion(build.version);
    GameContext::SetFileVersion(build.fileVersion);
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    Skill::CreateSkills();
    NectarScript::CreateScripts();  // after the skills: its skill lists read their flags
    Purchasable::CreatePurchasables();
    Relic::CreateRelics();
    StructureData::CreateStructures();
    PetData::CreatePets();
    DungeonData::LoadDataFiles(inFiles);
    // Emptied just before loading, so that a second build in the same process starts the items
    // afresh.
    Item::ClearCatalogue();
    Item::LoadDataFiles(inFiles);
    SpawnTable::CreateOreTables();
    CosmeticItem::LoadDataFiles(inFiles);
    Quest::CreateQuests();
    StorySegment::CacheSegments();
    NPCDialogue::CreateDialogues();
    NPCDialogueTree::CreateDialogueTrees();
    SpawnPattern::CreateSpawnPatterns();
    MailMessage::CreateLocalMessages();
    CraftingRecipe::CreateRecipes();
    ItemSet::CreateItemSets();
    // Stores item and class ids as plain text and looks none of them up; items are first searched
    // when a trip fills a challenge's equipment lists.
    ArenaChallenge::CreateChallenges();
    MasteryReward::CreateClassRewards();
    GuildReward::CreateGuildRewards();
    MealData::CreateMeals();
    FishData::CreateFish();
    PlatingData::CreatePlatingData();
    CharacterData::InitCharacterCollection();
    PlayerCharacterData::LoadFromJson(inFiles);
    EnemyCharacterData::LoadFromJson(inFiles);
}

}  // namespace brim
