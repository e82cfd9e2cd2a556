/*
 * Carries out status effects on a character: a one-time stat change when applied, its reversal
 * when removed, and damage or mp loss each time the effect procs. CreateAncillaryTypeData must run
 * before an effect is constructed, because the constructor looks up its text colour in the shared
 * tables. ApplyToTarget records which stat it changed and by how much, and RemoveFromTarget relies
 * on that record. ProcTarget advances the turn counters that GetProcDamage then reads.
 */
#include "model/status/StatusEffect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "base/Saturating.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/characters/CharacterData.h"
#include "model/characters/DataRow.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

struct TypeTables {
    std::map<StatusEffectType, Rgba> textColors;
    std::map<StatusEffectType, bool> negative;
};

std::optional<TypeTables>& Tables() {
    static std::optional<TypeTables> tables;
    return tables;
}

const TypeTables& TablesOrThrow() {
    if (!Tables()) throw std::logic_error("Tried to query status effect data before created");
    return *Tables();
}

}  // namespace

void StatusEffect::CreateAncillaryTypeData() {
    using enum StatusEffectType;
    TypeTables tables;
    tables.textColors = {
        {BURN, HexToColor("ff0000")},     {POISON, HexToColor("b600d7")},    {STONE, HexToColor("e5e5e5")},
        {SLEEP, HexToColor("428cf4")},    {CONFUSION, HexToColor("c000d7")}, {MARKED, Rgba{1, 0, 0, 1}},
        {STUNNED, Rgba{1, 0, 0, 1}},      {LURE, HexToColor("00e9ff")},      {DELIRIUM, Rgba{0.5f, 0.5f, 0.5f, 1}},
        {MP_DRAIN, HexToColor("428cf4")}, {FROZEN, Rgba{0, 0, 1, 1}},
    };
    // Nothing in the game creates HP_REGEN, and it is neither negative nor positive.
    tables.negative = {
        {BURN, true},      {POISON, true},   {STONE, true},    {SLEEP, true},     {CONFUSION, true}, {SPEED_DOWN, true},
        {SPEED_UP, false}, {ATK_DOWN, true}, {ATK_UP, false},  {EVADE_UP, false}, {MP_REGEN, false}, {MARKED, true},
        {STUNNED, true},   {LURE, false},    {DELIRIUM, true}, {MP_DRAIN, true},  {FROZEN, true},
    };
    Tables() = std::move(tables);
}

// A type without its own colour, such as ATK_UP, gets the default one; only a missing set of
// tables throws.
Rgba StatusEffect::GetStatusEffectTextColor(StatusEffectType inType) {
    const auto& colors = TablesOrThrow().textColors;
    auto found = colors.find(inType);
    return found != colors.end() ? found->second : HexToColor(DEFAULT_TEXT_COLOR);
}

// There is no fallback here: a type missing from the table, such as HP_REGEN, throws, so a new
// type needs an entry before it is asked about.
bool StatusEffect::StatusEffectTypeIsNegative(StatusEffectType inType) {
    const auto& negative = TablesOrThrow().negative;
    auto found = negative.find(inType);
    if (found == negative.end())
        throw std::logic_error("Status effect type '" + std::string(EnumName(inType)) +
                               "' has no definition for it being negative or positive");
    return found->second;
}

std::string StatusEffect::LocalizedTypeName() const { return RuleServices::Current().Texts().Get(EnumName(_type)); }

SpriteRef StatusEffect::GetStatusEffectSprite(StatusEffectType inType) {
    return {"ui", "icon_status_" + LowerText(EnumName(inType))};
}

StatusEffect::StatusEffect(StatusEffectType inType, std::int32_t inTurnDuration)
    : _type(inType),
      _turnDuration(inTurnDuration),
      _onlyProcsOnOwnTurn(inType == StatusEffectType::MARKED),
      _hasCustomProc(inType == StatusEffectType::LURE),
      _textColor(GetStatusEffectTextColor(inType)) {}

bool StatusEffect::CombinesWithOwnType() const {
    using enum StatusEffectType;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new type. The return after the switch covers values outside the enumeration.
    switch (_type) {
        case BURN:
        case POISON:
        case STONE:
        case SLEEP:
        case CONFUSION:
        case MP_REGEN:
        case MARKED:
        case STUNNED:
        case LURE:
        case DELIRIUM:
        case MP_DRAIN:
        case FROZEN:
            return true;
        case SPEED_DOWN:
        case SPEED_UP:
        case ATK_DOWN:
        case ATK_UP:
        case EVADE_UP:
        case HP_REGEN:
            return false;
    }
    return false;
}

