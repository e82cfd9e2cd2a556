#pragma once
// How far a menu's widgets show, its backing aside: the lowest and highest alpha among them. A menu that
// stepped back wholly reads highest 0; one that is whole again reads lowest 1.

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "ui/system/UIManager.h"

namespace brim::test {

struct WidgetAlphas {
    float lowest = 1.f;
    float highest = 0.f;
};

inline WidgetAlphas AlphasOfWidgets(const UIManager& inMenu) {
    WidgetAlphas alphas;
    for (const GameObject* part : inMenu.gameObject.Children()) {
        if (inMenu.backing && part == &inMenu.backing->gameObject) continue;
        const float alpha = CanvasGroup::Resolve(*part).alpha;
        alphas = {std::min(alphas.lowest, alpha), std::max(alphas.highest, alpha)};
    }
    return alphas;
}

}  // namespace brim::test
