#pragma once
// UIBuilder: every widget of every menu is made here, in code, in native pixels (660 by 371). Each call
// makes one widget on the UI layer, places it in its parent's space (x right, y up, origin at the parent's
// pivot) and hands it back; the menu keeps what it needs. Sprites come from the "ui" atlas unless another
// is named. The two tables at the bottom pin widgets to screen corners and edges with a fixed inset.
//
// Panel ids: a panel of id n is the sliced sprite "panel_<n>"; -1 is plain black and -2 plain white. Plain
// panels whose smaller side is at most 75 px take panel 3, larger ones panel 6.

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "ui/builder/TextButton.h"

namespace brim {

class Button;
class BundleManager;
class Font;
class GameObject;
class InputField;
class ListScrollerManager;
class RectTransform;
class Sprite;
class UICheckbox;
class UIIconLoot;
class UIImage;
class Loot;
class UINewIndicator;
class UIPanelBasicStats;
class UISelectionBox;
class UISpriteAnimator;
class UIText;

// A text's id, for the widgets that show its text in the current language and take their name from the
// id: the name is then the same in every language.
struct TextId {
    std::string_view id;
};

enum class AnchorPos { BOTTOM_RIGHT = 0, BOTTOM_LEFT, BOTTOM_MIDDLE, TOP_LEFT, TOP_RIGHT, TOP_MIDDLE, RIGHT, LEFT };

// Horizontal alignment of a text box; any other value reads as left.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// One text box: its lower-left corner at (x, y) in the parent's space, its box and its font size. Most of
// the game's texts are white, centred in their box, in the main font, and let clicks through to what lies
// under them, so those are the defaults and a call names only what differs. Most boxes get their text
// later, when what they show is known; a text given here is shown at once.
struct TextBoxOptions {
    std::string text;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int size = 20;
    TextAlignment align = TextAlignment::Center;
    Color color = Color::White();
    std::shared_ptr<const Font> font;  // none: the main font
    bool allowRaycast = false;
};

// A labelled button on panel 11: its centre at (x, y), its box and the label's largest font size. The
// label shrinks to fit its box, on one line unless multiline.
struct TextButtonOptions {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int size = 30;
    bool multiline = false;
    // Room the label leaves at each end of the button, rim included: a longer label shrinks to fit inside
    // it. The least sets the lettering against the rim's inner edge; CLEAR_OF_RIM keeps it a few pixels
    // off the rim, for labels that would fill their buttons.
    float labelInset = LEAST_LABEL_INSET;
    static constexpr float LEAST_LABEL_INSET = 6;
    static constexpr float CLEAR_OF_RIM = 12;
};

class UIBuilder {
public:
    explicit UIBuilder(BundleManager& inBundles);

    std::shared_ptr<const Sprite> GetUISprite(std::string_view inName) const { return GetSprite("ui", inName); }
    std::shared_ptr<const Sprite> GetSprite(const std::string& inAtlas, std::string_view inName) const;
    // Whether the atlas has the picture; asking records no missing picture (for one that may rightly be absent).
    bool HasSprite(const std::string& inAtlas, std::string_view inName) const;
    std::shared_ptr<const Sprite> BlackSprite() const { return GetSprite("core", "tex_black"); }
    std::shared_ptr<const Sprite> WhiteSprite() const { return GetSprite("core", "tex_white"); }
    std::shared_ptr<const Sprite> InvisibleSprite() const { return GetSprite("core", "invisible_pixel"); }

    // An empty element: a new object with a rectangle of inSize at (inX, inY), pivot at its centre.
    RectTransform& AddElementTo(GameObject& inParent, std::string inName, float inX, float inY,
                                glm::vec2 inSize = {0, 0});

