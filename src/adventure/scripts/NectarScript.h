#pragma once
// NectarScript: an ordered list of triggers that picks an automatic character's skill and target. Every
// enemy runs a premade script, and so does every party member whose class has no script of the player's
// own. The player's scripts live in the save file, which stores their name, number and triggers; the
// premade scripts are built at start-up, shared by everyone who runs them, and never edited.
//
// Evaluation walks the triggers from the first: the first one whose chance, target, conditions and skill
// all hold fills the command. When none does, the class-wide default trigger gets its turn. The working
// fields of an evaluation are set at its start and cleared at its end, which is what makes sharing one
// premade script between all enemies safe.
//
// The editing operations find a trigger by identity within this script's list; adding or deleting a
// trigger moves the others, so an editor keeps indices, or asks again, rather than holding on to them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/scripts/NectarScriptTrigger.h"

namespace brim {

class CharacterData;
class CharacterTeam;
class Skill;
class SkillCommand;
struct NectarScriptContext;
struct NectarScriptTables;

class NectarScript {
public:
    static constexpr std::string_view kStoredName = "Brimhold.NectarScript";
    static constexpr std::string_view SCRIPT_DEFAULT_ENEMY = "Default Enemy";
    static constexpr std::string_view SCRIPT_DARK_LADY = "Dark Lady";
    static constexpr std::string_view SCRIPT_DEFAULT_PLAYER = "Default Player";

    NectarScript() = default;
    explicit NectarScript(std::string inName) : name(std::move(inName)) {}
    NectarScript(std::string inName, std::int32_t inId) : name(std::move(inName)), id(inId) {}

    // The start-up tables: built once, after the skill registry, whose flags decide the skill lists.
    static void CreateScripts();
    // Raises std::logic_error before CreateScripts has run.
    static const NectarScriptTables& Tables();
    static std::shared_ptr<NectarScript> GetPremadeScript(std::string_view inName);
    // The decimal texts of inStart, inStart + inStep ... up to inEnd; empty when inEnd < inStart.
    static std::vector<std::string> GenerateNumericDataList(std::int32_t inStart, std::int32_t inEnd,
                                                            std::int32_t inStep);

    // What the editor may offer. A condition without a value list raises std::out_of_range.
    static const std::vector<NectarScriptCondition>& GetAllowedConditionsForTarget(NectarScriptTarget inTarget);
    static bool IsAllowedConditionForTarget(NectarScriptCondition inCondition, NectarScriptTarget inTarget);
    static NectarScriptCondition GetDefaultConditionForTarget(NectarScriptTarget inTarget);
    static bool ConditionUsesPercentageCompareValues(NectarScriptCondition inCondition);
    static bool ConditionRequiresAComparison(NectarScriptCondition inCondition);
    static const std::vector<NectarScriptComparison>& GetAllowedComparisonsForCondition(
        NectarScriptCondition inCondition);
    static bool IsAllowedComparisonForCondition(NectarScriptComparison inComparison, NectarScriptCondition inCondition);
    static NectarScriptComparison GetDefaultComparisonForCondition(NectarScriptCondition inCondition);
    static const std::vector<std::string>& GetComparisonValuesForCondition(NectarScriptCondition inCondition);
    static bool IsAllowedComparisonValueForCondition(std::string_view inValue, NectarScriptCondition inCondition);
    static const std::string& GetDefaultCompareValueForCondition(NectarScriptCondition inCondition);
    static const std::vector<std::string>& GetAllowedSkillIdsForTarget(NectarScriptTarget inTarget);
    static bool IsAllowedSkillIdForTarget(std::string_view inSkillId, NectarScriptTarget inTarget);
    static const std::string& GetDefaultSkillIdForTarget(NectarScriptTarget inTarget);

