/*
 * Loads one language's texts and answers look-ups by id. SetLanguage reads the JSON tables through
 * the given reader, joins them and splits off the mouse wordings; it has to succeed before
 * look-ups can find a text. Get and GetPlural then put the id in capitals, find the row, let Shown
 * choose the mouse wording where one applies, and fill in parameters with FormatComposite. Ids are
 * stored in capitals, with a second set kept as written for HasKey.
 */
#include "core/locale/Locale.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"

namespace brim {

Locale::Locale(AssetReader inReader, GlobalEventQueue* inBus, FolderLister inLister)
    : reader(std::move(inReader)), bus(inBus), lister(std::move(inLister)) {}

// Everything is built in local variables and the members are replaced only at the end, so an
// exception from reading or checking the tables leaves the previous language in place.
void Locale::SetLanguage(Language inLanguage) {
    const std::string path = LocaleTablePath(inLanguage);
    std::vector<std::string> paths;
    if (lister) {
        // Cuts the 8 characters of "_strings": "data/locale/en_strings" becomes the folder
        // "data/locale/en".
        const std::string folder = path.substr(0, path.size() - std::string_view("_strings").size());
        paths = lister(folder);
    }
    // The one-file table is optional once topic tables exist.
    std::string text;
    bool haveMain = false;
    try {
        text = reader(path);
        haveMain = true;
    } catch (const std::exception& error) {
        // A failed read is fatal only when there are no topic tables to take the place of this
        // one.
        if (paths.empty()) throw std::runtime_error("Could not read the text table " + path + ": " + error.what());
    }
    std::unordered_map<std::string, std::string> joined;
    std::unordered_set<std::string> written;
    if (haveMain) joined = ParseTable(text, path, &written);
    for (const auto& topic : paths) {
        std::string topicText;
        try {
            topicText = reader(topic);
        } catch (const std::exception& error) {
            throw std::runtime_error("Could not read the text table " + topic + ": " + error.what());
        }
        // The joined table already holds the earlier files, so an id repeated across files is
        // caught here; ParseTable catches repeats within one file.
        for (auto& [id, value] : ParseTable(topicText, topic, &written))
            if (!joined.emplace(id, std::move(value)).second)
                throw std::runtime_error(topic + ": repeats the id " + id + " of another table of its language");
    }
    // The mouse wordings stand apart, so that no look-up finds them by their own id.
    std::unordered_map<std::string, std::string> wordings;
    for (auto entry = joined.begin(); entry != joined.end();) {
        const std::string& id = entry->first;
        if (!id.ends_with(MOUSE_WORDING_SUFFIX)) {
            ++entry;
            continue;
        }
        // The stripped id is copied and the text moved out before erase, which destroys the entry
        // that id refers to.
        wordings.emplace(id.substr(0, id.size() - MOUSE_WORDING_SUFFIX.size()), std::move(entry->second));
        entry = joined.erase(entry);
    }
    // A mouse wording only replaces an existing text, so one without its base text is an error.
    for (const auto& [id, wording] : wordings)
        if (!joined.contains(id))
            throw std::runtime_error("The " + std::string(EnumName(inLanguage)) + " texts word " + id +
                                     " for a mouse but hold no text " + id);
    // Collects the ids that have counted rows: "APPLE@ONE" and "APPLE@FEW" both add "APPLE".
    std::unordered_set<std::string> withForms;
    for (const auto& [id, value] : joined)
        if (const auto base = PluralBase(id)) withForms.emplace(*base);
    strings = std::move(joined);
    counted = std::move(withForms);
    mouseWordings = std::move(wordings);
    idsAsWritten = std::move(written);
    language = inLanguage;
    traits = TraitsOf(inLanguage);
    if (fontApplier) fontApplier(traits.font);
    // Sent last, so listeners that look up texts during the event get the new language.
    if (bus) bus->BroadcastEvent(GlobalEvent::LOCALE_SET, nullptr, {std::string(EnumName(inLanguage))});
}

// An unknown id is traced, noted once in missing as it was asked for, and answered with
// MISSING_TEXT. Without parameters the text is returned unformatted, so a doubled brace stays
// doubled.
std::string Locale::Get(std::string_view inId, std::span<const std::string> inParams) const {
    std::string key(inId);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto found = strings.find(key);
    if (found == strings.end()) {
        Trace::Format("couldn't find localized string: {}", inId);
        if (std::find(missing.begin(), missing.end(), inId) == missing.end()) missing.emplace_back(inId);
        return std::string(MISSING_TEXT);
    }
    const std::string& text = Shown(found->first, found->second);
    if (inParams.empty()) return text;
    return FormatComposite(text, inParams);
}

std::string Locale::GetPlural(std::string_view inId, std::int64_t inCount,
                              std::span<const std::string> inParams) const {
    std::string key(inId);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (language && counted.contains(key)) {
        // Negates in unsigned arithmetic, because the lowest 64-bit value has no positive signed
        // counterpart. The form follows the size: -21 in Russian counts as 21 and takes ONE.
        const std::uint64_t count =
            inCount < 0 ? 0 - static_cast<std::uint64_t>(inCount) : static_cast<std::uint64_t>(inCount);
        // In Russian, 22 apples give FEW and so the key "APPLE@FEW". If that row is absent the
        // OTHER row is tried, and after that the plain id through Get.
        auto found = strings.find(key + PluralSuffix(PluralCategoryOf(*language, count)));
        if (found == strings.end()) found = strings.find(key + PluralSuffix(PluralCategory::OTHER));
        if (found != strings.end()) {
            const std::string& text = Shown(found->first, found->second);
            return inParams.empty() ? text : FormatComposite(text, inParams);
        }
    }
    return Get(inId, inParams);
}

std::string Locale::GetPlural(std::string_view inId, std::int64_t inCount,
                              std::initializer_list<std::string> inParams) const {
    return GetPlural(inId, inCount, std::span<const std::string>(inParams.begin(), inParams.size()));
}

std::string Locale::PluralSuffix(PluralCategory inCategory) { return "@" + std::string(EnumName(inCategory)); }

// Splits at the last '@': "APPLE@FEW" gives "APPLE", while "ME@HOME" and "@ONE" give nothing. The
// result points into inId and must not outlive it.
std::optional<std::string_view> Locale::PluralBase(std::string_view inId) {
    const auto at = inId.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    std::string form(inId.substr(at + 1));
    for (char& c : form) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!EnumFromName<PluralCategory>(form)) return std::nullopt;
    return inId.substr(0, at);
}

