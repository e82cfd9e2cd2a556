#include "menus/common/PixelFit.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "engine/assets/Sprite.h"
#include "ui/util/SceneUtils.h"

namespace brim {

float FitWholePixels(const std::shared_ptr<const Sprite>& inSprite, float inRoom, bool inEnlarge,
                     FitMeasure inMeasure) {
    // The drawn pixels, or the whole frame when asked for or for a sprite that carries no trimmed rectangle.
    const int drawn =
        inSprite && inMeasure == FitMeasure::DRAWN ? std::max(inSprite->rect.width, inSprite->rect.height) : 0;
    const int frame = inSprite ? std::max(inSprite->width, inSprite->height) : 0;
    const float shown = static_cast<float>(drawn > 0 ? drawn : frame);
    const float canvas = GameContext::canvasScaleFactor;
    if (shown <= 0.f || (shown <= inRoom && !inEnlarge)) return Utils::WholePixelScale(1.f, canvas);
    return Utils::WholePixelScale(inRoom / shown, canvas, true);
}

}  // namespace brim
