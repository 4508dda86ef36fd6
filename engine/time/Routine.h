#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : int32_t { NextFrame, GameSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
};

// A timed routine: a coroutine owned by a component and resumed by the
// scheduler. Written as a function returning Routine that co_awaits
// nextFrame(), WaitSeconds{...} or a WaitRealSeconds object.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The scheduler runs the body once it has taken ownership.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys the frame after the body has finished.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Identifies a started routine so that it can be stopped; zero is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().wait = wait; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes the routine in the next frame.
inline detail::RoutineAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0}}; }

// Waits some seconds of game time (scaled by the time scale); at least one frame.
struct WaitSeconds {
    float seconds;
    detail::RoutineAwaiter operator co_await() const {
        return {{RoutineWait::Kind::GameSeconds, seconds}};
    }
};

// Waits some seconds of real time; at least one frame. The same object can be
// awaited again, and each wait counts afresh from the moment it begins.
class WaitRealSeconds {
public:
    explicit WaitRealSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    detail::RoutineAwaiter operator co_await() const {
        return {{RoutineWait::Kind::RealSeconds, seconds_}};
    }

private:
    float seconds_;
};

}  // namespace engine
