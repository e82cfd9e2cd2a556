// The slot's lifecycle: creation, first play, the soft reset between dimensions, restarting, and the
// checks and repair after reading.

#include "persistence/save/SaveFile.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/Currency.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/QuestId.h"
#include "core/util/Color.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/meals/MealData.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/nrbf/Gzip.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

template <typename T>
bool AnyNull(const std::vector<std::shared_ptr<T>>& inList) {
    return std::any_of(inList.begin(), inList.end(), [](const auto& entry) { return entry == nullptr; });
}

[[noreturn]] void RefuseSlot(const std::string& inWhy) { throw std::invalid_argument("Unusable save file: " + inWhy); }

template <typename Lookup>
bool Names(Lookup inLookup) {
    try {
        inLookup();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsMeal(std::string_view inId) {
    return Names([&] { MealData::GetMeal(inId); });
}

bool IsPlayerClass(std::string_view inId) { return PlayerCharacterData::IsClass(inId); }

// What a gift may hold: an item or a recipe the catalogues know, or one of the four currencies; never
// a negative amount.
bool IsGivable(const Loot& inLoot) {
    if (inLoot.quantity.Sign() < 0) return false;
    switch (inLoot.lootType()) {
        case LootType::ITEM:
            return Item::Exists(inLoot.id());
        case LootType::CRAFTING_RECIPE:
            return CraftingRecipe::RecipeExistsForItem(inLoot.id());
        case LootType::CURRENCY:
            return inLoot.id() == STR_CURRENCY_GOLD || inLoot.id() == STR_CURRENCY_ESSENCE ||
                   inLoot.id() == STR_CURRENCY_CAPS || inLoot.id() == STR_CURRENCY_BATTLE_CREDITS;
    }
    return false;
}

// The last moment the calendar holds (the end of year 9999), in ticks.
constexpr std::int64_t kLastCalendarTick = 3'155'378'975'999'999'999;

void ClampDate(SaveDateTime& ioDate) { ioDate.ticks = std::clamp<std::int64_t>(ioDate.ticks, 0, kLastCalendarTick); }

template <typename Number>
void NotBelowZero(Number& ioValue) {
    if (ioValue < Number(0)) ioValue = Number(0);
}

void NotBelowZero(BigInteger& ioValue) {
    if (ioValue.Sign() < 0) ioValue = 0;
}

// The stored quest keeps the tasks its catalogue quest gives, with their progress: a task that counts
// something else is the catalogue's task again, with no progress.
void MatchTasksToCatalogue(Quest& ioQuest) {
    const std::vector<QuestTask>& wanted = Quest::GetQuest(ioQuest.id()).tasks();
    std::vector<QuestTask>& held = ioQuest.tasks();
    std::vector<QuestTask> matched;
    matched.reserve(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const bool same = i < held.size() && held[i].taskType() == wanted[i].taskType() &&
                          held[i].taskValue() == wanted[i].taskValue();
        matched.push_back(same ? held[i] : wanted[i].GetCopy());
    }
    held = std::move(matched);
}

// Names that point into a catalogue outside a record of their own are dropped or put back to their
// default when the catalogue does not know them, as the equipped pet is.
void DropUnknownReferences(SaveFile& ioFile) {
    std::erase_if(ioFile.craftingRecipesEarned,
                  [](const std::string& inId) { return !CraftingRecipe::RecipeExistsForItem(inId); });
    for (const auto& member : ioFile.party)
        std::erase_if(member->chefMenuChoices(), [](const auto& inId) { return !IsMeal(inId); });
    for (const auto& loadout : ioFile.teamLoadouts) {
        if (!loadout) continue;
        for (auto& member : loadout->members) {
            if (member && !IsPlayerClass(member->classId)) member.reset();
            if (member) std::erase_if(member->chefMenuChoices, [](const auto& inId) { return !IsMeal(inId); });
        }
    }
    auto putBackUnknown = [](std::vector<std::string>& ioSettings, std::span<const std::string_view> inDefaults) {
        for (std::size_t i = 0; i < ioSettings.size() && i < inDefaults.size(); ++i)
            if (!Purchasable::PurchasableExists(ioSettings[i])) ioSettings[i] = std::string(inDefaults[i]);
    };
    putBackUnknown(ioFile.townCustomizationSettings, SaveFile::defaultTownCustomizations);
    putBackUnknown(ioFile.tavernCustomizationSettings, SaveFile::defaultTavernCustomizations);

    // The story stands at one of its segments: an unknown one means the nearest segment below it.
    const std::vector<std::int32_t>& segments = StorySegment::segments();
    if (!segments.empty()) {
        std::erase_if(ioFile.completedStorySegments, [&](std::int32_t inSegment) {
            return !std::binary_search(segments.begin(), segments.end(), inSegment);
        });
        if (!std::binary_search(segments.begin(), segments.end(), ioFile.curStorySegment)) {
            const auto above = std::upper_bound(segments.begin(), segments.end(), ioFile.curStorySegment);
            ioFile.curStorySegment = above == segments.begin() ? segments.front() : *std::prev(above);
        }
    }
}

// Every amount is brought back into the range play keeps it in: no balance, count or quantity below
// zero (every spend is checked first), idle credits at most what one absence earns, a dimension the
// story has, relic and purchase levels within their own, and dates the calendar holds.
void ClampReadValues(SaveFile& ioFile) {
    NotBelowZero(ioFile.gold);
    NotBelowZero(ioFile.essence);
    NotBelowZero(ioFile.caps);
    NotBelowZero(ioFile.capsSpentOnPurchasesThatWillBeLostNextSoftReset);
    NotBelowZero(ioFile.battleCredits);
    ioFile.battleCreditsEarnedButNotCollected =
        std::clamp(ioFile.battleCreditsEarnedButNotCollected, 0, GameContext::MAX_BATTLE_CREDITS_FROM_ONE_TIME_CYCLE);
    ioFile.curDimension = std::clamp(ioFile.curDimension, 1, GameContext::WARRIORS_DIMENSION);
    for (BigInteger& level : ioFile.highestLevelsCompleted) NotBelowZero(level);
    for (const auto& item : ioFile.items) NotBelowZero(item->quantity);
    for (const auto& item : ioFile.blacksmithInventory) NotBelowZero(item->quantity);
    for (std::int32_t& count : ioFile.enemyKillCounts) NotBelowZero(count);
    for (std::int32_t& count : ioFile.huntressCaptures) NotBelowZero(count);
    for (const auto& relic : ioFile.relics)
        if (relic->level() < 1 || relic->level() > relic->GetInternalMaxLevel())
            relic->SetLevelWithoutTrackingAmountInvested(std::clamp(relic->level(), 1, relic->GetInternalMaxLevel()));
    for (const auto& purchase : ioFile.purchases)
        purchase->SetLevel(std::clamp(purchase->level(), 0, purchase->maxLevel()));
    for (SaveDateTime* date : {&ioFile.gameStartDate, &ioFile.lastUploadDate, &ioFile.freeRefillLastCollectedAt,
                               &ioFile.freeCapLastCollectedAt, &ioFile.arenaLastEnteredAt, &ioFile.fileLastActiveAt,
                               &ioFile.teamLastRevivedAt})
        ClampDate(*date);
}

}  // namespace

void SaveFile::Init() {
    isNew = true;
    GenerateNewGUID();
    gameVersion.clear();
    RecordGameVersion();

    gold = 0;
    essence = 0;
    caps = 0;
    curDimension = 1;
    highestLevelsCompleted.assign(NUM_HIGHEST_LEVELS, BigInteger());
    ClearHighestLevels();

    seenItems.bits.assign(NUM_SEEN_BITS, false);
    seenItemRecipes.bits.assign(NUM_SEEN_BITS, false);
    enemyKillCounts.assign(GameContext::MAX_NUM_ENEMIES_SUPPPORTED, 0);
    huntressCaptures.assign(GameContext::MAX_NUM_ENEMIES_SUPPPORTED, 0);

    party.clear();
    classData.clear();
    structureData.clear();
    petData.clear();
    items.clear();
    purchases.clear();
    mailMessages.clear();
    relics.clear();
    nectarScripts.clear();
    adventuresUntilShowAd = 4;
    serverMailIdCounter = 0;
    hasVisitedIOS = hasVisitedAndroid = hasVisitedSteam = false;
    tavernPatronLimit = -1;
    curStorySegment = 0;
    completedStorySegments.clear();
    completedDialogues.clear();
    questLog.clear();
    gameStats.clear();
    options.clear();
    flags.clear();
    deletedLocalMailMessageIds.clear();
    craftingRecipesEarned.clear();

    AddClassData(DEFAULT_CLASS_ID);
    AddPurchase(PurchaseId::TAVERN);
    AddPurchase(PurchaseId::PORTAL);
    AddPurchase(PetData::GetDefaultPetId());

    keyAndPathSettings = std::make_shared<AutoKeyAndPathSettings>();
    townCustomizationSettings.clear();
    tavernCustomizationSettings.clear();
    blacksmithInventory.clear();
    unlockedAchievementIds.clear();
    allowedChefIngredients.clear();
    darkLordSkin = DEFAULT_DARK_LORD_SKIN;
    teamLoadouts.assign(NUM_TEAM_LOADOUTS, nullptr);

    UpdateLists();
}

void SaveFile::GenerateNewGUID() {
    // The account identity must differ between players whatever seed the rules run on, so it comes
    // from the system's entropy rather than the game's dice.
    std::random_device entropy;
    for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        for (std::size_t b = 0; b < 4; ++b) guid.bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    guid.bytes[7] = static_cast<std::uint8_t>((guid.bytes[7] & 0x0f) | 0x40);  // version 4
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3f) | 0x80);  // the standard variant
}

