/*
 * Shortens and groups numbers by cutting up their decimal text instead of dividing, which is why
 * nothing is rounded. The Locale overloads only look up the separator and pass on to the text
 * versions.
 */
#include "core/util/NumberFormat.h"

#include <fmt/format.h>

#include "core/locale/Locale.h"

namespace brim {

std::string FormatBigInt(const BigInteger& inBig, std::string_view inDecimalSeparator, bool inAllowFontDownsize,
                         int inDownsizeAmt) {
    // Negative numbers of every size leave here too, so the digits below carry no sign and number
    // at least four.
    if (inBig < BigInteger(1000)) return inBig.ToString();
    const std::string digits = inBig.ToString();
    const std::size_t length = digits.size();
    // The leading group is what remains left of the full groups of three: 1 digit for 1234567, 2
    // for 12345, 3 for 123456.
    const std::size_t lead = length % 3 == 0 ? 3 : length % 3;

    std::string result = digits.substr(0, lead);
    const char next = digits[lead];
    const bool shortForm = length <= 36;
    // 1034 becomes "1 K", while the exponent form keeps its zero: 10^36 becomes "1.0 e36".
    if (!shortForm || next != '0') {
        result += inDecimalSeparator;
        result += next;
    }
    result += ' ';
    if (inAllowFontDownsize) result += fmt::format("<size=-{}>", inDownsizeAmt);
    // Lengths 4 to 6 give index 0 (K), 7 to 9 give 1 (M), and 36 gives 10, the last symbol. A
    // longer text would index past the end.
    if (shortForm)
        result += NOTATION_SYMBOLS[(length + 2) / 3 - 2];
    else
        // The mantissa holds the leading group, so the exponent is what lies beyond it.
        result += fmt::format("e{}", length - lead);
    if (inAllowFontDownsize) result += "</size>";
    return result;
}

std::string FormatBigInt(const BigInteger& inBig, const Locale& inLocale, bool inAllowFontDownsize, int inDownsizeAmt) {
    return FormatBigInt(inBig, inLocale.decimalSeparatorSymbol(), inAllowFontDownsize, inDownsizeAmt);
}

std::string CommaFormatStringNumber(std::string_view inStringNumber, std::string_view inSeparator) {
    if (inStringNumber.size() < 4) return std::string(inStringNumber);
    std::string_view sign;
    // The sign is set aside first; counted as a digit, it would turn "-123456" into "-,123,456".
    if (inStringNumber.front() == '-') sign = inStringNumber.substr(0, 1), inStringNumber.remove_prefix(1);
    std::string result(sign);
    for (std::size_t i = 0; i < inStringNumber.size(); ++i) {
        // For 1234567, separators go in at i = 1 (six digits left) and i = 4 (three left).
        if (i > 0 && (inStringNumber.size() - i) % 3 == 0) result += inSeparator;
        result += inStringNumber[i];
    }
    return result;
}

std::string CommaFormatStringNumber(std::string_view inStringNumber, const Locale& inLocale) {
    return CommaFormatStringNumber(inStringNumber, inLocale.thousandsSeparatorSymbol());
}

}  // namespace brim
