// The random source: ranges, reproducible seeds and the shape of its draws.
#include <gtest/gtest.h>

#include <array>

#include "platform/Rng.h"

// Counts 20 000 draws from the five values 3 to 7, each at index v - 3, and expects an even
// spread. An empty range, with both ends equal, gives that end back.
TEST(Rng, IntegersStayInTheHalfOpenRange) {
    Seeded_rng r(42);
    std::array<int, 5> seen{};
    for (int i = 0; i < 20000; ++i) {
        const int v = r.range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        ++seen[std::size_t(v - 3)];
    }
    // Uniform within 5 % of the expected 4 000 each.
    for (int n : seen) EXPECT_NEAR(n, 4000, 200);
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Rng, FloatsCoverTheClosedRange) {
    Seeded_rng r(7);
    double sum = 0;
    float lo = 100, hi = 0;
    int at_most_30 = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float v = r.range_f(0, 100);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 100.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        // The comparison adds 1 or 0, so the sum is a count.
        at_most_30 += v <= 30.0f;
    }
    EXPECT_NEAR(sum / n, 50.0, 0.5);
    EXPECT_NEAR(double(at_most_30) / n, 0.30, 0.005);
    // With 200 000 even draws about twenty should fall within 0.01 of each end.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 99.99f);
}

TEST(Rng, SameSeedSameSequenceOtherSeedOther) {
    Seeded_rng a(7), b(7), c(8);
    int same = 0, differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        same += x == b.range(0, 1000);
        differ += x != c.range(0, 1000);
    }
    EXPECT_EQ(same, 100);
    // Two unrelated draws from 1000 values agree once in a thousand, so 90 of 100 leaves wide
    // room.
    EXPECT_GT(differ, 90);
}

TEST(Rng, ScriptReportsDrawsThatDoNotFit) {
    Scripted_rng s;
    s.push_int(3);
    // A draw that does not fit is still returned; the fault only records it. Each case has a
    // script of its own, so an earlier fault cannot hide a missing one.
    EXPECT_EQ(s.range(0, 3), 3);  // 3 is outside [0, 3)
    EXPECT_NE(s.fault(), "");

    Scripted_rng t;
    t.push_float(10.0f);
    t.range(0, 20);  // an integer draw where the script has a float
    EXPECT_NE(t.fault(), "");

    Scripted_rng u;
    u.range_f(0, 100);  // past the end
    EXPECT_NE(u.fault(), "");
}

// A seed's draws are part of what it means: a stored game goes on with the draws it would have
// made, and a seed gives one house. The generator is held against the plain loop it must equal,
// with integer and float draws interleaved and the state compared after every draw.
TEST(Rng, DrawsMatchThePlainGenerator) {
    struct Plain {
        std::array<std::uint32_t, 4> s;
        static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
        std::uint32_t next() {
            const std::uint32_t result = rotl(s[1] * 5, 7) * 9, t = s[1] << 9;
            s[2] ^= s[0], s[3] ^= s[1], s[1] ^= s[2], s[0] ^= s[3], s[2] ^= t, s[3] = rotl(s[3], 11);
            return result;
        }
        float range_f(float a, float b) {
            std::uint32_t u;
            do u = next() >> 7;
            while (u > (1u << 24));
            return a + (b - a) * (float(u) / float(1u << 24));
        }
    };
    for (std::uint64_t seed : {1ull, 7ull, 2024ull, 0xFFFFFFFFFFFFull}) {
        Seeded_rng r(seed);
        Plain p{r.state()};
        for (int i = 0; i < 5000; ++i) {
            if (i % 3 == 2) {
                (void)r.range(0, 1000);  // an integer draw takes one word (the span is small)
                p.next();
            } else {
                ASSERT_EQ(r.range_f(0, 100), p.range_f(0, 100)) << "seed " << seed << ", draw " << i;
            }
            ASSERT_EQ(r.state(), p.s) << "seed " << seed << ", draw " << i;
        }
    }
}
