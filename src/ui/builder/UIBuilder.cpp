/*
 * Builds the game's canvas objects in code. Most operations start at AddElementTo, which makes a
 * child on the UI layer with a RectTransform; images, panels and text boxes then add their
 * component to it. A button is a Button component added to such an image or panel, and the text
 * buttons also put a label inside and return all the parts as a TextButton. Loot icons are
 * borrowed from a shared pool and moved under the parent instead. Anchoring is a separate step on
 * a finished element. Fonts, texts and pools come from GameServices, so a record must be installed
 * before those operations run.
 */
#include "ui/builder/UIBuilder.h"

#include <algorithm>
#include <cctype>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UINewIndicator.h"
#include "ui/widgets/UIPanelBasicStats.h"
#include "ui/widgets/UISelectionBox.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

// Objects that take pointer rays carry this tag, so scripted runs can tell what a player could press.
constexpr const char* RECEIVES_RAYCASTS_TAG = "ReceivesUIRaycasts";

}  // namespace

UIBuilder::UIBuilder(BundleManager& inBundles) : bundles(inBundles) {
    // Fractions of the parent, x from left to right and y from bottom to top: {1, 0.5f} is the
    // middle of the right edge.
    anchorPositions = {
        {AnchorPos::BOTTOM_RIGHT, {1, 0}}, {AnchorPos::BOTTOM_LEFT, {0, 0}}, {AnchorPos::BOTTOM_MIDDLE, {0.5f, 0}},
        {AnchorPos::TOP_LEFT, {0, 1}},     {AnchorPos::TOP_RIGHT, {1, 1}},   {AnchorPos::TOP_MIDDLE, {0.5f, 1}},
        {AnchorPos::RIGHT, {1, 0.5f}},     {AnchorPos::LEFT, {0, 0.5f}},
    };
    // Margins that the AnchorElementTo with an offset adds to the caller's own. At the corners
    // they push 25 inwards from the side, so a zero offset at BOTTOM_RIGHT gives x -25. A position
    // needs an entry in both tables, because at() throws on a missing key.
    edgeBuffers = {
        {AnchorPos::BOTTOM_RIGHT, {-25, 0}}, {AnchorPos::BOTTOM_LEFT, {25, 0}}, {AnchorPos::BOTTOM_MIDDLE, {0, 0}},
        {AnchorPos::TOP_LEFT, {25, 1}},      {AnchorPos::TOP_RIGHT, {-25, 0}},  {AnchorPos::TOP_MIDDLE, {0, 0}},
        {AnchorPos::RIGHT, {0, 0}},          {AnchorPos::LEFT, {0, 0}},
    };
}

std::shared_ptr<const Sprite> UIBuilder::GetSprite(const std::string& inAtlas, std::string_view inName) const {
    return bundles.Get(inAtlas, inName);
}

bool UIBuilder::HasSprite(const std::string& inAtlas, std::string_view inName) const {
    return bundles.Contains(inAtlas, inName);
}

// inX and inY are a local position, not an anchored one. Anchoring the element afterwards with an
// offset replaces them.
RectTransform& UIBuilder::AddElementTo(GameObject& inParent, std::string inName, float inX, float inY,
                                       glm::vec2 inSize) {
    GameObject& object = inParent.AddChild(std::move(inName));
    object.SetLayer(GameContext::LAYER_UI);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(inSize);
    object.transform.SetLocalPosition(glm::vec2(inX, inY));
    return rect;
}

UIImage& UIBuilder::AddImageTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, float inX, float inY,
                               bool inAllowRaycast) {
    // Built before the sprite is moved into the image below. A null sprite is allowed here and
    // gives the bare name "img_".
    const std::string name = "img_" + (inSprite ? inSprite->name : std::string());
    RectTransform& rect = AddElementTo(inParent, name, inX, inY);
    auto& image = rect.gameObject.AddComponent<UIImage>(std::move(inSprite));
    // No size was passed to AddElementTo, so it is taken from the sprite that the image now holds.
    image.SetNativeSize();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(inAllowRaycast);
    return image;
}

