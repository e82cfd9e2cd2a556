#include "ui/util/CanvasFader.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace brim {

void CanvasFader::Add(GameObject& inObject) {
    CanvasGroup* group = inObject.GetComponent<CanvasGroup>();
    Add(group ? *group : inObject.AddComponent<CanvasGroup>());
}

float CanvasFader::Step(bool inOut, float inDeltaTime) {
    const float step = inDeltaTime / options.seconds;
    alpha = std::clamp(alpha + (inOut ? -step : step), 0.f, 1.f);
    for (CanvasGroup* group : groups) {
        group->SetAlpha(alpha);
        if (options.passPointerWhileOut) group->SetBlocksRaycasts(!inOut);
    }
    return alpha;
}

}  // namespace brim
