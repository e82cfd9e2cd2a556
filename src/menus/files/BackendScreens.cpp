/*
 * Puts the gateway's progress and messages on screen through the menu system, holding one loading
 * overlay at a time. ShowLoading requests the overlay only while the handle is empty,
 * UpdateLoading rewrites its status, and CloseLoading withdraws it and empties the handle, so that
 * the next ShowLoading requests one again.
 */
#include "menus/files/BackendScreens.h"

#include "core/locale/Locale.h"
#include "menus/files/UIMenuImportedSaveBrowser.h"
#include "ui/GameServices.h"
#include "ui/screens/UILoadScreens.h"
#include "ui/system/UISystem.h"

namespace brim {

void BackendScreens::ShowLoading(std::string_view inStatusLocaleId) {
    UISystem* menus = GameServices::Get().uiSystem;
    if (!menus) return;
    if (!overlay) overlay = &menus->RequestMenu<UILoadScreenOverlay>();
    UpdateLoading(inStatusLocaleId);
}

void BackendScreens::UpdateLoading(std::string_view inStatusLocaleId) {
    // With no overlay up the update is dropped; with no locale the id itself is shown as the
    // status.
    if (UILoadScreenOverlay* shown = overlay.Get())
        shown->UpdateStatus(GameServices::Get().locale ? GameServices::Get().locale->Get(inStatusLocaleId)
                                                       : std::string(inStatusLocaleId));
}

void BackendScreens::CloseLoading() {
    if (UILoadScreenOverlay* shown = overlay.Get()) shown->Withdraw();
    overlay = nullptr;
}

void BackendScreens::ShowMessage(const std::string& inText) {
    if (UISystem* menus = GameServices::Get().uiSystem) menus->RequestOkDialog(inText);
}

void BackendScreens::OpenImportBrowser(std::vector<std::shared_ptr<SaveFile>> inFiles) {
    if (UISystem* menus = GameServices::Get().uiSystem)
        menus->RequestMenu<UIMenuImportedSaveBrowser>().AddImportedSaves(std::move(inFiles));
}

}  // namespace brim
