#pragma once
// UIMenuImportedSaveBrowser: the one place where a save file from outside replaces a local one. It shows
// the local file above the imported one (stepping through several, as a backup holds), checks with the
// import rule that the imported file may be used, and on confirmation puts it into the local file's slot.
// Only when the save data was written does it say so; a failed write puts the local file back.

#include <memory>
#include <vector>

#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class SaveFile;
class UIPanelFileInfo;
class UISelectionBox;

class UIMenuImportedSaveBrowser : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuImportedSaveBrowser";

    void AddImportedSaves(std::vector<std::shared_ptr<SaveFile>> inFiles);
    void ShowImportedFile(std::size_t inIndex);
    void ClickBtnImportSave();
    void OnOverwriteLocalWithImportedSaveYes();

    const std::vector<std::shared_ptr<SaveFile>>& importedFiles() const { return files; }
    UIPanelFileInfo& panelLocalFileInfo() const { return *localPanel; }
    UIPanelFileInfo& panelImportedFileInfo() const { return *importedPanel; }
    UISelectionBox* selection() const { return chooser; }
    TextButton btnOverwrite;

    void Cleanup() override;

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<SaveFile>> files;
    UIPanelFileInfo* localPanel = nullptr;
    UIPanelFileInfo* importedPanel = nullptr;
    UIText* txtLocalFile = nullptr;
    UIText* txtImportedFile = nullptr;
    UISelectionBox* chooser = nullptr;
};

}  // namespace brim
