#pragma once
// SkillCommand: what a character does on its turn — one skill, its source and its targets, the first
// being the primary target. A command object is reset for every use, so it is only valid until the
// next one. IAdventureCommand marks everything the adventure accepts as a command.

#include <string>
#include <vector>

namespace brim {

class CharacterData;
class Skill;

class IAdventureCommand {
public:
    virtual ~IAdventureCommand() = default;
};

class SkillCommand : public IAdventureCommand {
public:
    SkillCommand() = default;

    void Reset(Skill& inSkill, CharacterData& inSource) {
        skill = &inSkill;
        source = &inSource;
        targets.clear();
        mealId.clear();
    }
    void AddTarget(CharacterData& inTarget) { targets.push_back(&inTarget); }
    CharacterData* FirstTarget() const { return targets.empty() ? nullptr : targets.front(); }

    Skill* skill = nullptr;
    CharacterData* source = nullptr;
    std::vector<CharacterData*> targets;
    std::string mealId;  // always empty after a reset: the chef's meal travels in the Cook skill
};

}  // namespace brim
