#pragma once
// CanvasFader: a menu's own widgets stepping back out of sight while something stands over them, and
// coming back once it is gone. A smaller card or dialog laid over a larger one would otherwise be framed
// by the larger one's edges; faded out, what lies over it stands alone. Every step moves all the groups
// together towards hidden or shown by the time passed, back at the rate they went: once a cover has
// gone, they are whole again within as long as it stood.

#include <vector>

namespace brim {

class CanvasGroup;
class GameObject;

class CanvasFader {
public:
    struct Options {
        // From fully shown to fully hidden, and back.
        float seconds = 0.2f;
        // While stepping back, the groups let the pointer through to whatever stands where they are.
        bool passPointerWhileOut = false;
    };

    CanvasFader() = default;
    explicit CanvasFader(Options inOptions) : options(inOptions) {}

    // A group added while the others stand back, or on their way, joins them where they are at once: it
    // never shows, or takes the pointer, for a frame over what covers them.
    void Add(CanvasGroup& inGroup);
    // The group on inObject, made where it has none.
    void Add(GameObject& inObject);

    // Moves towards hidden while inOut holds, towards shown otherwise, and applies the result to every
    // group; answers it, for what fades along without a group (a sprite in the scene).
    float Step(bool inOut, float inDeltaTime);
    float Alpha() const { return alpha; }

private:
    Options options;
    std::vector<CanvasGroup*> groups;
    float alpha = 1.f;
    bool out = false;  // as the last step was told

    void Apply(CanvasGroup& inGroup) const;
};

}  // namespace brim