UIImage& UIBuilder::AddInvisibleImageTo(GameObject& inParent, float inX, float inY, std::string_view inName) {
    UIImage& image = AddImageTo(inParent, InvisibleSprite(), inX, inY, true);
    // AddImageTo named the object after the placeholder sprite; the caller's name replaces that.
    // The image takes pointer rays although nothing shows.
    image.gameObject.SetName("img_" + std::string(inName));
    return image;
}

UIImage& UIBuilder::AddPanelTo(GameObject& inParent, int inPanelId, float inX, float inY, float inWidth,
                               float inHeight) {
    RectTransform& rect = AddElementTo(inParent, "Panel", inX, inY, {inWidth, inHeight});
    auto& image = rect.gameObject.AddComponent<UIImage>();
    // The ids -1 and -2 stand for plain black and white fills, which have no border to keep and
    // are stretched whole. Any other id names a panel sprite, drawn sliced so that its border
    // keeps its thickness at any size.
    if (inPanelId == -1 || inPanelId == -2) {
        image.SetSprite(inPanelId == -1 ? BlackSprite() : WhiteSprite());
        image.SetType(ImageType::SIMPLE);
    } else {
        image.SetSprite(GetUISprite("panel_" + std::to_string(inPanelId)));
        image.SetType(ImageType::SLICED);
    }
    image.SetRaycastTarget(true);
    return image;
}

UIImage& UIBuilder::AddPanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight) {
    return AddPanelTo(inParent, PlainPanelId(inWidth, inHeight), inX, inY, inWidth, inHeight);
}

// Stretches the upper panel downwards while its top edge stays put. With its centre at y 100 and a
// height of 80, its top is at 140; if the lower panel's centre is at 20, the new height is 120 and
// the new centre 80, which again puts the top at 140. The sums need both panels to have the same
// parent and anchors, and centred pivots.
void UIBuilder::TuckPanelBehind(UIImage& ioUpper, const UIImage& inLower) {
    RectTransform& upper = ioUpper.Rect();
    const float top = upper.OffsetMax().y;
    // Down to the lower panel's middle: deep enough that the upper's foot rail lies wholly under the lower.
    const float foot = inLower.Rect().AnchoredPosition().y;
    upper.SetSizeDelta({upper.SizeDelta().x, top - foot});
    upper.SetAnchoredPosition({upper.AnchoredPosition().x, (top + foot) / 2.f});
    // Later siblings are drawn over earlier ones. Taking the lower panel's index puts the upper
    // one just before it; an upper panel that already comes earlier stays where it is.
    if (ioUpper.gameObject.SiblingIndex() > inLower.gameObject.SiblingIndex())
        ioUpper.gameObject.SetSiblingIndex(inLower.gameObject.SiblingIndex());
}

UIImage& UIBuilder::AddBlackPanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                    float inAlpha) {
    UIImage& image = AddPanelTo(inParent, -1, inX, inY, inWidth, inHeight);
    image.SetAlpha(inAlpha);
    return image;
}

UIImage& UIBuilder::AddWhitePanelTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                    float inAlpha) {
    UIImage& image = AddPanelTo(inParent, -2, inX, inY, inWidth, inHeight);
    image.SetAlpha(inAlpha);
    return image;
}

UISpriteAnimator& UIBuilder::AddAnimatedSpriteTo(GameObject& inParent, float inX, float inY) {
    UIImage& image = AddInvisibleImageTo(inParent, inX, inY, "");
    // AddInvisibleImageTo turns rays on; an animation is only decoration and must not catch
    // presses meant for what lies beneath it.
    image.SetRaycastTarget(false);
    return image.gameObject.AddComponent<UISpriteAnimator>();
}

UISpriteAnimator& UIBuilder::AddSelectionArrowTo(GameObject& inParent, float inX, float inY, bool inPointingDown) {
    UISpriteAnimator& arrow = AddAnimatedSpriteTo(inParent, inX, inY);
    arrow.gameObject.SetName("arrow_select_3");
    arrow.CreateAnimation("ui", "arrow_select_3", 3, 1.f / 12.f, AnimLoop::FORWARD);
    if (inPointingDown) arrow.transform.SetLocalRotation(-90);
    // Handed back inactive, so the caller has to activate it before it shows.
    arrow.gameObject.SetActive(false);
    return arrow;
}

