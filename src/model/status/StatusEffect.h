#pragma once
// StatusEffect: one active condition on a character in battle — burning, poisoned, asleep, slowed,
// evasive and the rest. Skills and hits create effects, the character applies them, the battle ticks
// them and drops them once they expire. An effect may change one stat while it lasts; what it adds on
// arrival it gives back on removal. Effects live only during a battle and are never saved.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "core/util/Color.h"
#include "model/characters/SpriteRef.h"

namespace brim {

class CharacterData;

BRIM_ENUM(StatusEffectType, int, BURN = 0, POISON = 1, STONE = 2, SLEEP = 3, CONFUSION = 4, SPEED_DOWN = 5,
          SPEED_UP = 6, ATK_DOWN = 7, ATK_UP = 8, EVADE_UP = 9, HP_REGEN = 10, MP_REGEN = 11, MARKED = 12, STUNNED = 13,
          LURE = 14, DELIRIUM = 15, MP_DRAIN = 16, FROZEN = 17)

class StatusEffect {
public:
    // The colour of an effect's floating text when its type has none of its own.
    static constexpr std::string_view DEFAULT_TEXT_COLOR = "4ee0ff";
    // The evasion a character can reach at most (the stat limits cut anything above it).
    static constexpr std::int64_t EVADE_LIMIT = 90;

    // Builds the per-type tables of colours and of which types are negative.
    static void CreateAncillaryTypeData();
    static Rgba GetStatusEffectTextColor(StatusEffectType inType);
    // HP_REGEN has no entry and raises "Status effect type 'HP_REGEN' has no definition for it being
    // negative or positive".
    static bool StatusEffectTypeIsNegative(StatusEffectType inType);
    static SpriteRef GetStatusEffectSprite(StatusEffectType inType);
    static StatusEffect CreateNew(StatusEffectType inType, std::int32_t inTurnDuration) {
        return StatusEffect(inType, inTurnDuration);
    }

    StatusEffect(StatusEffectType inType, std::int32_t inTurnDuration);

    StatusEffectType type() const { return _type; }
    void SetType(StatusEffectType inType) { _type = inType; }
    std::int32_t turnDuration() const { return _turnDuration; }
    void SetTurnDuration(std::int32_t inTurns) { _turnDuration = inTurns; }
    std::int32_t turnsActive() const { return _turnsActive; }
    void SetTurnsActive(std::int32_t inTurns) { _turnsActive = inTurns; }
    bool onlyProcsOnOwnTurn() const { return _onlyProcsOnOwnTurn; }
    void SetOnlyProcsOnOwnTurn(bool inValue) { _onlyProcsOnOwnTurn = inValue; }
    bool hasCustomProc() const { return _hasCustomProc; }
    void SetHasCustomProc(bool inValue) { _hasCustomProc = inValue; }
    bool wasResisted() const { return _wasResisted; }
    void SetWasResisted(bool inValue) { _wasResisted = inValue; }
    const Rgba& textColor() const { return _textColor; }
    void SetTextColor(const Rgba& inColor) { _textColor = inColor; }
    // Expired exactly at 0: a duration that skips past it lasts until the battle ends.
    bool hasExpired() const { return _turnDuration == 0; }
    const std::string& statAffected() const { return _statAffected; }
    std::int64_t statChangeAmt() const { return _statChangeAmt; }

    // True for the types where a repeat refreshes the effect instead of stacking a second one.
    bool CombinesWithOwnType() const;
    // A repeat of the same type: take its duration and start counting again.
    void CombineWith(const StatusEffect& inEffect);
    void MarkAsResisted() { _wasResisted = true; }

    // Once, when the effect joins a character (not when it refreshes one).
    void ApplyToTarget(CharacterData& inTarget);
    // Gives back what ApplyToTarget added.
    void RemoveFromTarget(CharacterData& inTarget);
    // One tick: counts down, deals its damage and drains its mana.
    void ProcTarget(CharacterData& inTarget);
    std::int64_t GetProcDamage(const CharacterData& inTarget) const;
    void ForceExpire() { _turnDuration = 0; }

    bool IsNegative() const { return StatusEffectTypeIsNegative(_type); }
    bool IsPositive() const { return !IsNegative(); }

private:
    // How the battle log names the effect as a source of damage.
    std::string LocalizedTypeName() const;

    StatusEffectType _type;
    std::int32_t _turnDuration;
    std::int32_t _turnsActive = 0;
    bool _onlyProcsOnOwnTurn = false;
    bool _hasCustomProc = false;
    bool _wasResisted = false;
    Rgba _textColor;
    std::string _statAffected;
    std::int64_t _statChangeAmt = 0;
};

}  // namespace brim
