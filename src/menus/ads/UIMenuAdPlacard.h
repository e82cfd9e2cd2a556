#pragma once
// UIMenuAdPlacard: what stands on screen where an advert would play, in a build whose advertising network
// is the stand-in. It says plainly that it is a stand-in. An interstitial can be closed at once; a rewarded
// placard counts down first, and closing it before the count ends ("Skip") forfeits the reward, as leaving
// a real advert early would. The placard only reports how it was closed; the network raises the callbacks.
//
// UIMenuAdBanner: the stand-in banner, a strip at the top of the screen during automatic battles.

#include <functional>

#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class UIText;

class UIMenuAdPlacard : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAdPlacard";
    static constexpr float REWARDED_SECONDS = 3.f;

    // Once: how the placard was closed (true: watched to the end).
    void Setup(bool inRewarded, std::function<void(bool inWatched)> inDone);
    void ClickBtnClose();
    void ForceCloseIfPossible() override {}  // the back key does not skip an advert

    UIText* txtTitle = nullptr;
    UIText* txtBody = nullptr;
    UIText* txtCountdown = nullptr;
    TextButton btnClose;

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish(bool inWatched);

    bool rewarded = false;
    float left = 0;
    std::function<void(bool)> done;
};

class UIMenuAdBanner : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAdBanner";
    UIText* txtBanner = nullptr;

protected:
    void Awake() override;
};

}  // namespace brim