UIImage& UIBuilder::AddBookBackingImage(GameObject& inParent) {
    return AddImageTo(inParent, GetSprite("town", "book_backing"), 0, 0, false);
}

// inSide is a sign, -1 or 1, that multiplies the x offset and so places the frame on one page or
// the other, equally far from the middle.
UIImage& UIBuilder::AddBookFrameImage(GameObject& inParent, int inSide, const std::string& inFrameName) {
    return AddImageTo(inParent, GetSprite("town", "book_frame_" + inFrameName),
                      static_cast<float>(inSide) * BOOK_PAGE_X, BOOK_PAGE_Y, false);
}

UISpriteAnimator& UIBuilder::AddBookPageTurnAnim(GameObject& inParent, int inSide) {
    UISpriteAnimator& anim = AddAnimatedSpriteTo(inParent, static_cast<float>(inSide) * 244.f, -103.f);
    anim.CreateAnimation("town", "book_pageturn", 3, 0.33f, AnimLoop::YOYO);
    // Side 1 uses the same frames as the other page, flipped by a negative x scale.
    if (inSide == 1) anim.transform.SetLocalScale(glm::vec3(-1.f, 1.f, 1.f));
    return anim;
}

UIText& UIBuilder::AddTextBoxTo(GameObject& inParent, const TextBoxOptions& inOptions) {
    RectTransform& rect = AddElementTo(inParent, "Text", inOptions.x, inOptions.y, {inOptions.width, inOptions.height});
    // With the pivot at the lower left, x and y mean that corner and not the centre: a box 100
    // wide is centred on its parent at x -50. The position is set again because the first one was
    // given for the old pivot.
    rect.SetPivot({0, 0});
    rect.gameObject.transform.SetLocalPosition(glm::vec2(inOptions.x, inOptions.y));
    // Without a font of its own the box takes the current main face, and only then are the
    // services needed.
    auto& text = rect.gameObject.AddComponent<UIText>(
        inOptions.font ? inOptions.font : GameServices::Get().fonts.mainFont, static_cast<float>(inOptions.size));
    text.SetColor(inOptions.color);
    text.SetVerticalAlignment(TextVerticalAlign::MIDDLE);
    switch (inOptions.align) {
        case TextAlignment::Center:
            text.SetAlignment(TextAlign::CENTER);
            break;
        case TextAlignment::Right:
            text.SetAlignment(TextAlign::RIGHT);
            break;
        default:
            text.SetAlignment(TextAlign::LEFT);
    }
    // Small print needs the wider gaps to stay readable.
    text.SetWordSpacing(inOptions.size < 18 ? 12.f : 5.f);
    text.SetRaycastTarget(inOptions.allowRaycast);
    if (!inOptions.text.empty()) text.SetText(inOptions.text);
    return text;
}

// The present font size becomes the upper limit and 6 the lower, so the wanted size must be set
// before this call. Without wrapping, a long single line shrinks instead of breaking in two.
void UIBuilder::AllowAutosize(UIText& ioText, bool inMultiline) {
    ioText.SetAutoSize(true, 6, ioText.FontSize());
    if (!inMultiline) ioText.SetWrap(false);
}

// Adds no graphic, so callers pass an object whose image already takes pointer rays. Without the
// hover listener the button gives no tint and does not change the cursor.
Button& UIBuilder::AddButtonComponentTo(GameObject& inObject, bool inIncludeHoverListener) {
    auto& button = inObject.AddComponent<Button>();
    inObject.SetTag(RECEIVES_RAYCASTS_TAG);
    button.SetTransition(inIncludeHoverListener ? Selectable::Transition::COLOR_TINT : Selectable::Transition::NONE);
    // With a mouse, the software cursor raises its hand over anything that answers a click.
    if (inIncludeHoverListener && GameServices::IsInstalled() && GameServices::Get().cursorController)
        inObject.AddComponent<CursorHoverListener>();
    return button;
}

