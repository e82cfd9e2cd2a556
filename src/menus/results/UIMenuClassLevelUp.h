#pragma once
// UIMenuClassLevelUp: the little fanfare for one class whose mastery rose on the trip that just ended. The
// card slides in, its bar fills, it flashes amid sparkles, and the new level and its reward appear; then
// OK, which closes it, or it closes by itself a moment later. The results screen opens one per class and
// waits for each to go before the next.

#include <string>

#include "engine/tween/Tweens.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class ClassData;
class GameObject;
class UIImage;
class UIText;

class UIMenuClassLevelUp : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuClassLevelUp";
    static constexpr float PROGRESS_BAR_WIDTH = 150;
    static constexpr float PROGRESS_BAR_HEIGHT = 10;
    static constexpr float AUTO_ADVANCE_DELAY = 1.5f;
    // The portrait frame's gilt rim, in interface pixels: the four outer pixels of the panel's outline
    // before its fill (its slice inset goes one further, over the fill's bevel).
    static constexpr float PORTRAIT_FRAME_RIM = 4;

    void SetClassData(const ClassData& inClass);
    void ClickBtnOk();
    // The close that follows OK by itself when nobody presses it.
    void AutoAdvance();

    UIText& txtName() const { return *name; }
    UIText& txtLevel() const { return *level; }
    UIText& txtInfo() const { return *info; }
    UIImage& imgPortrait() const { return *portrait; }
    UIImage& imgPortraitFrame() const { return *portraitFrame; }
    UIImage& imgProgressBar() const { return *bar; }
    const TextButton& btnOk() const { return ok; }

protected:
    void Awake() override;

private:
    void FrameThePortrait();
    void AnimateXPBar();
    void FlashWholePanel();
    void OnFlashPanelFinish();
    void ShowNewLevel();
    void ShowLevelReward();
    void AllowConfirmAndExit();
    void Entrance(UIText& inText, std::function<void()> inThen);
    Routine GenerateSparkles();

    std::string classId;
    int masteryLevel = 1;
    GameObject* mainPanel = nullptr;
    glm::vec3 mainPanelOrigin{0, 30, 0};
    UIImage* flash = nullptr;
    UIImage* portrait = nullptr;
    UIImage* portraitFrame = nullptr;
    UIText* name = nullptr;
    UIImage* bar = nullptr;
    UIText* level = nullptr;
    UIText* info = nullptr;
    TextButton ok;
    TweenRef twnAutoAdvance;
};

}  // namespace brim
