#pragma once
// UIMenuRecords: the records book, seven pages of a file's lifetime figures: gold and essence through its
// hands, battles, slayings, blows and statuses, keys and paths, the shops and the tavern, the arena and
// the fish. Most are the file's own counters; a few are worked out (relics owned, the average trip, the
// favourite adventurer). Opened from the info book on page 1; it only reads the file.

#include <memory>
#include <string>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class Button;
class SaveFile;
class UISpriteAnimator;
class UIText;

class UIMenuRecords : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRecords";
    static constexpr int PAGE_COUNT = 7;
    static constexpr int ROWS = 13;

    // One line of a page; a blank line has neither.
    struct Line {
        std::string label;
        std::string value;
    };
    // The lines of page inPage (1 .. 7) for the file, labels and values as shown.
    static std::vector<Line> PageLines(const SaveFile& inFile, int inPage);
    // The class used most often on trips, and its share of them ("nectar_junkie" and none when unused).
    struct Favourite {
        std::string classId;
        float share = 0;
    };
    static Favourite FavouriteCharacter(const SaveFile& inFile);

    void ShowStatGroup(int inPage);
    void ClickBtnPageLeft();
    void ClickBtnPageRight();

    int curStatGroup() const { return page; }
    const std::vector<UIText*>& textBoxesLeft() const { return left; }
    const std::vector<UIText*>& textBoxesRight() const { return right; }
    Button& btnPageTurnLeft() const { return *turnLeft; }
    Button& btnPageTurnRight() const { return *turnRight; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<SaveFile> file;
    int page = 1;
    std::vector<UIText*> left;
    std::vector<UIText*> right;
    UISpriteAnimator* animTurnLeft = nullptr;
    UISpriteAnimator* animTurnRight = nullptr;
    Button* turnLeft = nullptr;
    Button* turnRight = nullptr;
};

}  // namespace brim
