#pragma once
// Achievement: one of the 32 marks a file can earn, known to the platform's game services by its
// plugin name. The catalogue is built once at start-up and never changes; a file keeps only the
// numbers of those it has unlocked. A hidden one shows question marks in the info book until earned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brim {

struct Sprite;

class Achievement {
public:
    static constexpr int COUNT = 32;

    // Fills the catalogue with the 32 achievements in id order, replacing any built before.
    static void CreateAchievements();
    static const std::vector<Achievement>& achievements();
    // The achievement of that id, or none.
    static const Achievement* GetAchievement(std::int32_t inId);

    Achievement(std::int32_t inId, std::string inPluginId, bool inIsHidden)
        : _id(inId), _pluginId(std::move(inPluginId)), _isHidden(inIsHidden) {}

    std::int32_t id() const { return _id; }
    const std::string& pluginId() const { return _pluginId; }
    bool isHidden() const { return _isHidden; }
    // "ACHIEVEMENT_<id>_NAME" and "ACHIEVEMENT_<id>_DESC", localised.
    std::string name() const;
    std::string description() const;
    // "achievement_<id>" of the "ui" atlas.
    std::string SpriteName() const { return "achievement_" + std::to_string(_id); }

private:
    std::int32_t _id;
    std::string _pluginId;
    bool _isHidden;
};

}  // namespace brim
