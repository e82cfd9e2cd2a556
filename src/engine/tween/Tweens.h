#pragma once
// The tweening facility: moves, turns, scales, fades, tints, resizes, jumps, punches, shakes and
// spirals of scene objects and components, tweens of any value through a getter and a setter,
// sequences, and delayed calls.
//
//   Tween().MoveY(jaw, 0.f, 0.12f).Ease(Ease::IN_EXPO).OnComplete([this] { Bite(); });
//   Tween().Fade(image, 0.f, 0.35f);                    // image: a component that is an IAlphaTarget
//   auto bounce = Tween().Sequence();
//   bounce.Append(Tween().LocalMoveY(arrow, 50.f, 0.75f)).AppendCallback([this] { ResetFrame(); });
//   bounce.SetLoops(-1);
//   Tween().DelayedCall(0.5f, [this] { Close(); });    // real time unless asked otherwise
//
// Ownership: every tween and delayed call has an owner (the component whose Tween() made it) and most
// have a target (the object or component they change). A tween ends, silently, when either is
// destroyed or starts a new generation; an object destroyed inside its own tween's callback stays
// valid until the end of the step, as always.
//
// Timing: a tween made during a step first moves in the next one, by the step's scaled time (or real
// time with SetRealTime). Tweens move in the order they were made, so those due together finish in
// order of creation. Finished tweens are killed unless SetAutoKill(false): keep those to rewind and
// replay them. Callbacks of sequences and their children fire going forwards only.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/StepTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweeners.h"

namespace brim {

class GameObject;
class Tweens;
using detail::SpiralMode;

// Controls shared by tweens and sequences; the setters chain.
template <typename Self>
class TweenControls {
public:
    Self& Ease(brim::Ease inEase) {
        return Set([&](detail::TweenNode& n) { n.ease = inEase; });
    }
    Self& SetDelay(float inSeconds) {
        return Set([&](detail::TweenNode& n) { n.delay = n.delayLeft = std::max(0.f, inSeconds); });
    }
    // inLoops -1 loops without end.
    Self& SetLoops(int inLoops, LoopType inType = LoopType::RESTART) {
        return Set([&](detail::TweenNode& n) { n.loops = inLoops == 0 ? 1 : inLoops, n.loopType = inType; });
    }
    // The end value is added to the start value instead of replacing it.
    Self& SetRelative(bool inRelative = true) {
        return Set([&](detail::TweenNode& n) { n.relative = inRelative; });
    }
    // Runs on real time, untouched by the time scale.
    Self& SetRealTime(bool inRealTime = true) {
        return Set([&](detail::TweenNode& n) { n.realTime = inRealTime; });
    }
    Self& SetAutoKill(bool inAutoKill) {
        return Set([&](detail::TweenNode& n) { n.autoKill = inAutoKill; });
    }
    Self& OnUpdate(std::function<void()> inCall) {
        return Set([&](detail::TweenNode& n) { n.onUpdate = std::move(inCall); });
    }
    Self& OnComplete(std::function<void()> inCall) {
        return Set([&](detail::TweenNode& n) { n.onComplete = std::move(inCall); });
    }
    Self& OnKill(std::function<void()> inCall) {
        return Set([&](detail::TweenNode& n) { n.onKill = std::move(inCall); });
    }

    // Play control. A tween inside a sequence is played by the sequence and ignores these.
    void Pause();
    void Play();
    void PlayForward();
    void PlayBackwards();
    // Back to the start and playing again: a replay.
    void Restart(bool inIncludeDelay = true);
    // Back to the start, paused.
    void Rewind(bool inIncludeDelay = true);
    // Straight to the end, with its completion; endless tweens cannot complete.
    void Complete();
    void Kill(bool inComplete = false);

    bool IsActive() const { return Node() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed() const;
    float Duration(bool inIncludeLoops = false) const;

protected:
    TweenControls() = default;
    TweenControls(std::weak_ptr<detail::TweenNode> inNode, Tweens* inTweens)
        : node(std::move(inNode)), tweens(inTweens) {}
    detail::TweenNode* Node() const;
    template <typename F>
    Self& Set(F&& inChange) {
        if (auto* n = Node()) inChange(*n);
        return static_cast<Self&>(*this);
    }
    std::weak_ptr<detail::TweenNode> node;
    Tweens* tweens = nullptr;
    friend class Tweens;
    friend class SequenceRef;
};

// A tween or a delayed call; empty once it is killed or its owner or target is gone.
class TweenRef : public TweenControls<TweenRef> {
public:
    TweenRef() = default;

private:
    friend class Tweens;
    friend class TweenFactory;
    friend class SequenceRef;
    using TweenControls::TweenControls;
};

class SequenceRef : public TweenControls<SequenceRef> {
public:
    SequenceRef() = default;
    operator TweenRef() const;  // NOLINT: a sequence goes wherever a tween may

