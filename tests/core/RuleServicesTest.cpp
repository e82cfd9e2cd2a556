#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "core/services/StandaloneRuleServices.h"
#include "core/util/Chance.h"

namespace brim::test {
namespace {

TEST(RuleServices, InstalledForTheLifetimeOfTheFixture) {
    EXPECT_FALSE(RuleServices::IsInstalled());
    EXPECT_THROW(FlipCoin(), std::logic_error);
    {
        StandaloneRuleServices outer(3);
        EXPECT_EQ(&RuleServices::Current().Dice(), &outer.dice);
        {
            StandaloneRuleServices inner(4);
            EXPECT_EQ(&RuleServices::Current().Bus(), &inner.bus);
        }
        EXPECT_EQ(&RuleServices::Current().Bus(), &outer.bus);
        EXPECT_THROW(RuleServices::Current().CurrentFile(), std::logic_error) << "no file at the title";
    }
    EXPECT_FALSE(RuleServices::IsInstalled());
}

TEST(RuleServices, TheSameSeedGivesTheSameRolls) {
    std::vector<bool> first, second;
    {
        StandaloneRuleServices services(42);
        for (int i = 0; i < 50; ++i) first.push_back(OneIn(4));
    }
    {
        StandaloneRuleServices services(42);
        for (int i = 0; i < 50; ++i) second.push_back(OneIn(4));
    }
    EXPECT_EQ(first, second);
}

// There is no fallback language: an id that one table lacks shows as the missing marker to its readers.
// Texts are written in English first; a translation may lag behind, but never holds an id English lacks
// (a text that follows a count may take other forms than English's).
TEST(RuleServices, EveryTextTableLoadsAndHoldsNoIdThatEnglishLacks) {
    const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    StandaloneRuleServices services(1, {source});
    auto idsOf = [&](Language inLanguage) {
        services.locale.SetLanguage(inLanguage);
        std::set<std::string> ids;
        const std::string folder = "data/locale/" + std::string(LanguageCode(inLanguage));
        for (const auto& topic : services.dataFiles.List(folder))
            for (const auto& [id, text] : Locale::ParseTable(services.dataFiles.Read(topic), topic)) {
                // The forms of a counted text differ by language; the text is what English must hold.
                const auto counted = Locale::PluralBase(id);
                ids.insert(counted ? std::string(*counted) : id);
            }
        return ids;
    };
    const std::set<std::string> english = idsOf(Language::EN);
    for (const char* id : {"ALPHA", "BETA", "TAP", "CLICK", "STEAM", "GOOGLE", "IOS", "STEAM_CLOUD", "GOOGLE_CLOUD",
                           "IOS_CLOUD", "THEME_DEFAULT", "THEME_PRIMAL"})
        EXPECT_TRUE(english.contains(id)) << id;
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        std::set<std::string> ids;
        ASSERT_NO_THROW(ids = idsOf(language));
        for (const auto& id : ids) EXPECT_TRUE(english.contains(id)) << id << " is not an English text";
        EXPECT_EQ(services.locale.Get("ALPHA").empty(), false);
    }
}

}  // namespace
}  // namespace brim::test
