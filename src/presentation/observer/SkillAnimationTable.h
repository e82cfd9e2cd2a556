#pragma once
// The table from skill id to the animation that shows a use of that skill. A skill's rule and its
// animation are two classes: the rule computes results, the animation moves the on-screen characters
// and answers with one completion signal. The animations register themselves here at start-up; the
// observer looks a skill up when it is used and plays it, and a skill with no animation yet is over at
// once, its results shown straight away.
//
// One use is animated at a time: the trip stands paused until the animation reports completion.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"

namespace brim {

class Character;
class VisualAdventureObserver;

class SkillAnimation {
public:
    virtual ~SkillAnimation() = default;
    // Starts one use on the observer's characters (the targets in the command's order); the animation
    // only reads and must raise EAnimationComplete exactly once when it has ended, from inside this call
    // or later.
    virtual void ProcessAnimations(Character& inSource, const std::vector<Character*>& inTargets,
                                   VisualAdventureObserver& inObserver) = 0;
    // Switches a running intro-cutscene animation into its cutscene form; most animations have none.
    virtual void BehaveAsIntroCutsceneVersion() {}

    Signal<> EAnimationComplete;
};

class SkillAnimationTable {
public:
    SkillAnimationTable() = delete;

    static void Register(std::string inSkillId, std::unique_ptr<SkillAnimation> inAnimation);
    // None when the skill has no animation.
    static SkillAnimation* Find(std::string_view inSkillId);
    static std::size_t Size();
    // Forgets every animation: for tests.
    static void Clear();
};

}  // namespace brim
