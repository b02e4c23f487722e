/*
 * Seeded_rng spreads its seed over four words of state, and each raw 32-bit draw steps them; the
 * range methods map raw draws to the interval and draw again when one would spoil the balance. The
 * state therefore advances by a varying number of steps per call. Scripted_rng pops listed values
 * instead, returns even one that does not fit, and notes only the first mismatch.
 */
#include "platform/Rng.h"

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

Seeded_rng::Seeded_rng(std::uint64_t seed) : seed_(seed) {
    std::uint64_t x = seed;
    // The mixing is one-to-one and its two inputs differ, so a and b cannot both be zero: no seed,
    // 0 included, gives the all-zero state.
    std::uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = std::uint32_t(a);
    s_[1] = std::uint32_t(a >> 32);
    s_[2] = std::uint32_t(b);
    s_[3] = std::uint32_t(b >> 32);
}

bool Seeded_rng::set_state(const State& s) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) return false;
    for (std::size_t i = 0; i < 4; ++i) s_[i] = s[i];
    return true;
}

std::uint32_t Seeded_rng::next() {
    // The result and t both need s_[1] as it was before the steps below change it.
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Seeded_rng::range(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-and-reject: unbiased, one draw almost always.
    const std::uint32_t span = std::uint32_t(std::int64_t(b) - a);
    // The high word is the offset from a: with a span of 6, a draw of 3000000000 gives
    // 18000000000, whose high word is 4.
    std::uint64_t m = std::uint64_t(next()) * span;
    std::uint32_t low = std::uint32_t(m);
    if (low < span) {
        // Unsigned negation makes this 2^32 mod span, 4 for a span of 6, so low words 0 to 3 are
        // drawn again. It is below span, so the division can wait until low is.
        const std::uint32_t threshold = std::uint32_t(-span) % span;
        while (low < threshold) {
            m = std::uint64_t(next()) * span;
            low = std::uint32_t(m);
        }
    }
    return int(std::int64_t(a) + std::int64_t(m >> 32));
}

float Seeded_rng::range_f(float a, float b) {
    // 2^24 + 1 equally likely steps from a to b, so both ends can come out.
    constexpr std::uint32_t steps = 1u << 24;
    std::uint32_t u;
    do {
        // About half the draws exceed 2^24 and are repeated. Every value kept converts to float
        // exactly, and 2^24 itself gives t = 1.
        u = next() >> 7;  // 25 bits
    } while (u > steps);
    const float t = float(u) / float(steps);
    return a + (b - a) * t;
}

int Scripted_rng::range(int a, int b) {
    if (draws_.empty()) {
        if (fallback_) return fallback_->range(a, b);
        if (fault_.empty()) fault_ = "integer draw in [" + std::to_string(a) + ", " + std::to_string(b) + ") past the script";
        return a;
    }
    const Draw d = draws_.front();
    draws_.pop_front();
    const int v = int(d.value);
    // With b <= a only the lower bound is checked: for range(5, 5) a scripted 5 passes and 4 is a
    // fault.
    if (fault_.empty() && (d.is_float || v < a || (v >= b && b > a)))
        fault_ = "scripted " + std::string(d.is_float ? "float " : "int ") + std::to_string(d.value) +
                 " does not fit an integer draw in [" + std::to_string(a) + ", " + std::to_string(b) + ")";
    return v;
}

float Scripted_rng::range_f(float a, float b) {
    if (draws_.empty()) {
        if (fallback_) return fallback_->range_f(a, b);
        if (fault_.empty()) fault_ = "float draw in [" + std::to_string(a) + ", " + std::to_string(b) + "] past the script";
        return a;
    }
    const Draw d = draws_.front();
    draws_.pop_front();
    const float v = float(d.value);
    // The upper end is allowed here, unlike in the integer draw: 1.0 fits range_f(0, 1).
    if (fault_.empty() && (!d.is_float || v < a || v > b))
        fault_ = "scripted " + std::string(d.is_float ? "float " : "int ") + std::to_string(d.value) +
                 " does not fit a float draw in [" + std::to_string(a) + ", " + std::to_string(b) + "]";
    return v;
}
