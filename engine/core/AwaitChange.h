// Waiting for an atomic flag that another thread is about to change.
#pragma once

#include <atomic>

namespace engine {

// Checks of the flag made before the thread sleeps on it: work handed
// between threads comes back soon, and waking a sleeper takes far longer
// than a short wait.
inline constexpr int kSpinsBeforeSleep = 2000;

inline void relaxWhileSpinning() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Waits until `value` differs from `old`, and returns it.
template <class T>
T awaitChange(const std::atomic<T>& value, T old) {
    for (int spin = 0; spin < kSpinsBeforeSleep; ++spin) {
        const T now = value.load(std::memory_order_acquire);
        if (now != old) {
            return now;
        }
        relaxWhileSpinning();
    }
    T now = value.load(std::memory_order_acquire);
    while (now == old) {
        value.wait(old, std::memory_order_acquire);
        now = value.load(std::memory_order_acquire);
    }
    return now;
}

}  // namespace engine
