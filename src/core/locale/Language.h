#pragma once
// The eight languages the game is shown in, with what differs between them besides the words: the
// number separators and the font family. Saves store the language by number: never renumber.

#include <string>
#include <string_view>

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

// The language's code in lower case: "en", "zh" ...
inline std::string LanguageCode(Language inLanguage) {
    std::string name(EnumName(inLanguage));
    for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// The text asset of a language's table: "data/locale/en_strings" and so on. Its topic tables lie in
// the folder of the same code: "data/locale/en/*.json".
inline std::string LocaleTablePath(Language inLanguage) { return "data/locale/" + LanguageCode(inLanguage) + "_strings"; }

}  // namespace brim
