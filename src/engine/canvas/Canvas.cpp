/*
 * Fits a root canvas to the screen, and walks a canvas's object tree either to put its quads into
 * a camera's draw list or to collect the graphics under a point. Submit and Pick first refresh the
 * root's layout, then start from the group state above the canvas. The walks pass WalkState by
 * value, so what a group or mask sets reaches its own object and descendants but not its siblings.
 * Both leave an enabled nested canvas to its own Submit and Pick. They must visit objects in the
 * same order, because a hit's drawIndex stands for what is drawn on top.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Masks.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace brim {

namespace {

// What the part of the tree above an object says about drawing and picking it.
struct WalkState {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    // clip holds a meaningful rectangle only while this is true.
    bool clipped = false;
    WorldRect clip;
    // Sprite masks entered on the way down; graphics inside them are drawn where the stencil
    // equals this count.
    std::uint8_t maskDepth = 0;
};

// Needs at least one point, as the first one seeds the result. Rotated corners give the upright
// box around them.
WorldRect Bounds(std::span<const glm::vec2> inPoints) {
    WorldRect bounds{inPoints[0].x, inPoints[0].y, inPoints[0].x, inPoints[0].y};
    for (glm::vec2 p : inPoints) {
        bounds.minX = std::min(bounds.minX, p.x), bounds.minY = std::min(bounds.minY, p.y);
        bounds.maxX = std::max(bounds.maxX, p.x), bounds.maxY = std::max(bounds.maxY, p.y);
    }
    return bounds;
}

WorldRect Intersect(const WorldRect& inA, const WorldRect& inB) {
    WorldRect result{std::max(inA.minX, inB.minX), std::max(inA.minY, inB.minY), std::min(inA.maxX, inB.maxX),
                     std::min(inA.maxY, inB.maxY)};
    // Rectangles that miss each other would end with max below min. For x spans 0..2 and 5..8, min
    // is 5 and max is 2; raising max to 5 leaves a rectangle of zero width.
    result.maxX = std::max(result.maxX, result.minX);
    result.maxY = std::max(result.maxY, result.minY);
    return result;
}

bool Contains(const WorldRect& inRect, glm::vec2 inPoint) {
    return inPoint.x >= inRect.minX && inPoint.x <= inRect.maxX && inPoint.y >= inRect.minY && inPoint.y <= inRect.maxY;
}

// Applies an object's own group and rectangle mask to the state its children see.
void Enter(const GameObject& inObject, WalkState& ioState) {
    if (const auto* group = inObject.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // A group that ignores its parents replaces the inherited alpha; otherwise 0.5 under 0.8
        // gives 0.4. Rectangle masks from above still apply either way.
        ioState.alpha = group->IgnoreParentGroups() ? group->Alpha() : ioState.alpha * group->Alpha();
        ioState.blocksRaycasts = (group->IgnoreParentGroups() || ioState.blocksRaycasts) && group->BlocksRaycasts();
    }
    if (const auto* mask = inObject.GetComponent<RectMask>(); mask && mask->Enabled()) {
        if (const auto* rect = inObject.GetComponent<RectTransform>()) {
            const auto corners = rect->WorldCorners();
            // The clip is an upright box, so a rotated mask clips to the bounds of its corners and
            // not to its tilted outline.
            const WorldRect bounds = Bounds(corners);
            ioState.clip = ioState.clipped ? Intersect(ioState.clip, bounds) : bounds;
            ioState.clipped = true;
        }
    }
}

Graphic* LiveGraphic(const GameObject& inObject) {
    Graphic* graphic = inObject.GetComponent<Graphic>();
    return graphic && graphic->Enabled() ? graphic : nullptr;
}

SpriteMask* LiveSpriteMask(const GameObject& inObject) {
    SpriteMask* mask = inObject.GetComponent<SpriteMask>();
    return mask && mask->Enabled() ? mask : nullptr;
}

// A disabled nested canvas does not count, so its subtree is handled as part of the outer canvas.
bool StartsNestedCanvas(const GameObject& inObject, const Canvas& inOwner) {
    const Canvas* canvas = inObject.GetComponent<Canvas>();
    return canvas && canvas != &inOwner && canvas->Enabled();
}

// Puts one canvas's quads into a camera's draw list.
class Painter {
public:
    Painter(Canvas& inCanvas, CanvasSystem& inSystem, DrawPass& ioPass)
        : canvas(inCanvas), system(inSystem), pass(ioPass) {
        order = canvas.EffectiveSortingOrder();
        if (canvas.PixelPerfect()) {
            const CameraView& view = canvas.DrawCamera();
            const glm::ivec2 screen = inSystem.ScreenSize();
            int x, y, w, h;
            view.ViewportPixels(screen.x, screen.y, x, y, w, h);
            // The view's height is twice orthographicSize, so a size of 5 over 1000 pixels gives
            // 100 pixels a unit. Without pixel-perfect drawing this stays 0, which Emit takes as
            // no snapping.
            pixelsPerUnit = static_cast<float>(h) / (2.f * view.orthographicSize);
        }
    }

    void Walk(GameObject& inObject, WalkState inState, bool inIsCanvas) {
        if (!inObject.ActiveInHierarchy()) return;
        if (!inIsCanvas && StartsNestedCanvas(inObject, canvas)) return;
        // Runs before the graphic is emitted, so an object's own group and rectangle mask affect
        // its own graphic as well as its children.
        Enter(inObject, inState);
        Graphic* graphic = LiveGraphic(inObject);
        // A sprite mask takes its shape from the graphic beside it; without an enabled one it
        // masks nothing and the children draw as usual.
        SpriteMask* mask = graphic ? LiveSpriteMask(inObject) : nullptr;
        if (mask) {
            // The mask's quads go into the list both before and after its subtree. For an
            // outermost mask that is INCREMENT with reference 0, children EQUAL with 1, then
            // DECREMENT with 0.
            Emit(*graphic, inState, StencilMode::INCREMENT, inState.maskDepth);
            ++inState.maskDepth;
            if (mask->ShowMaskGraphic()) Emit(*graphic, inState, StencilMode::EQUAL, inState.maskDepth);
        } else if (graphic) {
            Emit(*graphic, inState, inState.maskDepth > 0 ? StencilMode::EQUAL : StencilMode::NONE, inState.maskDepth);
        }
        for (std::size_t i = 0; i < inObject.ChildCount(); ++i) Walk(*inObject.Child(i), inState, false);
        // Takes the mask's mark away once the children are in. Otherwise a later sibling under the
        // same outer mask would meet a count one too high wherever this shape lies.
        if (mask) Emit(*graphic, inState, StencilMode::DECREMENT, static_cast<std::uint8_t>(inState.maskDepth - 1));
    }

private:
    void Emit(Graphic& inGraphic, const WalkState& inState, StencilMode inStencil, std::uint8_t inRef) {
        const CanvasMesh& mesh = inGraphic.Mesh();
        if (mesh.Empty()) return;
        // A mask's shape must reach the stencil even when its graphic is fully transparent, so
        // neither alpha check below drops quads that write the mask.
        const bool writesMask = inStencil == StencilMode::INCREMENT || inStencil == StencilMode::DECREMENT;
        Color tint = inGraphic.Tint();
        tint.a *= inState.alpha;
        if (tint.a <= 0.f && !writesMask) return;
        const glm::mat4& toWorld = inGraphic.transform.LocalToWorld();
        const UIRect rect = inGraphic.Rect().Rect();
        // Keeps the division for local from dividing by zero when the rectangle has no width or
        // height.
        const glm::vec2 rectSize = glm::max(rect.Size(), glm::vec2(1e-6f));
        const Material* own = inGraphic.GetMaterial().get();
        const Material* material = own ? own : system.DefaultMaterial(inGraphic.MaterialKind());
        const Material* spriteMaterial = system.DefaultMaterial(Graphic::Kind::SPRITE);

        DrawState state;
        state.order = order;
        state.clipped = inState.clipped;
        state.clip = {inState.clip.minX, inState.clip.minY, inState.clip.maxX, inState.clip.maxY};
        state.stencil = inStencil;
        state.stencilRef = inRef;
        // A text moves glyph by glyph, each glyph's first corner onto a screen pixel. A picture moves as one
        // by its first quad's shift: at a scale of the interface that is no whole number the seams between
        // its slices or tiles fall between pixels, and quads moved each on its own would open a pixel's
        // gap there (or overlap by one).
        const bool wholePicture = inGraphic.MaterialKind() == Graphic::Kind::SPRITE;
        // Set by the first quad that passes both bounds tests, then reused for the rest of the
        // picture.
        std::optional<glm::vec2> pictureShift;
        for (const CanvasQuad& quad : mesh.Quads()) {
            std::array<SpriteVertex, 4> corners;
            std::array<glm::vec2, 4> world;
            for (int i = 0; i < 4; ++i) world[i] = glm::vec2(toWorld * glm::vec4(quad.position[i], 0.f, 1.f));
            const WorldRect bounds = Bounds(world);
            if (!bounds.Overlaps(pass.visible)) continue;
            // Drops only quads wholly outside the clip; those partly inside go on and carry the
            // clip in their state.
            if (inState.clipped && !bounds.Overlaps(inState.clip)) continue;
            if (pixelsPerUnit > 0) {
                // At 100 pixels a unit, a corner at 0.123 lies at 12.3 pixels and rounds to 12, a
                // shift of -0.003. All four corners take the same shift, so the quad keeps its
                // size.
                glm::vec2 shift = glm::round(world[0] * pixelsPerUnit) / pixelsPerUnit - world[0];
                if (wholePicture) {
                    if (!pictureShift) pictureShift = shift;
                    shift = *pictureShift;
                }
                for (glm::vec2& corner : world) corner += shift;
            }
            const Color color = quad.color * tint;
            if (color.a <= 0.f && !writesMask) continue;
            const std::uint32_t packed = PackColor(color);
            for (int i = 0; i < 4; ++i) {
                // The corner's place in the rectangle as a share of its size: x 30 in a rectangle
                // that starts at 10 and is 80 wide gives 0.25. It comes from the unsnapped
                // position, so snapping does not disturb it.
                const glm::vec2 local = (quad.position[i] - rect.min) / rectSize;
                corners[i] = SpriteVertex{world[i].x, world[i].y, quad.uv[i].x, quad.uv[i].y, local.x, local.y, packed};
            }
            state.texture = quad.page ? &quad.page->GpuTexture() : nullptr;
            // A quad can ask for the default sprite material even when its graphic has a material
            // of its own or is of another kind.
            state.material = quad.spriteMaterial ? spriteMaterial : material;
            pass.list.AddQuad(state, corners);
        }
    }

    Canvas& canvas;
    CanvasSystem& system;
    DrawPass& pass;
    int order = 0;
    float pixelsPerUnit = 0;
};

// Finds every graphic under a world point, in drawing order, the way the painter would draw them.
class Picker {
public:
    Picker(Canvas& inCanvas, glm::vec2 inWorld, std::vector<CanvasHit>& outHits)
        : canvas(inCanvas), point(inWorld), hits(outHits) {}

    // Once the point falls outside a mask, inInsideMasks stays false for the whole subtree. The
    // walk still goes on, because the graphics there have to be counted.
    void Walk(GameObject& inObject, WalkState inState, bool inInsideMasks, bool inIsCanvas) {
        if (!inObject.ActiveInHierarchy()) return;
        if (!inIsCanvas && StartsNestedCanvas(inObject, canvas)) return;
        Enter(inObject, inState);
        if (inState.clipped && !Contains(inState.clip, point)) inInsideMasks = false;
        Graphic* graphic = LiveGraphic(inObject);
        // The mask's shape is tested in its graphic's own space. A miss rules out the mask's
        // graphic along with its children.
        if (graphic && LiveSpriteMask(inObject) && !graphic->HitTest(graphic->Rect().WorldToLocal(point))) {
            inInsideMasks = false;
        }
        if (graphic) {
            // Counts each enabled graphic reached, hit or not, so an index does not depend on
            // where the point is.
            const int index = drawIndex++;
            if (inInsideMasks && inState.blocksRaycasts && graphic->RaycastTarget() &&
                graphic->HitTest(graphic->Rect().WorldToLocal(point))) {
                hits.push_back(CanvasHit{graphic, index});
            }
        }
        for (std::size_t i = 0; i < inObject.ChildCount(); ++i) Walk(*inObject.Child(i), inState, inInsideMasks, false);
    }

private:
    Canvas& canvas;
    glm::vec2 point;
    std::vector<CanvasHit>& hits;
    int drawIndex = 0;
};

// Starts at the parent because Enter applies the object's own group during the walk; counting it
// here too would turn an alpha of 0.5 into 0.25. Only group state is taken from above: clip and
// mask depth start afresh for a nested canvas.
WalkState StateAbove(const GameObject& inObject) {
    WalkState state;
    if (const GameObject* parent = inObject.Parent()) {
        const CanvasGroup::State group = CanvasGroup::Resolve(*parent);
        state.alpha = group.alpha;
        state.blocksRaycasts = group.blocksRaycasts;
    }
    return state;
}

}  // namespace

// A world torn down destroys its components without disabling them first.
Canvas::~Canvas() {
    // Uses the cached pointer, since System() could go looking through the world while that is
    // being torn down.
    if (system) system->Remove(this);
}

void Canvas::Awake() {
    // Both calls are made for their side effects: Rect adds a RectTransform if the object has
    // none, and System caches the world's canvas system.
    Rect();
    System();
    if (IsRoot() && !gameObject.GetComponent<CanvasRaycaster>()) gameObject.AddComponent<CanvasRaycaster>();
}

CanvasSystem* Canvas::System() {
    if (!system) system = &CanvasSystem::For(GetWorld());
    return system;
}

void Canvas::OnEnable() {
    if (CanvasSystem* owner = System()) owner->Add(this);
}

void Canvas::OnDisable() {
    if (system) system->Remove(this);
}

RectTransform& Canvas::Rect() {
    if (!rect) {
        rect = gameObject.GetComponent<RectTransform>();
        if (!rect) rect = &gameObject.AddComponent<RectTransform>();
    }
    return *rect;
}

void Canvas::SetCamera(CameraView* inCamera, const Trackable* inOwner) {
    camera = inCamera;
    // Kept apart from the reference so that a camera given without an owner is not put through the
    // Alive check.
    cameraHasOwner = inOwner != nullptr;
    cameraOwner = OwnerRef(inOwner);
    renderMode = inCamera ? CanvasRenderMode::SCREEN_SPACE_CAMERA : CanvasRenderMode::SCREEN_SPACE_OVERLAY;
}

// A dead owner leaves renderMode as it was, so users of this method must test for null as well as
// the mode. Without an owner the pointer is returned unchecked, and whoever set it must keep the
// camera alive.
CameraView* Canvas::Camera() const {
    if (cameraHasOwner && !cameraOwner.Alive()) return nullptr;
    return camera;
}

bool Canvas::IsRoot() const {
    for (const GameObject* each = gameObject.Parent(); each; each = each->Parent()) {
        if (const Canvas* above = each->GetComponent<Canvas>(); above && above->Enabled()) return false;
    }
    return true;
}

// Goes all the way up and keeps the last match: with three enabled canvases nested, the innermost
// gets the outermost, not its nearest neighbour.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* each = gameObject.Parent(); each; each = each->Parent()) {
        if (Canvas* above = each->GetComponent<Canvas>(); above && above->Enabled()) root = above;
    }
    return *root;
}

int Canvas::EffectiveSortingOrder() {
    if (IsRoot() || overrideSorting) return sortingOrder;
    // The root has no enabled canvas above it, so this call returns at its first line and goes no
    // deeper.
    return RootCanvas().EffectiveSortingOrder();
}

// The root's mode and camera decide for the whole tree; those set on a nested canvas have no
// effect here.
const CameraView& Canvas::DrawCamera() {
    Canvas& root = RootCanvas();
    CameraView* own = root.Camera();
    if (root.renderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA && own) return *own;
    return System()->OverlayCamera();
}

int Canvas::DrawLayer() const {
    // The cast is needed only because RootCanvas returns a mutable reference; nothing is changed
    // through it. The test below must match the one in DrawCamera, or layer and camera would
    // disagree.
    Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.renderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA && root.Camera()) return gameObject.Layer();
    return CanvasSystem::OVERLAY_LAYER;
}

void Canvas::UpdateLayout() {
    if (!IsRoot()) return;
    CanvasSystem& owner = *System();
    const glm::ivec2 screen = owner.ScreenSize();
    glm::vec2 size;
    glm::vec2 position{0.f};
    // Matches the overlay camera's hundred pixels a unit; change it together with the 100 used for
    // orthographicSize below.
    float unitsPerScreenPixel = 0.01f;
    CameraView* view = renderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA ? Camera() : nullptr;
    if (view) {
        const int targetWidth = view->target ? view->target->Width() : screen.x;
        const int targetHeight = view->target ? view->target->Height() : screen.y;
        int x, y, w, h;
        view->ViewportPixels(targetWidth, targetHeight, x, y, w, h);
        size = glm::vec2(static_cast<float>(w), static_cast<float>(h)) / scaleFactor;
        unitsPerScreenPixel = 2.f * view->orthographicSize / static_cast<float>(h);
        // The middle of what the camera shows, which on an odd count of pixels lies half a pixel off its
        // point: the canvas covers the target edge to edge.
        position = view->VisibleRect(targetWidth, targetHeight).Middle();
    } else {
        // The overlay camera shows a hundred screen pixels a unit, centred on the origin.
        CameraView& overlay = owner.OverlayCamera();
        // Position and size must be set before VisibleRect is read. A height of 1080 gives an
        // orthographicSize of 5.4, so 10.8 units cover 1080 pixels.
        overlay.position = glm::vec2(0.f);
        overlay.orthographicSize = static_cast<float>(screen.y) / 2.f / 100.f;
        // A 1320x742 screen at a scale factor of 2 gives a canvas of 660x371.
        size = glm::vec2(screen) / scaleFactor;
        position = overlay.VisibleRect(screen.x, screen.y).Middle();
    }
    // World units for one interface pixel: 0.01 at a scale factor of 2 gives 0.02.
    const float scale = unitsPerScreenPixel * scaleFactor;
    RectTransform& root = Rect();
    // With the pivot in the middle, the transform's position is the centre of the rectangle, which
    // is what was computed above.
    root.SetPivot(glm::vec2(0.5f));
    root.SetAnchor(glm::vec2(0.5f));
    root.SetSize(size);
    // Position, rotation and scale are written only when they differ from the wanted values. The z
    // set on the object is kept.
    if (glm::vec2(transform.Position()) != position) transform.SetPosition(glm::vec3(position, transform.Position().z));
    if (transform.LocalRotation() != 0.f) transform.SetLocalRotation(0.f);
    if (transform.LossyScale() != glm::vec3(scale, scale, 1.f)) {
        const glm::vec3 parentScale =
            gameObject.Parent() ? gameObject.Parent()->transform.LossyScale() : glm::vec3(1.f);
        // The scale has to come out right in the world, so the parent's is divided out: 0.02 under
        // a parent scaled by 2 needs a local 0.01.
        transform.SetLocalScale(glm::vec3(scale / parentScale.x, scale / parentScale.y, 1.f));
    }
}

std::optional<glm::vec2> Canvas::ScreenToWorld(glm::vec2 inScreen) {
    // In overlay mode this also sets up the camera, so it must come before the conversion.
    RootCanvas().UpdateLayout();
    const CameraView& view = DrawCamera();
    const glm::ivec2 screen = System()->ScreenSize();
    const int targetWidth = view.target ? view.target->Width() : screen.x;
    const int targetHeight = view.target ? view.target->Height() : screen.y;
    int x, y, w, h;
    view.ViewportPixels(targetWidth, targetHeight, x, y, w, h);
    if (inScreen.x < static_cast<float>(x) || inScreen.x > static_cast<float>(x + w) ||
        inScreen.y < static_cast<float>(y) || inScreen.y > static_cast<float>(y + h)) {
        return std::nullopt;
    }
    // The camera counts pixels from the top.
    return view.ScreenToWorld({inScreen.x, static_cast<float>(targetHeight) - inScreen.y}, targetWidth, targetHeight);
}

std::optional<glm::vec2> Canvas::ScreenToLocal(const RectTransform& inRect, glm::vec2 inScreen) {
    Canvas* canvas = inRect.gameObject.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const auto world = canvas->ScreenToWorld(inScreen);
    if (!world) return std::nullopt;
    return inRect.WorldToLocal(*world);
}

// Adds to outHits without clearing it. drawIndex restarts at 0 on each call, so indices from
// different canvases cannot be compared with each other.
void Canvas::Pick(glm::vec2 inWorld, std::vector<CanvasHit>& outHits) {
    if (!IsActiveAndEnabled()) return;
    RootCanvas().UpdateLayout();
    Picker(*this, inWorld, outHits).Walk(gameObject, StateAbove(gameObject), true, true);
}

void Canvas::Submit(DrawPass& ioPass) {
    // Cameras are compared by address, so the canvas goes only into the pass of the camera it is
    // laid out for.
    if (!IsActiveAndEnabled() || &ioPass.camera != &DrawCamera()) return;
    RootCanvas().UpdateLayout();
    Painter(*this, *System(), ioPass).Walk(gameObject, StateAbove(gameObject), true);
}

}  // namespace brim
