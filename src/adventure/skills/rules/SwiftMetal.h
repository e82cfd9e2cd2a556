#pragma once
// SwiftMetal: the carpenter's thrown nails. The hit itself is plain damage; what sets it apart is its
// attack multiplier, which the save file in play may raise, so it keeps a class of its own for that:
// twice the user's attack, and four times once the carpenter's power-up quest is done and its reward
// claimed.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class SwiftMetal : public PlainDamage {
public:
    static constexpr float BASE_MULTIPLIER = 2.0f;
    static constexpr float POWERED_UP_MULTIPLIER = 4.0f;

    explicit SwiftMetal(std::string inId) : PlainDamage(std::move(inId)) {}

    void AugmentPropertiesBasedOnSaveFile(const SaveFile& inFile) override;
};

}  // namespace brim
