// brimhold-check: reads every data file of a tree through the game's own loaders, then holds the rows
// to the rules the game's code leans on, and the art sources to the pictures the rows ask for. Each
// breach prints one line naming the file, the row and the key; any breach fails the run.
//
//   brimhold-check [--texts] [--missing] [--keep-pictures FOLDER] [tree]
//                  (the tree holding data/, by default the working folder)
//
// Texts the catalogues show or the sources name that English lacks are counted in every run and are
// breaches, one line each, with --texts. So are the texts each other language still lacks, counted a
// language a line; a text a language has is held to English in every run (placeholders, tags, glyphs).
// --missing lists, under each family of pictures still being drawn, every picture it lacks and every
// one to mend. --keep-pictures keeps what each atlas's pictures show in FOLDER, so that a later run
// of the same checker repaints only the atlases whose sources differ. Every sound the sources play
// must be listed in assets/sound/catalogue.txt and made, and every listed clip, baked, must be audible
// and never reach full scale.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "brimhold-check/ArtChecks.h"
#include "brimhold-check/DataChecks.h"
#include "brimhold-check/LanguageChecks.h"
#include "brimhold-check/SoundChecks.h"
#include "brimhold-check/TextChecks.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/SkillId.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "core/util/DataFiles.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"

namespace {

using namespace brim;

// Reads one table's rows as written, for the checks that name rows; a file the loader refused is skipped.
check::DataTable ReadTable(const DataFiles& inFiles, std::string_view inPath, std::string_view inListKey) {
    check::DataTable table;
    const auto path = inFiles.Find(inPath);
    table.file = path ? path->filename().string() : std::string(inPath);
    table.file = "data/" + table.file;
    if (!path) return table;
    nlohmann::json file = inFiles.ReadJson(inPath);
    if (file.is_object() && file.contains(inListKey) && file[inListKey].is_array()) table.rows = file[inListKey];
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    bool strictTexts = false, listMissing = false;
    std::filesystem::path tree = std::filesystem::current_path(), keptPictures;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--texts")
            strictTexts = true;
        else if (arg == "--missing")
            listMissing = true;
        else if (arg == "--keep-pictures" && a + 1 < argc)
            keptPictures = argv[++a];
        else if (arg == "--help") {
            std::printf(
                "brimhold-check [--texts] [--missing] [--keep-pictures FOLDER] [tree]: holds the data of the tree to "
                "the rules the game "
                "leans on\n");
            return 0;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "brimhold-check: unknown option %s\n", argv[a]);
            return 2;
        } else
            tree = arg;
    }
    if (!std::filesystem::is_directory(tree / "data")) {
        std::fprintf(stderr, "brimhold-check: %s holds no data folder\n", tree.string().c_str());
        return 2;
    }
    StandaloneRuleServices services(1, {tree});
    check::Findings findings;
    check::Findings textFindings;  // kept apart unless --texts
    check::Findings untranslated;  // likewise
    std::vector<check::TextAsk> asks;
    std::vector<std::string> languageCounts;
    std::vector<std::string> refused;
    const auto attempt = [&](const std::function<void()>& inStep) {
        try {
            inStep();
            return true;
        } catch (const std::exception& error) {
            refused.emplace_back(error.what());
            return false;
        }
    };
    const bool haveTexts = attempt([&] { services.locale.SetLanguage(Language::EN); });

    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    CharacterData::InitCharacterCollection();
    MealData::CreateMeals();
    FishData::CreateFish();
    for (std::string_view id : SkillId::validIds)
        SkillFacts::Register({.id = std::string(id), .isStatic = check::IsPassiveSkill(id)});
    MasteryReward::CreateClassRewards();
    Relic::CreateRelics();
    PetData::CreatePets();
    StructureData::CreateStructures();
    attempt([] { Purchasable::CreatePurchasables(); });
    attempt([] { NPCDialogue::CreateDialogues(); });

    const DataFiles& files = services.dataFiles;
    const bool haveItems = attempt([&] { Item::LoadDataFiles(files); });
    const bool haveRecipes = haveItems && attempt([&] { CraftingRecipe::CreateRecipes(); });
    const bool haveCosmetics = attempt([&] { CosmeticItem::LoadDataFiles(files); });
    const bool haveClasses = attempt([&] { PlayerCharacterData::LoadFromJson(files); });
    const bool haveEnemies = attempt([&] { EnemyCharacterData::LoadFromJson(files); });
    const bool haveQuests = haveItems && attempt([] { Quest::CreateQuests(); });
    const bool haveMail = attempt([] { MailMessage::CreateLocalMessages(); });
    // The nectar script tables list skills by their flags, so the skills themselves are made first.
    const bool haveScripts = attempt([] {
        Skill::CreateSkills();
        NectarScript::CreateScripts();
    });

    check::GameTables tables;
    tables.items = ReadTable(files, Item::DATA_FILE, "items");
    tables.cosmetics = ReadTable(files, CosmeticItem::DATA_FILE, "cosmetic_items");
    tables.classes = ReadTable(files, PlayerCharacterData::DATA_FILE, "player_characters");
    tables.enemies = ReadTable(files, EnemyCharacterData::DATA_FILE, "enemy_characters");
    tables.versionFile = "data/VERSION";
    attempt([&] { tables.versionText = files.Read("data/VERSION"); });

    check::CheckVersion(tables, findings);
    if (haveItems && haveRecipes && haveEnemies) check::CheckItems(tables, findings);
    if (haveClasses && haveEnemies) check::CheckEnemies(tables, findings);
    if (haveClasses) check::CheckClasses(tables, findings);
    if (haveCosmetics && haveClasses) check::CheckCosmetics(tables, findings);

    // Every row shows a name in English.
    if (haveTexts) {
        const Locale& texts = services.locale;
        if (haveItems)
            for (std::size_t i = 0; i < tables.items.rows.size(); ++i) {
                const std::string id = tables.items.rows[i].value("id", "");
                const std::string key = "I" + id.substr(0, id.find(':')) + "_NAME";
                if (!texts.Finds(key)) findings.Add(tables.items, i, "id", "no English text " + key);
            }
        for (const check::DataTable* table : {&tables.classes, &tables.enemies})
            for (std::size_t i = 0; i < table->rows.size(); ++i) {
                const std::string id = table->rows[i].value("id", "");
                const std::string key = "CHARACTER_" + id.substr(id.find(':') + 1) + "_NAME";
                if (!texts.Finds(key)) findings.Add(*table, i, "id", "no English text " + key);
            }
        // And every text the catalogues show or the sources name.
        // A fresh file prints the quests' tasks; it is dated by the build.
        const bool haveBuild = attempt([&] {
            const BuildVersion build = ParseVersionAsset(tables.versionText);
            GameContext::SetVersion(build.version);
            GameContext::SetFileVersion(build.fileVersion);
        });
        if (haveBuild && haveItems && haveClasses && haveEnemies && haveQuests && haveMail && haveScripts) {
            asks = check::CatalogueTextAsks(texts);
            for (check::TextAsk& ask : check::CodeTextAsks(tree / "src")) asks.push_back(std::move(ask));
            for (check::TextAsk& ask : check::ServerErrorTextAsks(tree / "tools" / "brimhold-server"))
                asks.push_back(std::move(ask));
            check::CheckTexts(texts, asks, strictTexts ? findings : textFindings);
            check::CheckCountedAsks(texts, check::UncountedTextAsks(tree / "src"), findings);
        }
    }

    // Every language, held to English.
    attempt(
        [&] { check::CheckAllLanguages(tree, asks, findings, strictTexts ? findings : untranslated, languageCounts); });

    // Every picture a held family of the data asks for is drawn (a tree without art sources skips this).
    std::vector<std::string> artNotes;
    if (haveItems && haveEnemies && std::filesystem::is_directory(tree / "assets/art")) {
        const int jobs = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
        const check::Pictures pictures = check::PaintPictures(tree / "assets/art", jobs, refused, keptPictures);
        check::CheckArt(tables, check::ReadArtNames(tree / "assets/art"), pictures, findings, artNotes, listMissing);
    }
    for (const std::string& line : artNotes) std::printf("%s\n", line.c_str());

    // Every sound the sources play is listed, made, audible and unclipped (a tree without sounds skips this).
    std::vector<std::string> soundNotes;
    if (std::filesystem::is_directory(tree / "assets/sound")) {
        const int jobs = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
        attempt([&] { check::CheckSounds(tree, check::CodeSoundAsks(tree / "src"), jobs, findings, soundNotes); });
    }
    for (const std::string& line : soundNotes) std::printf("%s\n", line.c_str());

    if (!textFindings.empty())
        std::printf("brimhold-check: %zu texts the game asks for are not in English (--texts lists them)\n",
                    textFindings.lines().size());
    for (const std::string& line : languageCounts) std::printf("%s\n", line.c_str());
    for (const std::string& line : refused) std::fprintf(stderr, "%s\n", line.c_str());
    for (const std::string& line : findings.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    const std::size_t total = refused.size() + findings.lines().size();
    if (total == 0) {
        std::printf("brimhold-check: the data keeps every rule\n");
        return 0;
    }
    std::fprintf(stderr, "brimhold-check: %zu breaches\n", total);
    return 1;
}
