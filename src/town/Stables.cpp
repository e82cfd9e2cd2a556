/*
 * Rebuilds the paddock from the file's pet purchases and keeps its sprites sorted, marked and
 * clickable. The steps share loadedPets: RefreshPets fills it, sorting reorders it in place, and
 * highlighting and sparkles search it, so both must follow a refresh. Update runs two timers, one
 * for sparkles and one for sorting. Purchases and withdrawn menus arrive as global events, and
 * Cleanup or OnDestroy, whichever comes first, takes the listener off.
 */
#include "town/Stables.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/PetSprite.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/purchases/Purchasable.h"
#include "town/TownArt.h"
#include "town/TownMenus.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
constexpr float SPARKLE_PERIOD = 1.f / 18.f;
constexpr float SORT_PERIOD = 1.f / 24.f;
}  // namespace

glm::vec2 Stables::GetRandomPetPosition() {
    // A pet that sits still between two screen pixels is drawn with a smeared column at every edge of
    // its pixels; on whole screen pixels it is as crisp as the paddock behind it.
    return CameraView::OnScreenPixels(GetRandomInsideOf(glm::vec2(0.f, -0.2f), 4.f, 1.5f, ViewServices::Dice()),
                                      GameContext::canvasScaleFactor);
}

void Stables::Awake() {
    TownArt::AddSpriteTo(gameObject, TownArt::NonAtlassed("stables_background"), {0.f, 0.f, 0.f}, -10000);
    RefreshPets();
    HighlightEquippedPet();
    if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) {
        events->AddListener(*this);
        listening = true;
    }
}

void Stables::ClearPets() {
    // The click connections go before the sprites they were made on, and the list is emptied last,
    // so no pointer to a destroyed pet stays behind.
    petClicks.clear();
    for (PetSprite* pet : loadedPets) {
        pet->Cleanup();
        pet->gameObject.Destroy();
    }
    loadedPets.clear();
}

void Stables::RefreshPets() {
    ClearPets();
    auto file = GameServices::SharedCurrentFile();
    if (!file) return;
    // These orders only hold until UpdatePetSortingOrders below replaces them by depth. Every pet
    // is given a new random place here, so a refresh also scatters the ones already in the
    // paddock.
    int order = RenderOrder::TAVERN_CHARACTER_RANGE.min;
    Random& dice = ViewServices::Dice();
    for (const auto& purchase : file->GetPurchasesOfType("PET")) {
        const PetData& pet = PetData::GetPet(purchase->id());
        if (pet.isLegacyPet()) continue;
        GameObject& object = gameObject.AddChild("pet_" + pet.id());
        auto& sprite = object.AddComponent<PetSprite>();
        sprite.SetPet(pet);
        sprite.SetOrderInLayer(order++);
        const glm::vec2 at = GetRandomPetPosition();
        object.transform.SetPosition({at.x, at.y, 0.f});
        sprite.RoamFree();
        if (FlipCoin(dice)) sprite.FlipDirection();
        petClicks.push_back(sprite.EClicked.Connect([this](PetSprite& inPet) { ClickPet(inPet); }));
        loadedPets.push_back(&sprite);
    }
    UpdatePetSortingOrders();
}

void Stables::UpdatePetSortingOrders() {
    // A higher base y is farther back and gets the lower order: pets at 0.4, -0.1 and -0.6 take
    // min, min + 1 and min + 2. The sort is stable so that pets level with each other don't swap
    // from one sort to the next.
    std::stable_sort(loadedPets.begin(), loadedPets.end(), [](const PetSprite* a, const PetSprite* b) {
        return a->GetBaseYPosition() > b->GetBaseYPosition();
    });
    for (std::size_t i = 0; i < loadedPets.size(); ++i)
        loadedPets[i]->SetOrderInLayer(RenderOrder::TAVERN_CHARACTER_RANGE.min + static_cast<int>(i));
}

void Stables::HighlightEquippedPet() {
    auto file = GameServices::SharedCurrentFile();
    const bool equipped = file && file->HasAPetEquipped();
    for (PetSprite* pet : loadedPets) {
        if (equipped && pet->targetPet && file->PetIsEquipped(pet->targetPet->id()))
            pet->Highlight();
        else
            pet->Dehighlight();
    }
}

void Stables::ClickPet(PetSprite& inPet) {
    if (inPet.targetPet) TownMenus::OpenPetShop(inPet.targetPet->id());
}

void Stables::ShowSparklesAroundNewPet(std::string_view inPetId) {
    // An id that no loaded pet carries leaves the target empty, and Update then shows no sparkles.
    sparkleTarget = {};
    for (PetSprite* pet : loadedPets)
        if (pet->targetPet && pet->targetPet->id() == inPetId) sparkleTarget = Handle<PetSprite>(*pet);
    sparkleTimer = 0.f;
    sparklesShown = 0;
}

void Stables::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (PetSprite* target = sparkleTarget.Get()) {
        sparkleTimer += dt;
        if (sparkleTimer > SPARKLE_PERIOD) {
            // Set to zero rather than reduced by one period, so at most one sparkle comes per
            // frame. At 60 frames a second the timer passes 1/18 s on every fourth frame, and 20
            // sparkles take about 1.3 seconds.
            sparkleTimer = 0.f;
            if (ScreenFXFactory* effects = GameServices::Get().fxFactory) {
                SpriteFX& sparkle = effects->RequestSpriteFX("clink_1");
                sparkle.SetTint(Color{1.f, 0.f, 1.f, 1.f});
                const glm::vec3 at = target->transform.Position();
                sparkle.SetPositionRandomInsideOf({at.x, at.y}, 0.3f, 0.3f);
                sparkle.SetVelocity(0.f, 0.5f);
            }
            if (++sparklesShown >= MAX_SPARKLES) sparkleTarget = {};
        }
    }
    sortTimer += dt;
    if (sortTimer > SORT_PERIOD) {
        sortTimer = 0.f;
        UpdatePetSortingOrders();
    }
}

void Stables::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    if (inEvent == GlobalEvent::PURCHASE_MADE) {
        RefreshPets();
        HighlightEquippedPet();
        ShowSparklesAroundNewPet(inParams.empty() ? std::string_view() : std::string_view(inParams[0]));
    } else if (inEvent == GlobalEvent::MENU_WITHDRAWN) {
        HighlightEquippedPet();
    }
}

void Stables::StopListening() {
    // IsInstalled is asked first because the services may be gone by the time the object is
    // destroyed. The flag drops either way, so a second call does nothing.
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
    listening = false;
}

void Stables::Cleanup() {
    sparkleTarget = {};
    StopListening();
    ClearPets();
}

void Stables::OnDestroy() { StopListening(); }

}  // namespace brim
