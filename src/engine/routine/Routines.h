#pragma once
// Routines: runs every started routine and ends it with its owner. The world owns one; components reach
// it through StartRoutine. A routine has an owner, a component or a scene object: it stops when the
// owner is destroyed, starts a new generation (pools) or becomes inactive in the hierarchy, and it can be
// stopped by its handle. A routine stopped while it runs, by itself or by something it calls, goes as
// soon as it next waits; one whose owner dies meanwhile is never resumed.
//
// Starting a routine runs it at once, inside the StartRoutine call, up to its first wait. Routines
// resume in the order they were started.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/StepTime.h"

namespace brim {

class Routines;

namespace detail {
enum class WaitKind : std::uint8_t { NONE, NEXT_FRAME, SECONDS, REAL_SECONDS, END_OF_FRAME, PREDICATE };

struct RoutineState {
    OwnerRef owner;
    const Trackable* ownerKey = nullptr;  // compared only, never followed
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, the one waiting
    WaitKind wait = WaitKind::NONE;
    double until = 0.0;             // seconds on the clock the wait uses
    std::int64_t earliestStep = 0;  // never resumed in a step before this one
    std::function<bool()> predicate;
    bool running = false;
    bool stopped = false;
    Routines* runner = nullptr;
};
}  // namespace detail

// A checked reference to a started routine: empty once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const;
    explicit operator bool() const { return Running(); }
    void Stop();

    // `co_await handle`: waits until that routine has ended or been stopped.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> inWaiter) const;
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> inState) : state(std::move(inState)) {}
    std::weak_ptr<detail::RoutineState> state;
};

class Routines {
public:
    explicit Routines(const StepTime& inTime) : time(inTime) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // inOwner must be a live component or scene object; the routine runs up to its first wait now.
    RoutineHandle Start(const Trackable& inOwner, Routine inRoutine);
    void Stop(const RoutineHandle& inHandle);
    void StopAllOwnedBy(const Trackable& inOwner);
    std::size_t RunningCount() const;
    bool Empty() const { return running.empty(); }

    // The start of a step (before anything of it runs), its two phases, and the sweep that ends
    // routines of owners that just died.
    void BeginStep() { currentStep = static_cast<std::int64_t>(time.frameCount); }
    void RunStep();
    void RunEndOfFrame();
    void SweepDead();
    // Stops everything; for the world's teardown.
    void Clear();

    const StepTime& Time() const { return time; }
    bool InEndOfFrame() const { return inEndOfFrame; }
    // The step under way, or the last one if between steps; -1 before the first. Code that runs between
    // steps (a test, the driver) counts as running at the end of the last one.
    std::int64_t CurrentStep() const { return currentStep; }

private:
    using StatePtr = std::shared_ptr<detail::RoutineState>;
    void Resume(const StatePtr& inState);
    bool Due(const detail::RoutineState& inState, bool inEndOfFrame) const;
    void Drop(detail::RoutineState& ioState);
    void Compact();

    const StepTime& time;
    std::vector<StatePtr> running;
    bool inEndOfFrame = false;
    std::int64_t currentStep = -1;
    int depth = 0;  // phases and starts under way; the list is compacted only at depth 0
};

// --- what a routine can wait for -----------------------------------------------------------------

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> predicate;
    bool await_ready() const { return kind == WaitKind::PREDICATE && predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> inWaiter);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter Seconds(float inSeconds) { return {detail::WaitKind::SECONDS, inSeconds, {}}; }
inline detail::WaitAwaiter RealSeconds(float inSeconds) { return {detail::WaitKind::REAL_SECONDS, inSeconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {detail::WaitKind::NEXT_FRAME, 0.0, {}}; }
inline detail::WaitAwaiter EndOfFrame() { return {detail::WaitKind::END_OF_FRAME, 0.0, {}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> inPredicate) {
    return {detail::WaitKind::PREDICATE, 0.0, std::move(inPredicate)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> inPredicate) {
    return {detail::WaitKind::PREDICATE, 0.0, [p = std::move(inPredicate)] { return !p(); }};
}

}  // namespace brim
