/*
 * Holds one alpha for a whole set of canvas groups, pushing it into them on each step and into a
 * newcomer as it joins.
 */
#include "ui/util/CanvasFader.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace brim {

void CanvasFader::Add(CanvasGroup& inGroup) {
    groups.push_back(&inGroup);
    Apply(inGroup);
}

void CanvasFader::Add(GameObject& inObject) {
    CanvasGroup* group = inObject.GetComponent<CanvasGroup>();
    Add(group ? *group : inObject.AddComponent<CanvasGroup>());
}

float CanvasFader::Step(bool inOut, float inDeltaTime) {
    // At the default 0.2 seconds a frame of 0.05 moves alpha by 0.25, so four such frames hide the
    // groups.
    const float step = inDeltaTime / options.seconds;
    alpha = std::clamp(alpha + (inOut ? -step : step), 0.f, 1.f);
    out = inOut;
    for (CanvasGroup* group : groups) Apply(*group);
    return alpha;
}

void CanvasFader::Apply(CanvasGroup& inGroup) const {
    inGroup.SetAlpha(alpha);
    if (options.passPointerWhileOut) inGroup.SetBlocksRaycasts(!out);
}

}  // namespace brim