    // Adding works only before the sequence first moves, and a tween joins one sequence at most.
    SequenceRef& Append(const TweenRef& inTween);
    SequenceRef& Append(const SequenceRef& inSequence) { return Append(TweenRef(inSequence)); }
    // At the same time as the last thing appended.
    SequenceRef& Join(const TweenRef& inTween);
    SequenceRef& Insert(float inAt, const TweenRef& inTween);
    SequenceRef& AppendInterval(float inSeconds);
    SequenceRef& AppendCallback(std::function<void()> inCall);

private:
    friend class Tweens;
    friend class TweenFactory;
    using TweenControls::TweenControls;
    detail::SequenceNode* Sequence() const;
    void Adopt(double inAt, const TweenRef& inTween);
};

// Makes tweens for one owner; Component::Tween() hands one out.
class TweenFactory {
public:
    TweenFactory(Tweens& inTweens, const Trackable& inOwner) : tweens(inTweens), owner(inOwner) {}

    // World position, local position, one axis of either.
    TweenRef Move(GameObject& inObject, glm::vec3 inTo, float inSeconds);
    TweenRef MoveX(GameObject& inObject, float inTo, float inSeconds);
    TweenRef MoveY(GameObject& inObject, float inTo, float inSeconds);
    TweenRef LocalMove(GameObject& inObject, glm::vec3 inTo, float inSeconds);
    TweenRef LocalMoveX(GameObject& inObject, float inTo, float inSeconds);
    TweenRef LocalMoveY(GameObject& inObject, float inTo, float inSeconds);
    // World position in the plane, glided smoothly but put down at every frame on the nearest whole screen
    // pixel of a scene drawn at *inScreenPerNative screen pixels to a native one (read at each frame, so a
    // window resized on the way is followed): between two, every column of the object's pixels would be
    // smeared or doubled. Depth stays. The scale is read through the pointer for the whole glide, so it
    // must outlive the tween (a long-lived setting such as the canvas's scale, never a local or a literal).
    TweenRef MoveOnScreenPixels(GameObject& inObject, glm::vec2 inTo, float inSeconds, const float* inScreenPerNative);
    // Degrees about the view axis; no shortest way round: 0 to 350 turns almost a full circle.
    TweenRef LocalRotate(GameObject& inObject, float inDegrees, float inSeconds);
    TweenRef Scale(GameObject& inObject, glm::vec3 inTo, float inSeconds);
    TweenRef Scale(GameObject& inObject, float inTo, float inSeconds);
    TweenRef ScaleX(GameObject& inObject, float inTo, float inSeconds);

    // Alpha, colour and size of a component that offers them.
    template <typename T>
    TweenRef Fade(T& inTarget, float inTo, float inSeconds);
    template <typename T>
    TweenRef Tint(T& inTarget, Color inTo, float inSeconds);
    template <typename T>
    TweenRef Resize(T& inTarget, glm::vec2 inTo, float inSeconds);

    // Any value (float, int, glm::vec2, glm::vec3, Color). With inTarget the tween also ends with it.
    template <typename V>
    TweenRef Value(std::function<V()> inGet, std::function<void(V)> inSet, V inTo, float inSeconds,
                   const Trackable* inTarget = nullptr);

    TweenRef Jump(GameObject& inObject, glm::vec3 inTo, float inHeight, int inJumps, float inSeconds);
    TweenRef LocalJump(GameObject& inObject, glm::vec3 inTo, float inHeight, int inJumps, float inSeconds);
    // A blow that swings the local value out by inPunch and back, vibrating; elasticity 0 to 1 says how
    // far it swings back past the start.
    TweenRef PunchPosition(GameObject& inObject, glm::vec3 inPunch, float inSeconds, int inVibrato = 10,
                           float inElasticity = 1.f);
    TweenRef PunchRotation(GameObject& inObject, float inDegrees, float inSeconds, int inVibrato = 10,
                           float inElasticity = 1.f);
    // Random swings of the local value up to inStrength, inVibrato a second, each turning up to
    // inRandomness degrees away from straight back; fading out unless told not to.
    TweenRef ShakePosition(GameObject& inObject, float inSeconds, glm::vec3 inStrength, int inVibrato = 10,
                           float inRandomness = 90.f, bool inFadeOut = true);
    TweenRef ShakeScale(GameObject& inObject, float inSeconds, glm::vec3 inStrength, int inVibrato = 10,
                        float inRandomness = 90.f, bool inFadeOut = true);
    // Circles the local position about inAxis, inFrequency turns in all, the radius growing at inSpeed
    // units a second (and shrinking again), drifting inDepth along the axis.
    TweenRef Spiral(GameObject& inObject, float inSeconds, SpiralMode inMode = SpiralMode::EXPAND, float inSpeed = 1.f,
                    float inFrequency = 10.f, float inDepth = 0.f, glm::vec3 inAxis = glm::vec3(0.f, 0.f, 1.f));

    SequenceRef Sequence();
    // Calls inCall once after inSeconds, of real time unless inRealTime is false.
    TweenRef DelayedCall(float inSeconds, std::function<void()> inCall, bool inRealTime = true);

private:
    template <typename V>
    TweenRef Make(std::function<V()> inGet, std::function<void(V)> inSet, V inTo, float inSeconds,
                  const Trackable* inTarget);
    Tweens& tweens;
    const Trackable& owner;
};

class Tweens {
public:
    explicit Tweens(const StepTime& inTime) : time(inTime) {}
    ~Tweens() { Clear(); }
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenFactory For(const Trackable& inOwner) { return TweenFactory(*this, inOwner); }

