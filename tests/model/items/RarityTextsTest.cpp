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
    std::vector<const Item*> items;
    for (const auto& [rarity, type] : pairs) {
        const Item* found = nullptr;
        for (const auto& item : Item::itemCollectionList())
            if (item->rarity() == rarity && item->itemType() == type) {
                found = item.get();
                break;
            }
        ASSERT_NE(found, nullptr) << EnumName(rarity) << " " << EnumName(type);
        items.push_back(found);
    }
    for (const auto& [language, texts] : expected) {
        SCOPED_TRACE(std::string(EnumName(language)));
        services.locale.SetLanguage(language);
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->GetRarityDescription(), texts[i]);
    }
    Item::ClearCatalogue();
}

}  // namespace
}  // namespace brim::test
