/*
 * Drives coroutines through the world's steps and destroys their frames when they end, are stopped
 * or lose their owner. Start runs a routine to its first wait; the awaiter records in the shared
 * RoutineState what it waits for and which nested coroutine is the leaf. RunStep and RunEndOfFrame
 * then ask Due about each entry and Resume the leaf. BeginStep must come before the phases,
 * because waits count from its step number. Ended entries stay in the list, marked stopped, until
 * Compact runs at depth 0.
 */
#include "engine/routine/Routines.h"

#include <algorithm>

#include "engine/scene/ScopedDepth.h"

namespace brim {

namespace {
constexpr double TIME_EPSILON = StepTime::TIME_EPSILON;
}  // namespace

// --- Routine --------------------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> inSelf) noexcept {
    // Control passes straight to the awaiting parent within the same resume call, so a finished
    // child costs no extra step. A root has no continuation; the no-op handle returns control to
    // Resume, which finds the root done.
    promise_type& promise = inSelf.promise();
    if (promise.continuation) {
        if (promise.state) promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> inParent) noexcept {
    promise_type& promise = child.promise();
    // The child shares its parent's state, so a wait at any nesting level is recorded in the one
    // entry the scheduler looks at.
    promise.state = inParent.promise().state;
    promise.continuation = inParent;
    if (promise.state) promise.state->leaf = child;
    return child;
}

// --- waits ----------------------------------------------------------------------------------------

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> inWaiter) {
    RoutineState& state = *inWaiter.promise().state;
    const StepTime& time = state.runner->Time();
    state.leaf = inWaiter;
    state.wait = kind;
    // Waits end in the next step at the soonest, so even Seconds(0) asked for in step 7 resumes no
    // earlier than step 8.
    state.earliestStep = state.runner->CurrentStep() + 1;
    switch (kind) {
        case WaitKind::SECONDS:
            state.until = time.time + seconds;
            break;
        case WaitKind::REAL_SECONDS:
            state.until = time.unscaledTime + seconds;
            break;
        case WaitKind::END_OF_FRAME:
            // This step's, unless asked for from the end-of-frame phase itself.
            if (!state.runner->InEndOfFrame()) --state.earliestStep;
            break;
        case WaitKind::PREDICATE:
            state.predicate = std::move(predicate);
            break;
        case WaitKind::NONE:
        case WaitKind::NEXT_FRAME:
            break;
    }
}

bool RoutineHandle::Running() const {
    auto locked = state.lock();
    return locked && !locked->stopped && locked->owner.Alive();
}

void RoutineHandle::Stop() {
    if (auto locked = state.lock()) locked->runner->Stop(*this);
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> inWaiter) const {
    detail::RoutineState& waiter = *inWaiter.promise().state;
    waiter.leaf = inWaiter;
    waiter.wait = detail::WaitKind::PREDICATE;
    waiter.earliestStep = waiter.runner->CurrentStep() + 1;
    // Captures a copy of the weak reference, so waiting does not keep the other routine's state
    // alive. The wait also ends when that routine's owner dies.
    waiter.predicate = [other = state] { return !RoutineHandle(other).Running(); };
}

// --- Routines -------------------------------------------------------------------------------------

Routines::~Routines() { Clear(); }

RoutineHandle Routines::Start(const Trackable& inOwner, Routine inRoutine) {
    // An empty Routine has nothing to run and yields an empty handle.
    if (inRoutine.Done()) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->owner = OwnerRef(&inOwner);
    state->ownerKey = &inOwner;
    state->root = std::move(inRoutine);
    state->leaf = state->root.frame;
    // Must be set before the first Resume, because the awaiters reach the scheduler through this
    // pointer.
    state->root.frame.promise().state = state.get();
    state->runner = this;
    running.push_back(state);
    RoutineHandle handle(state);
    // May end the routine or rethrow its exception. In the latter case the caller gets the
    // exception and no handle.
    Resume(state);
    return handle;
}

void Routines::Stop(const RoutineHandle& inHandle) {
    auto state = inHandle.state.lock();
    if (!state || state->stopped || state->runner != this) return;
    state->stopped = true;
    // A frame that is executing cannot be destroyed, so a running routine is only marked here and
    // Resume drops it once control comes back.
    if (!state->running) Drop(*state);
}

void Routines::StopAllOwnedBy(const Trackable& inOwner) {
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Drop can run destructors that start routines and so reallocate the list; hence the
        // index, the copied pointer and the size read afresh on each pass.
        StatePtr state = running[i];
        if (state->ownerKey != &inOwner || state->stopped) continue;
        state->stopped = true;
        if (!state->running) Drop(*state);
    }
    Compact();
}

