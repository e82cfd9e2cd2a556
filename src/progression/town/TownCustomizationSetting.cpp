/*
 * Looks up a backdrop layer's setting id and default choice from the table kLayers. A category is
 * turned into its id, and the id indexes an array of defaults built once, on first use;
 * "TOWN_TREES" gives 5 and so "TREELINE_1".
 */
#include "progression/town/TownCustomizationSetting.h"

#include <stdexcept>
#include <string>

namespace brim::TownCustomizationSetting {

const std::array<std::string_view, 7>& defaultSettings() {
    static const std::array<std::string_view, 7> defaults = [] {
        std::array<std::string_view, 7> choices{};
        // Placed by setting id, not by row, so rows may be reordered; the ids must stay within 0
        // to 6, as the index is not checked.
        for (const Layer& layer : kLayers) choices[static_cast<std::size_t>(layer.settingId)] = layer.defaultChoice;
        return choices;
    }();
    return defaults;
}

std::int32_t GetSettingIdForCategory(std::string_view inCategory) {
    for (const Layer& layer : kLayers)
        if (layer.category == inCategory) return layer.settingId;
    throw std::invalid_argument("could not translate category " + std::string(inCategory) +
                                " into a town customization setting ID");
}

std::string_view GetDefaultCustomizationForCategory(std::string_view inCategory) {
    return defaultSettings()[static_cast<std::size_t>(GetSettingIdForCategory(inCategory))];
}

}  // namespace brim::TownCustomizationSetting
