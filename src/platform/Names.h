// Names kept once for the whole app (widget names, sound players and their clips), and the
// comparison of short texts the engine makes all the time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Equal texts. Names, picture ids and most labels are short: from 8 to 16 bytes they are
// compared as two words each (the first and the last, overlapping where the text is shorter
// than 16), without a library call.
inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 8 && n <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&a1, a.data() + n - 8, 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&b1, b.data() + n - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

// The one kept copy of `name`: the same text gives the same pointer, alive for the whole run.
const std::string* stored_name(std::string_view name);
