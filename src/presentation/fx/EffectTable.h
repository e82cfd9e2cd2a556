#pragma once
// The effect table: what each sprite effect id shows. Animated ids play a flip-book of "fx_<id>_1" ..
// "fx_<id>_N" of the core atlas (of another atlas the frames are named without the "fx_"); a few ids show
// one fixed sprite; custom_sprite and gold_denomination show whatever the caller sets; every other id is
// the still sprite "fx_<id>" of the core atlas.

#include <optional>
#include <string>
#include <string_view>

#include "presentation/anim/AnimationLoop.h"

namespace brim {

struct FXAnimation {
    AnimationLoop loop = AnimationLoop::NONE;
    float delay = 0.f;  // seconds per frame
    int frames = 0;
    std::string_view atlas = "core";
};

struct FXStill {
    std::string_view atlas = "core";
    std::string_view sprite;  // empty: the caller sets the sprite
    float alpha = 1.f;
};

class EffectTable {
public:
    EffectTable() = delete;

    static std::optional<FXAnimation> FindAnimation(std::string_view inId);
    // The still sprite of an id that is not animated: the fixed ones, else "fx_" + id of the core atlas.
    static FXStill StillFor(std::string_view inId);
    // The animation's frame names: "fx_" + id (core) or the id itself, then "_1" .. "_N".
    static std::string AnimationName(std::string_view inId, const FXAnimation& inAnimation);
};

}  // namespace brim
