#pragma once
// SwiftMetal: the carpenter's thrown nails. The hit itself is plain damage; what sets it apart is its
// attack multiplier, which the save file in play may raise, so it keeps a class of its own for that.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class SwiftMetal : public PlainDamage {
public:
    explicit SwiftMetal(std::string inId) : PlainDamage(std::move(inId)) {}
};

}  // namespace brim
