// The display texts of stat sets: "+12 Attack, +5% Evasion." with the numbers in the highlight colour, and
// a loss ("-5.0 Speed") in the colour of a loss.

#include <fmt/format.h>

#include <cmath>

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/stats/Stat.h"
#include "model/stats/Stats.h"

namespace brim {

namespace {

// The colour of a value below zero: a loss reads as a loss, never in the colour of a gain.
constexpr std::string_view LOSS_COLOR = "e0584f";

std::string Upper(std::string_view inText) {
    std::string upper(inText);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// At least one decimal and at most two, rounded half away from zero: 0.5 -> "0.5", -3 -> "-3.0"; the
// language's decimal separator stands for the point ("0,5" in German).
std::string OneOrTwoDecimals(double inValue, std::string_view inDecimalSeparator) {
    double hundredths = std::round(inValue * 100.0);
    std::string text = hundredths == 0 ? std::string("0.0") : fmt::format("{:.2f}", hundredths / 100.0);
    if (text.back() == '0' && hundredths != 0) text.pop_back();
    const std::size_t point = text.find('.');
    text.replace(point, 1, inDecimalSeparator);
    return text;
}

}  // namespace

std::string Stats::PrintSingleStatToString(std::string_view inStat, double inVal) {
    const Locale& texts = RuleServices::Current().Texts();
    std::string label = texts.Get("STAT_" + Upper(inStat));
    std::string number;
    if (inStat == Stat::GOLD_MULTIPLIER || inStat == Stat::ESSENCE_MULTIPLIER ||
        inStat == Stat::ENEMY_STAT_MULTIPLIER || inVal < 1) {
        number = OneOrTwoDecimals(inVal, texts.decimalSeparatorSymbol());
    } else {
        inVal = std::floor(inVal);
        number = fmt::format("{:.0f}", inVal);
    }
    std::string_view sign = inVal > 0 ? "+" : "";
    std::string_view unit = IsPercentageBasedStat(inStat) ? "% " : " ";
    // The chances to inflict a status read as the status alone: "+Burn".
    if (inStat == Stat::CHANCE_TO_BURN || inStat == Stat::CHANCE_TO_PSN || inStat == Stat::CHANCE_TO_STUN ||
        inStat == Stat::CHANCE_TO_SLEEP) {
        number.clear();
        unit = "";
    }
    return fmt::format("{}<color=#{}>{}</color>{}{}", sign, inVal < 0 ? LOSS_COLOR : highlightColor, number, unit,
                       label);
}

std::string Stats::ToStringFormatted(bool onlyIncludeNonbasicStats, bool printSpeedBasedOn100, bool excludeCrit) const {
    std::string text;
    for (const Entry& entry : entries) {
        if (onlyIncludeNonbasicStats && (entry.key == Stat::HP || entry.key == Stat::MAX_HP || entry.key == Stat::ATK ||
                                         entry.key == Stat::MP || entry.key == Stat::MAX_MP))
            continue;
        if (excludeCrit && (entry.key == Stat::CRIT_BONUS || entry.key == Stat::CRIT_CHANCE)) continue;
        double value = entry.value;
        if (printSpeedBasedOn100 && entry.key == Stat::SPD) {
            value -= 100;
            if (value == 0) continue;
        }
        const std::string stat = PrintSingleStatToString(entry.key, value);
        text = text.empty() ? stat : RuleServices::Current().Texts().Get("LIST_JOIN", {text, stat});
    }
    if (!text.empty()) text = RuleServices::Current().Texts().Get("STAT_LIST_END", {text});
    return text;
}

}  // namespace brim
