#pragma once
// UILogMessage: one row of the trip log: an icon, one or two coloured lines, the time since the trip
// began, and the icons of any statuses that had a hand in it.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace brim {

struct LogMessage;
struct Sprite;
class UIImage;
class UIText;

class UILogMessage : public Component {
public:
    static constexpr float ROW_WIDTH = 500;
    static constexpr float ROW_HEIGHT = 30;
    static constexpr float ICON_SIDE = 28;  // the square the icon fills at the left of the row
    static constexpr Color ROW_TINT = {0x58 / 255.f, 0x5a / 255.f, 0x86 / 255.f, 1.f};

    void SetMessage(const LogMessage& inMessage);
    void SetBackingAlpha(float inAlpha);

    UIText& txtLine1() const { return *line1; }
    UIText& txtLine2() const { return *line2; }
    UIText& txtTime() const { return *time; }
    UIImage& imgIcon() const { return *icon; }
    UIImage& imgBacking() const { return *backing; }
    const std::vector<UIImage*>& statusIcons() const { return statuses; }

protected:
    void Awake() override;

private:
    UIImage* backing = nullptr;
    UIImage* icon = nullptr;
    UIText* line1 = nullptr;
    UIText* line2 = nullptr;
    UIText* time = nullptr;
    std::vector<UIImage*> statuses;
};

// The message's icon: the trip names it (atlas "ui" unless it says otherwise) and the view fetches it;
// none for a message that names no icon. A sitter's talking portrait is far larger than a row, so the row
// shows the sitter's small face drawn for it (char_face_ID) where the atlas has one.
std::shared_ptr<const Sprite> GetSpriteIcon(const LogMessage& inMessage);

// The small face that stands for the portrait char_portrait_ID_1 in a row ("char_face_ID"), or nothing
// for an icon that is no portrait's still.
std::string LogFaceName(std::string_view inIconName);

// "{hours:00}:{minutes:00}:{seconds:00}", the hours counted whole past a day.
std::string FormatTripTime(std::chrono::seconds inTime);

}  // namespace brim
