#pragma once
// BackendScreens: what the gateway shows, drawn with the menu system: its loading overlay, its OK
// dialog, and the imported save browser it opens with a file it read.

#include "engine/scene/Handle.h"
#include "online/backend/BackendView.h"

namespace brim {

class UILoadScreenOverlay;

class BackendScreens : public BackendView {
public:
    void ShowLoading(std::string_view inStatusLocaleId) override;
    void UpdateLoading(std::string_view inStatusLocaleId) override;
    void CloseLoading() override;
    void ShowMessage(const std::string& inText) override;
    void OpenImportBrowser(std::vector<std::shared_ptr<SaveFile>> inFiles) override;

private:
    Handle<UILoadScreenOverlay> overlay;
};

}  // namespace brim
