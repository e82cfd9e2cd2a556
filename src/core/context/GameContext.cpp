/*
 * Setters here store a few inputs and, in the same call, the values that follow from them, in
 * static structs which the rest of the game reads through const references. A trip's order moves
 * in one direction: a screen fills nextTrip, and BeginTrip copies it to the running trip and
 * leaves a trimmed order behind. Reset assigns over the same objects, so the references stay
 * bound.
 */
#include "core/context/GameContext.h"

#include <array>
#include <stdexcept>

#include "core/locale/Locale.h"

namespace brim {

void GameContext::SetNativeSizeAndFPS(int inWidth, int inHeight, int inFPS) {
    screen.nativeWidth = inWidth;
    screen.nativeHeight = inHeight;
    screen.halfNativeWidth = inWidth / 2;
    screen.halfNativeHeight = inHeight / 2;
    // The edges come from the integer halves, so an odd size loses a pixel: height 371 gives 185
    // and -185, a span of 370.
    screen.windowLeft = -screen.halfNativeWidth;
    screen.windowRight = screen.halfNativeWidth;
    screen.windowTop = screen.halfNativeHeight;
    screen.windowBottom = -screen.halfNativeHeight;
    screen.fps = inFPS;
    screen.frameTime = 1.f / static_cast<float>(inFPS);
    screen.nativeAspectRatio = static_cast<float>(inWidth) / static_cast<float>(inHeight);
    screen.nativeOrthographicCamSize = static_cast<float>(inHeight) / 100.f * 0.5f;
    // 23 pixels in from the right and bottom edges: 660 by 371 gives 307 and -162.
    screen.closeButtonX = screen.halfNativeWidth - 23;
    screen.closeButtonY = 23 - screen.halfNativeHeight;
}

void GameContext::SetMinAndMaxAspectRatios(float inMin, float inMax) {
    screen.minAspectRatio = inMin;
    screen.maxAspectRatio = inMax;
}

const VersionInfo& GameContext::VERSION() {
    // Reset empties the version too, so SetVersion must run again before the next read.
    if (!build.version) throw std::logic_error("The build version is read before it was set");
    return *build.version;
}

void GameContext::SetPlatform(Platform inPlatform) {
    build.platform = inPlatform;
    build.isMobile = inPlatform == Platform::IOS || inPlatform == Platform::GOOGLE_PLAY;
    build.isDesktop = inPlatform == Platform::STEAM;
    build.isWeb = inPlatform == Platform::WEB;
    build.allowAds = build.isMobile;
}

std::string GameContext::GetPlatformName(const Locale& inLocale) {
    switch (build.platform) {
        case Platform::STEAM:
            return inLocale.Get("STEAM");
        case Platform::GOOGLE_PLAY:
            return inLocale.Get("GOOGLE");
        case Platform::IOS:
            return inLocale.Get("IOS");
        default:
            return "-";
    }
}

std::string GameContext::GetPlatformCloudName(const Locale& inLocale) {
    switch (build.platform) {
        case Platform::STEAM:
            return inLocale.Get("STEAM_CLOUD");
        case Platform::GOOGLE_PLAY:
            return inLocale.Get("GOOGLE_CLOUD");
        case Platform::IOS:
            return inLocale.Get("IOS_CLOUD");
        default:
            return "-";
    }
}

std::string GameContext::GetInteractionModeAsLocalizedString(const Locale& inLocale) {
    switch (build.interactionMode) {
        case InteractMode::TOUCH:
            return inLocale.Get("TAP");
        case InteractMode::MOUSE:
            return inLocale.Get("CLICK");
        default:
            throw std::logic_error("localized string does not exist for interaction mode: " +
                                   std::string(EnumName(build.interactionMode)));
    }
}

void GameContext::SetGameAnimationSpeed(float inSpeed) {
    build.animationSpeedMod = inSpeed;
    // The reciprocal turns a speed of 2 into a duration factor of 0.5; inSpeed must not be zero.
    build.animationTimeMod = 1.f / inSpeed;
}

const Rgba& GameContext::GetRarityColor(Rarity inRarity) {
    // Indexed by the enum's number, so the order must follow Rarity's values.
    static constexpr std::array<Rgba, 5> colors = {COLOR_COMMON, COLOR_UNCOMMON, COLOR_RARE, COLOR_LEGENDARY,
                                                   COLOR_MYTHIC};
    // A negative number wraps to a huge unsigned index, so the single upper check rejects it too.
    const auto index = static_cast<std::size_t>(inRarity);
    if (index >= colors.size())
        throw std::out_of_range("No colour for rarity " + std::to_string(static_cast<int>(inRarity)));
    return colors[index];
}

const TripOrder& GameContext::BeginTrip() {
    // Copied before nextTrip is replaced, or the challenge and other settings would be lost.
    // Callers get a reference to this same object, so EndTrip or another BeginTrip changes what
    // they see.
    trip.running = nextTrip;
    TripOrder next;
    next.dungeon = nextTrip.dungeon;
    next.cutscene = nextTrip.cutscene;
    nextTrip = std::move(next);
    return trip.running;
}

void GameContext::Reset() {
    screen = Screen{};
    build = Build{};
    canvasScaleFactor = 1.f;
    nextTrip = TripOrder{};
    trip = Trip{};
    // A new boolean switch must join this list, or it keeps its value through a Reset.
    for (bool* each : {&DEBUG_SHOW_FPS, &m_DEBUG_ALLOW_MOBILE_RESOLUTIONS_ON_DESKTOP, &DEBUG_INVINCIBLE_CHARACTERS,
                       &DEBUG_INFINITE_MP, &DEBUG_INVINCIBLE_ENEMIES, &DEBUG_ALWAYS_SPAWN_ESSENCE, &DEBUG_WEAK_ENEMIES,
                       &DEBUG_MAX_DUNGEON_KEYS, &DEBUG_CONSTANT_TREASURE, &DEBUG_CONSTANT_AMBUSH, &DEBUG_USE_TEST_SPAWN,
                       &DEBUG_SHOW_ENEMY_HP, &DEBUG_CONSTANT_DOORS, &DEBUG_REMOVE_REWARD_AD_WAIT_TIME,
                       &DEBUG_SKIP_ARENA_WAIT_TIME, &DEBUG_SKIP_REWARD_ADS, &DEBUG_SKIP_INTERSTITIAL_ADS,
                       &DEBUG_SKIP_AUTO_BACKUPS, &m_DEBUG_FORCE_UPLOAD_FILES_WITH_LESS_PLAYTIME})
        *each = false;
    DEBUG_DUNGEON_START_LEVEL = 0;
    // Starts at 1, as in the header, so it cannot share the zeroing above.
    DEBUG_TEST_SPAWN_NUM = 1;
    DEBUG_BATTLE_SPEED = 1.f;
    DEBUG_FORCE_DOOR_RESULT = 0;
}

}  // namespace brim