    // ---- Images and panels
    UIImage& AddImageTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, float inX, float inY,
                        bool inAllowRaycast);
    UIImage& AddImageTo(GameObject& inParent, std::string_view inSpriteName, float inX, float inY,
                        bool inAllowRaycast) {
        return AddImageTo(inParent, GetUISprite(inSpriteName), inX, inY, inAllowRaycast);
    }
    UIImage& AddInvisibleImageTo(GameObject& inParent, float inX, float inY, std::string_view inName);
    UIImage& AddPanelTo(GameObject& inParent, int inPanelId, float inX, float inY, float inWidth, float inHeight);
    UIImage& AddPanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight);
    UIImage& AddBlackPanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight, float inAlpha);
    UIImage& AddWhitePanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight, float inAlpha);
    UISpriteAnimator& AddAnimatedSpriteTo(GameObject& inParent, float inX, float inY);
    // The bobbing arrow that marks a list's chosen row, hidden until the row is chosen; pointing right, or
    // down onto the row from above.
    UISpriteAnimator& AddSelectionArrowTo(GameObject& inParent, float inX, float inY, bool inPointingDown);
    static int PlainPanelId(float inWidth, float inHeight) { return std::min(inWidth, inHeight) <= 75 ? 3 : 6; }
    // Two framed panels stacked edge to edge share one rail: the upper one's frame runs on down behind the
    // lower, whose top rail and corner studs then stand alone as the divider at the join, where two rails
    // and two pairs of studs would lie doubled. The upper keeps its top and sides; both share a parent,
    // and the lower is drawn over the upper.
    static void TuckPanelBehind(UIImage& ioUpper, const UIImage& inLower);

    // ---- The book: the open volume behind the info book, the compendiums and the class book. Its two
    // pages are centred at x -133 and 133, y 25; frames, buttons and the page turn come from "town".
    static constexpr float BOOK_PAGE_X = 133.f;
    static constexpr float BOOK_PAGE_Y = 25.f;
    UIImage& AddBookBackingImage(GameObject& inParent);
    // inSide: -1 the left page, +1 the right.
    UIImage& AddBookFrameImage(GameObject& inParent, int inSide, const std::string& inFrameName);
    static glm::vec2 GetLeftBookFramePosition() { return {-BOOK_PAGE_X, BOOK_PAGE_Y}; }
    static glm::vec2 GetRightBookFramePosition() { return {BOOK_PAGE_X, BOOK_PAGE_Y}; }
    // The corner of a page curling back and forth, mirrored on the right page.
    UISpriteAnimator& AddBookPageTurnAnim(GameObject& inParent, int inSide);

    // ---- Texts
    UIText& AddTextBoxTo(GameObject& inParent, const TextBoxOptions& inOptions);
    // The font may shrink from its size down to 6; without several lines it no longer wraps.
    static void AllowAutosize(UIText& ioText, bool inMultiline = false);

    // ---- Buttons
    Button& AddButtonComponentTo(GameObject& inObject, bool inIncludeHoverListener);
    Button& AddImageButtonTo(GameObject& inParent, std::string_view inSprite, float inX, float inY);
    Button& AddPanelButtonTo(GameObject& inParent, int inPanelId, float inX, float inY, float inWidth, float inHeight);
    Button& AddInvisibleButtonTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                 bool inIncludeHoverListener);
    TextButton AddTextButtonTo(GameObject& inParent, const std::string& inLabel, const TextButtonOptions& inOptions);
    // The rims of a button plate above and below its face, in interface pixels.
    struct PlateRims {
        float top = 0, foot = 0;
    };
    static PlateRims RimsOfPlate(int inPanelId);
    // Sets a button's label on the face of its plate, clear of the rims, keeping its width.
    static void PlaceLabelOnFace(UIText& ioLabel, int inPanelId, float inPlateHeight);
    // A ribbon-tab button printed on the book's page.
    TextButton AddBookButtonTo(GameObject& inParent, const std::string& inLabel, float inX, float inY);
    // The same two, labelled with the text of inLabel in the current language and named from its id
    // (ButtonNameOf), so that a script or the tutorial finds them by one name in every language.
    TextButton AddTextButtonTo(GameObject& inParent, TextId inLabel, const TextButtonOptions& inOptions);
    TextButton AddBookButtonTo(GameObject& inParent, TextId inLabel, float inX, float inY);
    // "Btn " and the words of a text id, each capitalised: ITEM_COMPENDIUM names "Btn Item Compendium".
    static std::string ButtonNameOf(std::string_view inTextId);

    // ---- Typing: a one-line field in black on paper, in the Latin and Cyrillic face. Typed text is shown
    // as typed, never read as tags.
    InputField& AddTextInputTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight, int inSize);

    // ---- Composite widgets
    UICheckbox& AddCheckboxTo(GameObject& inParent, const std::string& inLabel, float inX, float inY);
    // The same, labelled with the text of inLabel in the current language and named "Checkbox " and the
    // id's words (as ButtonNameOf), the same in every language.
    UICheckbox& AddCheckboxTo(GameObject& inParent, TextId inLabel, float inX, float inY);
    UISelectionBox& AddSelectionBoxTo(GameObject& inParent, float inX, float inY);
    ListScrollerManager& AddListScrollRectTo(GameObject& inParent, float inX, float inY, bool inIsHorizontal);
    // The list on the book's left page: 199 by 238, no backing of its own, a red knob in the gutter.
    ListScrollerManager& AddBookScroller(GameObject& inParent);
    UINewIndicator& AddNewIndicatorTo(GameObject& inParent, float inX, float inY);
    // The next icon of the loot-icon pool under inParent, showing inLoot when given; the caller gives it
    // back (RecycleLootIcon) when done. Throws when all 30 are out.
    UIIconLoot& AddLootIconTo(GameObject& inParent, const Loot* inLoot, float inX, float inY);

    // ---- Anchoring to the screen's corners and edges
    RectTransform& AnchorElementTo(RectTransform& inRt, AnchorPos inPos);
    RectTransform& AnchorElementTo(RectTransform& inRt, AnchorPos inPos, glm::vec2 inOffset);
    // The pivot lands (inOffset.x - 55, inOffset.y + 30) from the bottom-right corner.
    RectTransform& AnchorElementToBottomRight(RectTransform& inRt, glm::vec2 inOffset);
    // Its mirror: the pivot lands (inOffset.x + 55, inOffset.y + 30) from the bottom-left corner, so a round
    // corner button at (0, 0) stands whole inside the screen.
    RectTransform& AnchorElementToBottomLeft(RectTransform& inRt, glm::vec2 inOffset);

    std::map<AnchorPos, glm::vec2> anchorPositions;
    std::map<AnchorPos, glm::vec2> edgeBuffers;

private:
    BundleManager& bundles;
};

}  // namespace brim
