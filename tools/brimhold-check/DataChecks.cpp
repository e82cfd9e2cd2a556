/*
 * Checks the version line and the cosmetic pieces against fixed rules and reports breaches to the
 * caller's Findings, leaving the tables unchanged. The version check works on the text alone. The
 * cosmetics check first indexes the rows by type and id, then asks that index three things:
 * whether the required pieces exist, whether each indexed row has the right unlock condition,
 * colour and class, and whether what the classes wear is there and unlocked.
 */
#include "brimhold-check/DataChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "brimhold-check/DataRows.h"
#include "core/util/FlagParsing.h"
#include "model/characters/DataRow.h"

// The version line, and which looks are sold, earned or worn from the start.

namespace brim::check {

void CheckVersion(const GameTables& inTables, Findings& ioFindings) {
    // "r_2.0.0_100|fileVersion=5": release type, version, build, then the save file version.
    const std::string text(TrimText(inTables.versionText));
    // Everything before the '|' is split, so "r_2.0.0_100" gives "r", "2.0.0" and "100"; without a
    // '|' the whole text is split. The count is settled first because parts[0] and parts[2] are
    // read below.
    const std::vector<std::string> parts = SplitText(text.substr(0, text.find('|')), '_');
    if (parts.size() != 3) {
        ioFindings.AddForFile(inTables.versionFile, "expected 'type_version_build|fileVersion=N'");
        return;
    }
    if (parts[0] != "r" && parts[0] != "b")
        ioFindings.AddForFile(inTables.versionFile,
                              "release type '" + parts[0] + "' must be 'r' or 'b' ('a' wipes every slot at launch)");
    // atoi gives 0 for text that does not start with a number, so a build such as "x90" is
    // reported here too.
    if (std::atoi(parts[2].c_str()) < 72) ioFindings.AddForFile(inTables.versionFile, "build must be 72 or more");
    const auto at = text.find("fileVersion=");
    // 12 is the length of "fileVersion=", so atoi starts right after the equals sign. The npos
    // test has to come first, or the offset would mean nothing.
    if (at == std::string::npos || std::atoi(text.c_str() + at + 12) < 5)
        ioFindings.AddForFile(inTables.versionFile, "fileVersion must be 5 or more");
}

void CheckCosmetics(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.cosmetics;
    // A repeated type and id keeps the last row, so the row rules below see only that one.
    std::map<std::pair<std::string, std::int64_t>, std::size_t> byKey;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        byKey[{Text(table.rows[i], "type"), Number(table.rows[i], "id")}] = i;
    // Both ends of a range are sold: EYES covers 5 to 14 and 101 to 103. The table is used twice,
    // to demand that these rows exist and to judge their unlock condition.
    const std::map<std::string, std::vector<std::pair<int, int>>> bought = {
        {"SKIN", {{6, 16}}}, {"EYES", {{5, 14}, {101, 103}}}, {"ACCESSORY", {{15, 37}}}, {"HAIR", {{11, 16}}}};
    for (const auto& [type, ranges] : bought)
        for (const auto& [from, to] : ranges)
            for (int id = from; id <= to; ++id)
                if (!byKey.contains({type, id}))
                    ioFindings.AddForFile(table.file, fmt::format("no {} {} to buy", type, id));
    if (!byKey.contains({"ACCESSORY", 41})) ioFindings.AddForFile(table.file, "no ACCESSORY 41 for the guild");
    for (const auto& [key, i] : byKey) {
        const nlohmann::json& row = table.rows[i];
        const std::string unlock = Text(row, "unlock_condition");
        const auto ranges = bought.find(key.first);
        const bool forSale = ranges != bought.end() &&
                             std::any_of(ranges->second.begin(), ranges->second.end(),
                                         [&](auto r) { return key.second >= r.first && key.second <= r.second; });
        // The two must agree in both directions: EYES 12 without 'purchase' is reported, and so is
        // EYES 20 with it.
        if (forSale != (unlock == "purchase"))
            ioFindings.Add(table, i, "unlock_condition",
                           forSale ? "this piece is sold: 'purchase'" : "only the listed pieces are sold");
        const bool guild = key.first == "ACCESSORY" && key.second == 41;
        if (guild != (unlock == "guild"))
            ioFindings.Add(table, i, "unlock_condition",
                           guild ? "accessory 41 is the guild's" : "only accessory 41 is the guild's");
        // For skin 3 with no colour the sides are false and true; they differ, so it is reported.
        // Skin 1 gives true and true and passes.
        if (key.first == "SKIN" && (key.second == 1) != Text(row, "color").empty())
            ioFindings.Add(
                table, i, "color",
                key.second == 1 ? "skin 1 is drawn as it is: no colour" : "a skin other than 1 has a colour");
        if (key.first == "ACCESSORY" && key.second == 42 && Text(row, "class_restriction") != "janitor")
            ioFindings.Add(table, i, "class_restriction", "accessory 42 is the elite janitor's");
    }
    // Every piece a class wears exists and is unlocked from the start.
    const std::array<std::pair<const char*, const char*>, 4> worn = {
        {{"body", "SKIN"}, {"hair", "HAIR"}, {"accessory", "ACCESSORY"}, {"eyes", "EYES"}}};
    for (std::size_t i = 0; i < inTables.classes.rows.size(); ++i) {
        const nlohmann::json& cls = inTables.classes.rows[i];
        for (const auto& [key, type] : worn) {
            const std::int64_t id = Number(cls, key);
            // Number also gives 0 for a missing or non-integer cell, so such a slot counts as
            // wearing nothing.
            if (id == 0) continue;
            const auto found = byKey.find({type, id});
            if (found == byKey.end())
                ioFindings.Add(inTables.classes, i, key,
                               fmt::format("wears {} {}, which {} lacks", type, id, table.file));
            else if (!Text(table.rows[found->second], "unlock_condition").empty())
                ioFindings.Add(inTables.classes, i, key, fmt::format("wears {} {}, which is locked", type, id));
        }
    }
}

}  // namespace brim::check
