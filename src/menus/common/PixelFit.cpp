#include "menus/common/PixelFit.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "engine/assets/Sprite.h"
#include "ui/util/SceneUtils.h"

namespace brim {

float FitWholePixels(const std::shared_ptr<const Sprite>& inSprite, float inRoom) {
    const float shown = inSprite ? static_cast<float>(std::max(inSprite->rect.width, inSprite->rect.height)) : 0.f;
    const float canvas = GameContext::canvasScaleFactor;
    if (shown <= inRoom) return Utils::WholePixelScale(1.f, canvas);
    return Utils::WholePixelScale(inRoom / shown, canvas, true);
}

}  // namespace brim
