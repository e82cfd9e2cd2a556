#pragma once
// The inside of the tweening facility: a node is a tween, a delayed call or a sequence. Code outside
// the facility holds TweenRef and SequenceRef (Tweens.h) instead.
//
// A node's play head runs over its full length (one loop's duration times the loops) once its delay is
// through; Render puts the target where the play head says. Restart loops begin again from the start,
// yoyo loops come back, incremental loops carry on from where the last one ended.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace brim {

enum class LoopType : std::uint8_t { RESTART, YOYO, INCREMENTAL };

namespace detail {

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Alive while not killed and while its owner and its target (if it has one) live.
    bool Alive() const { return !killed && owner.Alive() && (!hasTarget || target.Alive()); }
    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    // Moves the play head to inPosition (clamped to the full length) and applies it. Callbacks of
    // sequences and nested tweens fire only when inCallbacks.
    void Render(double inPosition, bool inCallbacks);

    OwnerRef owner;
    const Trackable* ownerKey = nullptr;
    OwnerRef target;
    const Trackable* targetKey = nullptr;
    bool hasTarget = false;

    float duration = 0.f;
    float delay = 0.f;
    float delayLeft = 0.f;
    Ease ease = Ease::LINEAR;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::RESTART;
    bool relative = false;
    bool realTime = false;
    bool autoKill = true;

    bool paused = false;
    bool backwards = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  // belongs to a sequence, which drives it
    double position = 0.0;
    std::int64_t loopBase = 0;      // loops folded away from the play head of an endless tween
    std::int64_t earliestStep = 0;  // first step in which it moves
    std::uint64_t order = 0;        // creation order

    std::function<void()> onUpdate, onComplete, onKill;

protected:
    // Reads the start values; called once, just before the node first applies anything.
    virtual void Startup() {}
    // Applies one loop's share inEased (already eased) of loop number inLoop.
    virtual void Apply(float inEased, std::int64_t inLoop) = 0;
    // Sequences seek their children instead of applying an eased value.
    virtual void Seek(double inLocal, std::int64_t inLoop, double inPrevious, bool inCallbacks);
    friend class SequenceNode;
};

// Nothing to apply: a delayed call is a node with a duration and an onComplete.
class DelayNode final : public TweenNode {
protected:
    void Apply(float, std::int64_t) override {}
};

class SequenceNode final : public TweenNode {
public:
    // A child tween, or a callback when node is empty; kept in the order they were added.
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenNode> node;
        std::function<void()> call;
    };
    std::vector<Item> items;
    double lastAddedAt = 0.0;  // where Join puts the next child

    void Add(double inStart, std::shared_ptr<TweenNode> inNode);
    void AddCallback(double inTime, std::function<void()> inCall);

protected:
    void Apply(float, std::int64_t) override {}
    void Seek(double inLocal, std::int64_t inLoop, double inPrevious, bool inCallbacks) override;

private:
    // Moves the sequence's own time from inFrom to inTo, driving every child it passes. Callbacks fire
    // going forwards only, in the order they were added among the children.
    void Sweep(double inFrom, double inTo, bool inCallbacks, bool inFromIncluded);
    double Eased(double inLocal, std::int64_t inLoop) const;
    bool firstSweep = true;
};

}  // namespace detail
}  // namespace brim
