/*
 * Holds the table of classes to a fixed set of rules and reports each breach as a finding rather
 * than stopping at the first. One pass over the rows tests each row by itself and, along the way,
 * gathers two things that no single row can settle: how often each prerequisite is named, and
 * whether a class with two accessory slots exists. Those are judged after the loop. The set of
 * passive skills serves both the skill limit here and callers outside, through IsPassiveSkill.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "brimhold-check/DataChecks.h"
#include "brimhold-check/DataRows.h"
#include "core/util/FlagParsing.h"
#include "model/characters/DataRow.h"
#include "model/relics/Relic.h"
#include "progression/mastery/MasteryReward.h"

// What each class may hold, wear and cost, and where it may be hired.

namespace brim::check {
namespace {

// The skills that work on their own, never chosen in battle.
const std::set<std::string, std::less<>> kPassiveSkills = {"GREEDY",
                                                           "EXCAVATOR",
                                                           "SOUL_BOND",
                                                           "LEADER",
                                                           "MAGIC_INEPT",
                                                           "DUAL_WIELD",
                                                           "DARK_SAVIOR",
                                                           "PARTY_PROTECTION",
                                                           "INDEPENDENCE",
                                                           "PRECOGNITION",
                                                           "REVENGE",
                                                           "OFF_MY_FLOOR",
                                                           "TAVERN_UPGRADE_BOOST",
                                                           "ESSENCE_THIRST",
                                                           "HARDY",
                                                           "PROSPECTOR",
                                                           "MAGIC_MASTER",
                                                           "DARK_MOMENTUM"};

// A name here has three effects in CheckClasses: the class must have a row, it must not be hirable
// in the tavern, and its skills are not compared with its mastery rewards.
constexpr std::array<std::string_view, 7> kLookOnlyClasses = {
    "darker_lord", "dark_lady", "light_lord", "vacation_lord", "darkest_lord", "recruiter", "primal_guy"};
// Barred from the tavern like the classes above, but still compared with their mastery rewards.
// Being listed here does not demand a row.
constexpr std::array<std::string_view, 6> kNotInTavern = {"dark_lord", "janitor",    "chef",
                                                          "wizard",    "blacksmith", "tavern_owner"};
// Keep the array size in step with the names. A size too large leaves an empty name at the end,
// which Prerequisites never returns, so it would be reported as used 0 times.
constexpr std::array<std::string_view, 12> kNectars = {"NECTAR_CARPENTER", "NECTAR_MINER",      "NECTAR_NURSE",
                                                       "NECTAR_PSYCHIC",   "NECTAR_THIEF",      "NECTAR_HUNTRESS",
                                                       "NECTAR_DARKMAGE",  "NECTAR_DUAL_WIELD", "NECTAR_CHEF",
                                                       "NECTAR_WIZARD",    "NECTAR_BLACKSMITH", "NECTAR_TAVERN_OWNER"};

// A missing or non-array field gives an empty list. Order and repeats are kept, and the caller
// counts each entry.
std::vector<std::string> Prerequisites(const nlohmann::json& inRow) {
    std::vector<std::string> ids;
    const auto found = inRow.find("purchase_prereqs");
    if (found == inRow.end() || !found->is_array()) return ids;
    // The type test has to come first, since get<std::string>() throws on a value that is not a
    // string.
    for (const nlohmann::json& id : *found)
        if (id.is_string() && !id.get<std::string>().empty()) ids.push_back(id.get<std::string>());
    return ids;
}

}  // namespace

// The match is exact, case included. The set's std::less<> lets it search by string_view without
// building a string.
bool IsPassiveSkill(std::string_view inId) { return kPassiveSkills.contains(inId); }

void CheckClasses(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.classes;
    std::vector<std::string> required(kLookOnlyClasses.begin(), kLookOnlyClasses.end());
    // Every class a relic targets needs a row too, so the relics must be loaded before this runs;
    // with none loaded, only the look-only classes are demanded.
    for (const Relic& relic : Relic::relics())
        if (relic.type() == RelicType::CLASS) required.push_back(relic.targetClass());
    for (const std::string& id : required)
        if (table.Find(id) < 0) ioFindings.AddForFile(table.file, "no row for the class '" + id + "'");

    // Counts every prerequisite id, nectar or not; only the names in kNectars are looked up
    // afterwards.
    std::map<std::string, int> nectarUse;
    bool someoneHasTwoAccessories = false;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const nlohmann::json& row = table.rows[i];
        const std::string id = Text(row, "id");
        const std::string slots = UpperText(Text(row, "equippable_slots"));
        const std::vector<std::string> skills = Pieces(Text(row, "skills"), ',');
        const auto count = [&](char inLetter) { return std::count(slots.begin(), slots.end(), inLetter); };
        const bool lookOnly = std::find(kLookOnlyClasses.begin(), kLookOnlyClasses.end(), id) != kLookOnlyClasses.end();

        if (count('W') < 1) ioFindings.Add(table, i, "equippable_slots", "every class holds a weapon");
        if (slots.size() > (id == "chef" ? 3u : 5u))
            ioFindings.Add(table, i, "equippable_slots", id == "chef" ? "the chef has 3 slots" : "at most 5 slots");
        // "WS" and "WW" pass; "WWS" makes 3 and is reported.
        if (count('W') + count('S') > 2)
            ioFindings.Add(table, i, "equippable_slots", "at most two of weapon and shield");
        // Index 3 is the fourth slot, so rows with three slots or fewer skip the loop. "WSII"
        // passes, while "WIIS" is reported for its last letter.
        for (std::size_t s = 3; s < slots.size(); ++s)
            if (slots[s] != 'I')
                ioFindings.Add(table, i, "equippable_slots",
                               "weapons, shields and armour come among the first three slots");
        if (count('I') >= 2) someoneHasTwoAccessories = true;
        if (id == "dual_wield" && count('W') != 2)
            ioFindings.Add(table, i, "equippable_slots", "the dual wielder holds two weapons");
        // The limit above catches only too many slots; a chef with two passes it and is caught
        // here.
        if (id == "chef" && slots.size() != 3)
            ioFindings.Add(table, i, "equippable_slots", "the chef has exactly 3 slots");
        // Each item attaches at most one skill, so the slots bound what items can add.
        const auto active = std::count_if(skills.begin(), skills.end(),
                                          [](const std::string& s) { return !kPassiveSkills.contains(s); });
        // Any skill not listed as passive counts as active, so a new passive skill must be added
        // to kPassiveSkills. With 5 slots, 3 active skills make 8 and pass; a fourth makes 9 and
        // is reported.
        if (active + static_cast<std::ptrdiff_t>(slots.size()) > 8)
            ioFindings.Add(table, i, "skills", "more than 8 active skills once every slot attaches one");
        if (id == "carpenter" && !Contains(skills, "SWIFT_METAL"))
            ioFindings.Add(table, i, "skills", "the carpenter has SWIFT_METAL");
        if (!lookOnly)
            for (const auto& reward : MasteryReward::GetRewardsForClass(id))
                if (reward && reward->rewardType() == MasteryRewardType::SKILL && Contains(skills, reward->id()))
                    ioFindings.Add(table, i, "skills",
                                   reward->id() + " comes with mastery and is not repeated in the row");
        if ((id == "dark_lord" || id == "janitor") && StatValue(row, "base_stats", "mp") <= 0)
            ioFindings.Add(table, i, "base_stats", "the " + id + " has mp");
        if (id == "dark_lord" &&
            (StatValue(row, "base_stats", "hp") != 300 || StatValue(row, "base_stats", "atk") != 5 ||
             StatValue(row, "base_stats", "spd") != 110))
            ioFindings.Add(table, i, "base_stats", "the first dark lord fights with hp 300, atk 5 and spd 110");
        const bool inTavern = Text(row, "can_hire_in_tavern") == "yes";
        if (inTavern && (lookOnly || std::find(kNotInTavern.begin(), kNotInTavern.end(), id) != kNotInTavern.end()))
            ioFindings.Add(table, i, "can_hire_in_tavern", "the " + id + " is not hired in the tavern");
        const std::vector<std::string> prerequisites = Prerequisites(row);
        for (const std::string& nectar : prerequisites) ++nectarUse[nectar];
        if (id == "nectar_junkie") {
            if (!prerequisites.empty()) ioFindings.Add(table, i, "purchase_prereqs", "the nectar junkie needs nothing");
            if (Number(row, "hire_cost") != 0) ioFindings.Add(table, i, "hire_cost", "the nectar junkie costs 0");
            // With at most two of weapon and shield allowed above, only one of each satisfies both
            // rules.
            if (count('W') < 1 || count('S') < 1)
                ioFindings.Add(table, i, "equippable_slots",
                               "the nectar junkie wears the bottle (1) and the stool (2)");
        }
        for (const char* key : {"body", "head", "mouth", "hands", "hair", "outfit", "accessory", "eyes"})
            if (Number(row, key) < 0) ioFindings.Add(table, i, key, "'none' is 0, never negative");
    }
    if (!someoneHasTwoAccessories) ioFindings.AddForFile(table.file, "some class has two accessory slots");
    // Must follow the loop, when the counts are complete. A nectar no row names gets a fresh 0
    // from operator[] and is reported, just like one named twice.
    for (std::string_view nectar : kNectars)
        if (nectarUse[std::string(nectar)] != 1)
            ioFindings.AddForFile(table.file, fmt::format("{} is the prerequisite of {} classes, not exactly one",
                                                          nectar, nectarUse[std::string(nectar)]));
}

}  // namespace brim::check
