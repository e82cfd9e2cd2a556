/*
 * Two tables, one of status effects and one of wider battle cases, are scanned in their written
 * order, and the first row whose flag is unset on the file and whose case holds at the moment
 * becomes the tip. The Due functions only read the file; the Take functions call them and then set
 * the tip's flag, which keeps the same tip from coming back. One call yields at most one tip, so
 * cases that arise together are told over several calls. The alternative paths' tip stands outside
 * both tables and has its own pair of functions.
 */
#include "progression/story/BattleTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/EnumNames.h"
#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// The status effects the battle explains the first time one strikes the party, with the flag that marks
// each explained; the explanation is "DIALOG_STATUS_" followed by the effect's name.
struct StatusTipRow {
    Flag flag;
    StatusEffectType type;
};

// The order of the rows is the order of precedence: a party that is both poisoned and burning
// hears of the burn first, and of the poison on a later call.
constexpr std::array kStatusTips = {
    StatusTipRow{.flag = Flag::SEEN_SPEED_DOWN, .type = StatusEffectType::SPEED_DOWN},
    StatusTipRow{.flag = Flag::SEEN_BURN, .type = StatusEffectType::BURN},
    StatusTipRow{.flag = Flag::SEEN_POISON, .type = StatusEffectType::POISON},
    StatusTipRow{.flag = Flag::SEEN_STONE, .type = StatusEffectType::STONE},
    StatusTipRow{.flag = Flag::SEEN_SLEEP, .type = StatusEffectType::SLEEP},
};

struct TipRow {
    Flag flag;
    // A plain function pointer, so the lambdas below can capture nothing and judge by the file and
    // the moment alone. The flag is not their concern: DueBattleTip tests it before calling.
    bool (*due)(const SaveFile&, const BattleMoment&);
    std::vector<std::string> lines;
    std::vector<std::string> params = {};
    bool stopsAutomaticPlay = false;
};

const std::vector<TipRow>& Rows() {
    // Built once, on the first call, because the rows hold strings and vectors; the reference
    // handed out stays good for later calls.
    static const std::vector<TipRow> rows = {
        {.flag = Flag::SEEN_LV_101,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.battleNum == 101; },
         .lines = {"DIALOG_LVL_101_INFO_1", "DIALOG_LVL_101_INFO_2", "DIALOG_LVL_101_INFO_3"}},
        {.flag = Flag::SEEN_ORE,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.oreAmongFoes; },
         .lines = {"DIALOG_ORE_1", "DIALOG_ORE_2", "DIALOG_ORE_3"},
         .stopsAutomaticPlay = true},
        {.flag = Flag::SEEN_BACK_ATTACK,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.partySize >= 4; },
         .lines = {"DIALOG_BACK_ATTACK"},
         .params = {fmt::format("{:g}", GameContext::BACK_ATTACK_MULTIPLIER)}},  // the blow's multiplier
        {.flag = Flag::SEEN_AMBUSH,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.ambush; },
         .lines = {"DIALOG_AMBUSH"}},
        {.flag = Flag::SEEN_ESSENCE,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.essenceAmongFoes; },
         .lines = {"DIALOG_ENEMIES_DROP_ESSENCE_1", "DIALOG_ENEMIES_DROP_ESSENCE_2"}},
        {.flag = Flag::SEEN_SOUL_ORB,
         .due = [](const SaveFile&, const BattleMoment& m) { return m.soulOrbsCaptured > 0; },
         .lines = {"DIALOG_SOUL_ORB_1", "DIALOG_SOUL_ORB_2", "DIALOG_SOUL_ORB_3"}},
        // Past the tenth battle without a single battle won in automatic play.
        {.flag = Flag::SEEN_AUTOCOMBAT_TIP,
         .due =
             [](const SaveFile& f, const BattleMoment& m) {
                 // Strictly more than ten: battle 10 gives nothing, battle 11 is the first that
                 // can.
                 return f.GetGameStat(GameStat::BATTLES_WON_WITH_AC) == 0 && m.battleNum > 10;
             },
         .lines = {"DIALOG_AUTOCOMBAT_1", "DIALOG_AUTOCOMBAT_2"}},
    };
    return rows;
}

BattleTip StatusTip(const StatusTipRow& inRow) {
    // The effect's name is part of the locale id, so BURN asks for DIALOG_STATUS_BURN and a new
    // row needs a text of that form.
    return BattleTip{.flag = inRow.flag, .lines = {"DIALOG_STATUS_" + std::string(EnumName(inRow.type))}};
}

BattleTip Tip(const TipRow& inRow) {
    return BattleTip{.flag = inRow.flag,
                     .lines = inRow.lines,
                     .params = inRow.params,
                     .stopsAutomaticPlay = inRow.stopsAutomaticPlay};
}

}  // namespace

std::optional<BattleTip> DueBattleTip(const SaveFile& inFile, const BattleMoment& inMoment) {
    // Leaves before any row is looked at, so TakeBattleTip spends no flag on the scripted trip.
    if (inMoment.scripted) return std::nullopt;
    for (const StatusTipRow& row : kStatusTips)
        if (!inFile.FlagIsSet(row.flag) && std::find(inMoment.partyStatuses.begin(), inMoment.partyStatuses.end(),
                                                     row.type) != inMoment.partyStatuses.end())
            return StatusTip(row);
    // Reached only when no status tip is due. A case passed over here keeps its flag unset and is
    // told later if it still holds then.
    for (const TipRow& row : Rows())
        if (!inFile.FlagIsSet(row.flag) && row.due(inFile, inMoment)) return Tip(row);
    return std::nullopt;
}

std::optional<BattleTip> TakeBattleTip(SaveFile& ioFile, const BattleMoment& inMoment) {
    std::optional<BattleTip> tip = DueBattleTip(ioFile, inMoment);
    // Without the flag the next call would hand out the same tip again; with no tip due the file
    // is left untouched.
    if (tip) ioFile.SetFlag(tip->flag, true);
    return tip;
}

BattleTip AltPathTip() {
    return BattleTip{
        .flag = Flag::SEEN_ALT_PATH, .lines = {"DIALOG_ALT_PATH_1", "DIALOG_ALT_PATH_2"}, .stopsAutomaticPlay = true};
}

std::optional<BattleTip> DueAltPathTip(const SaveFile& inFile) {
    if (inFile.FlagIsSet(Flag::SEEN_ALT_PATH)) return std::nullopt;
    return AltPathTip();
}

std::optional<BattleTip> TakeAltPathTip(SaveFile& ioFile) {
    std::optional<BattleTip> tip = DueAltPathTip(ioFile);
    if (tip) ioFile.SetFlag(tip->flag, true);
    return tip;
}

std::vector<BattleTip> EveryBattleTip() {
    std::vector<BattleTip> tips;
    // Neither flags nor cases are asked, and the tables are walked in DueBattleTip's order, so a
    // new row appears here by itself.
    for (const StatusTipRow& row : kStatusTips) tips.push_back(StatusTip(row));
    for (const TipRow& row : Rows()) tips.push_back(Tip(row));
    return tips;
}

}  // namespace brim
