// The effects against the game's own baked art: every sprite the effect table asks for is drawn, and a
// frame of a busy battle's effects is drawn through the real renderer and saved for looking at
// (BRIMHOLD_SHOTS=<folder> keeps the picture).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "presentation/camera/CameraController.h"
#include "presentation/fx/EffectTable.h"
#include "presentation/fx/FX.h"
#include "presentation/fx/FXFixture.h"

namespace brim::test {
namespace {

// The baked assets beside the test program, as the game finds them.
std::filesystem::path AssetFolder() {
    // A folder named in the environment wins and is used as given. Otherwise the assets are looked
    // for beside the running program, found through /proc, which ties this path to Linux.
    if (const char* set = std::getenv("BRIMHOLD_ASSETS")) return set;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::shared_ptr<const SpriteAtlas> LoadBaked(const std::string& inAtlas) {
    const auto path = AssetFolder() / "atlases" / (inAtlas + ".json");
    // An absent file gives null instead of an error, which lets the tests skip on a machine
    // without baked art.
    return std::filesystem::exists(path) ? SpriteAtlas::Load(path.string()) : nullptr;
}

TEST(BakedEffects, EverySpriteTheTableNamesIsDrawn) {
    auto core = LoadBaked("core");
    auto adventure = LoadBaked("adventure");
    auto items = LoadBaked("items");
    if (!core || !adventure || !items) GTEST_SKIP() << "no baked atlases beside the test program";
    std::vector<std::string> missing;
    // Collects what is absent instead of failing at once, so one run names all the gaps. An atlas
    // name other than core or adventure is looked up in items.
    auto need = [&](std::string_view inAtlas, const std::string& inName) {
        const auto& atlas = inAtlas == "core" ? core : inAtlas == "adventure" ? adventure : items;
        if (!atlas->Contains(inName)) missing.push_back(std::string(inAtlas) + "/" + inName);
    };
    for (std::string_view id : FX::All()) {
        // An animation takes precedence over a still. An id with neither, or whose still has an
        // empty sprite name, asks for nothing.
        if (auto animation = EffectTable::FindAnimation(id)) {
            // Frames are numbered from 1, so an animation of three frames needs the names ending
            // in _1, _2 and _3.
            for (int frame = 1; frame <= animation->frames; ++frame)
                need(animation->atlas, EffectTable::AnimationName(id, *animation) + "_" + std::to_string(frame));
        } else if (const FXStill still = EffectTable::StillFor(id); !still.sprite.empty()) {
            need(still.atlas, std::string(still.sprite));
        }
    }
    need("core", "fx_key_1");  // the key that flies into a lock
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

class EffectShot : public ViewFixture {
protected:
    // The picture's centre is pixel 330, 186, the origin for the pixel sums at the end of the
    // test.
    static constexpr int WIDTH = 660, HEIGHT = 372;

    TestGraphics& graphics = TestGraphics::Get();
};

TEST_F(EffectShot, ABattleFrameOfEffectsDrawsInColourWhereItWasPut) {
    auto core = LoadBaked("core");
    auto adventure = LoadBaked("adventure");
    const auto fonts = AssetFolder() / "fonts";
    if (!core || !adventure || !std::filesystem::exists(fonts / "latin.json"))
        GTEST_SKIP() << "no baked assets beside the test program";
    bundles.LinkAtlas("core", core);
    bundles.LinkAtlas("adventure", adventure);
    bundles.LinkAtlas("items", LoadBaked("items"));
    ViewServices::materials = &graphics.materials;
    auto latin = Font::LoadWithOutline(fonts, "latin");
    services.fonts.mainFont = latin;
    services.fonts.fontMaterialDefault = graphics.materials.Get("fontDefault").get();

    RenderTexture target(WIDTH, HEIGHT);
    auto& camera = world().Create("Main Camera").AddComponent<Camera>();
    // The cast matters: 660 / 372 in whole numbers would be 1 instead of about 1.77. The pixel
    // checks below count on this size showing one unit as 100 pixels.
    camera.SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(WIDTH) / HEIGHT));
    // The pixel checks compare against these same three bytes, so the two places must change
    // together.
    camera.SetClear(CameraClear::SOLID_COLOR, Color::FromBytes(28, 24, 52));
    camera.SetTarget(&target);

    ScreenFXFactory factory(world());
    // Left: cuts and blows; middle: fire and light; right: loot and text.
    factory.RequestSpriteFX(FX::SLASH_LARGE).SetPosition({-2.4f, 0.6f});
    factory.RequestSpriteFX(FX::HIT_BIG).SetPosition({-2.4f, -0.7f});
    factory.RequestSpriteFX(FX::CLAW).SetPosition({-1.5f, 0.6f});
    factory.RequestSpriteFX(FX::EXPLOSION_1).SetPosition({-0.3f, 0.5f});
    factory.RequestSpriteFX(FX::LIGHTNING_BOLT).SetPosition({0.6f, 0.6f});
    factory.RequestRadialBurst({-0.3f, -0.9f}, 8, {1.f, 0.6f, 0.1f, 1.f}, 0.25f);
    factory.RequestGlowBalls({0.7f, -0.9f}, 6, 0.6f, 0.3f, Color{0.4f, 0.9f, 1.f, 1.f});
    factory.RequestSpriteFX(FX::ITEM_BAG_LEGENDARY).SetPosition({1.7f, 0.8f});
    factory.RequestSpriteFX(FX::PLAYER_LOOT_BAG).SetPosition({2.2f, 0.8f});
    factory.RequestSpriteFX(FX::KEY).SetPosition({2.7f, 0.8f});
    factory.RequestSpriteFX(FX::WOOD).SetPosition({1.2f, 0.8f});
    TextFX& damage = factory.RequestTextFX("-1,204");
    damage.SetColor({1.f, 0.25f, 0.2f, 1.f});
    damage.SetPosition({2.2f, -0.2f});
    TextFX& heal = factory.RequestTextFX("+88");
    heal.SetColor({0.4f, 1.f, 0.4f, 1.f});
    heal.SetPosition({2.2f, -0.8f});
    // Lets the effects get under way before the picture is taken.
    Step(8);
    ASSERT_TRUE(camera.Render());
    // Read before the screen capture is requested, so neither the saved picture nor the checks on
    // it can contain the capture effect.
    const auto pixels = target.ReadPixels();

    // A capture of the screen: a texture sized for what the camera shows, drawn one unit per 100 pixels.
    auto& controller = camera.gameObject.AddComponent<CameraController>();
    // The controller is registered as the main camera before the capture is requested.
    services.mainCamera = &controller;
    SpriteFX& capture = factory.RequestScreenCaptureFX();
    // The size follows the renderer's screen, not the 660 by 372 target the camera draws into
    // here.
    const CaptureSize size = CaptureTextureSize(graphics.renderer->ScreenWidth(), graphics.renderer->ScreenHeight());
    ASSERT_NE(capture.captureTex, nullptr);
    EXPECT_EQ(capture.captureTex->Width(), size.width);
    EXPECT_EQ(capture.captureTex->Height(), size.height);
    EXPECT_FLOAT_EQ(capture.transform.LocalScale().x, static_cast<float>(size.width) / 100.f);
    EXPECT_EQ(capture.spriteRenderer->Properties().GetTexture("_MainTex"), capture.captureTex);
    EXPECT_EQ(camera.Target(), &target) << "the camera draws where it drew before";
    capture.Remove();
    EXPECT_EQ(capture.captureTex, nullptr) << "the effect lets go of its capture";

    // Saved ahead of the pixel checks, so a run that fails them still leaves a picture to look at.
    if (const char* shots = std::getenv("BRIMHOLD_SHOTS")) {
        std::filesystem::create_directories(shots);
        WritePng(std::filesystem::path(shots) / "effects_battle.png", WIDTH, HEIGHT, pixels);
    }
    // Around each spot, something other than the backdrop is drawn (the explosion stands on its point, so
    // its middle is a third of a unit above it); far from them nothing is.
    auto drawnNear = [&](glm::vec2 inWorld, int inRadius) {
        // World units become pixels from the centre, with y turned over because rows run downward:
        // the spot -2.4, 0.6 is column 330 - 240 = 90 and row 186 - 60 = 126.
        const int cx = WIDTH / 2 + static_cast<int>(inWorld.x * 100.f);
        const int cy = HEIGHT / 2 - static_cast<int>(inWorld.y * 100.f);
        int drawn = 0;
        // A radius of 6 covers 13 by 13, or 169 pixels. Nothing clips the square, so a spot must
        // lie at least the radius inside the picture.
        for (int y = cy - inRadius; y <= cy + inRadius; ++y) {
            for (int x = cx - inRadius; x <= cx + inRadius; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)) * 4;
                // A pixel counts once if its red, green or blue differs from the backdrop; alpha
                // is not looked at.
                drawn += pixels[i] != 28 || pixels[i + 1] != 24 || pixels[i + 2] != 52;
            }
        }
        return drawn;
    };
    for (glm::vec2 spot : {glm::vec2{-2.4f, 0.6f}, glm::vec2{-0.3f, 0.82f}, glm::vec2{1.7f, 0.8f},
                           glm::vec2{2.2f, -0.2f}, glm::vec2{0.f, -0.9f}})
        EXPECT_GT(drawnNear(spot, 6), 8) << spot.x << ", " << spot.y;
    // This spot is column 40, row 346, away from the effects placed above. The count must be
    // exactly zero, so a single stray pixel fails.
    EXPECT_EQ(drawnNear({-2.9f, -1.6f}, 6), 0);
    // The damage number is drawn in its red.
    int red = 0;
    // Rows 196 to 215 and columns 520 to 579 frame the number, whose position 2.2, -0.2 is column
    // 550, row 206.
    for (int y = 186 + 10; y < 186 + 30; ++y)
        for (int x = 330 + 190; x < 330 + 250; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)) * 4;
            // The text colour 1, 0.25, 0.2 is about 255, 64, 51 in bytes and passes all three
            // limits, while the backdrop fails on red.
            red += pixels[i] > 200 && pixels[i + 1] < 120 && pixels[i + 2] < 120;
        }
    EXPECT_GT(red, 10);
}

}  // namespace
}  // namespace brim::test
