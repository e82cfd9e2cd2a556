// The phrases the game builds around a count, read from the game's own tables in every language: a
// count of 0, 1, 2, 5 and 21 takes the form of its noun that the language gives it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "core/locale/Language.h"
#include "core/locale/Locale.h"
#include "core/rules/Refusal.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/loot/Loot.h"
#include "persistence/save/SaveFile.h"
#include "progression/quests/QuestTask.h"

namespace brim::test {
namespace {

// The position in this array is the key to all the tables below: entry i of each row is the text
// or form for kCounts[i], so a new count means a new entry in every handwritten row. Each number
// tells languages apart. 0 splits French and Portuguese, which treat it as one, from English; 2
// and 5 split the Russian few from its many; 21 shows that Russian takes the singular again where
// the others listed here do not.
constexpr std::int32_t kCounts[] = {0, 1, 2, 5, 21};

// A phrase the same for every count but the number, which stands for "#".
std::vector<std::string> Each(const std::string& inPattern) {
    // The result has one entry for each of kCounts, in the same order, so it can stand in for a
    // handwritten row.
    std::vector<std::string> all;
    for (std::int32_t count : kCounts) {
        // A fresh copy for each count, because the replacement below uses up the mark.
        std::string text = inPattern;
        // Just the first "#" is replaced, and a pattern without one makes replace throw
        // std::out_of_range. The mark is a single ASCII byte, which never occurs inside a longer
        // UTF-8 character, so it can stand between Chinese or Korean characters: "击败#只老鼠" becomes
        // "击败21只老鼠" for 21.
        text.replace(text.find('#'), 1, std::to_string(count));
        all.push_back(text);
    }
    return all;
}

// How each phrase reads for the counts above, one row a phrase.
struct Phrases {
    // Every row must hold as many entries as kCounts, since the test reads them with an unchecked
    // index. The designated initializers below must also name the rows in this order, and a row
    // left out would be empty rather than an error.
    std::vector<std::string> caps, credits, gold, essence, rats, ghosts, fish, battles, enemies, trips;
};

const std::map<Language, Phrases>& Expected() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good while a test loops over it. The texts are written out by hand instead of being derived
    // from the tables, which makes them an independent check of the wording as well as of the
    // form. If a language were listed twice, the map would keep one entry, and the size check in
    // the test would then no longer add up.
    static const std::map<Language, Phrases> expected = {
        {Language::EN,
         {.caps = {"0 Caps", "1 Cap", "2 Caps", "5 Caps", "21 Caps"},
          .credits = {"0 Battle Credits", "1 Battle Credit", "2 Battle Credits", "5 Battle Credits",
                      "21 Battle Credits"},
          .gold = Each("# Gold"),
          .essence = Each("# Essence"),
          .rats = {"Defeat 0 Rats", "Defeat 1 Rat", "Defeat 2 Rats", "Defeat 5 Rats", "Defeat 21 Rats"},
          .ghosts = {"Defeat 0 Friendly Ghosts", "Defeat 1 Friendly Ghost", "Defeat 2 Friendly Ghosts",
                     "Defeat 5 Friendly Ghosts", "Defeat 21 Friendly Ghosts"},
          .fish = Each("Catch # fish"),
          .battles = {"Complete 0 battles", "Complete 1 battle", "Complete 2 battles", "Complete 5 battles",
                      "Complete 21 battles"},
          .enemies = {"Defeat 0 enemies", "Defeat 1 enemy", "Defeat 2 enemies", "Defeat 5 enemies",
                      "Defeat 21 enemies"},
          .trips = {"Finish 0 trips with Nurse", "Finish 1 trip with Nurse", "Finish 2 trips with Nurse",
                    "Finish 5 trips with Nurse", "Finish 21 trips with Nurse"}}},
        {Language::DE,
         {.caps = Each("# Kronkorken"),
          .credits = Each("# Kampfguthaben"),
          .gold = Each("# Gold"),
          .essence = Each("# Essenz"),
          .rats = {"0 Ratten besiegen", "1 Ratte besiegen", "2 Ratten besiegen", "5 Ratten besiegen",
                   "21 Ratten besiegen"},
          .ghosts = {"0 freundliche Geister besiegen", "1 freundlichen Geist besiegen",
                     "2 freundliche Geister besiegen", "5 freundliche Geister besiegen",
                     "21 freundliche Geister besiegen"},
          .fish = {"0 Fische fangen", "1 Fisch fangen", "2 Fische fangen", "5 Fische fangen", "21 Fische fangen"},
          .battles = {"0 Kämpfe bestehen", "1 Kampf bestehen", "2 Kämpfe bestehen", "5 Kämpfe bestehen",
                      "21 Kämpfe bestehen"},
          .enemies = Each("# Gegner besiegen"),
          .trips = {"0 Reisen mit Krankenschwester beenden", "1 Reise mit Krankenschwester beenden",
                    "2 Reisen mit Krankenschwester beenden", "5 Reisen mit Krankenschwester beenden",
                    "21 Reisen mit Krankenschwester beenden"}}},
        // French counts 0 as one.
        {Language::FR,
         {.caps = {"0 capsule", "1 capsule", "2 capsules", "5 capsules", "21 capsules"},
          .credits = {"0 crédit de combat", "1 crédit de combat", "2 crédits de combat", "5 crédits de combat",
                      "21 crédits de combat"},
          .gold = Each("# or"),
          .essence = Each("# essence"),
          .rats = {"Battre 0 rat", "Battre 1 rat", "Battre 2 rats", "Battre 5 rats", "Battre 21 rats"},
          .ghosts = {"Battre 0 fantôme amical", "Battre 1 fantôme amical", "Battre 2 fantômes amicaux",
                     "Battre 5 fantômes amicaux", "Battre 21 fantômes amicaux"},
          .fish = {"Pêcher 0 poisson", "Pêcher 1 poisson", "Pêcher 2 poissons", "Pêcher 5 poissons",
                   "Pêcher 21 poissons"},
          .battles = {"Terminer 0 combat", "Terminer 1 combat", "Terminer 2 combats", "Terminer 5 combats",
                      "Terminer 21 combats"},
          .enemies = {"Battre 0 ennemi", "Battre 1 ennemi", "Battre 2 ennemis", "Battre 5 ennemis",
                      "Battre 21 ennemis"},
          .trips = {"Finir 0 expédition avec Infirmière", "Finir 1 expédition avec Infirmière",
                    "Finir 2 expéditions avec Infirmière", "Finir 5 expéditions avec Infirmière",
                    "Finir 21 expéditions avec Infirmière"}}},
        {Language::ES,
         {.caps = {"0 chapas", "1 chapa", "2 chapas", "5 chapas", "21 chapas"},
          .credits = {"0 créditos de combate", "1 crédito de combate", "2 créditos de combate", "5 créditos de combate",
                      "21 créditos de combate"},
          .gold = Each("# de oro"),
          .essence = Each("# de esencia"),
          .rats = {"Vence a 0 ratas", "Vence a 1 rata", "Vence a 2 ratas", "Vence a 5 ratas", "Vence a 21 ratas"},
          .ghosts = {"Vence a 0 fantasmas amables", "Vence a 1 fantasma amable", "Vence a 2 fantasmas amables",
                     "Vence a 5 fantasmas amables", "Vence a 21 fantasmas amables"},
          .fish = {"Pesca 0 peces", "Pesca 1 pez", "Pesca 2 peces", "Pesca 5 peces", "Pesca 21 peces"},
          .battles = {"Completa 0 combates", "Completa 1 combate", "Completa 2 combates", "Completa 5 combates",
                      "Completa 21 combates"},
          .enemies = {"Vence a 0 enemigos", "Vence a 1 enemigo", "Vence a 2 enemigos", "Vence a 5 enemigos",
                      "Vence a 21 enemigos"},
          .trips = {"Completa 0 expediciones con Enfermera", "Completa 1 expedición con Enfermera",
                    "Completa 2 expediciones con Enfermera", "Completa 5 expediciones con Enfermera",
                    "Completa 21 expediciones con Enfermera"}}},
        // Brazilian Portuguese counts 0 as one, like French.
        {Language::PT,
         {.caps = {"0 tampinha", "1 tampinha", "2 tampinhas", "5 tampinhas", "21 tampinhas"},
          .credits = {"0 crédito de batalha", "1 crédito de batalha", "2 créditos de batalha", "5 créditos de batalha",
                      "21 créditos de batalha"},
          .gold = Each("# de ouro"),
          .essence = Each("# de essência"),
          .rats = {"Derrotar 0 rato", "Derrotar 1 rato", "Derrotar 2 ratos", "Derrotar 5 ratos", "Derrotar 21 ratos"},
          .ghosts = {"Derrotar 0 fantasma amigável", "Derrotar 1 fantasma amigável", "Derrotar 2 fantasmas amigáveis",
                     "Derrotar 5 fantasmas amigáveis", "Derrotar 21 fantasmas amigáveis"},
          .fish = {"Pescar 0 peixe", "Pescar 1 peixe", "Pescar 2 peixes", "Pescar 5 peixes", "Pescar 21 peixes"},
          .battles = {"Completar 0 batalha", "Completar 1 batalha", "Completar 2 batalhas", "Completar 5 batalhas",
                      "Completar 21 batalhas"},
          .enemies = {"Derrotar 0 inimigo", "Derrotar 1 inimigo", "Derrotar 2 inimigos", "Derrotar 5 inimigos",
                      "Derrotar 21 inimigos"},
          .trips = {"Terminar 0 viagem com Enfermeira", "Terminar 1 viagem com Enfermeira",
                    "Terminar 2 viagens com Enfermeira", "Terminar 5 viagens com Enfermeira",
                    "Terminar 21 viagens com Enfermeira"}}},
        // Russian: 1 and 21 one, 2 few, 0 and 5 many; what is defeated or caught takes the accusative.
        {Language::RU,
         {.caps = {"0 крышек", "1 крышка", "2 крышки", "5 крышек", "21 крышка"},
          .credits = {"0 боевых жетонов", "1 боевой жетон", "2 боевых жетона", "5 боевых жетонов", "21 боевой жетон"},
          .gold = {"0 золота", "1 золото", "2 золота", "5 золота", "21 золото"},
          .essence = {"0 эссенции", "1 эссенция", "2 эссенции", "5 эссенции", "21 эссенция"},
          .rats = {"Победить 0 крыс", "Победить 1 крысу", "Победить 2 крыс", "Победить 5 крыс", "Победить 21 крысу"},
          .ghosts = {"Победить 0 дружелюбных призраков", "Победить 1 дружелюбного призрака",
                     "Победить 2 дружелюбных призраков", "Победить 5 дружелюбных призраков",
                     "Победить 21 дружелюбного призрака"},
          .fish = {"Поймать 0 рыб", "Поймать 1 рыбу", "Поймать 2 рыб", "Поймать 5 рыб", "Поймать 21 рыбу"},
          .battles = {"Провести 0 боёв", "Провести 1 бой", "Провести 2 боя", "Провести 5 боёв", "Провести 21 бой"},
          .enemies = {"Победить 0 врагов", "Победить 1 врага", "Победить 2 врагов", "Победить 5 врагов",
                      "Победить 21 врага"},
          .trips = {"Завершить 0 вылазок, где есть Медсестра", "Завершить 1 вылазку, где есть Медсестра",
                    "Завершить 2 вылазки, где есть Медсестра", "Завершить 5 вылазок, где есть Медсестра",
                    "Завершить 21 вылазку, где есть Медсестра"}}},
        // Chinese and Korean count with a measure word and never change the noun.
        {Language::ZH,
         {.caps = Each("#个瓶盖"),
          .credits = Each("#战斗点数"),
          .gold = Each("#金币"),
          .essence = Each("#精华"),
          .rats = Each("击败#只老鼠"),
          .ghosts = Each("击败#个友善的幽灵"),
          .fish = Each("钓到#条鱼"),
          .battles = Each("完成#场战斗"),
          .enemies = Each("击败#个敌人"),
          .trips = Each("带着护士完成#次远征")}},
        {Language::KO,
         {.caps = Each("병뚜껑 #개"),
          .credits = Each("전투 크레딧 #"),
          .gold = Each("# 골드"),
          .essence = Each("정수 #"),
          .rats = Each("쥐 #마리 처치"),
          .ghosts = Each("친절한 유령 #마리 처치"),
          .fish = Each("물고기 #마리 잡기"),
          .battles = Each("전투 #회 완료"),
          .enemies = Each("적 #명 처치"),
          .trips = Each("원정 #회 완료 (간호사 동행)")}},
    };
    return expected;
}

// The menus' phrases around a count, as GetPlural gives them: the average trip of the records, the warp's
// stride, the quick battle's start (from floor 7) and the bestiary's tally.
struct MenuPhrases {
    // The rows follow kCounts as those of Phrases do. A setOff text holds two numbers, but only
    // the credits vary: the floor stays 7, so any change in the noun comes from the credits. The
    // kills row has no noun in English, yet it is still needed, because French, Spanish and
    // Portuguese bend the participle: "1 vaincu" but "2 vaincus".
    std::vector<std::string> average, stride, setOff, kills;
};

const std::map<Language, MenuPhrases>& ExpectedInMenus() {
    static const std::map<Language, MenuPhrases> expected = {
        {Language::EN,
         {.average = {"0 battles", "1 battle", "2 battles", "5 battles", "21 battles"},
          .stride = {"Stride: 0 floors", "Stride: 1 floor", "Stride: 2 floors", "Stride: 5 floors",
                     "Stride: 21 floors"},
          .setOff = {"Set off from floor 7 with 0 credits.", "Set off from floor 7 with 1 credit.",
                     "Set off from floor 7 with 2 credits.", "Set off from floor 7 with 5 credits.",
                     "Set off from floor 7 with 21 credits."},
          .kills = {"0 defeated", "1 defeated", "2 defeated", "5 defeated", "21 defeated"}}},
        {Language::DE,
         {.average = {"0 Kämpfe", "1 Kampf", "2 Kämpfe", "5 Kämpfe", "21 Kämpfe"},
          .stride = {"Schrittweite: 0 Ebenen", "Schrittweite: 1 Ebene", "Schrittweite: 2 Ebenen",
                     "Schrittweite: 5 Ebenen", "Schrittweite: 21 Ebenen"},
          .setOff = {"Aufgebrochen ab Ebene 7 mit 0 Guthaben.", "Aufgebrochen ab Ebene 7 mit 1 Guthaben.",
                     "Aufgebrochen ab Ebene 7 mit 2 Guthaben.", "Aufgebrochen ab Ebene 7 mit 5 Guthaben.",
                     "Aufgebrochen ab Ebene 7 mit 21 Guthaben."},
          .kills = {"0 besiegt", "1 besiegt", "2 besiegt", "5 besiegt", "21 besiegt"}}},
        {Language::FR,
         {.average = {"0 combat", "1 combat", "2 combats", "5 combats", "21 combats"},
          .stride = {"Pas\u00a0: 0 étage", "Pas\u00a0: 1 étage", "Pas\u00a0: 2 étages", "Pas\u00a0: 5 étages",
                     "Pas\u00a0: 21 étages"},
          .setOff = {"Départ de l'étage 7 avec 0 crédit.", "Départ de l'étage 7 avec 1 crédit.",
                     "Départ de l'étage 7 avec 2 crédits.", "Départ de l'étage 7 avec 5 crédits.",
                     "Départ de l'étage 7 avec 21 crédits."},
          .kills = {"0 vaincu", "1 vaincu", "2 vaincus", "5 vaincus", "21 vaincus"}}},
        {Language::ES,
         {.average = {"0 combates", "1 combate", "2 combates", "5 combates", "21 combates"},
          .stride = {"Zancada: 0 pisos", "Zancada: 1 piso", "Zancada: 2 pisos", "Zancada: 5 pisos",
                     "Zancada: 21 pisos"},
          .setOff = {"Salida desde el piso 7 con 0 créditos.", "Salida desde el piso 7 con 1 crédito.",
                     "Salida desde el piso 7 con 2 créditos.", "Salida desde el piso 7 con 5 créditos.",
                     "Salida desde el piso 7 con 21 créditos."},
          .kills = {"0 vencidos", "1 vencido", "2 vencidos", "5 vencidos", "21 vencidos"}}},
        {Language::PT,
         {.average = {"0 batalha", "1 batalha", "2 batalhas", "5 batalhas", "21 batalhas"},
          .stride = {"Passo: 0 andar", "Passo: 1 andar", "Passo: 2 andares", "Passo: 5 andares", "Passo: 21 andares"},
          .setOff = {"Partiu do andar 7 com 0 crédito.", "Partiu do andar 7 com 1 crédito.",
                     "Partiu do andar 7 com 2 créditos.", "Partiu do andar 7 com 5 créditos.",
                     "Partiu do andar 7 com 21 créditos."},
          .kills = {"0 derrotado", "1 derrotado", "2 derrotados", "5 derrotados", "21 derrotados"}}},
        {Language::RU,
         {.average = {"0 боёв", "1 бой", "2 боя", "5 боёв", "21 бой"},
          .stride = {"Шаг: 0 этажей", "Шаг: 1 этаж", "Шаг: 2 этажа", "Шаг: 5 этажей", "Шаг: 21 этаж"},
          .setOff = {"Старт с этажа 7, в запасе 0 жетонов.", "Старт с этажа 7, в запасе 1 жетон.",
                     "Старт с этажа 7, в запасе 2 жетона.", "Старт с этажа 7, в запасе 5 жетонов.",
                     "Старт с этажа 7, в запасе 21 жетон."},
          .kills = {"Побеждено: 0", "Побеждено: 1", "Побеждено: 2", "Побеждено: 5", "Побеждено: 21"}}},
        {Language::ZH,
         {.average = {"0场战斗", "1场战斗", "2场战斗", "5场战斗", "21场战斗"},
          .stride = {"步长：0层", "步长：1层", "步长：2层", "步长：5层", "步长：21层"},
          .setOff = {"从第7层出发，带着0点。", "从第7层出发，带着1点。", "从第7层出发，带着2点。",
                     "从第7层出发，带着5点。", "从第7层出发，带着21点。"},
          .kills = {"已击败0", "已击败1", "已击败2", "已击败5", "已击败21"}}},
        {Language::KO,
         {.average = {"전투 0회", "전투 1회", "전투 2회", "전투 5회", "전투 21회"},
          .stride = {"보폭: 0층", "보폭: 1층", "보폭: 2층", "보폭: 5층", "보폭: 21층"},
          .setOff = {"크레딧 0개로 7층에서 출발.", "크레딧 1개로 7층에서 출발.", "크레딧 2개로 7층에서 출발.",
                     "크레딧 5개로 7층에서 출발.", "크레딧 21개로 7층에서 출발."},
          .kills = Each("처치: #")}},

    };
    return expected;
}

// The form each language gives the counts above.
const std::map<Language, std::vector<PluralCategory>>& FormsOfTheCounts() {
    using enum PluralCategory;
    // Each list runs in the order of kCounts. For Russian that reads 0 MANY, 1 ONE, 2 FEW, 5 MANY,
    // 21 ONE; for French 0 and 1 are both ONE and the rest OTHER. Chinese and Korean have OTHER
    // throughout, so a counted text of theirs is looked up in one row whatever the number. The
    // last test visits the languages listed here, so a new language needs its line in this map to
    // be covered by it.
    static const std::map<Language, std::vector<PluralCategory>> forms = {
        {Language::EN, {OTHER, ONE, OTHER, OTHER, OTHER}},   {Language::DE, {OTHER, ONE, OTHER, OTHER, OTHER}},
        {Language::ES, {OTHER, ONE, OTHER, OTHER, OTHER}},   {Language::FR, {ONE, ONE, OTHER, OTHER, OTHER}},
        {Language::PT, {ONE, ONE, OTHER, OTHER, OTHER}},     {Language::RU, {MANY, ONE, FEW, MANY, ONE}},
        {Language::ZH, {OTHER, OTHER, OTHER, OTHER, OTHER}}, {Language::KO, {OTHER, OTHER, OTHER, OTHER, OTHER}},
    };
    return forms;
}

// The ids English writes in the forms of a count, in capitals.
std::set<std::string> EnglishCountedIds(const std::filesystem::path& inSource) {
    // A set, because one counted text has a row for each form and all of them lead back to the
    // same base id. It also makes the result independent of the order in which the directory hands
    // out its files, which the standard leaves open.
    std::set<std::string> ids;
    // Looks at the direct entries of the folder and not into subfolders. A folder that does not
    // exist throws, which fails the test that asked for the ids.
    for (const auto& entry : std::filesystem::directory_iterator(inSource / "data/locale/en")) {
        std::ifstream in(entry.path());
        // Every entry is taken for a JSON table; one that does not parse throws here. The table is
        // const, so the lookup of "strings" below cannot add the key and relies on its being
        // there.
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& row : table["strings"]) {
            const std::string written = row["id"].get<std::string>();
            // PluralBase yields a value just for an id written as one form of a counted text.
            // Plain texts yield nothing and are passed over.
            if (const auto base = Locale::PluralBase(written)) {
                std::string id(*base);
                // toupper is defined only for values of unsigned char and EOF, so a char that may
                // be negative has to be converted first. The capitals give the ids the spelling in
                // which the tests ask for them, as in "X_BATTLES".
                for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                ids.insert(id);
            }
        }
    }
    return ids;
}

