#pragma once
// The panels step a factor by a fixed amount in single precision, so its value depends on the
// taps. A code keeps the steps and how far, in units of the last place, the value lies from the
// straight run of them, which gives back the exact float.
#include <cstdint>
#include <cstring>

namespace float_steps {

inline float Straight_run(float step, int steps) {
    float d = 1.0f;
    for (int i = 0; i < steps; ++i) d += step;
    for (int i = 0; i > steps; --i) d -= step;
    return d;
}

// Positive floats order like their bit patterns. (No std::bit_cast in emscripten's libc++.)
inline std::int64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return std::int64_t(u);
}

inline float From_bits(std::int64_t b) {
    const auto u = std::uint32_t(b);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

}  // namespace float_steps