    // Editing. A trigger that is not in this script raises std::invalid_argument.
    NectarScriptTrigger& AddTrigger(NectarScriptTarget inTarget, NectarScriptCondition inCondition,
                                    NectarScriptComparison inComparison, std::string inCompareValue) {
        return triggers.emplace_back(inTarget, inCondition, inComparison, std::move(inCompareValue));
    }
    NectarScriptTrigger& AddDefaultTrigger() { return triggers.emplace_back(NectarScriptTrigger::Default()); }
    // Repairs every condition, comparison, value and specific skill to one the tables allow.
    void ValidateTrigger(NectarScriptTrigger& ioTrigger);
    void CopyTriggersFrom(const NectarScript& inOther);
    // A player's script read from storage may hold what the editor never writes (a file from outside,
    // a damaged one). This repairs every trigger as the editor would, and drops a secondary condition
    // that cannot be one, so that evaluating the script never raises.
    void RepairStoredTriggers();
    // Each returns the trigger at its new place.
    NectarScriptTrigger& MoveTriggerUp(const NectarScriptTrigger& inTrigger);
    NectarScriptTrigger& MoveTriggerDown(const NectarScriptTrigger& inTrigger);
    std::size_t GetTriggerIndex(const NectarScriptTrigger& inTrigger) const;
    // Where to scroll a list of the triggers to show this one: 0 for the first, else (index + 1) / count.
    float GetNormalizedListPositionForTrigger(const NectarScriptTrigger& inTrigger) const;
    void DeleteTrigger(const NectarScriptTrigger& inTrigger);
    // The player's default script shows as the localised "DEFAULT"; every other one by its name.
    std::string GetDisplayName() const;

    // Evaluation. Each returns true when it filled outCommand; otherwise the command is as it was.
    bool Execute(CharacterData& inActive, const NectarScriptContext& inContext, SkillCommand& outCommand);
    bool ExecuteTriggers(CharacterData& inActive, const NectarScriptContext& inContext, SkillCommand& outCommand);
    bool EvalTrigger(NectarScriptTrigger& ioTrigger, SkillCommand& outCommand);
    // Replaces potentialTargets with those of inCandidates that pass (inCandidates may be potentialTargets).
    void EvalCondition(NectarScriptCondition inCondition, NectarScriptComparison inComparison,
                       std::string_view inCompareValue, const std::vector<CharacterData*>& inCandidates);
    // The candidates the last condition kept; empty between evaluations.
    const std::vector<CharacterData*>& potentialTargetsView() const { return potentialTargets; }

    // The questions a condition asks; none is nullptr. Ties go to the earliest in the list.
    static bool EvalNumericComparison(std::int64_t inA, std::int64_t inB, NectarScriptComparison inComparison);
    static bool EvalStringComparison(std::string_view inA, std::string_view inB, NectarScriptComparison inComparison);
    static CharacterData* GetLowestHpPercentTarget(const std::vector<CharacterData*>& inList);
    static CharacterData* GetHighestHpPercentTarget(const std::vector<CharacterData*>& inList);
    static CharacterData* GetLowestMpPercentTarget(const std::vector<CharacterData*>& inList);
    static CharacterData* GetHighestMpPercentTarget(const std::vector<CharacterData*>& inList);
    static CharacterData* GetTargetHpPercentEquals(const std::vector<CharacterData*>& inList, std::int64_t inPercent);
    static CharacterData* GetTargetMpPercentEquals(const std::vector<CharacterData*>& inList, std::int64_t inPercent);

    std::string name;
    std::int32_t id = 0;
    std::vector<NectarScriptTrigger> triggers;
    bool isReadonly = false;

    template <typename A>
    void Persist(A& a) {
        a.Field("name", name);
        a.Field("id", id);
        a.Field("triggers", triggers);
    }

private:
    std::size_t IndexOrThrow(const NectarScriptTrigger& inTrigger) const;
    Skill* ChooseSkill(NectarScriptSkillCategory inCategory, const std::string& inSkillId) const;
    CharacterTeam& TeamOf(const CharacterData& inCharacter) const;
    void Clear();

    // The working state of one evaluation.
    const NectarScriptContext* adventure = nullptr;
    CharacterData* activeCharacter = nullptr;
    CharacterTeam* ownTeam = nullptr;
    CharacterTeam* opposingTeam = nullptr;
    std::vector<CharacterData*> potentialTargets;
    std::vector<CharacterData*> culledTargets;
    Skill* potentialSkill = nullptr;
};

}  // namespace brim
