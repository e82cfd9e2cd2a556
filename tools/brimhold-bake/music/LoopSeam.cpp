#include "brimhold-bake/music/LoopSeam.h"

#include <stdexcept>

namespace brim::bake {

LoopedMusic FoldTail(const std::vector<float>& inRender, std::size_t inPassFrames, std::size_t inTailFrames) {
    if (inRender.size() < (inPassFrames + inTailFrames) * 2 || inTailFrames > inPassFrames)
        throw std::invalid_argument("the render is shorter than a pass and its tail");
    // Frame i of the clip: the pass itself, and over [pass, pass + tail) also the ringing of the pass
    // before, which is what plays there once the loop has come round.
    LoopedMusic out;
    out.loopStartFrame = inTailFrames;
    out.samples.assign(inRender.begin(), inRender.begin() + (inPassFrames + inTailFrames) * 2);
    const std::size_t fadeFrom = inTailFrames - inTailFrames / 5;
    for (std::size_t i = 0; i < inTailFrames; ++i) {
        const float fade = i < fadeFrom ? 1.f : static_cast<float>(inTailFrames - i) / (inTailFrames - fadeFrom);
        for (int c = 0; c < 2; ++c) {
            const std::size_t k = (inPassFrames + i) * 2 + c;
            // The clip's [pass, pass + tail) is the head of the next pass (render[i]) plus the ringing.
            out.samples[k] = inRender[i * 2 + c] + inRender[k] * fade;
        }
    }
    return out;
}

}  // namespace brim::bake
