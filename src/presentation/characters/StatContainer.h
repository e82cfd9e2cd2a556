#pragma once
// StatContainer: the small readout beside a character during a trip — hp with its icon, mp with its
// icon (the chef's shows the ingredients he has left instead), and a row of up to four status icons. It
// stands beside the character rather than under it, so that it does not shake and hop along.
//
// A status slot belongs to a status by the name of its object ("icn_" + the status, or
// "icn_auto_crit"); a free slot is named "icn_" and draws nothing. The observer reads a slot's place to
// fly a new status there. Fifteen containers live for the whole run (GamePools::poolStatContainers).

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "model/status/StatusEffect.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class Character;
class SpriteRenderer;
class TextMesh;
class World;

class StatContainer : public PoolMember {
public:
    static constexpr float TEXT_SIZE = 2.3f;
    static constexpr float TEXT_MIN_SIZE = 1.f;
    static constexpr float TEXT_BOX_WIDTH = 0.5f;
    // What a party member's readout keeps clear of the narrowest view's edges, world units: like the
    // head-up display's own counters, no heart or digit sits against the frame.
    static constexpr float EDGE_MARGIN = 0.08f;

    Character* targetCharacter = nullptr;
    TextMesh* txtHp = nullptr;
    TextMesh* txtMp = nullptr;
    SpriteRenderer* rendrHp = nullptr;
    SpriteRenderer* rendrMp = nullptr;
    glm::vec2 statusContainerOrigin{0.f, -0.22f};
    GameObject* statusIconContainer = nullptr;
    std::array<SpriteRenderer*, 4> statusIcons{};
    bool activeInPool = false;

    void AttachToCharacter(Character& inCharacter);
    void SyncWithCharacter();
    void UpdateMPStatWithNumIngredientsAvailable(int inNum);
    void HideHP();
    void ShowHP();
    void HideMP();
    void ShowMP();
    void OnlyShowStatusEffects();
    bool StatusEffectIsListed(StatusEffectType inType) const;
    SpriteRenderer* GetNextAvailableStatusIcon() const;
    glm::vec3 GetPositionOfStatusIcon(StatusEffectType inType) const;

    // In use is its own flag: a character may hide a container it still holds.
    bool IsActiveInPool() const override { return activeInPool; }
    void InitForPool() override;
    void ActivateForPool() override;
    void DeactivateForPool() override;

    // The number as the readout shows it: plain below 100000, the short form from there.
    static std::string FormatStat(std::int64_t inValue);

protected:
    void Awake() override;

private:
    void SetNumber(TextMesh& ioText, std::string inText);
    float RoomForLabel(const TextMesh& inText) const;
};

// The 15 readouts of the run, made in the third start-up stage; none of them grows.
std::unique_ptr<MemberPool<StatContainer>> CreateStatContainerPool(World& inWorld, std::size_t inSize = 15);

}  // namespace brim
