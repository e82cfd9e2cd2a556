#pragma once
// UIRelicTab: the tab of one relic collection under the collections panel: a stat bottle for the two
// stat collections, a crest for the class relics. The chosen tab stands in front of the panel.

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class GameObject;
class UIImage;

class UIRelicTab : public Component {
public:
    static UIRelicTab& AddTo(GameObject& inParent, int inCollectionNum, float inX, float inY);

    Signal<int> OnClick;

    void SetCollectionNum(int inCollectionNum);
    void SetAlpha(float inAlpha);
    void ClickBtnMain() { OnClick(collection); }

    int collectionNum() const { return collection; }
    UIImage& imgTab() const { return *tab; }
    UIImage& imgIcon() const { return *icon; }

protected:
    void Awake() override;

private:
    int collection = 1;
    UIImage* tab = nullptr;
    UIImage* icon = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
