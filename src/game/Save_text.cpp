/*
 * Repairs damaged JSON text in two separate scans, each copying what it accepts from `in` to
 * `out`. Mend_characters goes byte by byte and knows only whether it stands inside a string, so it
 * also works on text whose structure is broken. Keep_readable_members splits the outer object at
 * its top-level commas and lets the JSON reader judge each piece alone. Both write `out` while
 * still reading `in`, so `in` must not be a view of `out`. Cut_at_character copies nothing: its
 * result is a view that lives only as long as the caller's text.
 */
#include "game/Save_text.h"

#include "platform/Json.h"

namespace save_text {
namespace {
constexpr std::string_view replacement = "\xEF\xBF\xBD";          // U+FFFD as UTF-8
constexpr std::string_view replacement_escape = "\\uFFFD";

// Past the end this gives 0, which is no continuation byte, so a character cut off by the end of
// the text counts as malformed without a length check in character_length.
unsigned byte_at(std::string_view s, std::size_t i) { return i < s.size() ? (unsigned char)s[i] : 0u; }

bool continuation(std::string_view s, std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
    const unsigned b = byte_at(s, i);
    return b >= lo && b <= hi;
}

// Length of the well-formed UTF-8 character at s[i], or 0. Surrogates (ED A0..BF) are not
// characters, and neither are overlong forms.
std::size_t character_length(std::string_view s, std::size_t i) {
    const unsigned c = byte_at(s, i);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return continuation(s, i + 1) ? 2 : 0;
    if (c == 0xE0) return continuation(s, i + 1, 0xA0) && continuation(s, i + 2) ? 3 : 0;
    if (c == 0xED) return continuation(s, i + 1, 0x80, 0x9F) && continuation(s, i + 2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return continuation(s, i + 1) && continuation(s, i + 2) ? 3 : 0;
    if (c == 0xF0) return continuation(s, i + 1, 0x90) && continuation(s, i + 2) && continuation(s, i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return continuation(s, i + 1) && continuation(s, i + 2) && continuation(s, i + 3) ? 4 : 0;
    // A second byte above 8F would go past U+10FFFF, the last code point.
    if (c == 0xF4) return continuation(s, i + 1, 0x80, 0x8F) && continuation(s, i + 2) && continuation(s, i + 3) ? 4 : 0;
    // Lone continuation bytes, C0 and C1 (overlong forms only) and F5 to FF end here.
    return 0;
}

// The UTF-16 unit of a \uXXXX escape at s[i], or -1.
int escaped_unit(std::string_view s, std::size_t i) {
    if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
    int v = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const char c = s[k];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return -1;
        v = v * 16 + d;
    }
    return v;
}

bool high_surrogate(int u) { return u >= 0xD800 && u <= 0xDBFF; }
bool low_surrogate(int u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::size_t skip_blanks(std::string_view s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return i;
}

// Where the member starting at i ends: at the next comma outside strings and brackets, or
// at the brace that closes the object.
std::size_t member_end(std::string_view s, std::size_t i) {
    int depth = 0;
    bool in_string = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (in_string) {
            // Steps over the escaped character too, so the quote in \" does not end the string. A
            // backslash as the last byte moves i past the end, and the result is then s.size().
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0 && c == '}') return i;
            // Bracket kinds are not matched against each other, and a stray ] at depth 0 is passed
            // over; the JSON reader rejects such a member later.
            if (depth > 0) --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return s.size();
}
}  // namespace

bool Mend_characters(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    bool changed = false;
    bool in_string = false;
    std::size_t i = 0;
    while (i < in.size()) {
        // Plain characters go over in runs; only quotes, escapes, control and other bytes are looked at.
        std::size_t run = i;
        while (run < in.size() && (unsigned char)in[run] >= 0x20 && (unsigned char)in[run] < 0x80 && in[run] != '"' &&
               in[run] != '\\')
            ++run;
        if (run > i) {
            out.append(in.substr(i, run - i));
            i = run;
            continue;
        }
        const char c = in[i];
        if (in_string && c == '\\') {
            const int unit = escaped_unit(in, i);
            if (unit >= 0) {
                if (high_surrogate(unit) && low_surrogate(escaped_unit(in, i + 6))) {
                    out.append(in.substr(i, 12));
                    i += 12;
                } else if (high_surrogate(unit) || low_surrogate(unit)) {
                    out.append(replacement_escape);
                    changed = true;
                    i += 6;
                } else {
                    out.append(in.substr(i, 6));
                    i += 6;
                }
                continue;
            }
            const char e = i + 1 < in.size() ? in[i + 1] : '\0';
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                out.append(in.substr(i, 2));
                i += 2;
            } else {
                out.append(replacement);  // a backslash that escapes nothing
                changed = true;
                ++i;
            }
            continue;
        }
        if (c == '"') in_string = !in_string;
        if (in_string && (unsigned char)c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(unsigned char)c >> 4];
            out += hex[(unsigned char)c & 15];
            changed = true;
            ++i;
            continue;
        }
        // On a malformed sequence only one byte is replaced and the scan resumes at the next, so a
        // good character right behind it survives. The raw surrogate ED A0 80 gives three
        // replacements, one per byte.
        const std::size_t n = character_length(in, i);
        if (n == 0) {
            out.append(replacement);
            changed = true;
            ++i;
        } else {
            out.append(in.substr(i, n));
            i += n;
        }
    }
    return changed;
}

bool Keep_readable_members(std::string_view in, std::string& out) {
    std::size_t i = skip_blanks(in, 0);
    if (i >= in.size() || in[i] != '{') return false;
    ++i;
    out = "{";
    bool first = true;
    std::string alone;
    while (i < in.size()) {
        i = skip_blanks(in, i);
        if (i >= in.size() || in[i] == '}') break;
        // Commas are skipped here and written again only between kept members, so doubled or
        // trailing commas vanish.
        if (in[i] == ',') {
            ++i;
            continue;
        }
        // in[i] is no blank, comma or closing brace here, so the member has at least one byte and
        // each pass moves forward.
        const std::size_t end = member_end(in, i);
        const std::string_view member = in.substr(i, end - i);
        alone.assign("{").append(member).append("}");
        json::Events any;
        // Wrapped in braces, the member is a whole document for the reader. {"a":1,"b":tru,"c":2}
        // becomes {"a":1,"c":2}; if nothing reads, the result is {}.
        if (json::Read(alone, any)) {
            if (!first) out += ',';
            out.append(member);
            first = false;
        }
        i = end;
    }
    out += '}';
    return true;
}

std::string_view Cut_at_character(std::string_view text, std::size_t size) {
    // Also makes text[size], the first byte left out, valid to look at below. With the two bytes
    // C3 A9 and size 1, that byte is A9, so the cut moves back to 0.
    if (size >= text.size()) return text;
    // Back over continuation bytes, so the cut falls before a character's first byte.
    while (size > 0 && ((unsigned char)text[size] & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}
}  // namespace save_text
