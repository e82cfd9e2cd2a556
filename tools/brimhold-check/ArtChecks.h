#pragma once
// The pictures the data asks for. Every creature's idle frames and every item's pictures are looked up
// by name in an atlas; these checks read which names the art sources draw and hold each family of
// pictures to the names the game will ask for. A family is held once all of it has been drawn (see the
// table in ArtChecks.cpp): from then on a missing picture fails the run. Families still being drawn
// are only counted, so that the work left shows without failing the build.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brimhold-check/ArtPictures.h"
#include "brimhold-check/DataChecks.h"

namespace brim::check {

// Atlas name (the folder under assets/art) to the frame names its sources draw.
using ArtNames = std::map<std::string, std::set<std::string>>;

// Reads the sprite lines of every .art under assets/art/<atlas>/, sub-folders too: a sprite of frames=N
// from K draws NAME_K .. NAME_<K+N-1>, any other sprite its own name. Previews draw nothing.
ArtNames ReadArtNames(const std::filesystem::path& inArtFolder);

// Needs every catalogue loaded. Each picture a family asks for must be drawn, must paint something, and
// in a family that stands whole must stay inside its canvas; two names of one likeness (two creatures,
// two items, two icons) must not show the same picture. Breaches of held families go to ioFindings; one
// line for each family still being drawn goes to ioNotes, followed, with inListEveryName, by a line for
// every name it lacks and every picture to mend.
void CheckArt(const GameTables& inTables, const ArtNames& inArt, const Pictures& inPictures, Findings& ioFindings,
              std::vector<std::string>& ioNotes, bool inListEveryName = false);

}  // namespace brim::check