// Returns a reference to inText or to a stored wording, so callers copy it. inKey must be the
// stored key in capitals.
const std::string& Locale::Shown(const std::string& inKey, const std::string& inText) const {
    if (mouseWordings.empty() || GameContext::curInteractionMode != InteractMode::MOUSE) return inText;
    const auto wording = mouseWordings.find(inKey);
    return wording == mouseWordings.end() ? inText : wording->second;
}

std::string Locale::Get(std::string_view inId, std::initializer_list<std::string> inParams) const {
    return Get(inId, std::span<const std::string>(inParams.begin(), inParams.size()));
}

// Exact and case-sensitive, unlike Finds. It also knows the ids of mouse wordings, which Finds
// does not.
bool Locale::HasKey(std::string_view inId) const { return idsAsWritten.contains(std::string(inId)); }

bool Locale::Finds(std::string_view inId) const {
    std::string key(inId);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return strings.contains(key) || counted.contains(key);
}

// True only when the id has counted rows and no plain row, so that Get alone would miss it.
bool Locale::IsCounted(std::string_view inId) const {
    std::string key(inId);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return counted.contains(key) && !strings.contains(key);
}

// Compares with the raw text before parameters are filled in. The map has no fixed order, so the
// smallest id wins; no match gives an empty string.
std::string Locale::IdShowing(std::string_view inText) const {
    std::string found;  // the first in order, when texts share a wording
    for (const auto& [id, value] : strings)
        if (Shown(id, value) == inText && (found.empty() || id < found)) found = id;
    return found;
}

std::unordered_map<std::string, std::string> Locale::ParseTable(std::string_view inJson, std::string_view inWhere,
                                                                std::unordered_set<std::string>* outIdsAsWritten) {
    const std::string where(inWhere);
    // With exceptions switched off the parser returns a discarded value, which lets the error name
    // the table.
    nlohmann::json document = nlohmann::json::parse(inJson, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(where + ": not valid JSON");
    if (!document.is_object() || !document.contains("strings") || !document["strings"].is_array())
        throw std::runtime_error(where + ": needs an object with an array \"strings\"");
    std::unordered_map<std::string, std::string> table;
    std::size_t row = 0;
    for (const auto& entry : document["strings"]) {
        ++row;
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("value") ||
            !entry["value"].is_string())
            throw std::runtime_error(where + ": row " + std::to_string(row) + " needs the texts \"id\" and \"value\"");
        auto id = entry["id"].get<std::string>();
        // Look-ups ignore case, so the table keeps its ids in capitals: "CHARACTER_nurse_NAME" is found
        // however it is asked for.
        std::string key = id;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Ids that differ only in case collide here, as both become the same key.
        if (!table.emplace(std::move(key), entry["value"].get<std::string>()).second)
            throw std::runtime_error(where + ": row " + std::to_string(row) + " repeats the id " + id);
        if (outIdsAsWritten) outIdsAsWritten->insert(std::move(id));
    }
    return table;
}

// Replaces "{0}", "{1}" and so on: "{0} of {1}" with "3" and "5" gives "3 of 5". Doubled braces
// stand for one, so "{{0}}" gives "{0}". Inserted parameters are not scanned again.
std::string Locale::FormatComposite(std::string_view inText, std::span<const std::string> inParams) {
    std::string result;
    result.reserve(inText.size());
    for (std::size_t i = 0; i < inText.size(); ++i) {
        const char c = inText[i];
        if ((c == '{' || c == '}') && i + 1 < inText.size() && inText[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = inText.find('}', i + 1);
            const auto inner =
                close == std::string_view::npos ? std::string_view{} : inText.substr(i + 1, close - i - 1);
            // At most three digits are accepted, which keeps std::stoi within range.
            if (!inner.empty() && inner.size() < 4 && std::all_of(inner.begin(), inner.end(), [](char d) {
                    return std::isdigit(static_cast<unsigned char>(d));
                })) {
                const auto index = static_cast<std::size_t>(std::stoi(std::string(inner)));
                if (index < inParams.size()) {
                    result += inParams[index];
                    i = close;
                    continue;
                }
            }
        }
        // Reached also by a brace that forms no usable placeholder: "{7}" with two parameters
        // stays as it is.
        result += c;
    }
    return result;
}

}  // namespace brim
