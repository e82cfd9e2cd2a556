#pragma once
// UIMenuAchievements: every achievement of the game on the two pages of a book, eight to a row; those the
// file has not earned are marked, and the secret ones stay secret until earned. Tapping one opens its card
// (UIMenuAchievement). Away from the web a button sends every earned achievement to the platform's game
// services again, and says whether they could be reached.
//
// The grid is built once: an achievement earned while it is open shows the next time it opens.

#include <functional>
#include <memory>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class Achievement;
class Button;
class SaveFile;
class UIImage;
class UIText;

class UIMenuAchievements : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAchievements";
    static constexpr int PER_ROW = 8;

    // Sends the file's earned achievements to the platform's game services; false when there are none to
    // reach (not signed in, or a platform without them). Left empty where the game has no such services.
    static inline std::function<bool(const SaveFile&)> reportAllUnlockedAchievements;

    void ClickBtnAchievement(const Achievement& inAchievement);
    void ClickBtnReportToServer();

    const std::vector<Button*>& achievementButtons() const { return buttons; }
    // The locked or hidden mark laid over each icon, or none for an earned one.
    const std::vector<UIImage*>& overlays() const { return marks; }
    Button* btnReportToServer() const { return report; }

protected:
    void Awake() override;

private:
    std::vector<Button*> buttons;
    std::vector<UIImage*> marks;
    Button* report = nullptr;
};

// UIMenuAchievement: the card of one achievement: its icon, name and description, or question marks for a
// secret one not yet earned.
class UIMenuAchievement : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAchievement";

    void SetAchievement(const Achievement& inAchievement);

    UIImage& imgIcon() const { return *icon; }
    UIImage* overlay() const { return mark; }
    UIText& txtName() const { return *name; }
    UIText& txtDesc() const { return *desc; }

protected:
    void Awake() override;

private:
    UIImage* icon = nullptr;
    UIImage* mark = nullptr;
    UIText* name = nullptr;
    UIText* desc = nullptr;
};

}  // namespace brim
