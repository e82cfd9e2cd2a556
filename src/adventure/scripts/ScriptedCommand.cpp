/*
 * Chooses a script by the character's faction and lets it fill the command, with a plain strike as
 * the fallback. The stored triggers are repaired first, then the script runs, and only a false
 * from Execute leads to the fallback.
 */
#include "adventure/scripts/ScriptedCommand.h"

#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/SkillCommand.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "core/ids/SkillId.h"
#include "model/characters/EnemyTraits.h"

namespace brim {

NectarScript& ScriptFor(const CharacterData& inCharacter) {
    if (inCharacter.curFaction() == Faction::PLAYER) {
        if (inCharacter.activeNectarScript) return *inCharacter.activeNectarScript;
        return *NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER);
    }
    const bool isDarkLady = HasEnemyTrait(inCharacter, EnemyTrait::FIGHTS_AS_DARK_LADY);
    return *NectarScript::GetPremadeScript(isDarkLady ? NectarScript::SCRIPT_DARK_LADY
                                                      : NectarScript::SCRIPT_DEFAULT_ENEMY);
}

void ChooseScriptedCommand(CharacterData& inActive, const NectarScriptContext& inContext, SkillCommand& outCommand) {
    NectarScript& script = ScriptFor(inActive);
    // Read-only scripts skip the repair and run as they stand.
    if (!script.isReadonly) script.RepairStoredTriggers();
    if (script.Execute(inActive, inContext, outCommand)) return;
    outCommand.Reset(Skill::GetSkill(SkillId::STRIKE), inActive);
    CharacterTeam& opponents = inContext.GetTeamOppositeOfFaction(inActive.curFaction());
    // A null result, when no weakest member is found, leaves the strike without a target instead
    // of being dereferenced.
    if (CharacterData* weakest = opponents.GetWeakestLivingMember()) outCommand.AddTarget(*weakest);
}

}  // namespace brim
