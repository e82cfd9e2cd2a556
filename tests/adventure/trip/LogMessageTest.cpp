/*
 * Checks the text, colour, icon and status effects of the messages that a trip writes to its log.
 * Moments such as the start take one line, while a death can take a second one, put together from
 * whichever facts apply. The wording comes from the locale held by the fixture's services, so the
 * language set when a message is made decides its text.
 */
#include <gtest/gtest.h>

#include "adventure/AdventureFixture.h"
#include "adventure/trip/LogMessage.h"

namespace brim::test {
namespace {

using namespace std::chrono_literals;

class LogMessageTest : public AdventureTest {
protected:
    // Returned by value, so each case can change its own copy. The flags and the floors per hour
    // stay at their defaults, which add nothing to the lines.
    static DeathLogFacts Facts() {
        return {.characterId = "Nurse",
                .characterName = "Mabel",
                .position = 2,
                .floor = 1234,
                .source = "Rat",
                .skillName = "Bite"};
    }
};

TEST_F(LogMessageTest, MomentsAreOneLine) {
    LogMessage start = MakeMomentLogMessage(90s, kLogAdventureStart, 12000, "icon_log_start");
    EXPECT_EQ(start.line1, "The party set out at floor 12,000");
    EXPECT_EQ(start.GetNumLines(), 1);
    EXPECT_EQ(start.iconSpriteAtlas, "ui");
    EXPECT_EQ(start.iconSpriteName, "icon_log_start");
    EXPECT_EQ(start.time, LogMessage::TimeSpan(90s));
    EXPECT_EQ(start.line1Color, Rgba{});
    EXPECT_EQ(MakeMomentLogMessage(0s, kLogAdventureEnd, 7, "icon_log_stop").GetNumLines(), 1);

    start.SetLineColor(3, Rgba{.r = 0.f});  // there is no third line
    EXPECT_EQ(start.line1Color, Rgba{});
    EXPECT_EQ(start.line2Color, Rgba{});
}

TEST_F(LogMessageTest, DeathLines) {
    struct Case {
        const char* what;
        DeathLogFacts facts;
        std::string line1, line2;
    };
    // The skill name is still "Bite" here, yet the second line stays empty: damage from a status
    // proc names no skill. A reflected hit leaves the skill out too, and also puts "Reflected
    // damage" in place of the source.
    DeathLogFacts poisoned = Facts();
    poisoned.source = "Poison";
    poisoned.sourceWasStatusProc = true;
    DeathLogFacts reflected = Facts();
    reflected.wasFromReflect = true;
    // All three flags at once fix the order of the sentences: the attack, then from behind, then
    // the ambush. The separator goes between sentences only, so the line has no closing full stop.
    DeathLogFacts basicFromBehind = Facts();
    basicFromBehind.skillIsBasicAttack = true;
    basicFromBehind.wasBackAttack = true;
    basicFromBehind.wasAmbush = true;
    // Copied from the poisoned case, which has no second line of its own, so this shows that the
    // floors per hour can stand alone without a leading separator.
    DeathLogFacts watched = poisoned;
    watched.floorsPerHour = 310;
    DeathLogFacts watchedSkill = Facts();
    watchedSkill.floorsPerHour = 42;
    const Case cases[] = {
        {"skill", Facts(), "Mabel [2] fell on floor 1,234 to Rat", "Struck by Bite"},
        {"status proc", poisoned, "Mabel [2] fell on floor 1,234 to Poison", ""},
        {"reflect", reflected, "Mabel [2] fell on floor 1,234 to Reflected damage", ""},
        {"basic, behind, ambush", basicFromBehind, "Mabel [2] fell on floor 1,234 to Rat",
         "Struck by a plain attack. From behind. Ambushed"},
        {"floors per hour alone", watched, "Mabel [2] fell on floor 1,234 to Poison", "310 floors an hour"},
        {"floors per hour after", watchedSkill, "Mabel [2] fell on floor 1,234 to Rat",
         "Struck by Bite. 42 floors an hour"},
    };
    for (const Case& c : cases) {
        const LogMessage message = MakeDeathLogMessage(5min, c.facts);
        EXPECT_EQ(message.line1, c.line1) << c.what;
        EXPECT_EQ(message.line2, c.line2) << c.what;
        EXPECT_EQ(message.GetNumLines(), c.line2.empty() ? 1 : 2) << c.what;
        // The extra parentheses are needed because the preprocessor would split the braced list
        // into macro arguments at its commas.
        EXPECT_EQ(message.line1Color, (Rgba{.r = 1.f, .g = 0.f, .b = 0.f, .a = 1.f}));
        // The portrait comes from the character id in lower case, "Nurse" to "nurse", and not from
        // the displayed name "Mabel".
        EXPECT_EQ(message.iconSpriteName, "char_portrait_nurse_1");
        EXPECT_FALSE(message.statusEffects);
    }
    // Chinese joins the sentences of a line with its own full stop, and no blank after it.
    services->locale.SetLanguage(Language::ZH);
    // The facts with three sentences are used because only a line of several sentences contains a
    // separator to look for.
    const std::string chinese = MakeDeathLogMessage(5min, basicFromBehind).line2;
    EXPECT_NE(chinese.find("。"), std::string::npos) << chinese;
    EXPECT_EQ(chinese.find(". "), std::string::npos) << chinese;
    services->locale.SetLanguage(Language::EN);
    DeathLogFacts burning = Facts();
    burning.statusEffects = {StatusEffectType::BURN, StatusEffectType::POISON};
    // The effects keep the order in which the facts list them. With none in the facts, as in the
    // cases above, the field tests as false.
    EXPECT_EQ(MakeDeathLogMessage(1s, burning).statusEffects,
              (std::vector<StatusEffectType>{StatusEffectType::BURN, StatusEffectType::POISON}));
}

}  // namespace
}  // namespace brim::test
