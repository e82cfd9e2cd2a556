#pragma once
// The battle school's screens as the tests open them: the file in play with the game's own skills and
// scripts, and the few ways a test reaches into the script list, the editor and the name entry.

#include <string>
#include <vector>

#include "adventure/scripts/NectarScript.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/InputField.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/scripts/CellViewNectarScriptTrigger.h"
#include "menus/scripts/UIMenuNectarScript.h"
#include "menus/scripts/UIMenuNectarScripts.h"
#include "menus/scripts/UIPanelTriggerData.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim::test {

class ScriptMenusFixture : public PartyMenusFixture {
protected:
    ScriptMenusFixture() { CanvasSystem::For(world).SetInput(&app.GetInput()); }

    // The open menu of a type, or none.
    template <typename T>
    T* Find() {
        GameObject* object = world.Find(std::string("ui_") + T::MENU_TYPE_NAME);
        T* menu = object ? object->GetComponent<T>() : nullptr;
        return menu && !menu->WithdrawRequested() ? menu : nullptr;
    }
    // The message of the dialog on screen, once it has had its step to come up.
    std::string DialogText() {
        Steps(1);
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        return box ? box->Message() : std::string();
    }
    // The list's cell for a row, once the list shows it.
    template <typename Cell>
    Cell& CellAt(ListScrollerManager& inList, int inIndex) {
        for (CellView* cell : inList.listScroller->ActiveCellViews())
            if (cell->DataIndex() == inIndex) return static_cast<Cell&>(*cell);
        throw std::runtime_error("row " + std::to_string(inIndex) + " is not in view");
    }
    void NameIt(const std::string& inName) {
        auto* entry = Find<UIMenuSetScriptName>();
        ASSERT_NE(entry, nullptr);
        entry->ClearExistingName();
        Click(*entry->txtInput);
        app.GetInput().Push(InputEvent::Text(inName));
        Steps(1);
        Click(*entry->btnConfirm.button);
        Steps(2);
    }
    UIMenuNectarScripts& OpenList() {
        auto& list = uiSystem->RequestMenu<UIMenuNectarScripts>();
        Steps(2);
        return list;
    }
    UIMenuNectarScript& OpenEditor(std::shared_ptr<NectarScript> inScript) {
        auto& editor = uiSystem->RequestMenu<UIMenuNectarScript>();
        editor.SetScript(std::move(inScript));
        Steps(2);
        return editor;
    }
    // Picks the value whose data text is inData from the open picker.
    void Pick(UIMenuNectarScript& inEditor, const std::string& inData) {
        UIPanelTriggerData& picker = *inEditor.panelTriggerData;
        const auto& data = picker.data();
        const auto at = std::find(data.begin(), data.end(), inData);
        ASSERT_NE(at, data.end()) << inData << " is not offered";
        const int index = static_cast<int>(at - data.begin());
        picker.scroller->ReloadData(index == 0 ? 0.f : static_cast<float>(index + 1) / static_cast<float>(data.size()));
        Steps(1);
        Click(CellAt<CellViewGeneric>(*picker.scroller, index).btnMain());
        Seconds(0.3f);
    }
    CellViewNectarScriptTrigger& Row(UIMenuNectarScript& inEditor, int inIndex) {
        return CellAt<CellViewNectarScriptTrigger>(*inEditor.scroller, inIndex);
    }
};

}  // namespace brim::test
