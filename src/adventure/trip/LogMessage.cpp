/*
 * Composes the texts of a trip's log lines and fills in the setters of the message that carries
 * them. Both makers look their templates up through the current RuleServices at the moment of the
 * call and store the finished lines as plain strings, so a later change of language leaves old
 * messages as they were.
 */
#include "adventure/trip/LogMessage.h"

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/NumberFormat.h"
#include "model/characters/DataRow.h"

namespace brim {
namespace {

constexpr std::string_view kLogAtlas = "ui";

std::string Floor(std::int64_t inBattleNum, const Locale& inTexts) {
    return CommaFormatStringNumber(std::to_string(inBattleNum), inTexts);
}

// Joins through a localised template, so that each language settles its own order and punctuation.
// An empty line simply becomes the sentence, which spares the callers a check.
void AppendSentence(std::string& ioLine, const std::string& inSentence) {
    const Locale& texts = RuleServices::Current().Texts();
    ioLine = ioLine.empty() ? inSentence : texts.Get("LOG_SENTENCES", {ioLine, inSentence});
}

}  // namespace

void LogMessage::SetLineColor(std::int32_t inLineNum, Rgba inColor) {
    if (inLineNum == 1) line1Color = inColor;
    if (inLineNum == 2) line2Color = inColor;
}

void LogMessage::SetIcon(std::string_view inSpriteAtlas, std::string_view inSpriteName) {
    iconSpriteAtlas = inSpriteAtlas;
    iconSpriteName = inSpriteName;
}

std::int32_t LogMessage::GetNumLines() const { return (line1.empty() ? 0 : 1) + (line2.empty() ? 0 : 1); }

LogMessage MakeMomentLogMessage(LogMessage::TimeSpan inTime, std::string_view inLocaleId, std::int64_t inBattleNum,
                                std::string_view inIcon) {
    const Locale& texts = RuleServices::Current().Texts();
    LogMessage message(inTime, texts.Get(inLocaleId, {Floor(inBattleNum, texts)}));
    message.SetIcon(kLogAtlas, inIcon);
    return message;
}

LogMessage MakeDeathLogMessage(LogMessage::TimeSpan inTime, const DeathLogFacts& inFacts) {
    const Locale& texts = RuleServices::Current().Texts();
    std::string source = inFacts.source;
    std::optional<std::string> skillName = inFacts.skillName;
    if (inFacts.wasFromReflect) {
        source = texts.Get("REFLECT_DAMAGE");
        skillName.reset();
    }
    const std::string label = inFacts.characterName + " [" + std::to_string(inFacts.position) + "]";
    std::string line1 = texts.Get("LOG_DEATH", {label, Floor(inFacts.floor, texts), source});

    std::string line2;
    if (!inFacts.sourceWasStatusProc && skillName) {
        line2 = texts.Get("LOG_SKILL", {inFacts.skillIsBasicAttack ? texts.Get("LOG_BASIC_ATTACK") : *skillName});
        if (inFacts.wasBackAttack) AppendSentence(line2, texts.Get("BACK_ATTACK"));
        if (inFacts.wasAmbush) AppendSentence(line2, texts.Get("AMBUSH"));
    }
    // Stands outside the skill block, so a death by status proc can still get a second line
    // holding just this figure.
    if (inFacts.floorsPerHour)
        AppendSentence(line2, texts.GetPlural("FPH", *inFacts.floorsPerHour, {std::to_string(*inFacts.floorsPerHour)}));

    LogMessage message(inTime, std::move(line1), std::move(line2));
    message.SetIcon(kLogAtlas, "char_portrait_" + LowerText(inFacts.characterId) + "_1");
    message.SetLineColor(1, Rgba{.r = 1.f, .g = 0.f, .b = 0.f, .a = 1.f});
    // An empty list leaves the optional unset, so effects set here number at least one.
    if (!inFacts.statusEffects.empty()) message.SetAssociatedStatusEffects(inFacts.statusEffects);
    return message;
}

}  // namespace brim