// Holds what the tests share: the rule services with their locale, and a save file to print tasks
// against. GoogleTest builds a new fixture for each test, so the services, and the language last
// set on their locale, do not pass from one test to the next. Loot and QuestTask are handed no
// locale when they make their text, yet it must follow the language set here, so the services have
// to exist before either is printed.
class CountedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
        // A fatal failure in SetUp keeps the test body from running, so no test reaches the
        // services while the pointer is still null. It also lets the last test read the same
        // variable without checking it again.
        ASSERT_NE(source, nullptr);
        // The path is the root of the source tree, the same one under which EnglishCountedIds
        // looks for data/locale/en. Both sides of the last test therefore start from the same
        // tables.
        services = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{source});
    }
    // The count goes in as the target of a new task on which no progress has been made. The task
    // lives just long enough to be printed, so no call can influence the next.
    std::string Task(QuestTaskType inType, const std::string& inValue, std::int32_t inCount) const {
        return QuestTask(inType, inValue, inCount).Print(file, false);
    }
    // A pointer, so that the services can be made in SetUp, after the environment variable has
    // been checked, and not with the fixture itself.
    std::unique_ptr<StandaloneRuleServices> services;
    // Print asks for a save file. The tests leave this one as it was constructed, so the phrases
    // depend on no progress of a player.
    SaveFile file;
};

