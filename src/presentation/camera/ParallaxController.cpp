/*
 * Keeps a row of equal tiles spread across the view by moving the whole strip and carrying tiles
 * from one end to the other. SetupInfiniteScroll measures, fills and centres the row, and also
 * sets the resting place from which following is reckoned. Update places the strip first and wraps
 * tiles afterwards, so the edges are checked against this frame's position. The wrapping relies on
 * the tile list staying in left-to-right order.
 */
#include "presentation/camera/ParallaxController.h"

#include <algorithm>
#include <cmath>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

ParallaxController::ParallaxController() { localOrigin = transform.LocalPosition(); }

void ParallaxController::SetupInfiniteScroll(std::shared_ptr<const Sprite> inSprite, int forcedNumChildren) {
    infiniteScroll = true;
    spriteRenderers.clear();
    for (GameObject* child : gameObject.Children()) {
        if (auto* renderer = child->GetComponent<SpriteRenderer>()) spriteRenderers.push_back(renderer);
    }
    // Pixels become units at 100 to one. A native width of 480, say, gives 7.2 units to cover,
    // from -3.6 to 3.6.
    horizontalDistanceToCover = 1.5f * static_cast<float>(GameContext::NATIVE_WIDTH) / 100.f;
    camLeftBound = -horizontalDistanceToCover / 2.f;
    camRightBound = horizontalDistanceToCover / 2.f;
    if (spriteRenderers.empty()) return;  // nothing to tile

    SpriteRenderer& first = *spriteRenderers.front();
    const WorldRect bounds = first.LocalBounds();
    singleSpriteWidth = (bounds.maxX - bounds.minX) * std::abs(first.transform.LossyScale().x);
    if (singleSpriteWidth <= 0.f) return;  // a strip without a picture cannot be measured
    // Two spare units are added before rounding up: 7.2 to cover with tiles 2 wide is 9.2 / 2 =
    // 4.6, so 5 tiles.
    const int needed = static_cast<int>(std::ceil((horizontalDistanceToCover + 2.f) / singleSpriteWidth));
    const int tileCount = std::max(forcedNumChildren, needed);
    if (inSprite) first.SetSprite(inSprite);

    for (int i = static_cast<int>(spriteRenderers.size()); i < tileCount; ++i) {
        GameObject& tile = gameObject.AddChild("");
        tile.SetLayer(first.gameObject.Layer());
        auto& renderer = tile.AddComponent<SpriteRenderer>();
        renderer.SetSprite(first.GetSprite());
        // The first tile's alpha is copied, but not its tint.
        renderer.SetColor(renderer.GetColor().WithAlpha(first.GetColor().a));
        renderer.SetSortingOrder(first.SortingOrder());
        renderer.SetMaterial(first.GetMaterial());
        spriteRenderers.push_back(&renderer);
    }
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        spriteRenderers[i]->transform.SetLocalPosition(
            glm::vec3(singleSpriteWidth / 2.f + static_cast<float>(i) * singleSpriteWidth, 0.f, 0.f));
    }
    // Five tiles 2 wide have their centres at 1, 3, 5, 7 and 9, so moving the strip left by 5 puts
    // its middle where its left end was.
    glm::vec3 centred = transform.LocalPosition();
    centred.x -= singleSpriteWidth * static_cast<float>(spriteRenderers.size()) / 2.f;
    transform.SetLocalPosition(centred);
    localOrigin = centred;
}

void ParallaxController::FollowSceneObject(GameObject& inObj, float inPercentage) {
    objectBeingFollowed = Handle<GameObject>(inObj);
    // The strip later moves by the object's change from this x times the percentage: 10 units at
    // 0.4 move it 4.
    objectOrigin = inObj.transform.LocalPosition().x;
    followPercentage = inPercentage;
}

void ParallaxController::SetSortingOrder(int inOrder) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->SetSortingOrder(inOrder);
}

void ParallaxController::SetColor(Color inColor) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->SetColor(inColor);
}

void ParallaxController::SetAlpha(float inAlpha) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->SetColor(renderer->GetColor().WithAlpha(inAlpha));
}

// The tile width is not measured again, so the new picture has to be as wide as the old one for
// the tiles to meet.
void ParallaxController::ChangeMainSprite(std::shared_ptr<const Sprite> inSpr) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->SetSprite(inSpr);
}

void ParallaxController::SetEnabled(bool inEnabled) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->SetEnabled(inEnabled);
}

void ParallaxController::ResetOrigins() {
    GameObject* followed = objectBeingFollowed.Get();
    if (!followed) {
        Trace::Write("tried to reset the origin for a parallax controller that doesn't follow anything");
        return;
    }
    // Both origins are taken together, so the next Update finds no movement and the strip stays
    // put, apart from pixel rounding.
    localOrigin = transform.LocalPosition();
    objectOrigin = followed->transform.LocalPosition().x;
}

// Needs at least one tile; Update makes sure of two before calling.
void ParallaxController::UpdateBounds() {
    leftBound = spriteRenderers.front()->transform.Position().x - singleSpriteWidth / 2.f;
    rightBound = spriteRenderers.back()->transform.Position().x + singleSpriteWidth / 2.f;
}

void ParallaxController::Update() {
    if (GameObject* followed = objectBeingFollowed.Get()) {
        // A band that follows at a fraction of the pace still stands on whole pixels, or the crisp sampling
        // blends its every edge wherever the followed object comes to rest.
        const float x = CameraView::OnNativePixel(
            localOrigin.x + (followed->transform.LocalPosition().x - objectOrigin) * followPercentage);
        transform.SetLocalPosition(glm::vec3(x, localOrigin.y, localOrigin.z));
    }
    if (continualScrollAmt != 0.f) {
        glm::vec3 position = transform.LocalPosition();
        position.x += continualScrollAmt * GetWorld().Time().deltaTime;
        transform.SetLocalPosition(position);
    }
    if (!infiniteScroll || spriteRenderers.size() < 2 || singleSpriteWidth <= 0.f) return;
    UpdateBounds();
    // Each pass moves one tile by one width; a band that jumped far is caught up over a few frames'
    // worth of passes at most, since the tile count is bounded.
    for (std::size_t guard = 0; leftBound > camLeftBound && guard < spriteRenderers.size(); ++guard) {
        // Tiles 2 wide spanning -5 to 5 drift right by 2: the left edge at -3 is past -3.6, so the
        // last tile goes to the front and the row spans -5 to 5 again.
        SpriteRenderer* last = spriteRenderers.back();
        spriteRenderers.pop_back();
        last->transform.SetLocalX(spriteRenderers.front()->transform.LocalPosition().x - singleSpriteWidth);
        spriteRenderers.insert(spriteRenderers.begin(), last);
        UpdateBounds();
    }
    for (std::size_t guard = 0; rightBound < camRightBound && guard < spriteRenderers.size(); ++guard) {
        SpriteRenderer* first = spriteRenderers.front();
        spriteRenderers.erase(spriteRenderers.begin());
        // Placed from its new neighbour, so the row stays without gaps.
        first->transform.SetLocalX(spriteRenderers.back()->transform.LocalPosition().x + singleSpriteWidth);
        spriteRenderers.push_back(first);
        UpdateBounds();
    }
}

}  // namespace brim
