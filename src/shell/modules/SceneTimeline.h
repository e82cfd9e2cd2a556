#pragma once
// SceneTimeline: a component with no behaviour of its own, put on a root object of a scripted scene so
// that the scene's delayed calls, tweens and routines belong to the scene and end with it. A module that
// plays a timed sequence runs it here rather than on the root object of the game, which outlives the
// scene and would call into a module that has already gone.

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

class SceneTimeline final : public Component {
public:
    // The timeline on the scene's root object of that name, which is created when the scene lacks it.
    static SceneTimeline& On(World& inWorld, std::string_view inRootName) {
        GameObject* root = inWorld.Find(inRootName);
        if (!root) root = &inWorld.Create(std::string(inRootName));
        if (auto* existing = root->GetComponent<SceneTimeline>()) return *existing;
        return root->AddComponent<SceneTimeline>();
    }
};

}  // namespace brim
