#pragma once
// The scenes of the town's modules, built in code: the town (the "Town" object with its dungeon mouth,
// scroll catcher and tree lines, which the Town component fills in), the opening scene (the ruined town,
// with the intact town "Town Normal" over it) and the empty space between worlds.

namespace brim {

class World;

namespace TownScenes {

void BuildTown(World& ioWorld);
void BuildTownIntro(World& ioWorld);
void BuildInterdimensionalArea(World& ioWorld);

}  // namespace TownScenes
}  // namespace brim
