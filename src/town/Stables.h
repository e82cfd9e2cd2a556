#pragma once
// Stables: every pet the file owns, roaming a paddock, the equipped one marked. The town module opens it
// over a hidden town with the stables menu on top, and tears it down when that menu is withdrawn. A tap
// on a pet opens the shop's pet page with that pet featured; a newly bought pet is greeted with sparkles.
// The pets move themselves (PetSprite) and ask the stables where to go next.

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brim {

class PetSprite;

class Stables : public Component, public IGlobalEventListener {
public:
    static constexpr int MAX_SPARKLES = 20;

    std::vector<PetSprite*> loadedPets;  // back to front
    float sparkleTimer = 0.f;
    int sparklesShown = 0;
    Handle<PetSprite> sparkleTarget;
    float sortTimer = 0.f;

    // A point of the paddock, uniformly: x in [-2, 2], y in [-0.95, 0.55].
    static glm::vec2 GetRandomPetPosition();
    void Cleanup();
    void RefreshPets();
    void HighlightEquippedPet();
    void UpdatePetSortingOrders();
    void ClearPets();
    void ShowSparklesAroundNewPet(std::string_view inPetId);
    void ClickPet(PetSprite& inPet);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopListening();
    std::vector<ScopedConnection> petClicks;
    bool listening = false;
};

}  // namespace brim
