// Pixel art keeps square pixels on the menus: every picture a menu builds is drawn at a whole-number scale
// of its own size (a mirror is fine) and turned, if at all, by quarter turns. A picture at 1.5 or 0.7, or
// a sword laid at 45 degrees, shows some of its pixels wider than others.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/guild/UIMenuGuildRewards.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/items/UIMenuChoosePlating.h"
#include "menus/party/PartyMenusFixture.h"
#include "ui/GamePools.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {
namespace {

class PictureScalesTest : public test::PartyMenusFixture {
protected:
    PictureScalesTest() {
        pictures.LoadBundle(BundleManager::NOT_ATLASSED);  // the credits' title
        services.bundleManager = &pictures;
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }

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
            if (child->GetComponent<UIImage>() && child->ActiveSelf()) {
                if (!Whole(x) || !Whole(y)) ioFaults.push_back(path + " at scale " + std::to_string(x));
                if (std::abs(std::fmod(turn, 90.f)) > 1e-3f)
                    ioFaults.push_back(path + " turned " + std::to_string(turn));
            }
            Walk(*child, x, y, turn, path, ioFaults);
        }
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

}  // namespace
}  // namespace brim
