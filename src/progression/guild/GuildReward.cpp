/*
 * Holds the table of guild rewards, finds rewards by type, and turns a reward into text for the
 * player. CreateGuildRewards has to run first: before it the lists are empty and
 * resourceLimitIncreaseReward throws std::out_of_range. A reward's value is always a string, whose
 * format depends on its type: a number, an id, or a pair joined by CreateThemeValue or
 * CreateCosmeticValue. ToString takes those pairs apart again, so the builders and ToString must
 * change together.
 */
#include "progression/guild/GuildReward.h"

#include <charconv>
#include <stdexcept>

#include "core/ids/ItemId.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/VisualTheme.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/items/Item.h"
#include "model/structures/StructureData.h"

namespace brim {

namespace {

struct Tables {
    std::vector<GuildReward> rewards;
    // A position rather than a pointer, so it stays right when the vector grows or the whole
    // struct is moved.
    std::size_t resourceLimitIndex = 0;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

// Changes ASCII letters only and ignores the system locale, so digits, underscores and other bytes
// pass through and the result is stable as part of a text key.
std::string Upper(std::string_view inText) {
    std::string text(inText);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// Rows are stored in the order written, here by rising level, and the queries return them in that
// order. The new table replaces the old one at the end, which invalidates references and pointers
// to rewards handed out earlier.
void GuildReward::CreateGuildRewards() {
    using enum GuildRewardType;
    namespace Items = ItemId;
    struct Row {
        std::int64_t level;
        GuildRewardType type;
        // Owns its text, because theme and cosmetic values are put together at run time.
        std::string value;
    };
    // Gives every structure row the REGAL theme; the town and tavern rows name their themes
    // directly.
    const auto theme = [](std::string_view inStructure) { return CreateThemeValue(inStructure, VisualTheme::REGAL); };
    // clang-format off
    const Row rows[] = {
        {.level = 500, .type = STRUCTURE_THEME, .value = theme(PurchaseId::MAILBOX)},
        {.level = 750, .type = RECIPE, .value = std::string(Items::GOLD_SWORD)},
        {.level = 1'000, .type = RECIPE, .value = std::string(Items::RADIOACTIVE_SUIT)},
        {.level = 2'000, .type = RECIPE, .value = std::string(Items::WIRELESS_FIDELITY)},
        {.level = 3'000, .type = RESOURCE_LIMIT_INCREASE, .value = "9999"},
        {.level = 4'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::CARPENTER_SHOP)},
        {.level = 5'000, .type = RECIPE, .value = std::string(Items::CLEANSE_WAND)},
        {.level = 6'000, .type = RECIPE, .value = std::string(Items::PHYS_CLAW)},
        {.level = 7'000, .type = PLATING_LIMIT_INCREASE, .value = "30"},
        {.level = 8'000, .type = RECIPE, .value = std::string(Items::BIBLADE)},
        {.level = 9'000, .type = TOWN_THEME, .value = std::string(VisualTheme::LOW_REZ)},
        {.level = 10'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::BLACKSMITH_SHOP)},
        {.level = 15'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::MAGIC_FOUNTAIN)},
        {.level = 20'000, .type = DISMANTLE_CRYSTAL_REFUND, .value = "25"},
        {.level = 25'000, .type = TAVERN_THEME, .value = std::string(VisualTheme::SPACE)},
        {.level = 30'000, .type = RECIPE, .value = std::string(Items::RADIOACTIVE_ROD)},
        {.level = 40'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::WIZARD_SHOP)},
        {.level = 50'000, .type = RECIPE, .value = std::string(Items::CHAMELEOBLADE)},
        {.level = 60'000, .type = RECIPE, .value = std::string(Items::CRIT_PRISM)},
        {.level = 70'000, .type = RECIPE, .value = std::string(Items::RADIOACTIVE_SHIELD)},
        {.level = 80'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::ARENA)},
        {.level = 90'000, .type = NECTAR_SCRIPT_LIMIT_INCREASE, .value = "5"},
        {.level = 100'000, .type = RECIPE, .value = std::string(Items::EVADE_SHIELD)},
        {.level = 200'000, .type = TOWN_THEME, .value = std::string(VisualTheme::LOWEST_REZ)},
        {.level = 300'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::STABLES)},
        {.level = 400'000, .type = RECIPE, .value = std::string(Items::CLAWBUSTER)},
        {.level = 500'000, .type = CHARACTER_COSMETIC, .value = CreateCosmeticValue(CosmeticItemType::ACCESSORY, "41")},
        {.level = 600'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::ADVENTURE_GUILD)},
        {.level = 700'000, .type = DISMANTLE_CRYSTAL_REFUND, .value = "50"},
        {.level = 800'000, .type = TAVERN_THEME, .value = std::string(VisualTheme::DINER)},
        {.level = 900'000, .type = RECIPE, .value = std::string(Items::TIME_SWORD)},
        {.level = 1'000'000, .type = STRUCTURE_THEME, .value = theme(PurchaseId::TAVERN)},
        {.level = 2'000'000, .type = ARENA_TIMER_REMOVAL, .value = "0"},
    };
    // clang-format on
    Tables tables;
    bool foundResourceLimit = false;
    for (const Row& row : rows) {
        // Remembers the first row of this type. The test comes before the row is added, so size()
        // is the index the row is about to get: 4 for the reward at level 3,000. Without such a
        // row the index would stay 0 and name the first reward.
        if (row.type == RESOURCE_LIMIT_INCREASE && !foundResourceLimit) {
            tables.resourceLimitIndex = tables.rewards.size();
            foundResourceLimit = true;
        }
        tables.rewards.emplace_back(GuildChallengeType::MAIN_DUNGEON_LEVEL, row.level, row.type, row.value);
    }
    TheTables() = std::move(tables);
}

const std::vector<GuildReward>& GuildReward::rewards() { return TheTables().rewards; }

const GuildReward& GuildReward::resourceLimitIncreaseReward() {
    return TheTables().rewards.at(TheTables().resourceLimitIndex);
}

// ToString splits at the first "|", so a structure id must not contain that character.
std::string GuildReward::CreateThemeValue(std::string_view inStructureId, std::string_view inThemeId) {
    return std::string(inStructureId) + "|" + std::string(inThemeId);
}

// ToString takes everything before the first "_" as the cosmetic type, so a type whose name
// contained an underscore would be cut short.
std::string GuildReward::CreateCosmeticValue(CosmeticItemType inCosmeticType, std::string_view inCosmeticId) {
    return std::string(EnumName(inCosmeticType)) + "_" + std::string(inCosmeticId);
}

// The pointers lead into the shared table and stay valid until it is rebuilt.
// DISMANTLE_CRYSTAL_REFUND yields the reward worth 25, then the one worth 50; a type without
// rewards yields an empty list.
std::vector<const GuildReward*> GuildReward::GetRewardsOfType(GuildRewardType inType) {
    std::vector<const GuildReward*> found;
    for (const GuildReward& reward : TheTables().rewards)
        if (reward._rewardType == inType) found.push_back(&reward);
    return found;
}

// As all rows are created with MAIN_DUNGEON_LEVEL, that type returns the whole table and any other
// returns nothing.
std::vector<const GuildReward*> GuildReward::GetRewardsOfChallengeType(GuildChallengeType inType) {
    std::vector<const GuildReward*> found;
    for (const GuildReward& reward : TheTables().rewards)
        if (reward._challengeType == inType) found.push_back(&reward);
    return found;
}

// Meant for types with a numeric value; calling it on a recipe or theme reward throws.
std::int32_t GuildReward::rewardValueAsInt() const {
    std::int32_t value = 0;
    const char* end = _rewardValue.data() + _rewardValue.size();
    auto [last, error] = std::from_chars(_rewardValue.data(), end, value);
    // from_chars stops quietly at the first character that is not a digit, so "30x" would read as
    // 30 without the comparison with end. Leading spaces, a plus sign and numbers too large for 32
    // bits are rejected through error.
    if (error != std::errc{} || last != end || _rewardValue.empty())
        throw std::invalid_argument("Guild reward value '" + _rewardValue + "' is not a number");
    return value;
}

std::string GuildReward::ToString() const {
    const Locale& texts = RuleServices::Current().Texts();
    using enum GuildRewardType;
    switch (_rewardType) {
        case RECIPE:
            return texts.Get("RECIPE_X", {Item::GetItem(_rewardValue).name()});
        case PLATING_LIMIT_INCREASE:
        case NECTAR_SCRIPT_LIMIT_INCREASE:
            // The value goes in twice: as a number to choose the plural form and as text to fill
            // the placeholder.
            return texts.GetPlural(EnumName(_rewardType), rewardValueAsInt(), {_rewardValue});
        case RESOURCE_LIMIT_INCREASE:
        case DISMANTLE_CRYSTAL_REFUND:
            return texts.Get(EnumName(_rewardType), {_rewardValue});
        case STRUCTURE_THEME: {
            // Without a bar, find returns npos and substr(0, npos) takes the whole value as the
            // structure id, leaving the theme id empty.
            const auto bar = _rewardValue.find('|');
            const std::string structure = _rewardValue.substr(0, bar);
            const std::string themeId = bar == std::string::npos ? std::string() : _rewardValue.substr(bar + 1);
            return texts.Get("STRUCTURE_THEME_DESC",
                             {StructureData::GetStructure(structure).name(), VisualTheme::GetName(texts, themeId)});
        }
        case TOWN_THEME:
            return texts.Get("TOWN_THEME_DESC", {VisualTheme::GetName(texts, _rewardValue)});
        case TAVERN_THEME:
            return texts.Get("TAVERN_THEME_DESC", {VisualTheme::GetName(texts, _rewardValue)});
        case CHARACTER_COSMETIC: {
            // For accessory 41 the kind is ACCESSORY, so the keys looked up are
            // CHARACTER_ACCESSORY and ACCESSORY_41_NAME.
            const std::string kind = Upper(_rewardValue.substr(0, _rewardValue.find('_')));
            return texts.Get("CHARACTER_" + kind, {texts.Get(Upper(_rewardValue) + "_NAME")});
        }
        case ARENA_TIMER_REMOVAL:
            return texts.Get("ARENA_TIMER_REMOVAL");
    }
    // Each case above returns, so this is reached only by a value outside those cases. A new
    // reward type needs a case of its own or it shows this word.
    return "ERROR";
}

}  // namespace brim
