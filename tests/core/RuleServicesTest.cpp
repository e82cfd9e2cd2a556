#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "core/services/StandaloneRuleServices.h"
#include "core/util/Chance.h"

namespace brim {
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

TEST(RuleServices, TheBuildsTextTablesLoad) {
    const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    StandaloneRuleServices services(1, {source});
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        ASSERT_NO_THROW(services.locale.SetLanguage(language));
        for (const char* id : {"ALPHA", "BETA", "TAP", "CLICK", "STEAM", "GOOGLE", "IOS", "STEAM_CLOUD", "GOOGLE_CLOUD",
                               "IOS_CLOUD", "THEME_DEFAULT", "THEME_PRIMAL"})
            EXPECT_TRUE(services.locale.HasKey(id)) << id;
    }
}

}  // namespace
}  // namespace brim
