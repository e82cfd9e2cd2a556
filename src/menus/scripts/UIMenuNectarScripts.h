#pragma once
// UIMenuNectarScripts: the battle school's library of nectar scripts. The built-in default comes first,
// then the file's own scripts in their order. The player may start a blank script (the editor opens on it
// at once), copy any script the default included, rename or delete his own, open any of them in the editor
// and go on to the class book to give each class its script. A file holds at most
// SaveFile::GetMaxNectarScripts scripts of its own; the default does not count.
//
// Scripts are records of the file in play, changed in place; the save manager writes them with the rest.

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGeneric;
class GameObject;
class ListScrollerManager;
class NectarScript;
class UIMenuSetScriptName;

class UIMenuNectarScripts : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuNectarScripts";
    static constexpr const char* CREATE_AS_BLANK = "CREATE_BLANK";
    static constexpr const char* CREATE_AS_COPY = "CREATE_AS_COPY";
    static constexpr float CELL_SIZE = 39;

    void RebuildScriptList();
    void SetFeaturedScript(std::shared_ptr<NectarScript> inScript);

    void ClickBtnNewScript();
    void ClickBtnCopyFeaturedScript();
    void ClickBtnAssignScripts();
    void ClickBtnRenameFeaturedScript();
    void ClickBtnEditFeaturedScript();
    void ClickBtnDeleteFeaturedScript();
    void OpenClassDataMenu();
    void OnDeleteFeaturedScriptYes();
    void OnNameChosenForNewScript(const std::string& inName);
    void OnNameUpdatedForExistingScript(const std::string& inName);
    void AttemptCreateNewScript();
    void OnCellSelected(CellViewGeneric& inCell);

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void Cleanup() override;

    const std::vector<std::shared_ptr<NectarScript>>& scripts() const { return shown; }
    const std::shared_ptr<NectarScript>& featuredScript() const { return featured; }
    const std::string& newScriptCreationMode() const { return creationMode; }

    ListScrollerManager* scroller = nullptr;
    GameObject* scriptDetails = nullptr;
    TextButton btnScriptName, btnNewScript, btnAssignScripts;
    Button* btnRenameFeaturedScript = nullptr;
    Button* btnEditFeaturedScript = nullptr;
    Button* btnCopyFeaturedScript = nullptr;
    Button* btnDeleteFeaturedScript = nullptr;

protected:
    void Awake() override;

private:
    UIMenuSetScriptName& OpenNameEntry();

    std::vector<std::shared_ptr<NectarScript>> shown;
    std::shared_ptr<NectarScript> featured;
    std::string creationMode = CREATE_AS_BLANK;
    ConnectionSet cellConnections;
    ConnectionSet nameEntryConnections;
};

}  // namespace brim
