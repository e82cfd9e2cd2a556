/*
 * Builds the parts of the open book as children of the object passed in, drawing on the "town"
 * sprites and keeping no state between calls. Every helper reaches the builder through
 * GameServices, whose uiBuilder must therefore be set before the first call.
 */
#include "menus/common/BookLook.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

UIImage& TownImage(GameObject& inParent, const std::string& inName, float inX, float inY, bool inRaycast) {
    UIImage& image = Builder().AddImageTo(inParent, Builder().GetSprite("town", inName), inX, inY, inRaycast);
    image.SetNativeSize();
    return image;
}
}  // namespace

UIImage& BookLook::AddBookBackingImage(GameObject& inParent) { return TownImage(inParent, "book_backing", 0, 0, true); }

UIImage& BookLook::AddBookFrameImage(GameObject& inParent, int inSide, const std::string& inFrameName) {
    // The side acts as a sign on the x offset: -1 gives -133 and +1 gives 133, the same spots
    // GetLeftBookFramePosition and GetRightBookFramePosition return.
    return TownImage(inParent, "book_frame_" + inFrameName, static_cast<float>(inSide) * PAGE_X, FRAME_Y, false);
}

UISpriteAnimator& BookLook::AddBookPageTurnAnim(GameObject& inParent, int inSide) {
    // Sides -1 and +1 put the corner at x -244 and 244.
    UISpriteAnimator& anim = Builder().AddAnimatedSpriteTo(inParent, static_cast<float>(inSide) * 244.f, -103.f);
    anim.CreateAnimation("town", "book_pageturn", 3, 0.33f, AnimLoop::YOYO);
    if (UIImage* image = anim.Image()) image->SetNativeSize();
    // The corner is drawn for the right-hand page; the left one curls the other way.
    if (inSide != 1) anim.transform.SetLocalScale(glm::vec3(-1, 1, 1));
    return anim;
}

TextButton BookLook::AddBookButtonTo(GameObject& inParent, const std::string& inLabel, float inX, float inY) {
    UIImage& tab = TownImage(inParent, "book_button", inX, inY, true);
    // The x offset is half the width, so the box spans -72.5 to 72.5 around the tab.
    UIText& label =
        Builder().AddTextBoxTo(tab.gameObject, -72.5f, -12, 145, 30, Color::White(), 28, TextAlignment::Center, true);
    label.SetText(inLabel);
    UIBuilder::AllowAutosize(label);
    // The button sits on the tab's own object, which is also the label's parent, so moving or
    // hiding that object takes all three along.
    Button& button = Builder().AddButtonComponentTo(tab.gameObject, true);
    tab.gameObject.SetName("Btn " + inLabel);
    return TextButton(button, label);
}

}  // namespace brim
