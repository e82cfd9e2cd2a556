/*
 * Combines the enabled groups from an object up to the root: alphas multiply, so 0.5 under 0.5
 * gives 0.25, and one false flag wins.
 */
#include "engine/canvas/CanvasGroup.h"

namespace brim {

CanvasGroup::State CanvasGroup::Resolve(const GameObject& inObject) {
    State state;
    for (const GameObject* each = &inObject; each; each = each->Parent()) {
        const CanvasGroup* group = each->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        // This group's own values are already counted; only those above are skipped.
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace brim