// The newer duration replaces the old one even when shorter: 5 turns left combined with 2 gives 2.
// Resetting the active turns also restarts damage that grows by turn, as for BURN.
void StatusEffect::CombineWith(const StatusEffect& inEffect) {
    if (inEffect._type != _type) return;
    _turnDuration = inEffect._turnDuration;
    _turnsActive = 0;
}

// Call once per effect before RemoveFromTarget: a second call would overwrite the recorded amount,
// and only the last change would be undone.
void StatusEffect::ApplyToTarget(CharacterData& inTarget) {
    Stats& stats = inTarget.stats();
    std::int64_t amount = 0;
    switch (_type) {
        case StatusEffectType::MP_REGEN:
            _statAffected = Stat::MP_REGEN;
            amount = 8;
            break;
        case StatusEffectType::EVADE_UP: {
            // Only what the evasion limit lets through is added, so that removing the effect gives
            // back exactly what it took and leaves the character's own evasion as it was.
            _statAffected = Stat::EVADE;
            std::int64_t room = EVADE_LIMIT - stats.Get(Stat::EVADE);
            // At most 60 is granted. If EVADE_LIMIT were 90, evade 50 would gain 40 and evade 10
            // the full 60; a character already above the limit gains 0 instead of being lowered.
            amount = std::clamp<std::int64_t>(room, 0, 60);
            break;
        }
        case StatusEffectType::SPEED_DOWN:
            _statAffected = Stat::SPD;
            // Speed stops at 10: from 25 only -15 is applied, and that smaller amount is what gets
            // recorded for the removal.
            amount = stats.GetAllowableAugmentAmountForStat(Stat::SPD, -20);
            break;
        default:
            // The other types change no stat here, so _statAffected is left as it was and, being
            // empty, makes RemoveFromTarget do nothing.
            return;
    }
    stats.Set(_statAffected, SaturatingAdd(stats.Get(_statAffected), amount));
    _statChangeAmt = amount;
}

// Adds the recorded amount with its sign flipped, so a -15 on speed gives 15 back. The record is
// not cleared, so a second call would reverse the change again.
void StatusEffect::RemoveFromTarget(CharacterData& inTarget) {
    if (_statAffected.empty()) return;
    Stats& stats = inTarget.stats();
    stats.Set(_statAffected, SaturatingAdd(stats.Get(_statAffected), SaturatingMul<std::int64_t>(_statChangeAmt, -1)));
}

void StatusEffect::ProcTarget(CharacterData& inTarget) {
    --_turnDuration;
    // Raised before the damage is worked out, so the first proc counts as turn 1; at 0 a burn
    // would do nothing.
    ++_turnsActive;
    Stats& stats = inTarget.stats();
    std::int64_t damage = GetProcDamage(inTarget);
    if (damage != 0) {
        // hp is not clamped here and can drop below zero; Stats::EnforceLimits raises it to 0 for
        // a set that holds max_hp.
        stats.Set(Stat::HP, SaturatingAdd(stats.Get(Stat::HP), -damage));
        inTarget.UpdateMostRecentSourceOfDamage(LocalizedTypeName(), "", true, false, false);
    }
    // Integer division drops the remainder: a max_mp of 45 costs 4 mp, and one below 10 costs
    // nothing.
    if (_type == StatusEffectType::MP_DRAIN && stats.Has(Stat::MAX_MP))
        stats.Set(Stat::MP, SaturatingAdd(stats.Get(Stat::MP), stats.Get(Stat::MAX_MP) / -10));
}

std::int64_t StatusEffect::GetProcDamage(const CharacterData& inTarget) const {
    float maxHp = static_cast<float>(inTarget.stats().Get(Stat::MAX_HP));
    float damage = 0.f;
    switch (_type) {
        case StatusEffectType::BURN:
        case StatusEffectType::FROZEN:
            // Grows by 6 percent of max_hp each turn: with 110 hp the first turn gives 6.6, dealt
            // as 7, and the second 13.2, dealt as 14. Poison stays at a flat tenth.
            damage = static_cast<float>(_turnsActive) * 0.06f * maxHp;
            break;
        case StatusEffectType::POISON:
            damage = maxHp * 0.1f;
            break;
        default:
            return 0;
    }
    // Rounding up means that even a tiny positive max_hp loses at least 1. The 32-bit cap also
    // lets ProcTarget negate the result without overflow.
    return SaturatingCast<std::int32_t>(std::ceil(damage));
}

}  // namespace brim
