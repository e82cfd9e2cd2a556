#pragma once
// The table from skill id to the animation that shows its use. Start-up registers every row into the
// observer's SkillAnimationTable; a skill whose id has no row here is shown as over at once.

#include <string_view>
#include <vector>

namespace brim {

// Registers one animation object for every skill id below (and forgets none registered before), and lets
// the animations flash the backdrop through the observer.
void RegisterSkillAnimations();
// The ids of the table, in its order.
std::vector<std::string_view> SkillAnimationIds();

}  // namespace brim
