#pragma once
// What the gateway shows the player, installed by the screens above it: the loading overlay, the OK
// dialog, and the imported save browser. Without a view the gateway still runs and only traces.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class SaveFile;

class BackendView {
public:
    virtual ~BackendView() = default;
    virtual void ShowLoading(std::string_view inStatusLocaleId) = 0;
    virtual void UpdateLoading(std::string_view inStatusLocaleId) = 0;
    virtual void CloseLoading() = 0;
    virtual void ShowMessage(const std::string& inText) = 0;
    virtual void OpenImportBrowser(std::vector<std::shared_ptr<SaveFile>> inFiles) = 0;
};

}  // namespace brim
