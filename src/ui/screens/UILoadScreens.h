#pragma once
// The screens that cover waiting.
//   UILoadScreen         a change of module that asked for it: the bottle filling on black and "LOADING";
//                        the module loader withdraws it after half a second.
//   UILoadScreenDungeon  the whole screen of the dungeon loader: a random game tip and a blinking
//                        "LOADING" for a second, then the crossed swords to press; the dungeon starts on
//                        the press or by itself 3.5 s after the swords appear, once either way.
//   UILoadScreenOverlay  dims the screen with one status line while an online request runs; it cannot
//                        be closed by the back key.

#include <string>

#include "engine/tween/Tweens.h"
#include "ui/screens/GameTips.h"
#include "ui/system/UIManager.h"

namespace brim {

class CursorDownUpListener;
class UISpriteAnimator;

class UILoadScreen : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UILoadScreen";
    UIText* txtLoading = nullptr;
    UIImage* imgLiquid = nullptr;

protected:
    void Awake() override;
};

class UILoadScreenDungeon : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UILoadScreenDungeon";
    static constexpr int TIP_COUNT = GAME_TIP_COUNT;
    static constexpr float FAKE_LOAD_SECONDS = 1.f;
    static constexpr float AUTO_START_SECONDS = 3.5f;
    static constexpr float BLINK_SECONDS = 0.3f;

    UIText* txtTips = nullptr;
    UIText* txtLoading = nullptr;
    CursorDownUpListener* btnGoCursorListener = nullptr;
    UIImage* imgGoBacking = nullptr;
    UISpriteAnimator* animSwords = nullptr;
    float blinkTimer = 0.f;
    bool loadTextIsBlinking = false;
    bool clickedBtnGo = false;
    TweenRef twnForceDungeonStart;
    std::string tipId;

    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;

private:
    Routine WaitForFakeLoadFinish();
    void ForceDungeonStart();
    void StartDungeon();
};

class UILoadScreenOverlay : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UILoadScreenOverlay";
    UIText* txtStatus = nullptr;
    void UpdateStatus(std::string inStatus);

protected:
    void Awake() override;
};

}  // namespace brim
