/*
 * Answers questions about an item id by searching its text alone; the pieces it returns are views
 * into the caller's string, so that string must outlive them.
 */
#include "core/ids/ItemId.h"

#include <algorithm>

namespace brim::ItemId {

bool IsValid(std::string_view inId) { return std::find(validIds.begin(), validIds.end(), inId) != validIds.end(); }

std::string_view ExtractBaseId(std::string_view inId) { return inId.substr(0, inId.find('_')); }

bool IsEnhancedItemId(std::string_view inId) { return inId.find("_e_") != std::string_view::npos; }

std::string_view ExtractPlatingTypeFromEnhancedItemId(std::string_view inId) {
    const auto first = inId.find('_');
    if (first == std::string_view::npos) return {};
    const auto second = inId.find('_', first + 1);
    if (second == std::string_view::npos) return {};
    const auto third = inId.find('_', second + 1);
    // With "12_e_FIRE_4" the separators sit at 2, 4 and 9, so four characters from 5 give "FIRE".
    return inId.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1);
}

}  // namespace brim::ItemId
