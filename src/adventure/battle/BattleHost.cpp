/*
 * Gives hosts a default automatic turn by passing it to the scripted choice, which fills
 * outCommand.
 */
#include "adventure/battle/BattleHost.h"

#include "adventure/scripts/ScriptedCommand.h"

namespace brim {

void BattleHost::ChooseAutomaticCommand(CharacterData& inActive, const NectarScriptContext& inContext,
                                        SkillCommand& outCommand) {
    ChooseScriptedCommand(inActive, inContext, outCommand);
}

}  // namespace brim
