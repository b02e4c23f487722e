// Sums and products of currency (medals, keys) that stop at the edges of the int range
// instead of wrapping around: a record near the top must never turn into a debt.
#pragma once

#include <limits>

namespace currency {
constexpr int top = std::numeric_limits<int>::max();
constexpr int bottom = std::numeric_limits<int>::min();

constexpr int clamp_wide(long long v) { return v > top ? top : (v < bottom ? bottom : int(v)); }

// count + add, held within the int range.
constexpr int Plus(int count, int add) { return clamp_wide((long long)count + add); }
// count x factor, held within the int range.
constexpr int Times(int count, int factor) { return clamp_wide((long long)count * factor); }
}  // namespace currency
