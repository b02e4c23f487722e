// Crockford's base 32, in which case codes and transfer codes are written: no I, L, O or U,
// so no symbol reads as another aloud. Read in either case, O as 0 and I or L as 1.
#pragma once

#include <cstring>

namespace crockford {
inline constexpr char symbols[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// 0..31, or -1 for a character that is no symbol.
inline int value(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const char* p = c ? std::strchr(symbols, c) : nullptr;
    return p ? int(p - symbols) : -1;
}
}  // namespace crockford
