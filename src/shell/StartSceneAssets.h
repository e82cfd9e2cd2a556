#pragma once
// What the start scene hands the root object: the fonts per character set, the materials of the shader
// folder, the eleven atlases, the folders it reads, and the launch's platform and seed. The game's host
// loads these before the root object is made, as a scene file would hold them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/context/Platform.h"
#include "core/locale/Language.h"

namespace brim {

class Font;
class MaterialRegistry;
class SpriteAtlas;

struct StartSceneAssets {
    std::shared_ptr<Font> fontLatinAndCyrillic;
    // The Chinese and Korean faces are many megabytes of glyphs that most players never see, so they are
    // loaded when a text first needs them; these load them.
    std::function<std::shared_ptr<Font>()> fontChinese;
    std::function<std::shared_ptr<Font>()> fontKorean;
    const MaterialRegistry* materials = nullptr;
    // By atlas id: "core", "ui", "town", "tavern", "character", "enemy", "enemy2", "ore", "adventure",
    // "items", "relics".
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    std::filesystem::path bundleFolder;  // holds "audio/" and "not_atlassed.json"
    std::filesystem::path dataRoot;      // holds "data/VERSION" and the other text assets
    std::filesystem::path saveFolder;
};

struct LaunchSettings {
    Platform platform = Platform::STEAM;
    std::optional<std::uint64_t> seed;
    std::string serverUrl;
    // A language for this run instead of the one the save data prefers (scripted runs).
    std::optional<Language> language;
};

}  // namespace brim
