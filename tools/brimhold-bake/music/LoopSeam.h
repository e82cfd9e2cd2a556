#pragma once
// Makes rendered music loop without a gap or a click. The render holds one pass of the score and then
// its ringing (releases, reverb). Playing the loop, that ringing sounds over the start of the next pass,
// so it is added onto the stretch that the player loops back over: the clip is [ringing-free head |
// pass with the ringing folded into its last stretch], and the loop starts after the head.

#include <cstddef>
#include <vector>

namespace brim::bake {

struct LoopedMusic {
    std::vector<float> samples;  // interleaved stereo
    std::size_t loopStartFrame = 0;
};

// inRender: inPassFrames + inTailFrames stereo frames. The tail's last fifth is faded so that whatever
// still rings then ends smoothly.
LoopedMusic FoldTail(const std::vector<float>& inRender, std::size_t inPassFrames, std::size_t inTailFrames);

}  // namespace brim::bake
