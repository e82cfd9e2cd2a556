#pragma once
// UIMenuFileAndNews: the screen the title's begin prompt opens. It shows one of the three save files at a
// time in a file panel, steps between them, starts play with the file shown when its panel is tapped, and
// leads to file management through the panel's cog.

#include <cstdint>
#include <memory>

#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class SaveFile;
class UIPanelFileInfo;
class UIPanelNews;
class UISelectionBox;

class UIMenuFileAndNews : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuFileAndNews";
    // Where the two panels come to rest; they slide in from above and below as the screen opens.
    static constexpr glm::vec3 PANEL_FILE_POSITION{0, 50, 0};
    static constexpr glm::vec3 PANEL_NEWS_POSITION{0, -85, 0};
    static constexpr glm::vec2 PANEL_FILE_START{0, 200};
    static constexpr glm::vec2 PANEL_NEWS_START{0, -235};
    // Shift on a new file starts it at this dimension once any played file has cleared this castle level.
    static constexpr int QUICK_START_DIMENSION = 11;
    static constexpr std::int64_t QUICK_START_CASTLE_LEVEL = 1'000'000;

    void ShowFile(int inFileNum);
    void ClickBtnMainFile();
    int curFileNum() const { return fileNum; }
    UIPanelFileInfo& panelFileInfo() const { return *panel; }
    UISelectionBox& slctFileNum() const { return *fileChooser; }
    UIText& CloudNotice() const { return *cloudNotice; }
    UIPanelNews& panelNews() const { return *news; }

    void Present() override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;

private:
    UIPanelFileInfo* panel = nullptr;
    UISelectionBox* fileChooser = nullptr;
    UIText* cloudNotice = nullptr;
    UIPanelNews* news = nullptr;
    int fileNum = 1;
    bool listening = false;
};

}  // namespace brim
