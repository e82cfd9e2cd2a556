#pragma once
// TransitionController: the full-screen overlay that covers every change of module and that other screens
// borrow for their own fades to and from black or white. It lives on the start scene's object
// "Transition", a canvas with one child "Main Image" that fills the screen and never catches the pointer,
// so an opaque overlay still lets the game underneath be clicked.
//
// overUI puts the overlay above every menu (sorting order 15000, in front of every camera); without it, at
// 200 among the interface camera's canvases: above the whole scene and below the HUD and the menus. A
// fade-out ends with the canvas on and alpha 0, a fade-in with alpha 1.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace brim {

class Canvas;
class UIImage;
struct Sprite;

class TransitionController : public Component {
public:
    static constexpr int ORDER_OVER_UI = 15000;
    static constexpr int ORDER_UNDER_UI = 200;
    static constexpr const char* UI_CAMERA = "UI Camera";  // the shell's camera of the HUD and the menus

    Canvas* canvas = nullptr;
    UIImage* mainImage = nullptr;
    std::shared_ptr<const Sprite> blackSprite;
    std::shared_ptr<const Sprite> whiteSprite;
    float transitionDuration = 0.f;
    TweenRef twnTransition;

    // Builds the overlay on a new object of inParent's world: the canvas and its "Main Image".
    static TransitionController& Create(GameObject& inObject, std::shared_ptr<const Sprite> inBlack,
                                        std::shared_ptr<const Sprite> inWhite);

    void Init();
    // Covers the screen with whatever sprite the image shows; a running fade goes on.
    void Show();
    void ShowBlack(bool inOverUI);
    void ShowWhite(bool inOverUI);
    void FadeFromBlack(bool inOverUI, float inDuration, float inInitialAlpha);
    void FadeFromWhite(bool inOverUI, float inDuration, float inInitialAlpha);
    // Starts beside a running fade rather than stopping it.
    void FadeToWhite(bool inOverUI, float inDuration);

    float Alpha() const;
    bool IsFading() const;

protected:
    void Update() override;

private:
    void Cover(const std::shared_ptr<const Sprite>& inSprite, bool inOverUI, float inAlpha);
    void FadeOut(float inDuration);
    void StopFade();
};

}  // namespace brim
