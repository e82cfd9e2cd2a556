#pragma once
// ScreenFXFactory: the long-lived owner of every screen effect. It holds the pool of 500 sprite effects and
// the pool of 40 text effects, made once at start-up as scene objects that survive scene loads; hands
// effects out by id; offers the ready-made compositions callers would otherwise build from setters
// (particle bursts, glow balls, radial bursts, air explosions, flying keys, the dark lord's teleport,
// screen captures); clears effects when a scene changes or an object goes away; and keeps text effects
// in the current language's font.
//
// Both pools grow when play asks for more than they hold: a busy battle with a 41st number on screen
// shows it rather than stopping the game. The first grown members, up to as many again as each pool holds
// (twice as many for sprite effects, whose busiest skills go past a thousand), come back like the others
// and are kept: a deluge cast twice makes its extra bubbles once. Grown members past those serve once and
// are let go again by ClearFX.

#include <functional>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "core/pools/ObjectPool.h"
#include "engine/scene/Color.h"
#include "presentation/fx/SpriteFX.h"
#include "presentation/fx/TextFX.h"

namespace brim {

class Canvas;
class Component;
class GameObject;
class RenderTexture;
class Texture;
class World;

// The size in pixels of a capture that shows what the main camera shows on a screen of that size: the
// native width or height, whichever fits, and more of the scene along the other axis, up to a whole texel.
struct CaptureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const CaptureSize&, const CaptureSize&) = default;
    friend std::ostream& operator<<(std::ostream& ioOut, const CaptureSize& inSize);
};
CaptureSize CaptureTextureSize(int inScreenWidth, int inScreenHeight);

// What the main camera showed, and the middle of what it showed in the world: on an odd count of texels
// that lies half a texel off the camera's point, and a copy laid over the field is centred there.
struct ScreenCapture {
    std::shared_ptr<Texture> texture;
    glm::vec2 middle{0.f};
};

class ScreenFXFactory : public IGlobalEventListener {
public:
    static constexpr std::size_t SPRITE_FX_POOL_SIZE = 500;
    static constexpr std::size_t TEXT_FX_POOL_SIZE = 40;
    static constexpr std::size_t SPRITE_FX_KEPT_GROWN = 2 * SPRITE_FX_POOL_SIZE;
    static constexpr std::size_t TEXT_FX_KEPT_GROWN = TEXT_FX_POOL_SIZE;

    explicit ScreenFXFactory(World& inWorld);
    ~ScreenFXFactory() override;
    ScreenFXFactory(const ScreenFXFactory&) = delete;
    ScreenFXFactory& operator=(const ScreenFXFactory&) = delete;

    ObjectPool<SpriteFX> spriteFXPool{true};
    ObjectPool<TextFX> textFXPool{true};
    std::vector<std::string> multicolorParticleTypes;
    std::vector<Color> multicolorColors;
    std::unique_ptr<RenderTexture> captureTex;
    int captureTexScreenWidthCreatedFor = 0;
    int captureTexScreenHeightCreatedFor = 0;

    SpriteFX& RequestSpriteFX(std::string_view inId);
    TextFX& RequestTextFX(std::string inText);
    SpriteFX& RequestLordTeleport(const std::string& inLordId, glm::vec2 inPosition);
    SpriteFX& RequestAirExplosion(std::string_view inId, glm::vec2 inPosition);
    void CreateAirEndExplosion(glm::vec2 inPosition);
    void RequestParticleBurst(std::string_view inFxType, glm::vec2 inOrigin, int inCount, float inScale,
                              std::optional<Color> inTint = std::nullopt, Canvas* inCanvas = nullptr);
    void RequestMulticolorParticleBurst(glm::vec2 inOrigin, int inCount, float inGravity, float inMaxXMov,
                                        float inMinYMov, float inMaxYMov, Canvas* inCanvas = nullptr,
                                        float inFadeAmt = 0.f);
    void RequestGlowBalls(glm::vec2 inOrigin, int inCount, float inXSpread, float inYSpread,
                          std::optional<Color> inTint = std::nullopt, Canvas* inCanvas = nullptr);
    void RequestRadialBurst(glm::vec2 inOrigin, int inCount, Color inTintColor, float inPushOutAmt,
                            Canvas* inCanvas = nullptr);
    using FinishHandler = std::function<void(ScreenFX&)>;
    SpriteFX& RequestDungeonKeyAndSendOffScreen(Canvas* inAboveCanvas, FinishHandler OnFinish = nullptr);
    SpriteFX& RequestDungeonKeyAndSendToPosition(Canvas* inAboveCanvas, glm::vec2 inDestination,
                                                 FinishHandler OnFinish = nullptr);
    // A copy of what the main camera shows, laid over the field it copies.
    SpriteFX& RequestScreenCaptureFX();
    // What the main camera shows, as a texture of its own (none when nothing draws: a run without a window).
    ScreenCapture GrabScreen();
    void UpdateCaptureTex();
    void UpdateTextFXFont();
    void ClearAllSpriteFXParentedBy(const GameObject& inParent);
    void ClearFX();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // An effect destroyed by the scene rather than returned: it leaves its pool.
    void Forget(ScreenFX& inEffect);

private:
    template <typename T>
    std::shared_ptr<T> MakeMember(const std::string& inName);
    template <typename T>
    void LetGoOfIdleOverflow(ObjectPool<T>& ioPool);

    World& world;
    GlobalEventQueue* eventQueue = nullptr;  // the bus it listens to, to leave it again
    GameObject* anchorObject = nullptr;
    Component* anchor = nullptr;  // owns the factory's delayed calls
};

}  // namespace brim
