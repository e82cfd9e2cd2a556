#pragma once
// Material values are named as the shaders name their uniforms ("_FlashStrength", "_ColorMap"). Each name
// is turned into a small number once, so that per-frame code compares numbers, not strings.

#include <string>
#include <string_view>

namespace brim {

class ShaderProperty {
public:
    // The same name always gives the same id, for the life of the process.
    static int Id(std::string_view inName);
    static const std::string& Name(int inId);
};

}  // namespace brim