void SaveFile::RecordGameVersion() {
    const VersionInfo& running = GameContext::VERSION();
    if (!gameVersion.empty()) {
        try {
            if (!running.IsGreaterThan(VersionInfo(gameVersion))) return;
        } catch (const std::invalid_argument&) {
            // A build string no build could have written: the running one replaces it.
        }
    }
    gameVersion = running.ToString();
}

void SaveFile::ClearHighestLevels() {
    for (BigInteger& level : highestLevelsCompleted) level = 0;
}

void SaveFile::UpdateLists() {
    if (gameStats.size() < GAME_STAT_COUNT) gameStats.resize(GAME_STAT_COUNT, 0);
    for (std::size_t i = options.size(); i < defaultOptions.size(); ++i) options.push_back(defaultOptions[i]);
    if (flags.size() < FLAG_COUNT) flags.resize(FLAG_COUNT, false);
    for (std::size_t i = townCustomizationSettings.size(); i < defaultTownCustomizations.size(); ++i)
        townCustomizationSettings.emplace_back(defaultTownCustomizations[i]);
    for (std::size_t i = tavernCustomizationSettings.size(); i < defaultTavernCustomizations.size(); ++i)
        tavernCustomizationSettings.emplace_back(defaultTavernCustomizations[i]);
    for (std::string_view decoration : defaultTownCustomizations)
        if (GetPurchaseLevel(decoration) < 1) AddPurchase(decoration);
    for (std::string_view decoration : defaultTavernCustomizations)
        if (GetPurchaseLevel(decoration) < 1) AddPurchase(decoration);
}

