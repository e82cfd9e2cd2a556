#pragma once
// UIMenuRelics: the relics the file owns, in three collections behind tabs: two of stat relics and one
// of class relics. Each owned relic stands as its bottle with its level; tapping one opens it up close
// with its level-up buttons, and the level under its bottle follows what is paid there.

#include <array>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class Relic;
class UIImage;
class UIRelicSprite;
class UIRelicTab;
class UIText;

class UIMenuRelics : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRelics";
    static constexpr float PANEL_Y = 30;

    struct GridPlace {
        float x, y;
    };
    // Where n bottles of a collection stand, in order: rows of 5, 6 or 7 by how many there are.
    static std::vector<GridPlace> GridFor(int inCount);

    void ShowRelicsFromCollection(int inCollectionNum);
    void ClickBtnRelic(const std::shared_ptr<Relic>& inRelic);
    void RefreshRelicLevels();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    const std::vector<UIRelicSprite*>& relicSprites() const { return sprites; }
    const std::array<UIRelicTab*, 3>& collectionTabs() const { return tabs; }
    UIText& txtNoCharacterRelics() const { return *noClassRelics; }
    int shownCollection() const { return shown; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    void ClearSprites();

    UIImage* mainPanel = nullptr;
    UIText* noClassRelics = nullptr;
    std::vector<UIRelicSprite*> sprites;
    std::array<UIRelicTab*, 3> tabs{};
    int shown = 0;
    bool listening = false;
};

}  // namespace brim
