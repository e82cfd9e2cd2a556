#pragma once
// LogMessage: one line (or two) of a trip's log, the notable moments the log screen lists with an icon
// and the time since the trip began: its start, each death and what caused it, a team revive, its end.
// The trip writes them; the composing of their texts lives here so that every caller words a moment
// the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "core/util/Color.h"
#include "model/status/StatusEffect.h"

namespace brim {

struct LogMessage {
    using TimeSpan = WallTime::duration;

    LogMessage(TimeSpan inTime, std::string inLine1, std::string inLine2 = {})
        : line1(std::move(inLine1)), line2(std::move(inLine2)), time(inTime) {}

    // Line 1 or 2; any other number is ignored.
    void SetLineColor(std::int32_t inLineNum, Rgba inColor);
    void SetIcon(std::string_view inSpriteAtlas, std::string_view inSpriteName);
    void SetAssociatedStatusEffects(std::vector<StatusEffectType> inEffects) { statusEffects = std::move(inEffects); }
    // The lines that hold any text.
    std::int32_t GetNumLines() const;

    std::string line1;
    std::string line2;
    Rgba line1Color;
    Rgba line2Color;
    std::string iconSpriteName;
    std::string iconSpriteAtlas;
    TimeSpan time{};
    std::optional<std::vector<StatusEffectType>> statusEffects;
};

// The trip's one-line moments, each naming the battle at which it happened.
inline constexpr std::string_view kLogAdventureStart = "LOG_ADVENTURE_START";
inline constexpr std::string_view kLogRevive = "LOG_REVIVE";
inline constexpr std::string_view kLogAdventureEnd = "LOG_ADVENTURE_END";
LogMessage MakeMomentLogMessage(LogMessage::TimeSpan inTime, std::string_view inLocaleId, std::int64_t inBattleNum,
                                std::string_view inIcon);

// Everything a death line tells: who fell, where, to whom and how.
struct DeathLogFacts {
    std::string characterId;
    std::string characterName;
    std::int32_t position = 0;
    std::int64_t floor = 0;
    std::string source;
    bool sourceWasStatusProc = false;
    // The localised name of the skill that struck; none when there was no skill.
    std::optional<std::string> skillName;
    bool skillIsBasicAttack = false;
    bool wasBackAttack = false;
    bool wasAmbush = false;
    bool wasFromReflect = false;
    std::vector<StatusEffectType> statusEffects;
    // Floors per hour, shown only while the file's oddity that reveals it is active.
    std::optional<std::int64_t> floorsPerHour;
};
LogMessage MakeDeathLogMessage(LogMessage::TimeSpan inTime, const DeathLogFacts& inFacts);

}  // namespace brim