Button& UIBuilder::AddImageButtonTo(GameObject& inParent, std::string_view inSprite, float inX, float inY) {
    UIImage& image = AddImageTo(inParent, inSprite, inX, inY, true);
    return AddButtonComponentTo(image.gameObject, true);
}

Button& UIBuilder::AddPanelButtonTo(GameObject& inParent, int inPanelId, float inX, float inY, float inWidth,
                                    float inHeight) {
    UIImage& panel = AddPanelTo(inParent, inPanelId, inX, inY, inWidth, inHeight);
    return AddButtonComponentTo(panel.gameObject, true);
}

Button& UIBuilder::AddInvisibleButtonTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                        bool inIncludeHoverListener) {
    UIImage& panel = AddPanelTo(inParent, inX, inY, inWidth, inHeight);
    // Only the alpha goes to 0; the panel remains a raycast target, so its rectangle still
    // receives presses. The hover flag still decides whether the cursor reacts.
    panel.SetAlpha(0);
    panel.gameObject.SetName("Btn Invis");
    Button& button = AddButtonComponentTo(panel.gameObject, inIncludeHoverListener);
    // A tint on something drawn at alpha 0 shows nothing either way; keep it from fading for nothing.
    if (inIncludeHoverListener) button.SetTransition(Selectable::Transition::NONE);
    return button;
}

TextButton UIBuilder::AddTextButtonTo(GameObject& inParent, const std::string& inLabel,
                                      const TextButtonOptions& inOptions) {
    UIImage& panel = AddPanelTo(inParent, 11, inOptions.x, inOptions.y, inOptions.width, inOptions.height);
    // The inset is taken off both sides: a width of 200 with an inset of 10 leaves 180. The label
    // then starts at x -90, which centres it, since a text box is placed by its lower left corner.
    const float labelWidth = inOptions.width - 2 * inOptions.labelInset;
    UIText& label = AddTextBoxTo(
        panel.gameObject, {.x = -labelWidth / 2, .width = labelWidth, .size = inOptions.size, .allowRaycast = true});
    // The label was made without a height or y because both are set here from the plate's rims.
    PlaceLabelOnFace(label, 11, inOptions.height);
    label.SetText(inLabel);
    AllowAutosize(label, inOptions.multiline);
    Button& button = AddButtonComponentTo(panel.gameObject, true);
    panel.gameObject.SetName("Btn " + inLabel);
    return TextButton(button, label);
}

UIBuilder::PlateRims UIBuilder::RimsOfPlate(int inPanelId) {
    // The gold plate's foot carries a shadow under its face as well as its bevel; the leather tab's lit top
    // is a single band.
    if (inPanelId == 11) return {.top = 6, .foot = 8};
    if (inPanelId == 13) return {.top = 4, .foot = 6};
    return {.top = 6, .foot = 6};
}

void UIBuilder::PlaceLabelOnFace(UIText& ioLabel, int inPanelId, float inPlateHeight) {
    // Centred on the face between the rims, its line may reach into them by the font's empty leading, as far
    // as a label at three quarters of its size needs on the shallowest plate: the lettering of most scripts
    // keeps to the face.
    constexpr float LEADING = 2.6f;
    const PlateRims rims = RimsOfPlate(inPanelId);
    RectTransform& rect = ioLabel.Rect();
    // On plate 11 at height 50 the rims are 6 and 8, so the label becomes 50 - 14 + 5.2 = 41.2
    // high. Its width is kept.
    rect.SetSizeDelta({rect.SizeDelta().x, inPlateHeight - rims.top - rims.foot + 2 * LEADING});
    const glm::vec3 at = ioLabel.transform.LocalPosition();
    // Measured from the plate's centre to the label's lower left corner. The same plate gives 8 -
    // 2.6 - 25 = -19.6, so the label runs from -19.6 to 21.6 and passes the face, -17 to 19, by
    // 2.6 at each end. A label with another pivot would land elsewhere.
    ioLabel.transform.SetLocalPosition(glm::vec2(at.x, rims.foot - LEADING - inPlateHeight / 2));
}