std::size_t Routines::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(), [](const StatePtr& inState) {
        return !inState->stopped && inState->owner.Alive();
    }));
}

void Routines::Resume(const StatePtr& inState) {
    {
        ScopedDepth guard(depth);
        inState->running = true;
        // Cleared first, because the resumed code records its next wait in these same fields.
        inState->wait = detail::WaitKind::NONE;
        inState->predicate = nullptr;
        struct RunningGuard {
            detail::RoutineState& state;
            ~RunningGuard() { state.running = false; }
        } running{*inState};
        inState->leaf.resume();
    }
    if (inState->root.Done()) {
        // The exception lives in the promise, which Drop destroys along with the frame, so it is
        // taken out first.
        std::exception_ptr error = inState->root.frame.promise().error;
        inState->stopped = true;
        Drop(*inState);
        Compact();
        if (error) std::rethrow_exception(error);
    } else if (inState->stopped || !inState->owner.Alive()) {
        Drop(*inState);
        Compact();
    }
}

bool Routines::Due(const detail::RoutineState& inState, bool inEndOfFrame) const {
    using detail::WaitKind;
    // Each wait belongs to one phase: END_OF_FRAME to RunEndOfFrame, the others to RunStep.
    if (inEndOfFrame != (inState.wait == WaitKind::END_OF_FRAME)) return false;
    if (static_cast<std::int64_t>(time.frameCount) < inState.earliestStep) return false;
    if (inEndOfFrame) return true;
    switch (inState.wait) {
        case WaitKind::SECONDS:
            // The tolerance keeps rounding in the summed clock from costing a wait one more step.
            return time.time + TIME_EPSILON >= inState.until;
        case WaitKind::REAL_SECONDS:
            return time.unscaledTime + TIME_EPSILON >= inState.until;
        case WaitKind::PREDICATE:
            return inState.predicate();
        case WaitKind::NONE:
        case WaitKind::NEXT_FRAME:
        case WaitKind::END_OF_FRAME:
            return true;
    }
    return true;
}

void Routines::RunStep() {
    {
        ScopedDepth guard(depth);
        // Routines started during the phase are appended beyond this count. They already ran to
        // their first wait inside Start, so their next turn is a later phase.
        const std::size_t count = running.size();
        for (std::size_t i = 0; i < count; ++i) {
            StatePtr state = running[i];
            if (state->stopped || state->running) continue;
            if (!state->owner.Alive()) {
                Drop(*state);
                continue;
            }
            if (Due(*state, false)) Resume(state);
        }
    }
    Compact();
}

void Routines::RunEndOfFrame() {
    {
        ScopedDepth guard(depth);
        inEndOfFrame = true;
        struct PhaseGuard {
            bool& flag;
            // Resets the flag even when a routine's exception leaves the phase early; otherwise
            // later EndOfFrame waits would be put off by a step.
            ~PhaseGuard() { flag = false; }
        } phase{inEndOfFrame};
        const std::size_t count = running.size();
        for (std::size_t i = 0; i < count; ++i) {
            StatePtr state = running[i];
            if (state->stopped || state->running || !state->owner.Alive()) continue;
            if (Due(*state, true)) Resume(state);
        }
    }
    Compact();
}

void Routines::SweepDead() {
    for (std::size_t i = 0; i < running.size(); ++i) {
        StatePtr state = running[i];
        if (!state->running && !state->owner.Alive()) Drop(*state);
    }
    Compact();
}

void Routines::Clear() {
    // Destructors run by Drop may start routines, which land in the emptied list and are taken by
    // another pass.
    while (!running.empty()) {
        std::vector<StatePtr> all = std::move(running);
        running.clear();
        for (const StatePtr& state : all) Drop(*state);
    }
}

void Routines::Drop(detail::RoutineState& ioState) {
    ioState.stopped = true;
    ioState.predicate = nullptr;
    // Destroying the frame runs the destructors of its locals; they may start or stop routines.
    ScopedDepth guard(depth);
    // The state loses its root before the frame dies, so a nested Drop of it finds nothing to
    // destroy twice. Locals go in reverse order, so the frame is destroyed while depth is still
    // raised and Compact holds off.
    Routine gone = std::move(ioState.root);
    ioState.leaf = {};
}

void Routines::Compact() {
    if (depth != 0) return;
    std::erase_if(running, [](const StatePtr& inState) { return inState->stopped && !inState->running; });
}

}  // namespace brim
