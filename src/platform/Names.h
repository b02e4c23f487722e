// Names kept once for the whole app (widget names, sound players and their clips), and the
// comparison of short texts the engine makes all the time.
#pragma once

#include <array>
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

// Names kept lately, by the address of the text asked for: most names are literals of the
// compositions, and one of those is answered here without hashing the text (which is still
// compared, as an address can be reused). Two places for each address slot: literals lie close
// together, and two names of one slot asked in turn would otherwise push each other out.
struct Recent_name {
    const char* data = nullptr;
    const std::string* name = nullptr;
};
inline std::array<Recent_name, 1024> recent_names;
inline Recent_name* recent_pair(const char* data) {
    return &recent_names[((reinterpret_cast<std::uintptr_t>(data) >> 3) % (recent_names.size() / 2)) * 2];
}
const std::string* stored_name_looked_up(std::string_view name);  // and kept in recent_names

// The one kept copy of `name`: the same text gives the same pointer, alive for the whole run.
inline const std::string* stored_name(std::string_view name) {
    const Recent_name* r = recent_pair(name.data());
    for (int k = 0; k < 2; ++k)
        if (r[k].data == name.data() && r[k].name && same_text(*r[k].name, name)) return r[k].name;
    return stored_name_looked_up(name);
}
