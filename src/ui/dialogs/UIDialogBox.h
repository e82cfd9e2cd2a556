#pragma once
// UIDialogBox: the game's one modal dialog, a message with Yes and No or with OK. The menu system makes it
// once and presents it again for every request. Handlers are one-shot: an answer takes the handlers of
// that answer, clears all three lists, closes the box and only then runs what it took, so a handler may
// open the next dialog and the handlers of the other answers never run. A second request while the box
// shows replaces the message and buttons, and its handlers join those already waiting.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Sprite;

class UIDialogBox : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIDialogBox";
    static constexpr float DIALOG_TIMEOUT_DELAY = 4.f;
    using Action = std::function<void()>;

    void SetMessage(const std::string& inMessage);
    // For a message that carries a name the player typed: no markup is read, brackets show as typed.
    void SetPlainMessage(const std::string& inMessage);
    void ActivateAsOk();
    void ActivateAsYesNo();
    void AddTrumpets();
    void AddSprite(std::shared_ptr<const Sprite> inSprite, float inX, float inY);
    void SetOkTimeout();
    // The back key and the dim backing: OK when shown, else No; never Yes.
    void ForceDefaultChoiceIfPossible();

    void AddResponseYes(Action inAction) { onYes.push_back(std::move(inAction)); }
    void AddResponseNo(Action inAction) { onNo.push_back(std::move(inAction)); }
    void AddResponseOk(Action inAction) { onOk.push_back(std::move(inAction)); }

    void PressYes() { Answer(onYes, false); }
    void PressNo() { Answer(onNo, false); }
    void PressOk() { Answer(onOk, true); }

    bool IsOkMode() const;
    const std::string& Message() const;
    bool TrumpetsShown() const;
    bool HasOkTimeout() const { return okTimeout.IsActive(); }

    void Present() override;
    void Withdraw() override;
    void UpdateLocaleText() override;

protected:
    void Awake() override;

private:
    void Answer(std::vector<Action>& ioChosen, bool inIsOk);

    UIText* txtMessage = nullptr;
    TextButton btnYes, btnNo, btnOk;
    UIImage* imgTrumpets = nullptr;
    UIImage* imgExtraSprite = nullptr;
    UIImage* panel = nullptr;
    CanvasGroup* panelGroup = nullptr;
    glm::vec3 panelOrigin{0.f};
    std::vector<Action> onYes, onNo, onOk;
    TweenRef okTimeout;
};

}  // namespace brim