TextButton UIBuilder::AddBookButtonTo(GameObject& inParent, const std::string& inLabel, float inX, float inY) {
    UIImage& image = AddImageTo(inParent, GetSprite("town", "book_button"), inX, inY, true);
    // The box is fixed to suit the one button picture: 145 wide and centred, running from y -12 to
    // 18, so its middle lies 3 above the picture's.
    UIText& label = AddTextBoxTo(
        image.gameObject, {.x = -72.5f, .y = -12.f, .width = 145.f, .height = 30.f, .size = 28, .allowRaycast = true});
    label.SetText(inLabel);
    AllowAutosize(label, false);
    Button& button = AddButtonComponentTo(image.gameObject, true);
    image.gameObject.SetName("Btn " + inLabel);
    return TextButton(button, label);
}

namespace {
std::string TextOf(TextId inId) {
    const Locale* texts = GameServices::Get().locale;
    // Before the locale exists the id itself serves as the text, so a button can still be built
    // and read.
    return texts ? texts->Get(inId.id) : std::string(inId.id);
}

// The words of a text id, each capitalised: ITEM_COMPENDIUM is "Item Compendium".
std::string WordsOf(std::string_view inTextId) {
    std::string name;
    bool wordStart = true;
    for (const char c : inTextId) {
        if (c == '_') {
            name += ' ';
            wordStart = true;
            continue;
        }
        // toupper and tolower are undefined for negative values, which a plain char may hold,
        // hence the unsigned type.
        const auto letter = static_cast<unsigned char>(c);
        name += static_cast<char>(wordStart ? std::toupper(letter) : std::tolower(letter));
        wordStart = false;
    }
    return name;
}
}  // namespace

TextButton UIBuilder::AddTextButtonTo(GameObject& inParent, TextId inLabel, const TextButtonOptions& inOptions) {
    TextButton button = AddTextButtonTo(inParent, TextOf(inLabel), inOptions);
    // The overload above named the object after the translated label. Naming it from the id keeps
    // the name the same in every language, so it can be found by ButtonNameOf.
    button.sceneObject->SetName(ButtonNameOf(inLabel.id));
    return button;
}

TextButton UIBuilder::AddBookButtonTo(GameObject& inParent, TextId inLabel, float inX, float inY) {
    TextButton button = AddBookButtonTo(inParent, TextOf(inLabel), inX, inY);
    button.sceneObject->SetName(ButtonNameOf(inLabel.id));
    return button;
}

std::string UIBuilder::ButtonNameOf(std::string_view inTextId) { return "Btn " + WordsOf(inTextId); }

UICheckbox& UIBuilder::AddCheckboxTo(GameObject& inParent, TextId inLabel, float inX, float inY) {
    UICheckbox& box = AddCheckboxTo(inParent, TextOf(inLabel), inX, inY);
    // Named from the id for the same reason as the buttons: the translated label changes with the
    // language.
    box.gameObject.SetName("Checkbox " + WordsOf(inLabel.id));
    return box;
}

InputField& UIBuilder::AddTextInputTo(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                      int inSize) {
    RectTransform& rect = AddElementTo(inParent, "Text Input", inX, inY, {inWidth, inHeight});
    auto& field = rect.gameObject.AddComponent<UIImage>(GetUISprite("text_input_field"), ImageType::SLICED);
    field.SetRaycastTarget(true);
    InputField& input = rect.gameObject.AddComponent<InputField>();
    const GameFonts& fonts = GameServices::Get().fonts;
    // Falls back on the main face while the locale has not yet set the one for typed text.
    input.SetFont(fonts.latinAndCyrillic ? fonts.latinAndCyrillic : fonts.mainFont);
    input.SetFontSize(static_cast<float>(inSize));
    input.SetTextColor(Color::Black());
    input.TextComponent().SetOutline(false);
    input.PlaceholderComponent().SetOutline(false);
    return input;
}

