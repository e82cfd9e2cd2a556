#pragma once
// UIPanelFileInfo: the framed summary of one save file: "New File", or its dimension and castle level,
// its purse and its play time, the whole panel one button. File selection shows the chosen slot in it and
// gives it a settings button; it is a plain panel, not a menu: its owner calls SetFile and Cleanup.

#include <functional>
#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class SaveFile;
class UIPanelCurrencyDisplay;
class UIText;

class UIPanelFileInfo : public Component {
public:
    Signal<UIPanelFileInfo&> EClick;
    // File management lives beside this panel's owners; its opener is set where it is built.
    static inline std::function<void(std::shared_ptr<SaveFile>)> openFileManagement;

    void SetFile(std::shared_ptr<SaveFile> inFile);
    void AddSettingsButton();
    void Cleanup();

    // "DD:HH:MM" of a number of minutes played.
    static std::string FormatPlayTime(std::uint64_t inMinutes);

    const std::shared_ptr<SaveFile>& targetFile() const { return file; }
    UIText& txtMainInfo() const { return *mainInfo; }
    UIText& txtTimeInfo() const { return *timeInfo; }
    UIPanelCurrencyDisplay& currencyDisplay() const { return *currency; }
    Button& btnMain() const { return *button; }
    Button* btnSettings() const { return settings; }

protected:
    void Awake() override;

private:
    std::shared_ptr<SaveFile> file;
    UIText* mainInfo = nullptr;
    UIText* timeInfo = nullptr;
    UIPanelCurrencyDisplay* currency = nullptr;
    Button* button = nullptr;
    Button* settings = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
