/*
 * Sets up what the effect tests share: atlases with frame names to look up, a fixed HUD for loot
 * to fly to, an event log and a factory on the fixture's world. The constructor links the art, the
 * listener and the HUD before it makes the factory, so a test body can request effects at once.
 * Tests then step the world and read the outcome from the pool, the effect or the log.
 */
#pragma once
// The effects factory on the view stage, with atlases holding the frames the tests play and a listener
// that writes down every global event.

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "presentation/ViewFixture.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "presentation/fx/TextFX.h"

namespace brim::test {

class EventLog : public IGlobalEventListener {
public:
    std::vector<std::string> events;
    // Keeps the name alone, in order of arrival, so a test can compare the whole list; sender and
    // arguments are dropped.
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) override {
        events.emplace_back(inEvent);
    }
};

class FixedHud : public ILootDestinations {
public:
    glm::vec2 GetGoldBagPosition() const override { return {-2.f, 1.5f}; }
    glm::vec2 GetEssenceBottlePosition() const override { return {-1.f, 1.5f}; }
    glm::vec2 GetCurrencyDisplayPosition() const override { return {-3.f, 1.7f}; }
};

class FXFixture : public ViewFixture {
protected:
    FXFixture() {
        std::vector<std::string> core = {"fx_particle", "fx_particle_7", "fx_glow_ball", "_shadow01", "fx_rubble_med"};
        for (const char* still : {"particle_2", "particle_3", "particle_4", "particle_5", "particle_8", "particle_9",
                                  "particle_13", "particle_16", "particle_17", "particle_18"})
            core.push_back(std::string("fx_") + still);
        auto add = [&core](const std::string& inName, int inCount) {
            for (auto& name : Frames(inName, inCount)) core.push_back(name);
        };
        add("fx_hit", 5);
        add("fx_sparkle_big_1", 5);
        add("fx_star_twinkle", 5);
        add("fx_smoke_poof", 6);
        add("fx_radial_burst", 5);
        add("fx_sparkle", 3);
        add("fx_key", 16);
        add("fx_air_explosion_1", 8);
        add("fx_air_explosion_end", 7);
        Link("core", core);
        // The second lord gets a first frame and no others, so its teleport has to take later
        // frames from the dark_lord set.
        std::vector<std::string> adventure = Frames("dark_lord_teleport", 4);
        adventure.push_back("dark_lord_teleport_x");
        adventure.push_back("darkest_lord_teleport_1");
        Link("adventure", adventure);
        Link("items", {"i45"});
        events.AddListener(log);
        ViewServices::lootDestinations = &hud;
        factory = std::make_unique<ScreenFXFactory>(world());
    }
    // The factory goes first, while the world, the HUD and the log are still there.
    ~FXFixture() override { factory.reset(); }

    std::size_t ActiveSprites() const { return factory->spriteFXPool.ActiveCount(); }
    // An effect without a sprite gives an empty string, which is how tests check for invisible
    // ones.
    std::string Shown(const SpriteFX& inEffect) const {
        const auto& sprite = inEffect.spriteRenderer->GetSprite();
        return sprite ? sprite->name : "";
    }

    EventLog log;
    FixedHud hud;
    std::unique_ptr<ScreenFXFactory> factory;
};

}  // namespace brim::test