TEST_F(CountedTextsTest, EveryCountAgreesWithItsNounInEveryLanguage) {
    // Map keys are unique, so equal sizes mean that no language lacks its phrases. A language
    // added to the enum stops the test here until its rows are written.
    ASSERT_EQ(Expected().size(), EnumCount<Language>());
    for (const auto& [language, phrases] : Expected()) {
        // The checks below are the same lines for every language, so a failure would not tell
        // which one it belongs to without this trace.
        SCOPED_TRACE(std::string(EnumName(language)));
        // Has to come before the phrases are made, since they are built in the language that is
        // current at that moment.
        services->locale.SetLanguage(language);
        for (std::size_t i = 0; i < std::size(kCounts); ++i) {
            const std::int32_t n = kCounts[i];
            using enum QuestTaskType;
            // With Russian and i = 4 the loot is 21 caps and the expected text "21 крышка", the
            // singular; with i = 3 it is 5 and "5 крышек".
            EXPECT_EQ(Loot(LootType::CURRENCY, "CAPS", n).ToString(), phrases.caps[i]);
            EXPECT_EQ(Loot(LootType::CURRENCY, "BATTLE_CREDITS", n).ToString(), phrases.credits[i]);
            EXPECT_EQ(Loot(LootType::CURRENCY, "GOLD", n).ToString(), phrases.gold[i]);
            EXPECT_EQ(Loot(LootType::CURRENCY, "ESSENCE", n).ToString(), phrases.essence[i]);
            // The enemy's name comes from the task's value, so its own forms must fit the phrase
            // around it. Russian shows why currencies alone are not enough: after "Победить" the
            // noun is in the accusative, "1 крысу" where a bare count would have "1 крыса".
            EXPECT_EQ(Task(KILL_NUM_ENEMY, "rat", n), phrases.rats[i]);
            // A name of two words, to see that the adjective changes along with the noun: French
            // goes from "fantôme amical" to "fantômes amicaux".
            EXPECT_EQ(Task(KILL_NUM_ENEMY, "friendly_ghost", n), phrases.ghosts[i]);
            EXPECT_EQ(Task(CATCH_FISH, "", n), phrases.fish[i]);
            EXPECT_EQ(Task(COMPLETE_DUNGEON_LEVELS, "", n), phrases.battles[i]);
            EXPECT_EQ(Task(KILL_TOTAL_ENEMIES, "", n), phrases.enemies[i]);
            // Two nouns meet here and only the trips follow the count; the character's name stays
            // as it is. In English 2 gives "Finish 2 trips with Nurse".
            EXPECT_EQ(Task(FINISH_TRIPS_WITH_CHARACTER, "nurse", n), phrases.trips[i]);
        }
        // Stands inside the language loop so that the trace names the language at fault. The
        // message after << is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(services->locale.MissingIds().empty()) << services->locale.MissingIds().front();
    }
}

