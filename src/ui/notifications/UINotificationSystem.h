#pragma once
// UINotificationSystem: the always-on-top notification layer. Two kinds of message:
//   top notifications, a small panel with an icon and a line that slides in at the top-right corner,
//   stays 2 s and slides out, the next one waiting its turn in a queue;
//   the midscreen strip, one centred line across the middle for 2 s, replaced at once by the next.
// The top panel hangs on the screen's top-right corner, not on the native width, so it slides in from
// the edge the player sees whatever the screen's shape.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/notifications/Notification.h"
#include "ui/system/UIManager.h"

namespace brim {

class Sprite;

class UINotificationSystem : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UINotificationSystem";
    static constexpr float SHOW_SECONDS = 2.f;
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float PANEL_WIDTH = 250;

    // Achievements are catalogued above this tier: their names and pictures come through these, set at
    // start-up. Without them an unlocked achievement is still announced, by number.
    static inline std::function<std::string(int)> achievementName;
    static inline std::function<std::shared_ptr<const Sprite>(int)> achievementSprite;

    void QueueNotification(NotificationType inType, const std::string& inMessage,
                           const std::string& inReferenceId = "");
    void ShowMidscreenNotification(const std::string& inNotification);

    std::size_t QueuedCount() const { return mainNotificationQueue.size(); }
    bool MainNotificationIsVisible() const { return mainNotificationIsVisible; }
    bool MidscreenNotificationIsVisible() const { return midscreenNotificationIsVisible; }
    const std::string& MainNotificationText() const;
    const std::string& MidscreenNotificationText() const;
    UIImage& MainNotificationPanel() const { return *mainNotificationPanel; }
    UIImage& MainNotificationIcon() const { return *imgMainNotificationIcon; }
    UIText& MainNotificationTextBox() const { return *txtMainNotification; }
    UIImage& MidscreenPanel() const { return *midscreenNotificationPanel; }
    // The panel's resting x, off screen right of the corner it hangs on.
    float MainNotificationOriginX() const { return mainNotificationOrigin.x; }

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowMainNotification(const Notification& inNotification);

    std::deque<Notification> mainNotificationQueue;
    GameObject* mainNotificationAnchor = nullptr;
    UIImage* mainNotificationPanel = nullptr;
    UIImage* imgMainNotificationIcon = nullptr;
    UIText* txtMainNotification = nullptr;
    enum class Slide { HIDDEN, IN, SHOWN, OUT };
    Slide slide = Slide::HIDDEN;
    float slideTimer = 0;
    void PlaceMainNotification();
    glm::vec3 mainNotificationOrigin{0.f};
    bool mainNotificationIsVisible = false;
    float timeMainNotificationHasBeenVisible = 0;
    UIImage* midscreenNotificationPanel = nullptr;
    UIText* txtMidscreenNotification = nullptr;
    glm::vec3 midscreenNotificationOrigin{0.f};
    bool midscreenNotificationIsVisible = false;
    float timeMidscreenNotificationHasBeenVisible = 0;
    CanvasGroup* grpMidscreenNotification = nullptr;
    SequenceRef twnMidscreenNotificationAppear;
    bool listening = false;
};

}  // namespace brim
