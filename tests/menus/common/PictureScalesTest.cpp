// Pixel art keeps square pixels on the menus: every picture a menu builds is drawn at a whole-number scale
// of its own size (a mirror is fine) and turned, if at all, by quarter turns. A picture at 1.5 or 0.7, or
// a sword laid at 45 degrees, shows some of its pixels wider than others.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/trip/LogMessage.h"
#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/common/PixelFit.h"
#include "menus/guild/UIMenuGuildRewards.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/items/UIMenuChoosePlating.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIMenuHire.h"
#include "menus/results/UILogMessage.h"
#include "ui/GamePools.h"
#include "ui/builder/UIBuilder.h"
#include "ui/screens/UISplashScreen.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim::test {
namespace {

class PictureScalesTest : public PartyMenusFixture {
protected:
    PictureScalesTest() {
        pictures.LoadBundle(BundleManager::NOT_ATLASSED);  // the credits' title
        services.bundleManager = &pictures;
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }

    static constexpr int MIN_DRAWN = 8;

    static bool Whole(float inScale) {
        const float size = std::abs(inScale);
        return size >= 1.f - 1e-4f && std::abs(size - std::round(size)) < 1e-4f;
    }

    // Every picture under the menu, with its scale and turn as the menu places it.
    static void Walk(const GameObject& inObject, float inScaleX, float inScaleY, float inTurn,
                     const std::string& inPath, std::vector<std::string>& ioFaults) {
        for (GameObject* child : inObject.Children()) {
            const glm::vec3 scale = child->transform.LocalScale();
            const float x = inScaleX * scale.x, y = inScaleY * scale.y;
            const float turn = inTurn + child->transform.LocalRotation();
            const std::string path = inPath + "/" + child->Name();
            if (const UIImage* image = child->GetComponent<UIImage>(); image && child->ActiveSelf()) {
                if (!Whole(x) || !Whole(y)) ioFaults.push_back(path + " at scale " + std::to_string(x));
                if (std::abs(std::fmod(turn, 90.f)) > 1e-3f)
                    ioFaults.push_back(path + " turned " + std::to_string(turn));
                // A picture stretched over its rectangle is drawn at the rectangle's size: that too must be a
                // whole multiple of the picture (a flat fill of a few pixels may stretch as it likes).
                const RectTransform* rect = child->GetComponent<RectTransform>();
                const Sprite* sprite = image->GetSprite().get();
                if (rect && sprite && image->Type() == ImageType::SIMPLE && sprite->width >= MIN_DRAWN &&
                    sprite->height >= MIN_DRAWN && rect->AnchorMin() == rect->AnchorMax()) {
                    const glm::vec2 size = rect->SizeDelta();
                    if (!Whole(x * size.x / static_cast<float>(sprite->width)) ||
                        !Whole(y * size.y / static_cast<float>(sprite->height)))
                        ioFaults.push_back(path + " (" + sprite->name + ", " + std::to_string(sprite->width) + " x " +
                                           std::to_string(sprite->height) + ") drawn " + std::to_string(size.x * x) +
                                           " x " + std::to_string(size.y * y));
                }
            }
            Walk(*child, x, y, turn, path, ioFaults);
        }
    }

    static LogMessage Fallen(std::string_view inClass) {
        DeathLogFacts facts;
        facts.characterId = std::string(inClass);
        facts.characterName = "Someone";
        facts.floor = 3;
        return MakeDeathLogMessage(std::chrono::seconds(40), facts);
    }

