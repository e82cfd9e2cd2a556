#pragma once
// Routine: a resumable piece of behaviour spread over steps, written as a C++20 coroutine.
//
//   Routine Door::Open(Handle<GameObject> inVisitor, float inDelay) {
//       co_await Seconds(inDelay);
//       Tween().MoveY(panel, 1.f, 0.3f);
//       co_await WaitUntil([this] { return !IsBlocked(); });
//       co_await Shut();              // another routine, run to its end in place
//       if (inVisitor) inVisitor->SetActive(false);  // he may have left meanwhile
//   }
//   ...
//   StartRoutine(Open(visitor, 0.5f));
//
// Write routines as member functions of the component that starts them, and take parameters by value.
// A coroutine keeps its parameters in its own frame and outlives the call that made it: a reference
// parameter dangles as soon as the caller's value goes, and a capturing lambda written as a coroutine
// keeps only a pointer to the lambda object, which is gone at the end of the statement. Members are safe
// because a routine ends with the component that owns it (see Routines).
//
// What a routine can wait for, each written `co_await X`:
//   Seconds(t)       t seconds of game time (slowed or sped up by the time scale);
//   RealSeconds(t)   t seconds of real time, whatever the time scale;
//   NextFrame()      the routine phase of the next step;
//   EndOfFrame()     the end-of-frame phase of this step (after every update, before destruction);
//   WaitUntil(p) / WaitWhile(p)   checked once a step; passes at once when already satisfied;
//   a Routine        runs it in place until it ends; its exceptions come out here;
//   a RoutineHandle  a routine started elsewhere, until it ends or is stopped.
// A timed wait always lasts at least until the next step.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace brim {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> inSelf) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr error;
    };
    using FrameHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& inOther) noexcept : frame(std::exchange(inOther.frame, {})) {}
    Routine& operator=(Routine&& inOther) noexcept {
        if (this != &inOther) {
            if (frame) frame.destroy();
            frame = std::exchange(inOther.frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool Valid() const { return static_cast<bool>(frame); }
    bool Done() const { return !frame || frame.done(); }

    // `co_await child` inside another routine: runs the child in place until it ends.
    struct Awaiter {
        FrameHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> inParent) noexcept;
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{frame}; }

private:
    friend class Routines;
    explicit Routine(FrameHandle inFrame) : frame(inFrame) {}
    FrameHandle frame;
};

}  // namespace brim
