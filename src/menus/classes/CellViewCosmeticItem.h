#pragma once
// CellViewCosmeticItem: one piece on the wardrobe's strip, and also the four buttons above it that show
// what the class wears of each kind. A padlock marks a piece the file has not unlocked yet; it can still
// be tried on.

#include "base/Signal.h"
#include "engine/canvas/CellView.h"

namespace brim {

class Button;
class CosmeticItem;
class UIIconCosmetic;
class UIImage;
class UISpriteAnimator;

class CellViewCosmeticItem : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_cosmetic_item";
    static constexpr float CELL_SIZE = 85;
    static const CellTemplate& Template();

    Signal<CellViewCosmeticItem&> ESelected;

    // The lock shows exactly when the file in play has not unlocked the piece.
    void SetCosmeticItem(const CosmeticItem& inCosmetic, bool inClearSubscribers);
    // No piece: an empty panel and no lock, for a class that wears nothing of the kind.
    void SetNoCosmeticItem();
    void HighlightWithArrow();
    void Dehighlight();
    bool IsHighlighted() const;
    void RefreshCellView() override { Dehighlight(); }
    void ClickBtnMain() { ESelected(*this); }

    const CosmeticItem* targetItem() const { return item; }
    UIImage& imgBacking() const { return *backing; }
    UIImage& imgLock() const { return *lock; }
    UIIconCosmetic& icnCosmetic() const { return *icon; }
    Button& btnMain() const { return *button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const CosmeticItem* item = nullptr;
    UIImage* backing = nullptr;
    Button* button = nullptr;
    UIIconCosmetic* icon = nullptr;
    UISpriteAnimator* arrow = nullptr;
    UIImage* lock = nullptr;
    ScopedConnection click;
};

}  // namespace brim
