// The one random source of the app: seedable for reproducible games, scriptable for tests.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class Rng {
public:
    virtual ~Rng() = default;
    virtual int range(int a, int b) = 0;          // uniform integer in [a, b); a when b <= a
    virtual float range_f(float a, float b) = 0;  // uniform float in [a, b], both ends possible
};

// xoshiro128** with our own mapping to ranges, so a seed gives the same game natively and
// in the browser (the standard distributions differ between libstdc++ and libc++).
class Seeded_rng final : public Rng {
public:
    explicit Seeded_rng(std::uint64_t seed);
    int range(int a, int b) override;
    float range_f(float a, float b) override;
    std::uint64_t seed() const { return seed_; }
    // Where the sequence stands: stored with a running game, so that it goes on with the very
    // draws it would have made. An all-zero state is refused (the generator would stay at zero).
    using State = std::array<std::uint32_t, 4>;
    State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    bool set_state(const State& s);

private:
    std::uint32_t next();
    std::uint64_t seed_;
    std::uint32_t s_[4];
};

// Hands out exactly the values a test lists, in order; each call checks the kind of draw.
class Scripted_rng final : public Rng {
public:
    struct Draw {
        bool is_float;
        double value;
    };
    void push_int(int v) { draws_.push_back({false, double(v)}); }
    void push_float(float v) { draws_.push_back({true, double(v)}); }
    int range(int a, int b) override;
    float range_f(float a, float b) override;
    std::size_t left() const { return draws_.size(); }
    // The first mismatch (wrong kind, out of range, or a draw past the script), empty if none.
    const std::string& fault() const { return fault_; }
    // When the script runs out: fall back to this source instead of recording a fault.
    void set_fallback(Rng* r) { fallback_ = r; }

private:
    std::deque<Draw> draws_;
    std::string fault_;
    Rng* fallback_ = nullptr;
};
