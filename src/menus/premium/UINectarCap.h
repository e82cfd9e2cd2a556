#pragma once
// UINectarCap: one large cap of a nectar delivery, standing for one reward line. It waits disabled until
// the caps have risen into place; a tap plays its turning animation and then reveals the reward (its loot
// icon and its text), with a white flash, a glow and rising glow balls. InstantReveal does the same at
// once, for a skipped delivery. ERevealed is raised when the glow has faded.

#include <optional>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "model/loot/Loot.h"

namespace brim {

class Button;
class UIIconLoot;
class UIImage;
class UISpriteAnimator;
class UIText;

class UINectarCap : public Component {
public:
    static constexpr int CAP_FRAMES = 5;
    static constexpr float CAP_FRAME_SECONDS = 1.f / 45.f;
    static constexpr float WHITE_FADE_SECONDS = 0.3f;
    static constexpr float GLOW_FADE_SECONDS = 0.5f;

    void Build();
    void SetReward(const Loot& inReward) { targetReward = inReward; }
    void AllowReveal();
    void ClickReveal();
    // Raises "cap could not reveal a null reward" when it stands for nothing.
    void InstantReveal();
    void Cleanup();

    bool RevealStarted() const { return revealStarted; }
    bool IsRevealed() const { return isRevealed; }
    Button& btnReveal() const { return *reveal; }
    UIText& txtReward() const { return *text; }

    Signal<> ERevealed;

private:
    void Reveal();

    ConnectionSet connections;
    UISpriteAnimator* animCap = nullptr;
    Button* reveal = nullptr;
    std::optional<Loot> targetReward;
    UIIconLoot* lootIcon = nullptr;
    UIText* text = nullptr;
    UIImage* imgCapFlash = nullptr;
    UIImage* imgCapFlashBack = nullptr;
    bool revealStarted = false;
    bool isRevealed = false;
};

}  // namespace brim
