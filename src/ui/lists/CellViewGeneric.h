#pragma once
// CellViewGeneric: the general row of the game's lists: a backing panel, an icon, a one-line name, an
// animated selection arrow and a NEW badge, carrying one data object of the menu's and raising ESelected
// with itself when tapped. The list hands cells out again for other rows as it scrolls, so SetData
// resets what every row sets and drops the previous row's listeners; what a menu changes beyond that
// (icon shown, backing colour, layout, arrow, badge) it sets on every cell it supplies.

#include <any>
#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/canvas/CellView.h"
#include "engine/scene/Color.h"

namespace brim {

class Button;
class GameObject;
class Sprite;
class UIImage;
class UINewIndicator;
class UISpriteAnimator;
class UIText;

class CellViewGeneric : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_generic";
    static constexpr glm::vec2 CELL_SIZE = {240, 30};
    // The template every list of general cells hands its list.
    static const CellTemplate& Template();

    Signal<CellViewGeneric&> ESelected;

    void SetData(std::any inData);
    template <typename T>
    T* GetDataAs() {
        if (!targetData.has_value()) return nullptr;
        return &std::any_cast<T&>(targetData);  // another type is the calling menu's mistake: it throws
    }
    bool HasData() const { return targetData.has_value(); }

    void SetIcon(std::shared_ptr<const Sprite> inSprite, float inScale = 1, float inRotation = 0, float inX = 0,
                 float inY = 0, float inAlpha = 1);
    void HideIcon();
    void ShowIcon();
    void SetBackingSprite(std::shared_ptr<const Sprite> inSprite);
    void SetBackingColor(Color inColor);
    void SetBackingAlpha(float inAlpha);
    void SetText(const std::string& inText);
    void SetTextSize(int inSize);
    // The row layouts. Each goes after SetData, which puts back the plain backing.
    void SetupForQuestCells();
    void SetupForBookCells();
    void SetupForCondensedCells();
    void SetupForCondensedItemCells();
    void HighlightWithArrow();
    void Dehighlight();
    void ShowNewIndicator();
    void HideNewIndicator();
    void RefreshCellView() override { Dehighlight(); }

    bool IsHighlighted() const;
    UIText& txtName() const { return *name; }
    UIImage& imgIcon() const { return *icon; }
    UIImage& imgBacking() const { return *backing; }
    Button& btnMain() const { return *button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(GameObject& inObject, glm::vec2 inAt);

    GameObject* innerContainer = nullptr;
    UIImage* icon = nullptr;
    UIText* name = nullptr;
    UIImage* backing = nullptr;
    Button* button = nullptr;
    std::shared_ptr<const Sprite> sprIconEmpty, sprDefaultBackingPanel;
    std::any targetData;
    UISpriteAnimator* arrow = nullptr;
    UINewIndicator* newIndicator = nullptr;
    glm::vec2 imgIconOrigin{97, 0};
    ScopedConnection click;
};

}  // namespace brim
