#pragma once
// The battle's one way of asking a script for a command: which script a character runs, and the command
// it chooses. Enemies run the premade "Dark Lady" or "Default Enemy" scripts; a party member runs the
// script cached on it for the trip (CharacterTeam::CacheActiveNectarScriptReferences), or "Default
// Player" when none is.

#include "adventure/scripts/NectarScriptContext.h"

namespace brim {

class CharacterData;
class NectarScript;
class SkillCommand;

NectarScript& ScriptFor(const CharacterData& inCharacter);

// Fills outCommand for inActive with exactly one target. When neither the script's triggers nor its
// default trigger can fill it, inActive strikes the weakest living opponent: a turn never repeats
// whatever the command held from the character before. A player's script is repaired first: one read
// from a file the editor never saw still chooses, and never raises.
void ChooseScriptedCommand(CharacterData& inActive, const NectarScriptContext& inContext, SkillCommand& outCommand);

}  // namespace brim