TEST_F(CountedTextsTest, TheMenusPhrasesAgreeWithTheirCountsInEveryLanguage) {
    // The same guard as for the other phrases: each language needs its rows before any is
    // compared.
    ASSERT_EQ(ExpectedInMenus().size(), EnumCount<Language>());
    for (const auto& [language, phrases] : ExpectedInMenus()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        services->locale.SetLanguage(language);
        // A reference, so it sees each change of language made through the services.
        const Locale& texts = services->locale;
        for (std::size_t i = 0; i < std::size(kCounts); ++i) {
            const std::int32_t n = kCounts[i];
            const std::string count = std::to_string(n);
            // The count is passed twice, for two jobs: the number chooses the form, and its text
            // fills the place in the phrase.
            EXPECT_EQ(texts.GetPlural("X_BATTLES", n, {count}), phrases.average[i]);
            EXPECT_EQ(texts.GetPlural("WARP_INCREMENT_X", n, {count}), phrases.stride[i]);
            // The floor is the first parameter and the count the second, so the form must follow
            // the number n and not whatever parameter comes first. For n = 1 the floor is still 7,
            // and English has to say "1 credit". Korean puts the credits before the floor, so the
            // places cannot simply be filled from left to right.
            EXPECT_EQ(texts.GetPlural("STARTED_SIM", n, {"7", count}), phrases.setOff[i]);
            EXPECT_EQ(texts.GetPlural("X_DEFEATED", n, {count}), phrases.kills[i]);
        }
        EXPECT_TRUE(texts.MissingIds().empty()) << texts.MissingIds().front();
    }
}

