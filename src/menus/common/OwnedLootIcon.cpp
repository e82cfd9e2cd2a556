/*
 * Builds a 50 by 50 loot icon in place under the given parent.
 */
#include "menus/common/OwnedLootIcon.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

UIIconLoot& AddOwnedLootIcon(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(inParent, "UIIconLoot", inX, inY, {50, 50});
    UIIconLoot& icon = rect.gameObject.AddComponent<UIIconLoot>();
    // No pool hands this icon out, so the activation is called here before the caller gets it.
    icon.ActivateForPool();
    return icon;
}

}  // namespace brim
