#pragma once
// A small stage for the view tests: an app on the virtual clock, a bundle manager whose atlases hold
// sprites made on the spot (each a small square named as asked), the global event bus, and the view
// services pointing at them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/app/App.h"
#include "engine/assets/AtlasLayout.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"

namespace brim::test {

// An atlas of inNames, every sprite inSize pixels square with its pivot at the centre, all on one page.
inline std::shared_ptr<const SpriteAtlas> MakeAtlas(const std::string& inAtlas, const std::vector<std::string>& inNames,
                                                    int inSize = 4) {
    std::string json = R"({ "atlas": ")" + inAtlas + R"(", "pages": [")" + inAtlas + R"(_0.png"], "sprites": [)";
    for (std::size_t i = 0; i < inNames.size(); ++i) {
        if (i) json += ",";
        json += R"({ "name": ")" + inNames[i] + R"(", "page": 0, "x": 0, "y": 0, "w": )" + std::to_string(inSize) +
                R"(, "h": )" + std::to_string(inSize) + R"(, "ox": 0, "oy": 0, "sw": )" + std::to_string(inSize) +
                R"(, "sh": )" + std::to_string(inSize) + R"(, "px": 0.5, "py": 0.5 })";
    }
    json += "] }";
    Image pixels{.width = inSize,
                 .height = inSize,
                 .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(inSize * inSize * 4), 255)};
    auto page = std::make_shared<const TexturePage>(inAtlas + "_0", std::move(pixels));
    return std::make_shared<const SpriteAtlas>(AtlasLayout::Parse(json, inAtlas + ".json"),
                                               std::vector<std::shared_ptr<const TexturePage>>{page});
}

// Frame names name_1 .. name_N.
inline std::vector<std::string> Frames(const std::string& inName, int inCount) {
    std::vector<std::string> names;
    for (int i = 1; i <= inCount; ++i) names.push_back(inName + "_" + std::to_string(i));
    return names;
}

class ViewFixture : public testing::Test {
protected:
    ViewFixture() {
        ViewServices::Reset();
        services.bundleManager = &bundles;
        services.globalEventQueue = &events;
        ViewServices::Dice().Seed(7);
    }
    ~ViewFixture() override { ViewServices::Reset(); }

    void Link(const std::string& inAtlas, const std::vector<std::string>& inNames, int inSize = 4) {
        bundles.LinkAtlas(inAtlas, MakeAtlas(inAtlas, inNames, inSize));
    }
    World& world() { return app.GetWorld(); }
    void Step(int inCount = 1) { app.Steps(inCount); }

    BundleManager bundles{"unused"};
    GlobalEventQueue events;
    GameServices services;
    ScopedGameServices installed{services};
    App app;
};

}  // namespace brim::test