// Every text English counts, in every language: each count takes the row of the form its language gives
// it, and a refusal that carries its count reads the same.
TEST_F(CountedTextsTest, EveryCountedTextTakesTheFormOfEachCountInEveryLanguage) {
    const std::set<std::string> counted = EnglishCountedIds(std::getenv("BRIMHOLD_SOURCE_DIR"));
    // With an empty or nearly empty set the loops below would pass without having compared much.
    // This stops the test if the ids were not found.
    ASSERT_GT(counted.size(), 30u);
    for (const auto& [language, forms] : FormsOfTheCounts()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        services->locale.SetLanguage(language);
        const Locale& texts = services->locale;
        for (const std::string& id : counted) {
            // The ids come from English, but each language must treat them as counted too, even
            // Chinese and Korean, whose nouns never change.
            EXPECT_TRUE(texts.IsCounted(id)) << id << " is a plain text";
            for (std::size_t i = 0; i < std::size(kCounts); ++i) {
                // The count comes first, and "A" and "B" fill further places in texts that have
                // them.
                const std::vector<std::string> params = {std::to_string(kCounts[i]), "A", "B"};
                const std::string text = texts.GetPlural(id, kCounts[i], params);
                // The expected text takes another way to the same row: the form comes from the
                // list above and is added to the id as a suffix, then the row is filled in. For
                // Russian and 5 that is the MANY row. This checks the choice of the row, not its
                // wording, which the two tests before this one compare.
                EXPECT_EQ(text, Locale::FormatComposite(texts.Get(id + Locale::PluralSuffix(forms[i])), params))
                    << id << " for " << kCounts[i];
                // Equality alone would accept a row that forgot its number, since both sides would
                // lack it.
                EXPECT_NE(text.find(params[0]), std::string::npos) << id << " loses its count: " << text;
                // The refusal carries the id, the parameters and the count, which is all
                // RefusalText needs to choose the same form as GetPlural.
                EXPECT_EQ(RefusalText(texts, Refusal{id, params, kCounts[i]}), text) << id;
            }
        }
        // Both sides of the comparison read the same tables, so they could agree on a row that
        // does not exist. The list of missing ids is there to show that.
        EXPECT_TRUE(texts.MissingIds().empty()) << texts.MissingIds().front();
    }
}

}  // namespace
}  // namespace brim::test
