#pragma once
// The eight languages the game is shown in, with what differs between them besides the words: the
// number separators and the font family. Saves store the language by number: never renumber.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(Language, int, EN = 0, DE = 1, FR = 2, PT = 3, RU = 4, ZH = 5, ES = 6, KO = 7)

BRIM_ENUM(FontFamily, int, LATIN_AND_CYRILLIC, CHINESE, KOREAN)

struct LanguageTraits {
    std::string_view decimalSeparator;
    std::string_view thousandsSeparator;
    FontFamily font;
};

constexpr LanguageTraits TraitsOf(Language inLanguage) {
    switch (inLanguage) {
        case Language::DE:
        case Language::FR:
        case Language::PT:
            return {",", ".", FontFamily::LATIN_AND_CYRILLIC};
        case Language::RU:
            return {",", " ", FontFamily::LATIN_AND_CYRILLIC};
        case Language::ZH:
            return {".", ",", FontFamily::CHINESE};
        case Language::KO:
            return {".", ",", FontFamily::KOREAN};
        default:
            return {".", ",", FontFamily::LATIN_AND_CYRILLIC};
    }
}

// The forms a noun takes after a count. Each language uses some of them: English one and other ("1 apple",
// "5 apples"), Russian one, few and many ("1 яблоко", "2 яблока", "5 яблок"), Chinese and Korean other
// only. A table writes a counted text as rows "ID@one", "ID@few", "ID@many", "ID@other".
BRIM_ENUM(PluralCategory, int, ONE, FEW, MANY, OTHER)

// The form a count takes in a language. French and Brazilian Portuguese count 0 as one as well; Russian
// goes by the last digits: 1, 21, 31 ... one (but 11 many), 2-4, 22-24 ... few (but 12-14 many), else many.
constexpr PluralCategory PluralCategoryOf(Language inLanguage, std::uint64_t inCount) {
    switch (inLanguage) {
        case Language::ZH:
        case Language::KO:
            return PluralCategory::OTHER;
        case Language::FR:
        case Language::PT:
            return inCount <= 1 ? PluralCategory::ONE : PluralCategory::OTHER;
        case Language::RU: {
            const std::uint64_t tens = inCount % 100;
            const std::uint64_t units = inCount % 10;
            if (units == 1 && tens != 11) return PluralCategory::ONE;
            if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return PluralCategory::FEW;
            return PluralCategory::MANY;
        }
        default:
            return inCount == 1 ? PluralCategory::ONE : PluralCategory::OTHER;
    }
}

// Every form a language's counted texts must give, in the order of the enum.
inline std::vector<PluralCategory> PluralCategoriesOf(Language inLanguage) {
    switch (inLanguage) {
        case Language::ZH:
        case Language::KO:
            return {PluralCategory::OTHER};
        case Language::RU:
            return {PluralCategory::ONE, PluralCategory::FEW, PluralCategory::MANY};
        default:
            return {PluralCategory::ONE, PluralCategory::OTHER};
    }
}

// The language's code in lower case: "en", "zh" ...
inline std::string LanguageCode(Language inLanguage) {
    std::string name(EnumName(inLanguage));
    for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// The text asset of a language's table: "data/locale/en_strings" and so on. Its topic tables lie in
// the folder of the same code: "data/locale/en/*.json".
inline std::string LocaleTablePath(Language inLanguage) {
    return "data/locale/" + LanguageCode(inLanguage) + "_strings";
}

}  // namespace brim