void SaveFile::StartFresh() {
    isNew = false;
    const SaveDateTime now = LocalNow();
    gameStartDate = now;
    freeRefillLastCollectedAt = now;
    fileLastActiveAt = now;
    teamLastRevivedAt = now;
    arenaLastEnteredAt = AddDuration(now, -std::chrono::hours(24));

    const auto craftable = CraftingRecipe::GetCraftableRecipesForFile(*this);
    craftingRecipesCollected = static_cast<std::int32_t>(craftable.size());
    for (const CraftingRecipe* recipe : craftable)
        MarkItemRecipeAsSeen(Item::GetItem(recipe->itemCreatedId()).storageId());
}

void SaveFile::SoftReset() {
    gold = 0;
    DeleteParty();
    tavernPatronLimit = -1;
    ClearHighestLevels();

    SetOption(Option::WARP_LEVEL_CHANGE_AMOUNT, 10);
    SetOption(Option::D2_WARP_LEVEL_CHANGE_AMOUNT, 10);

    const std::int32_t rubiesBefore = OwnedQuantity("44");

    BigInteger startLevel = static_cast<std::int64_t>(GetPurchaseLevel(PurchaseId::POWER_WARP)) * 100;
    const std::int64_t dimensionLevel = static_cast<std::int64_t>(curDimension) * 100;
    if (DarkLordIsInDungeon(DungeonId::CASTLE) && startLevel > dimensionLevel) startLevel = dimensionLevel - 10;
    UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, startLevel);
    UpdateHighestLevelCompletedIfHigher(DungeonId::PRIMAL, startLevel);

    gold += static_cast<std::int64_t>(GetPurchaseLevel(PurchaseId::INHERITANCE)) * 1000;

    const float keptFraction = static_cast<float>(GetPurchaseLevel(PurchaseId::RESOURCE_BAG)) * 0.1f;
    for (const auto& item : items) item->AdjustQuantityForSoftReset(keptFraction);
    std::erase_if(items, [](const auto& item) { return item->quantity == 0; });

    AddItem("1", 1);
    AddItem("2", 1);

    const auto blacksmithQuest = static_cast<std::int32_t>(QuestId::BLACKSMITH_FETCH_1);
    if (HasQuest(blacksmithQuest) && !GetQuest(blacksmithQuest).isComplete() && rubiesBefore > 0 &&
        OwnedQuantity("44") == 0)
        AddItem("44", 1);

    blacksmithInventory.clear();
    std::erase_if(purchases, [](const auto& purchase) { return purchase->IsLostDuringSoftReset(); });

    // Not held to the caps limit, but never past what the field can hold.
    caps = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{caps} + capsSpentOnPurchasesThatWillBeLostNextSoftReset,
                                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    capsSpentOnPurchasesThatWillBeLostNextSoftReset = 0;

    SetFlag(Flag::PORTAL_IS_ACTIVE, false);
    SetFlag(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE, false);
    SetOption(Option::AUTO_COMBAT, 0);
}

