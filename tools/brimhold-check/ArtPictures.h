#pragma once
// The pictures themselves, as the baker paints them: every frame of every atlas painted once on a canvas
// with a wide margin, so that the checks can see a frame that paints nothing, a drawing that spills past
// the canvas it will be cut to, and two names that show the very same picture.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brim::check {

struct PictureFacts {
    std::string sprite;        // the sprite line that paints it (frames of one sprite share it)
    bool blank = false;        // no pixel shows
    int beyond = 0;            // pixels the drawing paints past its canvas, which the atlas cuts away
    int reach = 0;             // how far past the edge the farthest of them lies (1: only the outline)
    std::string sides;         // which edges it spills over: some of "left", "right", "top", "bottom"
    std::uint64_t digest = 0;  // of the frame's size and pixels as baked
};

// Atlas name (a folder under assets/art) to frame name to what its painted frame shows.
using Pictures = std::map<std::string, std::map<std::string, PictureFacts>>;

// Paints every sprite of every folder on inJobs threads. A folder whose sources the baker refuses is
// left out and its error goes to ioErrors. With inKeep, what each folder's frames show is kept under
// that folder, one file an atlas, marked with the checker and every source the folder was painted
// from; a later run whose checker and sources match byte for byte reads it instead of painting again,
// so a tree that differs in one atlas repaints only that atlas.
Pictures PaintPictures(const std::filesystem::path& inArtFolder, int inJobs, std::vector<std::string>& ioErrors,
                       const std::filesystem::path& inKeep = {});

}  // namespace brim::check
