#pragma once
// How far a menu's widgets show, its backing aside: the lowest and highest alpha among them. A menu that
// stepped back wholly reads highest 0; one that is whole again reads lowest 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// A menu that steps back under a cover: whole before it opens, wholly out of sight (its dark backing kept)
// while it stands, whole again once it has gone. `inSettle` runs the fades after each step.
inline void ExpectStepsBackUnder(const UIManager& inMenu, const std::function<void()>& inOpen,
                                 const std::function<void()>& inClose, const std::function<void()>& inSettle) {
    EXPECT_EQ(AlphasOfWidgets(inMenu).lowest, 1.f);
    inOpen();
    inSettle();
    EXPECT_EQ(AlphasOfWidgets(inMenu).highest, 0.f);
    EXPECT_EQ(CanvasGroup::Resolve(inMenu.backing->gameObject).alpha, 1.f);
    inClose();
    inSettle();
    EXPECT_EQ(AlphasOfWidgets(inMenu).lowest, 1.f);
}

}  // namespace brim::test