UICheckbox& UIBuilder::AddCheckboxTo(GameObject& inParent, const std::string& inLabel, float inX, float inY) {
    RectTransform& rect = AddElementTo(inParent, "Checkbox " + inLabel, inX, inY, {16, 16});
    auto& box = rect.gameObject.AddComponent<UICheckbox>();
    box.SetLabel(inLabel);
    return box;
}

UISelectionBox& UIBuilder::AddSelectionBoxTo(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = AddElementTo(inParent, "Selection Box", inX, inY);
    return rect.gameObject.AddComponent<UISelectionBox>();
}

ListScrollerManager& UIBuilder::AddListScrollRectTo(GameObject& inParent, float inX, float inY, bool inIsHorizontal) {
    return ListScrollerManager::Create(inParent, inX, inY, inIsHorizontal);
}

ListScrollerManager& UIBuilder::AddBookScroller(GameObject& inParent) {
    // The general list is made first and then fitted to the book page; the calls below replace
    // parts of its generic look.
    ListScrollerManager& list = AddListScrollRectTo(inParent, -146.f, 25.f, false);
    list.SetGenericBackingAndSize();
    list.SetScrollableAreaSize(199, 238);
    list.SetScrollbarBacking(GetUISprite("scrollbar_backing_book"));
    list.SetScrollbarHandleColor(Color{1, 0, 0, 1});
    list.SetScrollbarHandleWidth(11);
    // Has to follow SetScrollableAreaSize, since the scrollbar is fitted to the area's size.
    list.MatchScrollbarToScrollableArea();
    list.SetInvisibleBacking();
    return list;
}

UINewIndicator& UIBuilder::AddNewIndicatorTo(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = AddElementTo(inParent, "NEW Indicator", inX, inY);
    return rect.gameObject.AddComponent<UINewIndicator>();
}

UIIconLoot& UIBuilder::AddLootIconTo(GameObject& inParent, const Loot* inLoot, float inX, float inY) {
    GamePools* pools = GameServices::Get().pools;
    // The pools arrive in the third start-up stage, so a call made before then stops here with a
    // clear error.
    if (!pools || !pools->poolUILootIcons) throw std::logic_error("the loot-icon pool was never made");
    UIIconLoot& icon = *pools->poolUILootIcons->GetNext();
    icon.gameObject.SetParent(&inParent, false);
    // Set after the new parent, because the position is local to it and the pooled icon may still
    // hold an earlier one.
    icon.transform.SetLocalPosition(glm::vec2(inX, inY));
    // With null loot the icon keeps whatever content the pool handed it out with, and the caller
    // has to set it.
    if (inLoot) icon.SetLoot(*inLoot);
    return icon;
}

// Changes the anchor alone and applies no margin; the overload with an offset also places the
// element.
RectTransform& UIBuilder::AnchorElementTo(RectTransform& inRt, AnchorPos inPos) {
    inRt.SetAnchor(anchorPositions.at(inPos));
    return inRt;
}

RectTransform& UIBuilder::AnchorElementTo(RectTransform& inRt, AnchorPos inPos, glm::vec2 inOffset) {
    // The anchor goes first because the anchored position below is measured from it.
    AnchorElementTo(inRt, inPos);
    inRt.SetAnchoredPosition(inOffset + edgeBuffers.at(inPos));
    return inRt;
}

// Adds its own 30 to the margin from edgeBuffers: a zero offset ends at x -30 - 25 = -55 and y 30,
// so the element sits inside the corner.
RectTransform& UIBuilder::AnchorElementToBottomRight(RectTransform& inRt, glm::vec2 inOffset) {
    return AnchorElementTo(inRt, AnchorPos::BOTTOM_RIGHT, {inOffset.x - 30, inOffset.y + 30});
}

// The mirror image: a zero offset ends at x 30 + 25 = 55 and y 30.
RectTransform& UIBuilder::AnchorElementToBottomLeft(RectTransform& inRt, glm::vec2 inOffset) {
    return AnchorElementTo(inRt, AnchorPos::BOTTOM_LEFT, {inOffset.x + 30, inOffset.y + 30});
}

}  // namespace brim
