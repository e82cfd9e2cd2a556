#pragma once
// UIDialogueBox: the game's one NPC dialogue box: a speaker's animated portrait against a picture of
// where the talk takes place, and one line in a panel. A tap anywhere presses OK; handlers are one-shot
// like the dialog box's. The nine primal bosses share one portrait, tinted per boss, with antlers and
// shoulders laid over it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Color.h"
#include "engine/tween/Tweens.h"
#include "progression/dialogue/DialogueLocation.h"
#include "ui/system/UIManager.h"

namespace brim {

class UISpriteAnimator;

class UIDialogueBox : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIDialogueBox";
    using Action = std::function<void()>;

    // inDialogue is "<speaker>|<locale id>".
    void SetDialogue(const std::string& inDialogue, DialogueLocation inLocation);
    void SetInnerPanelAlign(std::string_view inAlign);
    void AddJitter() { isJittering = true; }
    void SetOkTimeout();
    void ForceOkIfPossible();
    void AddResponseOk(Action inAction) { onOk.push_back(std::move(inAction)); }
    void PressOk();

    const std::string& Speaker() const { return speaker; }
    const std::string& Text() const;
    UISpriteAnimator& Portrait() const { return *animPortrait; }
    UIImage& PortraitBackground() const { return *imgCharPortraitBg; }
    UIImage& InnerPanel() const { return *innerPanel; }
    bool HasPrimalBossLayers() const { return imgExtra1 != nullptr; }
    bool IsJittering() const { return isJittering; }

    void Present() override;
    void UpdateLocaleText() override;
    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;
    void FinishWithdrawing() override;

private:
    void RemovePrimalBossLayers();
    static std::string LivingPartyMember();

    UIImage* innerPanel = nullptr;
    CanvasGroup* panelGroup = nullptr;
    UIText* txtDialogue = nullptr;
    glm::vec3 txtDialogueOrigin{0.f};
    glm::vec3 panelOrigin{0.f};
    Button* btnOk = nullptr;
    UISpriteAnimator* animPortrait = nullptr;
    UIImage* imgCharPortraitBg = nullptr;
    UIImage* imgExtra1 = nullptr;
    UIImage* imgExtra2 = nullptr;
    TweenRef okTimeout;
    bool isJittering = false;
    float jitterTimer = 0;
    std::string speaker;
    std::vector<Action> onOk;
    Random dice;
};

}  // namespace brim
