#pragma once
// SpriteRef: a picture named by the rules — its atlas and its name there. The rules name pictures and
// never load them; the views look them up.

#include <string>
#include <string_view>

namespace brim {

struct SpriteRef {
    std::string_view atlas;
    std::string name;
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace brim
