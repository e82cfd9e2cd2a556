/*
 * Builds the portal from two rings and a swirling square, then animates it frame by frame. Awake
 * creates the three child renderers and sets the small starting scale; Update turns the rings,
 * grows the parent transform so that all three open together, and moves the swirl. The swirl's
 * colour and offsets go into the shared matDarkLordPortal material, so whatever else draws with it
 * changes as well.
 */
#include "presentation/backdrop/DarkLordPortal.h"

#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
// Gives null when the services or the bundle manager are absent, so the portal's objects can still
// be built, without their ring pictures.
std::shared_ptr<const Sprite> Adventure(std::string_view inName) {
    return GameServices::IsInstalled() && GameServices::Get().bundleManager
               ? GameServices::Get().bundleManager->Get("adventure", inName)
               : nullptr;
}
}  // namespace

void DarkLordPortal::Awake() {
    GameObject& outer = gameObject.AddChild("dark_lord_portal_outer");
    rendrPortalOuter = &outer.AddComponent<SpriteRenderer>();
    rendrPortalOuter->SetSprite(Adventure("dark_lord_portal_outer"));
    rendrPortalOuter->SetSortingOrder(-9995);
    GameObject& inner = gameObject.AddChild("dark_lord_portal_inner_ring");
    rendrPortalInnerRing = &inner.AddComponent<SpriteRenderer>();
    rendrPortalInnerRing->SetSprite(Adventure("dark_lord_portal_inner_ring"));
    rendrPortalInnerRing->SetSortingOrder(-9994);
    rendrPortalInnerRing->SetColor(ToColor(HexToColor("770064")));
    // The swirl is drawn by the portal material over a plain square a unit wide.
    GameObject& sphere = gameObject.AddChild("portal_sphere");
    // The parent's scale multiplies this one: the square is 0.41 units wide at the starting 0.2
    // and 2.05 when fully open.
    sphere.transform.SetLocalScale(glm::vec3(2.05f, 2.05f, 0.05f));
    rendrPortalSphere = &sphere.AddComponent<SpriteRenderer>();
    rendrPortalSphere->SetSprite(ViewServices::Spr100PxReference());
    rendrPortalSphere->SetSortingOrder(-9993);
    if (auto material = SharedMaterial("matDarkLordPortal")) {
        material->SetMainColor(ToColor(HexToColor("A80085")));
        rendrPortalSphere->SetMaterial(material);
    }
    displayPercentage = 0.2f;
    portalSpeed = 1.f / 180.f;
    transform.SetLocalScale(glm::vec3(displayPercentage, displayPercentage, 1.f));
}

void DarkLordPortal::Update() {
    const float dt = GetWorld().Time().deltaTime;
    // Equal and opposite turns: each ring goes round once in three seconds.
    rendrPortalOuter->transform.SetLocalRotation(rendrPortalOuter->transform.LocalRotation() +
                                                 RING_DEGREES_PER_SECOND * dt);
    rendrPortalInnerRing->transform.SetLocalRotation(rendrPortalInnerRing->transform.LocalRotation() -
                                                     RING_DEGREES_PER_SECOND * dt);
    if (needsToGrow) {
        growTimer += dt;
        if (growTimer > GROW_STEP_SECONDS) {
            growTimer = 0.f;
            displayPercentage += GROW_STEP;
            // The scale runs 0.2, 0.4, 0.6, 0.8, 1. The test is strict, so growth ends on the step
            // that would pass 1, which is clamped back to full size.
            if (displayPercentage > 1.f) {
                displayPercentage = 1.f;
                needsToGrow = false;
            }
            transform.SetLocalScale(glm::vec3(displayPercentage, displayPercentage, 1.f));
        }
    }
    // Both offsets grow by the same amount, so the swirl drifts diagonally; one
    // IncreasePortalSpeed call raises the step from 1/180 to 1/90.
    portalOffsetX += portalSpeed;
    portalOffsetY += portalSpeed;
    if (auto material = SharedMaterial("matDarkLordPortal")) {
        material->SetFloat("_PortalOffsetX", portalOffsetX);
        material->SetFloat("_PortalOffsetY", portalOffsetY);
    }
}

}  // namespace brim
