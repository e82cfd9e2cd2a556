#pragma once
// CellViewPurchase: one purchasable in the shop's strip: its thumbnail, its level and, on the featured
// one, a bobbing arrow above it. Tapping it raises ESelected with the cell.

#include <memory>

#include "base/Signal.h"
#include "engine/canvas/CellView.h"

namespace brim {

class Button;
class Purchasable;
class UIImage;
class UISpriteAnimator;
class UIText;

class CellViewPurchase : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_purchase";
    static const CellTemplate& Template();

    Signal<CellViewPurchase&> ESelected;

    // Shows the row; inClearSelectedEvent drops the handlers of the cell's last use.
    void SetPurchase(std::shared_ptr<const Purchasable> inPurchase, bool inClearSelectedEvent);
    void HighlightWithArrow();
    void Dehighlight();
    void RefreshCellView() override { Dehighlight(); }

    const std::shared_ptr<const Purchasable>& targetPurchase() const { return purchase; }
    UIImage& imgThumbnail() const { return *thumbnail; }
    UIText& txtLevel() const { return *level; }
    bool IsHighlighted() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Purchasable> purchase;
    UIImage* backing = nullptr;
    Button* button = nullptr;
    UIImage* thumbnail = nullptr;
    UIText* level = nullptr;
    UISpriteAnimator* arrow = nullptr;
    ScopedConnection click;
};

}  // namespace brim