    BundleManager pictures{"assets/bundles"};
    GamePools pools;
};

TEST_F(PictureScalesTest, EveryMenuPictureIsAtAWholeScaleAndUpright) {
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(100'000));
    const std::vector<std::pair<std::string, std::function<GameObject&()>>> menus = {
        {"arena", [&]() -> GameObject& { return uiSystem->RequestMenu<UIMenuArena>().gameObject; }},
        {"plating choice",
         [&]() -> GameObject& {
             auto& menu = uiSystem->RequestMenu<UIMenuChoosePlating>();
             menu.SetTargetPlating("30");
             return menu.gameObject;
         }},
        {"credits", [&]() -> GameObject& { return uiSystem->RequestMenu<UIMenuCredits>().gameObject; }},
        {"guild rewards", [&]() -> GameObject& { return uiSystem->RequestMenu<UIMenuGuildRewards>().gameObject; }},
        // The hire card's bust (76 pixels) in its frame of 75.
        {"hire card",
         [&]() -> GameObject& {
             auto& card = uiSystem->RequestMenu<UIMenuHire>();
             card.LinkToTownCharacterData(nullptr, nullptr, Patron("nectar_junkie"));
             return card.gameObject;
         }},
        // The trip log's rows: the set-out flag, and a fallen adventurer's face where his talking
        // portrait, a third of a pixel to each of its own, once stood.
        {"trip log",
         [&]() -> GameObject& {
             GameObject& host = uiSystem->RequestMenu<UIMenuCredits>().gameObject;
             float y = 0;
             for (const LogMessage& message : {MakeMomentLogMessage({}, "LOG_REVIVE", 1, "icon_log_start"),
                                               Fallen("thief"), Fallen("nurse"), Fallen("dark_lord")}) {
                 RectTransform& row = services.uiBuilder->AddElementTo(host, "Row " + message.iconSpriteName, 0, y);
                 row.gameObject.AddComponent<UILogMessage>().SetMessage(message);
                 y -= 30;
             }
             return host;
         }},
        {"splash",
         [&]() -> GameObject& {
             pictures.LoadBundle(BundleManager::AUDIO);  // the splash waits for both bundles
             return uiSystem->RequestMenu<UISplashScreen>().gameObject;
         }},
    };
    for (const auto& [name, open] : menus) {
        SCOPED_TRACE(name);
        GameObject& menu = open();
        Steps(2);
        std::vector<std::string> faults;
        Walk(menu, 1.f, 1.f, 0.f, name, faults);
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// The counters of gold, caps and essence (and of keys in a dungeon that counts them) show their icons and
// the shadow under their digits at their own size on every screen, never shrunk to a part of a pixel.
TEST_F(PictureScalesTest, TheCurrencyCountersShowTheirPicturesAtTheirOwnSize) {
    const float saved = GameContext::canvasScaleFactor;
    for (const float canvas : {1.f, 2.f, 3.f}) {
        GameContext::canvasScaleFactor = canvas;
        for (const bool keys : {false, true}) {
            SCOPED_TRACE(std::string(keys ? "keys" : "caps") + " on a canvas of " + std::to_string(canvas));
            GameObject& host = uiSystem->RequestMenu<UIMenuCredits>().gameObject;
            RectTransform& rect = services.uiBuilder->AddElementTo(host, "Currency Display", 0, 0);
            auto& counters = rect.gameObject.AddComponent<UIPanelCurrencyDisplay>();
            if (keys) counters.ShowKeysInPlaceOfCaps();
            Steps(1);
            std::vector<std::string> faults;
            Walk(rect.gameObject, 1.f, 1.f, 0.f, "currency", faults);
            for (const std::string& fault : faults) ADD_FAILURE() << fault;
            for (const UIText* figure : {&counters.txtGold(), &counters.txtCaps(), &counters.txtEssence()})
                EXPECT_TRUE(figure->Outline()) << "white figures on a pale street read only outlined";
            counters.Cleanup();
            uiSystem->DestroyAllMenus();
            Steps(1);
        }
    }
    GameContext::canvasScaleFactor = saved;
}

// A picture fitted to a room: at its own size when it fits, shrunk by whole screen pixels when it does
// not, and, asked to, enlarged by whole screen pixels as far as it still fits; a sprite without a trimmed
// rectangle, or one asked to keep its whole frame in the room, is measured by its frame.
TEST(PixelFit, APictureFitsItsRoomByWholeScreenPixels) {
    const struct {
        const char* what;
        float canvas;
        int drawn, frame;
        float room;
        bool enlarge;
        float scale;
        FitMeasure measure = FitMeasure::DRAWN;
    } cases[] = {
        {"fits: its own size", 2, 16, 20, 50, false, 1},
        {"fits, enlarged: six screen pixels a pixel", 2, 16, 20, 50, true, 3},
        {"fits, enlarged on a canvas of three", 3, 16, 20, 50, true, 3},
        {"exactly the room, enlarged: unchanged", 2, 50, 50, 50, true, 1},
        {"too large: one screen pixel a pixel", 2, 60, 60, 50, false, 0.5f},
        {"too large, enlarge asked: shrunk the same", 2, 60, 60, 50, true, 0.5f},
        {"untrimmed, measured by its frame", 2, 0, 20, 50, true, 2.5f},
        {"untrimmed and too large", 2, 0, 120, 50, false, 0.5f},
        {"asked to, measured by its frame, empty rows and all", 2, 16, 20, 50, true, 2.5f, FitMeasure::FRAME},
        {"its frame too large, though its drawn pixels fit", 2, 40, 60, 50, false, 0.5f, FitMeasure::FRAME},
    };
    const float saved = GameContext::canvasScaleFactor;
    for (const auto& each : cases) {
        GameContext::canvasScaleFactor = each.canvas;
        auto sprite = std::make_shared<Sprite>();
        sprite->width = sprite->height = each.frame;
        sprite->rect = {0, 0, each.drawn, each.drawn};
        EXPECT_FLOAT_EQ(FitWholePixels(sprite, each.room, each.enlarge, each.measure), each.scale) << each.what;
    }
    GameContext::canvasScaleFactor = saved;
}

}  // namespace
}  // namespace brim::test