    // The easing of a tween made without one.
    void SetDefaultEase(Ease inEase) { defaultEase = inEase; }
    // The dice of shakes; visuals draw from their own generator so that rules stay reproducible.
    void Seed(std::uint64_t inSeed) { dice.Seed(inSeed); }

    // Kills every tween (not inside a sequence) acting on inTarget, completing it first if asked.
    int KillTweensOf(const Trackable& inTarget, bool inComplete = false);
    int KillTweensOwnedBy(const Trackable& inOwner, bool inComplete = false);
    std::size_t ActiveCount() const;

    // A step's phases: the start (before anything of it runs) and the tween phase.
    void BeginStep() { currentStep = static_cast<std::int64_t>(time.frameCount); }
    void RunStep();
    void SweepDead();
    void Clear();

private:
    template <typename Self>
    friend class TweenControls;
    friend class TweenFactory;
    friend class SequenceRef;

    template <typename N>
    std::shared_ptr<N> Add(std::shared_ptr<N> inNode, const Trackable& inOwner, const Trackable* inTarget,
                           float inSeconds);
    void Advance(const std::shared_ptr<detail::TweenNode>& inNode, double inSeconds);
    void Finish(detail::TweenNode& ioNode);
    void KillNode(detail::TweenNode& ioNode, bool inComplete);
    void Compact();
    static void Call(const std::function<void()>& inCall) {
        if (inCall) {
            std::function<void()> keep = inCall;  // the call may replace or clear its own slot
            keep();
        }
    }

    const StepTime& time;
    std::vector<std::shared_ptr<detail::TweenNode>> nodes;  // in creation order
    std::uint64_t made = 0;
    std::int64_t currentStep = -1;
    int depth = 0;
    Ease defaultEase = Ease::LINEAR;
    Random dice{0x7ee5};
};

// --- templates ------------------------------------------------------------------------------------

template <typename N>
std::shared_ptr<N> Tweens::Add(std::shared_ptr<N> inNode, const Trackable& inOwner, const Trackable* inTarget,
                               float inSeconds) {
    inNode->owner = OwnerRef(&inOwner);
    inNode->ownerKey = &inOwner;
    if (inTarget) {
        inNode->target = OwnerRef(inTarget);
        inNode->targetKey = inTarget;
        inNode->hasTarget = true;
    }
    inNode->duration = std::max(0.f, inSeconds);
    inNode->ease = defaultEase;
    inNode->earliestStep = currentStep + 1;
    inNode->order = made++;
    nodes.push_back(inNode);
    return inNode;
}

template <typename V>
TweenRef TweenFactory::Make(std::function<V()> inGet, std::function<void(V)> inSet, V inTo, float inSeconds,
                            const Trackable* inTarget) {
    auto made = tweens.Add(std::make_shared<detail::ValueNode<V>>(std::move(inGet), std::move(inSet), inTo), owner,
                           inTarget, inSeconds);
    return TweenRef(made, &tweens);
}

template <typename V>
TweenRef TweenFactory::Value(std::function<V()> inGet, std::function<void(V)> inSet, V inTo, float inSeconds,
                             const Trackable* inTarget) {
    return Make<V>(std::move(inGet), std::move(inSet), inTo, inSeconds, inTarget);
}

template <typename T>
TweenRef TweenFactory::Fade(T& inTarget, float inTo, float inSeconds) {
    static_assert(std::is_base_of_v<Trackable, T> && std::is_base_of_v<IAlphaTarget, T>,
                  "Fade needs a component that is an IAlphaTarget");
    T* target = &inTarget;
    return Make<float>([target] { return target->GetAlpha(); }, [target](float inAlpha) { target->SetAlpha(inAlpha); },
                       inTo, inSeconds, target);
}

template <typename T>
TweenRef TweenFactory::Tint(T& inTarget, Color inTo, float inSeconds) {
    static_assert(std::is_base_of_v<Trackable, T> && std::is_base_of_v<IColorTarget, T>,
                  "Tint needs a component that is an IColorTarget");
    T* target = &inTarget;
    return Make<Color>([target] { return target->GetColor(); }, [target](Color inColor) { target->SetColor(inColor); },
                       inTo, inSeconds, target);
}

template <typename T>
TweenRef TweenFactory::Resize(T& inTarget, glm::vec2 inTo, float inSeconds) {
    static_assert(std::is_base_of_v<Trackable, T> && std::is_base_of_v<ISizeTarget, T>,
                  "Resize needs a component that is an ISizeTarget");
    T* target = &inTarget;
    return Make<glm::vec2>([target] { return target->GetSize(); },
                           [target](glm::vec2 inSize) { target->SetSize(inSize); }, inTo, inSeconds, target);
}

}  // namespace brim