void SaveFile::TransferAccountDataFromOldFile(const SaveFile& inOldFile) {
    guid = inOldFile.guid;
    if (inOldFile.FlagIsSet(Flag::LOGGED_IN_DURING_ANNIVERSARY)) SetFlag(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
}

void SaveFile::MarkPlatformAsVisited(Platform inPlatform) {
    switch (inPlatform) {
        case Platform::IOS:
            hasVisitedIOS = true;
            break;
        case Platform::GOOGLE_PLAY:
            hasVisitedAndroid = true;
            break;
        case Platform::STEAM:
            hasVisitedSteam = true;
            break;
        default:
            break;
    }
}

// Bytes from outside may describe any slot at all. What the rules would later index or dereference
// without asking is checked here, so that such a slot is refused when read rather than crashing play.
void SaveFile::CheckReadShape() const {
    if (party.size() > static_cast<std::size_t>(GameContext::MAX_PARTY_SIZE))
        RefuseSlot("a party of " + std::to_string(party.size()));
    if (highestLevelsCompleted.size() < NUM_HIGHEST_LEVELS) RefuseSlot("too few dungeon records");
    if (seenItems.bits.size() < NUM_SEEN_BITS || seenItemRecipes.bits.size() < NUM_SEEN_BITS)
        RefuseSlot("too few seen marks");
    if (enemyKillCounts.size() < static_cast<std::size_t>(GameContext::MAX_NUM_ENEMIES_SUPPPORTED) ||
        huntressCaptures.size() < static_cast<std::size_t>(GameContext::MAX_NUM_ENEMIES_SUPPPORTED))
        RefuseSlot("too few enemy counts");
    if (!teamLoadouts.empty() && teamLoadouts.size() < NUM_TEAM_LOADOUTS) RefuseSlot("too few team loadouts");
    for (const auto& loadout : teamLoadouts)
        if (loadout && loadout->members.size() != static_cast<std::size_t>(GameContext::MAX_PARTY_SIZE))
            RefuseSlot("a team loadout of " + std::to_string(loadout->members.size()) + " places");
    if (AnyNull(items) || AnyNull(party) || AnyNull(classData) || AnyNull(structureData) || AnyNull(petData) ||
        AnyNull(purchases) || AnyNull(mailMessages) || AnyNull(relics) || AnyNull(nectarScripts) || AnyNull(questLog) ||
        AnyNull(blacksmithInventory))
        RefuseSlot("an empty record in a list");
    if (!gameVersion.empty()) {
        try {
            VersionInfo{gameVersion};
        } catch (const std::invalid_argument&) {
            RefuseSlot("the build string '" + gameVersion + "'");
        }
    }
}

// Every catalogue record takes back from its prototype what was not stored; an id no catalogue knows
// refuses the slot.
void SaveFile::ExpandRecords() {
    try {
        for (const auto& item : items) item->OnDeserialized();
        for (const auto& item : blacksmithInventory) item->OnDeserialized();
        for (const auto& member : party) {
            // Every creature has a character record, but only an adventurer class can be hired.
            if (!IsPlayerClass(member->id())) RefuseSlot("the party member '" + member->id() + "' is no adventurer");
            member->OnDeserialized();
        }
        for (const auto& record : classData) {
            PlayerCharacterData::GetPlayerData(record->characterId());
            if (const auto* menu = record->chefMenuChoices())
                for (const std::string& meal : *menu)
                    if (!IsMeal(meal)) RefuseSlot("the " + record->characterId() + "'s menu names '" + meal + "'");
            // Hired members put the chosen skin, eyes and hair on, so each must be one the wardrobe
            // knows (a new slot is replaced by a fresh one before anyone is hired into it; hair of 0 or
            // less is none). An accessory only names a picture, and a missing picture is drawn as nothing.
            if (!isNew && record->skin >= 0) CosmeticItem::GetItem(record->skin, CosmeticItemType::SKIN);
            if (!isNew && record->eyes >= 0) CosmeticItem::GetItem(record->eyes, CosmeticItemType::EYES);
            if (!isNew && record->hair > 0) CosmeticItem::GetItem(record->hair, CosmeticItemType::HAIR);
            record->OnDeserialized();
        }
        for (const auto& structure : structureData) structure->OnDeserialized();
        for (const auto& pet : petData) pet->OnDeserialized();
        for (const auto& purchase : purchases) purchase->ExpandFromPrototype();
        for (const auto& relic : relics) relic->OnDeserialized();
        for (const auto& quest : questLog) {
            quest->ExpandFromPrototype();
            MatchTasksToCatalogue(*quest);
        }
        // A gift never takes anything away, whatever the bytes said, and gives only what exists.
        for (const auto& message : mailMessages)
            if (message->giftBundle())
                std::erase_if(message->giftBundle()->loot(), [](const Loot& loot) { return !IsGivable(loot); });
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception& error) {
        RefuseSlot(error.what());
    }
}

// What the party wears and how it is drawn. The game keeps every worn item in the inventory (selling,
// plating and the soft reset all free or move it first) and writes every member's skin as a colour, so
// anything else came from damage.
void SaveFile::CheckReadParty() const {
    for (const auto& member : party) {
        for (const EquipmentSlot& slot : member->equipmentSlots()) {
            if (!slot.IsEmpty() && !FindItemEntry(slot.equipmentId()))
                RefuseSlot("the " + member->id() + " wears '" + slot.equipmentId() + "', which the slot does not hold");
            // A set gem is worn as well, and counted among the inventory's worn items.
            for (const std::string& gem : slot.gemIds())
                if (!gem.empty() && !FindItemEntry(gem))
                    RefuseSlot("the " + member->id() + " wears the gem '" + gem + "', which the slot does not hold");
        }
        try {
            HexToColor(member->skinColorHex());
        } catch (const std::invalid_argument&) {
            RefuseSlot("the " + member->id() + "'s skin colour '" + member->skinColorHex() + "'");
        }
    }
}

void SaveFile::OnAfterRead() {
    CheckReadShape();
    ExpandRecords();
    storedFileVersion = fileVersion;
    // A new slot is entered as it stands (starting it fresh keeps what it holds), so it gets the same
    // drops and checks as a played one; only the upkeep for files of older builds is left for play.
    if (isNew) {
        DropUnknownReferences(*this);
        ClampReadValues(*this);
        CheckReadParty();
        return;
    }

    if (!keyAndPathSettings) keyAndPathSettings = std::make_shared<AutoKeyAndPathSettings>();
    if (darkLordSkin.empty()) darkLordSkin = DEFAULT_DARK_LORD_SKIN;
    if (teamLoadouts.empty()) teamLoadouts.assign(NUM_TEAM_LOADOUTS, nullptr);

    UpdateLists();
    DropUnknownReferences(*this);
    ClampReadValues(*this);

    if (!curPetId.empty()) {
        bool usable = false;
        for (const PetData& pet : PetData::pets())
            if (pet.id() == curPetId) usable = !pet.isLegacyPet();
        if (!usable) curPetId.clear();
    }
    if (!HasPurchase(PetData::GetDefaultPetId())) AddPurchase(PetData::GetDefaultPetId());

    if (curDimension > 1 && !FlagIsSet(Flag::SEEN_INTRO_CUTSCENE)) {
        SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
        const BigInteger ceiling = static_cast<std::int64_t>(curDimension) * 100 - 50;
        BigInteger& castle = highestLevelsCompleted[static_cast<std::size_t>(DungeonId::CASTLE)];
        if (castle > ceiling) castle = ceiling;
    }
    if (FlagIsSet(Flag::PARTY_NEEDS_DELETED)) {
        DeleteParty();
        SetFlag(Flag::PARTY_NEEDS_DELETED, false);
    }
    // A party that was sent home is gone, whatever it wore.
    CheckReadParty();
    UpdateEquipCounts();
    SeatTheFirstHireAgainIfStranded();
    if (FlagIsSet(Flag::HAS_DUNGEON_2_BETA_PROGRESS)) {
        SetFlag(Flag::HAS_DUNGEON_2_BETA_PROGRESS, false);
        highestLevelsCompleted[static_cast<std::size_t>(DungeonId::PRIMAL)] = 0;
    }
    fileVersion = GameContext::FILE_VERSION;
}

void SaveFile::SeatTheFirstHireAgainIfStranded() {
    // Between the first hire and the descent that follows it the story stays at its first segment and
    // the tutorial holds the pointer, so no save is written. Older builds wrote one while the quest card
    // after the hire was still unsealed: such a file comes back with the junkie in the party, his seat
    // counted as taken, and the card's quest already held, so the card never shows again and nothing
    // sends him down. The hire is undone instead: the tavern seats him again, and hiring him runs the
    // tutorial on from there. The scripted first trip, which the party of the intro plays at the same
    // segment, comes before the intro is marked as seen and is left alone.
    if (!FlagIsSet(Flag::SEEN_INTRO_CUTSCENE) || curStorySegment != 0 || party.empty()) return;
    const auto hired = static_cast<std::uint64_t>(party.size());
    const std::uint64_t counted = GetGameStat(GameStat::PATRONS_HIRED);
    SetGameStat(GameStat::PATRONS_HIRED, counted > hired ? counted - hired : 0);
    DeleteParty();
    ClearPatronLimit();
    constexpr auto firstTrip = static_cast<std::int32_t>(QuestId::SUPERVISE_FIRST_DUNGEON_TRIP);
    if (HasQuest(firstTrip) && !HasCompletedQuestAndClaimedReward(firstTrip)) RemoveQuest(firstTrip);
}

std::vector<std::uint8_t> SaveFile::ToBytes() {
    OnBeforeWrite();
    return persist::ArchiveWriter::Write(*this);
}

std::vector<std::uint8_t> SaveFile::ToCompressedBytes() {
    const std::vector<std::uint8_t> plain = ToBytes();
    return persist::GzipCompress(plain);
}

std::shared_ptr<SaveFile> SaveFile::FromBytes(std::span<const std::uint8_t> inBytes) {
    auto file = std::make_shared<SaveFile>();
    persist::ArchiveReader::Read(inBytes, *file);
    file->OnAfterRead();
    return file;
}

std::shared_ptr<SaveFile> SaveFile::FromCompressedBytes(std::span<const std::uint8_t> inBytes) {
    const auto plain = persist::GzipDecompress(inBytes);
    if (!plain) throw std::runtime_error("The save file is not a whole gzip stream of at most 16 MiB");
    return FromBytes(*plain);
}

}  // namespace brim
