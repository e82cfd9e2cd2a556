/*
 * Carries out the developer commands on save files and returns a line or a report for each.
 * Commands on one file change the SaveFile they are given, while those that replace a slot go
 * through the SaveManager and its save object. Of the latter, QuickFile and
 * CreateUserFileForVersion call SaveGameData themselves and Copy does not. Refusals the commands
 * foresee come back as text, but SlotOfLabel throws. After a slot has been replaced, a caller must
 * fetch its file again, as a pointer it kept still leads to the old one.
 */
#include "menus/debug/DebugFileCommands.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/BigInteger.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "fmt/format.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "persistence/save/SaveObject.h"
#include "progression/purchases/Purchasable.h"

namespace brim::debug_commands {

namespace {

// Saturates in two steps, to 64 bits and then to 32, so a huge amount stops at the limit instead
// of wrapping. 5,000,000,000 becomes 2,147,483,647, where a bare cast would give 705,032,704.
std::int32_t Clamp32(const BigInteger& inAmount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(inAmount.ToInt64Saturated(),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Matches the exact capitals and digits. The labels are the fixed command names, not the
// translated ones a screen shows.
std::int32_t SlotOfLabel(std::string_view inLabel) {
    if (inLabel == "FILE1") return 1;
    if (inLabel == "FILE2") return 2;
    if (inLabel == "FILE3") return 3;
    throw std::invalid_argument("invalid file name: " + std::string(inLabel));
}

std::string Add(SaveFile& ioFile, std::string_view inAmount, std::string_view inType, std::string_view inFileLabel) {
    const BigInteger amount = BigInteger::Parse(inAmount).value_or(BigInteger(0));
    // Gold and essence take the amount at full size. Caps and battle credits are held to 32 bits,
    // and mastery XP is held to 64 bits before it becomes a double.
    if (inType == "GOLD")
        ioFile.AddGold(amount);
    else if (inType == "ESSENCE")
        ioFile.AddEssence(amount);
    else if (inType == "CAPS")
        ioFile.AddCaps(Clamp32(amount));
    else if (inType == "MASTERY XP")
        AddMasteryXPToEachClassInFile(ioFile, static_cast<double>(amount.ToInt64Saturated()));
    else if (inType == "BATTLE CREDITS")
        ioFile.AddBattleCredits(Clamp32(amount));
    return fmt::format("Added {} {} to {}", amount.ToString(), inType, inFileLabel);
}

std::string MaxUpgrades(SaveFile& ioFile) {
    for (const auto& purchasable : Purchasable::GetAllPurchasables()) ioFile.AddPurchase(purchasable->id(), true);
    return "Upgrades Maxed for file " + std::to_string(ioFile.id);
}

std::string MaxItems(SaveFile& ioFile) {
    for (const Item* item : Item::GetItemsOfType(ItemType::ALL, true)) {
        if (!item->FlagIsSet(ItemFlags::IS_UNIQUE)) {
            // Does not look at how many the file already holds, so each run asks for 999 more.
            ioFile.AddItem(item->id(), 999);
            continue;
        }
        if (item->level() != 1) continue;
        // Fetched anew for each unique item, so one added earlier in this loop is taken into
        // account.
        const auto& owned = ioFile.GetItemList();
        // Compares baseId rather than id, so an owned item whose id differs but whose baseId is
        // the same counts as having it.
        const bool hasOne =
            std::any_of(owned.begin(), owned.end(), [&](const auto& each) { return each->baseId() == item->baseId(); });
        if (!hasOne) ioFile.AddItem(item->id(), 1);
    }
    return "Items Maxed for file " + std::to_string(ioFile.id);
}

std::string SetRelicLevel(SaveFile& ioFile, std::string_view inRelicId, std::string_view inLevel) {
    const std::shared_ptr<Relic> relic = ioFile.GetRelic(inRelicId);
    if (!relic) return "File does not have relic with id " + std::string(inRelicId);
    const std::optional<BigInteger> level = BigInteger::Parse(inLevel);
    // The range is tested before Clamp32 is used, so a number too large for an int is refused
    // rather than cut down to the limit.
    if (!level || *level > BigInteger(std::numeric_limits<std::int32_t>::max()) ||
        *level < BigInteger(std::numeric_limits<std::int32_t>::min()))
        return "could not parse relic level to an int";
    // Zero and negative numbers are raised to 1: "-5" sets level 1, while "2147483648" has already
    // been refused above.
    const std::int32_t set = std::max(Clamp32(*level), 1);
    relic->SetLevelWithoutTrackingAmountInvested(set);
    return relic->name() + " relic set to level " + std::to_string(set);
}

std::string Copy(SaveManager& ioSaves, std::int32_t inSource, std::int32_t inDestination) {
    if (inSource == inDestination) return "Can't copy file, source and destination are the same";
    const std::shared_ptr<SaveFile> source = ioSaves.GetFile(inSource);
    if (!source || source->IsNew()) return "Can't copy file, source is a new file";
    // Going through bytes gives the destination a SaveFile object of its own. Passing the source
    // pointer on would leave two slots sharing one file, and an edit to either would show in both.
    const std::vector<std::uint8_t> bytes = source->ToCompressedBytes();
    ioSaves.saveObject().OverwriteSlotWithFile(inDestination, SaveFile::FromCompressedBytes(bytes));
    return "Copied file " + std::to_string(inSource) + " to file " + std::to_string(inDestination);
}

std::string QuickFile(SaveManager& ioSaves, std::int32_t inSlot, std::int32_t inDimension) {
    // Holding the old file by shared pointer keeps it alive while its slot is given to the new
    // one.
    const std::shared_ptr<SaveFile> old = ioSaves.GetFile(inSlot);
    if (!old) return "invalid file name: FILE" + std::to_string(inSlot);
    const std::shared_ptr<SaveFile> fresh = ioSaves.saveObject().DeleteFileAndTransferAccountToNewOne(*old);
    if (!fresh) return "invalid file name: FILE" + std::to_string(inSlot);
    fresh->StartFresh();
    // The least of everything: the quick start raises both to what the dimension needs.
    SetDimensionInFile(*fresh, inDimension, 1, 1);
    // Written last, so that the saved data includes the fresh start and the quick start.
    ioSaves.SaveGameData();
    return "Quick file created in slot " + std::to_string(inSlot);
}

std::string CreateUserFileForVersion(SaveManager& ioSaves, std::string_view inBuildString, std::int32_t inDimension) {
    // Optional because the version is built inside the try block but needed after it. A text that
    // fails to parse returns before anything has been changed.
    std::optional<VersionInfo> version;
    try {
        version.emplace(inBuildString);
    } catch (const std::exception&) {
        return "couldn't parse version number";
    }
    // Set before the file is created, so that the file is set up under this version. Nothing here
    // puts the former version back, so it stays in force after the command.
    GameContext::SetVersion(*version);
    auto file = std::make_shared<SaveFile>();
    file->Init();
    // The file's own number has to agree with the slot it is put into below.
    file->id = 1;
    file->StartFresh();
    SetDimensionInFile(*file, inDimension, 25'000, 65'000);
    file->AddGold(BigInteger(200'000));
    file->AddEssence(BigInteger(1'000));
    file->AddCaps(600);
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(25'000));
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::PRIMAL, BigInteger(12'500));
    file->SetGameStat(GameStat::MINUTES_PLAYED, 1);
    ioSaves.saveObject().OverwriteSlotWithFile(1, file);
    ioSaves.SaveGameData();
    return "User file created";
}

// Sorts each purchasable's cost by category into two sums. A category missing from the list falls
// to the cosmetic side, so a new useful one must be added to kUseful. With 300 caps in PET and 200
// in an unlisted category, the line gives 300, 200 and a total of 500.
std::string CapsCount() {
    static constexpr std::string_view kUseful[] = {"STRUCTURE", "TAVERN", "PET", "BLACKSMITH", "NECTAR"};
    std::int64_t useful = 0;
    std::int64_t cosmetic = 0;
    for (const auto& purchasable : Purchasable::GetAllPurchasables()) {
        const bool counts =
            std::find(std::begin(kUseful), std::end(kUseful), purchasable->category()) != std::end(kUseful);
        (counts ? useful : cosmetic) += purchasable->capsMaxOutCost();
    }
    return fmt::format("{} can be spent on upgrades/nectars/pets, {} on cosmetics/customizations. {} total", useful,
                       cosmetic, useful + cosmetic);
}

std::string ResourceReport() {
    struct Row {
        std::string name;
        int recipes = 0;
        int purchases = 0;
    };
    std::vector<Row> rows;
    for (const Item* resource : Item::GetItemsOfType(ItemType::RESOURCE, false)) {
        Row row{.name = resource->name()};
        for (const CraftingRecipe& recipe : CraftingRecipe::GetRecipes())
            for (const Loot& ingredient : recipe.ingredients().loot())
                if (ingredient.id() == resource->id()) {
                    ++row.recipes;
                    // One match is enough: a recipe that lists the resource in two places still
                    // counts once.
                    break;
                }
        for (const auto& purchasable : Purchasable::GetAllPurchasables())
            if (purchasable->AnyLevelRequiresItem(resource->id())) ++row.purchases;
        rows.push_back(std::move(row));
    }
    // Least used first, by the sum of both counts: 2 recipes and 1 purchase come before 1 recipe
    // and 4 purchases. The stable sort leaves equal sums in the order the items were listed.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.recipes + a.purchases < b.recipes + b.purchases; });
    std::string report = "RESOURCE REPORT:\n\n";
    for (const Row& row : rows)
        report += fmt::format(
            "{:>50} used in: {:>2} crafting recipes          {:>2} upgrades/purchases             "
            "TOTAL:{}\n",
            row.name, row.recipes, row.purchases, row.recipes + row.purchases);
    return report;
}

// Success means that writing and reading back raised no exception. Just the rebuilt file's version
// is reported, and the rebuilt file is then dropped.
std::string PlainBytesTest(SaveFile& ioFile) {
    try {
        const std::vector<std::uint8_t> bytes = ioFile.ToBytes();
        const std::shared_ptr<SaveFile> rebuilt = SaveFile::FromBytes(bytes);
        return "Plain bytes succeeded. Rebuilt file version is: " + std::to_string(rebuilt->fileVersion);
    } catch (const std::exception& inError) {
        return std::string("plain bytes test failed: ") + inError.what();
    }
}

}  // namespace brim::debug_commands
