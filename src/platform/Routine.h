// Resumable routines: coroutines that wait seconds, a frame or a condition, driven by the
// scene's frame loop and stopped with their owner or their scene.
#pragma once

#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/Coro.h"

struct Wait {
    enum Kind { none, seconds, real_seconds, next_frame, until };
    Kind kind = none;
    float left = 0;                 // seconds still to wait
    long long since_frame = 0;      // frame in which the wait began; it is not counted
    std::function<bool()> condition;
};

class Routine {
public:
    static inline int instances = 0;  // coroutine frames alive in the whole app
    struct promise_type {
        Wait wait;
        promise_type() { ++instances; }
        ~promise_type() { --instances; }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::abort(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// What a routine awaits. The frame counter is filled in by the scheduler when it sees the wait.
struct Wait_awaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline Wait_awaiter wait_seconds(float s) { return {Wait{Wait::seconds, s, 0, {}}}; }
inline Wait_awaiter wait_real_seconds(float s) { return {Wait{Wait::real_seconds, s, 0, {}}}; }
inline Wait_awaiter wait_frame() { return {Wait{Wait::next_frame, 0, 0, {}}}; }
inline Wait_awaiter wait_until(std::function<bool()> condition) {
    return {Wait{Wait::until, 0, 0, std::move(condition)}};
}
