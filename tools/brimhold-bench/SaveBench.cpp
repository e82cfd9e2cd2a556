// The save figure: the save-data file of a late-game player — three played slots, each holding every
// item of the game with level variants of its weapons and armour, every class with mastery, a party of
// six, scripts, loadouts, mail, quests and relics — encoded into its stored form and decoded back, each
// at most 20 ms. The catalogues are the game's own, built from its data folder as the game builds them, so
// the file is one the game's reader takes.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "brimhold-bench/BenchRules.h"
#include "brimhold-bench/Benchmark.h"
#include "core/context/GameContext.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveObject.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"

namespace brim::bench {

namespace {

struct Options {
    int rounds = 20;
    std::string dataDir = DefaultDataDir();
} options;

constexpr double LIMIT_MS = 20.0;
// The classes that have mastery rewards.
constexpr std::array<std::string_view, 15> CLASS_IDS = {
    "nectar_junkie", "blacksmith", "carpenter", "chef",    "dark_lord",    "darkmage", "dual_wield", "huntress",
    "janitor",       "miner",      "nurse",     "psychic", "tavern_owner", "thief",    "wizard"};

// A slot as a player has it a few dimensions in.
std::shared_ptr<SaveFile> LateGameSlot(std::int32_t inId) {
    // The id is used only here, so the slots all get the same filling and differ in nothing else
    // this function sets.
    auto file = std::make_shared<SaveFile>();
    file->id = inId;
    file->Init();
    file->StartFresh();
    file->curDimension = 8;
    // Thirty digits, far beyond a 64-bit integer, so the amount has to come from a string.
    file->AddGold(BigInteger::FromString("987654321098765432109876543210"));
    file->AddEssence(BigInteger::FromString("12345678901234"));
    for (std::int32_t dungeon = 0; dungeon < 3; ++dungeon) file->highestLevelsCompleted[dungeon] = 750'000 + dungeon;
    int kinds = 0;
    for (const auto& item : Item::itemCollectionList()) {
        if (item->id() != Item::ConvertIdToBaseId(item->id())) continue;  // a level variant, added below
        const std::string id(item->id());
        // The remainder is taken before the 1 is added, so the amounts go round within 1 to 90:
        // the first item gets 2, the 89th 90, the 90th 1.
        file->AddItem(id, 1 + ++kinds % 90);
        // Tries levels 2, 6 and 10, so an item with id 6 asks for 6_2, 6_6 and 6_10. Variants the
        // catalogue lacks are passed over.
        if (item->IsTypeThatLevelsUp())
            for (int level = 2; level <= 10; level += 4)
                if (Item::Exists(fmt::format("{}_{}", id, level))) file->AddItem(fmt::format("{}_{}", id, level), 2);
    }
    for (std::string_view classId : CLASS_IDS) file->AddClassData(classId);
    // Has to follow the loop above, which adds the records it raises.
    for (const auto& record : file->classData) record->IncreaseMasteryXp(50'000);
    // Takes the party from the front of CLASS_IDS, nectar_junkie to darkmage for six members, so
    // MAX_PARTY_SIZE may not exceed the 15 names there.
    for (int c = 0; c < GameContext::MAX_PARTY_SIZE; ++c) {
        auto member = PlayerCharacterData::GetPlayerData(CLASS_IDS[static_cast<std::size_t>(c)]).GetPlayerCopy();
        member->EquipSlot(member->equipmentSlots().front().id(), "6");
        file->AddPartyMember(member);
    }
    file->UpdateEquipCounts();
    for (const auto& purchase : Purchasable::GetAllPurchasables())
        if (purchase->category() != PurchaseCategory::NECTAR) file->AddPurchase(purchase->id(), true);
    // Each slot gets relic objects of its own, so no two slots share one.
    for (const Relic& relic : Relic::relics()) file->AddRelic(std::make_shared<Relic>(relic.GetCopy()));
    for (int s = 0; s < 10; ++s) {
        // Ten scripts of eight triggers, 80 triggers a slot.
        auto script = file->AddNewNectarScriptWithName(fmt::format("Script {}", s));
        for (int t = 0; t < 8; ++t) script->AddDefaultTrigger();
    }
    for (int m = 1; m <= 46; ++m) file->SendLocalMailMessage(m);
    for (int m = 0; m < 20; ++m) file->ParseServerMailMessage("G#G:x:500,E:x:30,I:12:2");
    for (const auto& quest : Quest::quests()) file->GiveQuest(quest->id());
    // Every tenth number from 0 to 1390, 140 segments in all.
    for (int segment = 0; segment < 1400; segment += 10) file->MarkStorySegmentComplete(segment);
    for (int dialogue = 1; dialogue <= 170; ++dialogue) file->MarkNPCDialogueComplete(dialogue);
    for (int enemy = 1; enemy <= 144; ++enemy)
        for (int kill = 0; kill < 3; ++kill) file->IncrementEnemyKillCount(enemy);
    // The ull suffix makes the product 64 bits wide: stat 0 gets 1,000,000,007, and stat 4 already
    // 5,000,000,035, more than 32 bits hold.
    for (int stat = 0; stat < GAME_STAT_COUNT; ++stat) file->AugmentGameStat(stat, 1'000'000'007ull * (stat + 1));
    for (std::int32_t slot = 1; slot <= SaveFile::NUM_TEAM_LOADOUTS; ++slot) {
        auto loadout = std::make_shared<TeamLoadout>();
        loadout->name = fmt::format("Team {}", slot);
        // The reference is needed for the new object to land in the loadout. Each member gets one
        // of its own, not a shared one.
        for (auto& member : loadout->members) member = std::make_shared<ClassEquipmentPreferences>("carpenter");
        file->SetTeamLoadout(slot, loadout);
    }
    for (int id = 1; id <= 60; ++id) Item::AddItemTo(file->blacksmithInventory, std::to_string(id), 3);
    return file;
}

double Milliseconds(std::chrono::steady_clock::duration inTime) {
    return std::chrono::duration<double, std::milli>(inTime).count();
}

int Run() {
    // Comes before the slots are made, because LateGameSlot walks the item, purchase, relic and
    // quest lists built from this folder.
    BenchRules rules(options.dataDir);
    SaveObject container;
    container.Init();
    // Slot ids count from 1, not 0.
    for (std::int32_t id = 1; id <= GameContext::NUM_SAVE_FILES; ++id)
        container.OverwriteSlotWithFile(id, LateGameSlot(id));

    std::vector<double> encode;
    std::vector<double> decode;
    std::size_t bytesWritten = 0;
    for (int round = 0; round < options.rounds; ++round) {
        // Three readings give both times: the middle one ends the encoding and starts the
        // decoding. The check and the bookkeeping come after the last, so they are in neither
        // figure.
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::uint8_t> bytes = container.ToBytes();
        const auto encoded = std::chrono::steady_clock::now();
        const auto read = SaveObject::FromBytes(bytes);
        const auto decoded = std::chrono::steady_clock::now();
        // Compares the number of slots, not their contents. The exception is caught in main and
        // reported as a bench that could not run, which a quick run does not forgive either.
        if (read->saveFiles.size() != container.saveFiles.size())
            throw std::runtime_error("the container did not come back");
        bytesWritten = bytes.size();
        encode.push_back(Milliseconds(encoded - start));
        decode.push_back(Milliseconds(decoded - encoded));
    }
    // Takes its list by value, since sorting would otherwise disturb the caller's. For an even
    // count it picks the upper of the two middle values: the 11th of 20 rounds, or the slower of a
    // quick run's 2. The list must not be empty.
    auto median = [](std::vector<double> inTimes) {
        std::sort(inTimes.begin(), inTimes.end());
        return inTimes[inTimes.size() / 2];
    };
    auto worst = [](const std::vector<double>& inTimes) { return *std::max_element(inTimes.begin(), inTimes.end()); };
    fmt::print("save data of three late-game slots: {} bytes, {} rounds\n", bytesWritten, options.rounds);
    fmt::print("encode: median {:.2f} ms, worst {:.2f} ms (limit {:.0f} ms)\n", median(encode), worst(encode),
               LIMIT_MS);
    fmt::print("decode: median {:.2f} ms, worst {:.2f} ms (limit {:.0f} ms)\n", median(decode), worst(decode),
               LIMIT_MS);
    // The medians decide. The worst rounds are only printed, so a single round of 35 ms does not
    // fail the run while the median stays within 20 ms.
    return median(encode) <= LIMIT_MS && median(decode) <= LIMIT_MS ? 0 : 1;
}

const bool registered = RegisterBenchmark({
    .name = "save",
    .summary = "encoding and decoding the save data of three late-game slots",
    .addOptions =
        [](CLI::App& inCommand) {
            // At least one round has to run: with none, the median and the worst would read from
            // empty lists.
            inCommand.add_option("--rounds", options.rounds, "rounds to time")->check(CLI::PositiveNumber);
            inCommand.add_option("--data-dir", options.dataDir, "the folder that holds data/")->capture_default_str();
        },
    .run = Run,
    .quick = [] { options.rounds = 2; },
});

}  // namespace

}  // namespace brim::bench
