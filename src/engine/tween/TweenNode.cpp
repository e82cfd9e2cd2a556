/*
 * Moves play heads and turns them into loop numbers, local times and eased shares. Render clamps
 * the new position, splits it into loop and local time, and hands both to the virtual Seek: a
 * plain tween eases and applies the value, a sequence sweeps its own time from the old place to
 * the new one. Sweep then calls Render on each child it moves, so sequences nest. Startup has to
 * run before the first Seek, as it reads the start values.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/StepTime.h"

namespace brim::detail {

namespace {
constexpr double TIME_EPSILON = StepTime::TIME_EPSILON;

// A loop number and the seconds gone within that loop.
struct LoopPoint {
    std::int64_t loop;
    double local;
};

// For 3 loops of 1 second, 2.5 gives loop 2 at 0.5. The very end, 3.0, is held in loop 2 at 1.0,
// so a finished tween rests at the end of its last loop and not at the start of a fourth.
LoopPoint Split(double inPosition, float inDuration, int inLoops) {
    if (inDuration <= 0.f) return {std::max(inLoops, 1) - 1, 0.0};
    auto loop = static_cast<std::int64_t>(std::floor(inPosition / inDuration));
    if (inLoops >= 0 && loop >= inLoops) loop = inLoops - 1;
    loop = std::max<std::int64_t>(loop, 0);
    return {loop, inPosition - static_cast<double>(loop) * inDuration};
}
}  // namespace

void TweenNode::Render(double inPosition, bool inCallbacks) {
    if (!started) {
        started = true;
        Startup();
    }
    const double previous = position;
    position = std::clamp(inPosition, 0.0, FullDuration());
    const LoopPoint at = Split(position, duration, loops);
    // loopBase adds the loops folded away earlier, so yoyo direction and incremental steps carry
    // on unbroken.
    Seek(at.local, at.loop + loopBase, previous, inCallbacks);
}

void TweenNode::Seek(double inLocal, std::int64_t inLoop, double, bool) {
    // Without length there is no share to divide out, so the end value is applied at once.
    if (duration <= 0.f) {
        Apply(1.f, inLoop);
        return;
    }
    const bool back = loopType == LoopType::YOYO && inLoop % 2 != 0;
    const double at = back ? duration - inLocal : inLocal;
    Apply(Evaluate(ease, static_cast<float>(at / duration)), inLoop);
}

// --- sequences ------------------------------------------------------------------------------------

void SequenceNode::Add(double inStart, std::shared_ptr<TweenNode> inNode) {
    // From here the sequence's item owns and drives the node; Tweens skips nested nodes and drops
    // them from its list.
    inNode->nested = true;
    if (inNode->loops < 0) inNode->loops = 1;  // an endless child would hide everything after it
    duration = std::max(duration, static_cast<float>(inStart + inNode->FullDuration()));
    items.push_back(Item{.start = inStart, .node = std::move(inNode), .call = {}});
}

void SequenceNode::AddCallback(double inTime, std::function<void()> inCall) {
    duration = std::max(duration, static_cast<float>(inTime));
    items.push_back(Item{.start = inTime, .node = nullptr, .call = std::move(inCall)});
}

// The sequence's own time in seconds after yoyo and easing, which is the scale the items' starts
// are measured on.
double SequenceNode::Eased(double inLocal, std::int64_t inLoop) const {
    if (duration <= 0.f) return 0.0;
    const bool back = loopType == LoopType::YOYO && inLoop % 2 != 0;
    const double at = back ? duration - inLocal : inLocal;
    return static_cast<double>(Evaluate(ease, static_cast<float>(at / duration))) * duration;
}

void SequenceNode::Seek(double inLocal, std::int64_t inLoop, double inPrevious, bool inCallbacks) {
    const double now = Eased(inLocal, inLoop);
    // The first move counts time 0 as passed, so a callback placed at 0 fires.
    if (firstSweep) {
        firstSweep = false;
        Sweep(0.0, now, inCallbacks, true);
        return;
    }
    const LoopPoint before = Split(inPrevious, duration, loops);
    const std::int64_t previousLoop = before.loop + loopBase;
    const double then = Eased(before.local, previousLoop);
    const double end = duration;
    if (inLoop == previousLoop) {
        Sweep(then, now, inCallbacks, false);
    } else if (loopType == LoopType::YOYO) {
        // Turn at the end the earlier loop was heading for.
        const std::int64_t earlier = std::min(inLoop, previousLoop);
        // Between loops 0 and 1 the turn is at the end, between 1 and 2 at 0, whichever way the
        // play head runs.
        const double turn = earlier % 2 == 0 ? end : 0.0;
        Sweep(then, turn, inCallbacks, false);
        Sweep(turn, now, inCallbacks, false);
    } else if (inLoop > previousLoop) {
        // Finish the loop, put every child back at its start, and play the new one from the start.
        Sweep(then, end, inCallbacks, false);
        // This way back is silent: it resets the children without firing their callbacks.
        Sweep(end, 0.0, false, false);
        Sweep(0.0, now, inCallbacks, true);
    } else {
        Sweep(then, 0.0, inCallbacks, false);
        if (now > 0.0) {
            Sweep(0.0, end, false, false);
            Sweep(end, now, inCallbacks, false);
        }
    }
}

void SequenceNode::Sweep(double inFrom, double inTo, bool inCallbacks, bool inFromIncluded) {
    const bool forward = inTo >= inFrom;
    const std::size_t count = items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Checked before each item, as the one before may have run a callback.
        if (!Alive()) return;  // a callback killed the sequence or its owner
        const std::size_t i = forward ? k : count - 1 - k;
        Item& item = items[i];
        if (!item.node) {
            // The start of the span is normally left out, so with sweeps 0 to 1 and 1 to 2 a
            // callback at 1 is not fired again by the second.
            const bool passed =
                (item.start > inFrom || (inFromIncluded && item.start >= inFrom)) && item.start <= inTo + TIME_EPSILON;
            if (forward && inCallbacks && passed && item.call) {
                std::function<void()> call = item.call;
                call();
            }
            continue;
        }
        std::shared_ptr<TweenNode> child = item.node;
        if (!child->Alive()) continue;
        // Rendering a child too early would make it read its start values before the siblings
        // ahead of it have moved the target.
        if (!child->started && (!forward || inTo < item.start)) continue;  // not reached yet
        const double length = child->FullDuration();
        double childAt = std::clamp(inTo - item.start, 0.0, length);
        // Snaps to the exact end, so rounding cannot hold back the onComplete test below.
        if (length - childAt < TIME_EPSILON) childAt = length;
        const double childBefore = child->position;
        const bool wasStarted = child->started;
        // A child whose play head stays put is left alone: it would undo a sibling on the same value.
        if (wasStarted && childAt == childBefore) continue;
        child->Render(childAt, inCallbacks);
        if (!inCallbacks) continue;
        if (child->onUpdate) {
            std::function<void()> call = child->onUpdate;
            call();
        }
        // Fires on arriving at the end, not while resting there. wasStarted covers a child of zero
        // length, whose position is 0 both before and after.
        if (forward && child->onComplete && childAt >= length && (childBefore < length || !wasStarted) &&
            child->Alive()) {
            std::function<void()> call = child->onComplete;
            call();
        }
    }
}

}  // namespace brim::detail
