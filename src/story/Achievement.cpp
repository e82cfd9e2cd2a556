/*
 * Turns a fixed table of ids and plugin names into the catalogue in which achievements are looked
 * up. CreateAchievements has to run first: until then the catalogue is empty and a lookup by id
 * finds nothing. Lookups hand out pointers into that one vector, while names and descriptions are
 * not stored but fetched from the localised texts by id at each call.
 */
#include "story/Achievement.h"

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"

namespace brim {

namespace {

struct Row {
    std::int32_t id;
    const char* pluginId;
    bool hidden = false;
};

// In id order; the plugin names are what the platforms were told, and never change.
constexpr Row ROWS[] = {
    {.id = 1, .pluginId = "achievement_ruin"},
    {.id = 2, .pluginId = "achievement_you_sneaky_rat"},
    {.id = 3, .pluginId = "achievement_one_of_the_good_ones"},
    {.id = 4, .pluginId = "achievement_are_you_not_entertained"},
    {.id = 5, .pluginId = "achievement_fumigate"},
    {.id = 6, .pluginId = "achievement_exterminate"},
    {.id = 7, .pluginId = "achievement_obliterate"},
    {.id = 8, .pluginId = "achievement_step_into_darkness"},
    {.id = 9, .pluginId = "achievement_stomp_into_darkness"},
    {.id = 10, .pluginId = "achievement_lady_of_the_darkness"},
    {.id = 11, .pluginId = "achievement_light_in_the_darkness"},
    {.id = 12, .pluginId = "achievement_the_darkest_darkness"},
    {.id = 13, .pluginId = "achievement_rare_opportunity"},
    {.id = 14, .pluginId = "achievement_crikey"},
    {.id = 15, .pluginId = "achievement_never_had_a_chance"},
    {.id = 16, .pluginId = "achievement_alchemist"},
    {.id = 17, .pluginId = "achievement_eat_your_veggies"},
    {.id = 18, .pluginId = "achievement_gross"},
    {.id = 19, .pluginId = "achievement_fetching"},
    {.id = 20, .pluginId = "achievement_quest_love"},
    {.id = 21, .pluginId = "achievement_questing_beast"},
    {.id = 22, .pluginId = "achievement_whoops"},
    {.id = 23, .pluginId = "achievement_nectar_brain"},
    {.id = 24, .pluginId = "achievement_fancy_digs"},
    {.id = 25, .pluginId = "achievement_apprentice"},
    {.id = 26, .pluginId = "achievement_smithy"},
    {.id = 27, .pluginId = "achievement_everything_must_go"},
    {.id = 28, .pluginId = "achievement_partial_mastery"},
    {.id = 29, .pluginId = "achievement_full_mastery"},
    {.id = 30, .pluginId = "achievement_wet_floor", .hidden = true},
    {.id = 31, .pluginId = "achievement_cleanup_on_aisle_10000", .hidden = true},
    {.id = 32, .pluginId = "achievement_crag_combo", .hidden = true},
};
// Stops the build when a row is added without raising COUNT, or the other way round. It compares
// the number of rows only, so a repeated or skipped id would still compile.
static_assert(std::size(ROWS) == Achievement::COUNT);

// Built on first use, so it exists whenever it is first asked for, even during static
// initialisation.
std::vector<Achievement>& Catalogue() {
    static std::vector<Achievement> catalogue;
    return catalogue;
}

}  // namespace

void Achievement::CreateAchievements() {
    std::vector<Achievement>& catalogue = Catalogue();
    // Emptying first keeps a second call at 32 entries instead of 64. Pointers got from
    // GetAchievement before a rebuild must not be used after it.
    catalogue.clear();
    for (const Row& row : ROWS) catalogue.emplace_back(row.id, row.pluginId, row.hidden);
}

const std::vector<Achievement>& Achievement::achievements() { return Catalogue(); }

// Compares ids one by one instead of indexing, so ids may start at 1, and an id such as 0 or 33
// gives null.
const Achievement* Achievement::GetAchievement(std::int32_t inId) {
    for (const Achievement& each : Catalogue())
        if (each.id() == inId) return &each;
    return nullptr;
}

std::string Achievement::name() const {
    return RuleServices::Current().Texts().Get("ACHIEVEMENT_" + std::to_string(_id) + "_NAME");
}

std::string Achievement::description() const {
    return RuleServices::Current().Texts().Get("ACHIEVEMENT_" + std::to_string(_id) + "_DESC");
}

}  // namespace brim
