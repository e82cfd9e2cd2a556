#pragma once
// How amounts are shown: big numbers cut short with a suffix ("1.2 K", "999.9 d", "1.2 e39") and long
// digit strings grouped with the language's thousands separator. Amounts are cut, never rounded.

#include <string>
#include <string_view>

#include "base/BigInteger.h"

namespace brim {

class Locale;

// One suffix a power of 1000, from K (10^3) to d (10^33).
inline constexpr std::string_view NOTATION_SYMBOLS = "KMBTqQsSONd";

// Below 1000 the plain number. Otherwise the leading group of digits, the separator and one more digit
// (dropped with the separator when it is 0), a blank and the suffix; from 37 digits on "e" and the
// exponent in place of the suffix. With inAllowFontDownsize the suffix is wrapped in a size tag that
// shrinks it by inDownsizeAmt.
std::string FormatBigInt(const BigInteger& inBig, std::string_view inDecimalSeparator, bool inAllowFontDownsize = false,
                         int inDownsizeAmt = 0);
std::string FormatBigInt(const BigInteger& inBig, const Locale& inLocale, bool inAllowFontDownsize = false,
                         int inDownsizeAmt = 0);

// Inserts inSeparator every three digits from the right; fewer than four characters come back as they are.
std::string CommaFormatStringNumber(std::string_view inStringNumber, std::string_view inSeparator);
std::string CommaFormatStringNumber(std::string_view inStringNumber, const Locale& inLocale);

}  // namespace brim
