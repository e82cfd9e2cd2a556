#pragma once
// What the file gains on every arrival in the town, before the town shows itself: the letters its
// castle level has earned in this dimension, the story's gate out of a dimension whose lord's battle
// has been reached, the dark lord's class record in the dimension beyond the tenth, and the janitor
// once enough of his elites lie mopped up. The town module calls it; the simulated player the same.

namespace brim {

class SaveFile;

void ArriveInTown(SaveFile& ioFile);

}  // namespace brim
