// An item's rarity and type read as one phrase in every language, the rarity's word agreeing with the
// type's in gender: "Common Weapon", "Gewöhnliche Waffe", "Arme commune", "Обычное оружие".

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/Rarity.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"
#include "model/items/Item.h"
#include "model/stats/Stats.h"

namespace brim::test {
namespace {

TEST(RarityTexts, TheRarityAgreesWithTheTypeInEveryLanguage) {
    StandaloneRuleServices services(1, {SourceDir()});
    Stats::BuildDefaultStats();
    Item::LoadDataFiles(services.dataFiles);
    using enum Rarity;
    // COMMON stands here twice, with a weapon and a material, because one rarity must change its
    // ending with the type: German has "Gewöhnliche Waffe" but "Gewöhnliches Material", Russian
    // "Обычное оружие" but "Обычный материал".
    const std::vector<std::pair<Rarity, ItemType>> pairs = {{COMMON, ItemType::WEAPON},
                                                            {RARE, ItemType::SHIELD},
                                                            {UNCOMMON, ItemType::ARMOR},
                                                            {LEGENDARY, ItemType::ACCESSORY},
                                                            {COMMON, ItemType::RESOURCE}};
    // For the pairs above, in order.
    const std::map<Language, std::vector<std::string>> expected = {
        {Language::EN, {"Common Weapon", "Rare Shield", "Uncommon Armour", "Legendary Accessory", "Common Material"}},
        {Language::DE,
         {"Gewöhnliche Waffe", "Seltener Schild", "Ungewöhnliche Rüstung", "Legendäres Zubehör",
          "Gewöhnliches Material"}},
        {Language::FR,
         {"Arme commune", "Bouclier rare", "Armure peu commune", "Accessoire légendaire", "Matériau commun"}},
        {Language::ES, {"Arma común", "Escudo raro", "Armadura poco común", "Accesorio legendario", "Material común"}},
        {Language::PT, {"Arma comum", "Escudo raro", "Armadura incomum", "Acessório lendário", "Material comum"}},
        {Language::RU,
         {"Обычное оружие", "Редкий щит", "Необычная броня", "Легендарный аксессуар", "Обычный материал"}},
        {Language::ZH, {"普通武器", "稀有盾牌", "优秀护甲", "传说饰品", "普通材料"}},
        {Language::KO, {"일반 무기", "희귀 방패", "고급 갑옷", "전설 장신구", "일반 재료"}},
    };
    // The items are looked up once and used for all languages. The pointers belong to the
    // catalogue, so they must not be used after it is cleared at the end.
    std::vector<const Item*> items;
    for (const auto& [rarity, type] : pairs) {
        const Item* found = nullptr;
        for (const auto& item : Item::itemCollectionList())
            if (item->rarity() == rarity && item->itemType() == type) {
                // The first match will do, since the phrase is made from rarity and type and not
                // from the particular item.
                found = item.get();
                break;
            }
        // Stops the test before a null pointer gets into the list and is called through below.
        ASSERT_NE(found, nullptr) << EnumName(rarity) << " " << EnumName(type);
        items.push_back(found);
    }
    for (const auto& [language, texts] : expected) {
        SCOPED_TRACE(std::string(EnumName(language)));
        // The same items are asked again after each switch, so the phrase has to be made for the
        // current language at the time of the call.
        services.locale.SetLanguage(language);
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->GetRarityDescription(), texts[i]);
    }
    // This test does not use the item fixture, so it empties the static catalogue it loaded
    // itself; otherwise the items would still be there for the next test.
    Item::ClearCatalogue();
}

// A list of stats reads as one sentence of the language: Chinese lists with "、" and ends with "。", the
// others with ", " and ".".
TEST(RarityTexts, AListOfStatsIsOneSentenceOfEachLanguage) {
    StandaloneRuleServices services(1, {SourceDir()});
    Stats::BuildDefaultStats();
    Stats stats;
    // Two stats are the fewest that need a separator between them.
    stats.Set(Stat::HP_REGEN, 2);
    stats.Set(Stat::GOLD_FIND, 5);
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(language)));
        services.locale.SetLanguage(language);
        const std::string text = stats.ToStringFormatted(true, false, false);
        const bool chinese = language == Language::ZH;
        EXPECT_NE(text.find(chinese ? "、" : ", "), std::string::npos) << text;
        // The other style's separator must be absent as well, or a text mixing both would pass.
        EXPECT_EQ(text.find(chinese ? ", " : "、"), std::string::npos) << text;
        // The Chinese full stop takes three bytes in UTF-8, so the end is compared as a string of
        // its own length and not as one char. The size check before it keeps the subtraction from
        // wrapping below zero.
        const std::string end = chinese ? "。" : ".";
        ASSERT_GE(text.size(), end.size());
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
        if (chinese) {
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace brim::test
