#include "text/Table_reader.h"

#include <vector>

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
}  // namespace

bool Table_reader::Read(std::string_view json, const Handler& handler) {
    Table_reader r(json);
    // A byte order mark before the text is allowed, as editors write one.
    if (json.substr(0, 3) == "\xEF\xBB\xBF") r.i_ = 3;
    if (!r.file(handler)) return false;
    r.blanks();
    return r.at_end();
}

bool Table_reader::file(const Handler& handler) {
    blanks();
    if (!take('{')) return false;
    blanks();
    if (take('}')) return true;
    for (bool closed = false; !closed;) {
        if (!key()) return false;
        if (handler.on_table(key_) ? !table(handler) : !skip_value()) return false;
        if (!after_member(closed)) return false;
    }
    return true;
}

bool Table_reader::table(const Handler& handler) {
    if (!take('{')) return false;
    blanks();
    if (take('}')) return true;
    std::string text;
    for (bool closed = false; !closed;) {
        if (!key()) return false;
        if (peek() != '"' || !string(text)) return false;
        if (!handler.on_row(key_, std::move(text))) return false;
        if (!after_member(closed)) return false;
    }
    return true;
}

bool Table_reader::key() {
    blanks();
    if (!string(key_)) return false;
    blanks();
    if (!take(':')) return false;
    blanks();
    return true;
}

bool Table_reader::after_member(bool& closed) {
    blanks();
    closed = take('}');
    return closed || take(',');
}

// Any JSON value, checked and passed over. Nesting is kept on a list rather than the call
// stack, so that a deeply nested file cannot run the stack out.
bool Table_reader::skip_value() {
    std::vector<char> open;  // '{' or '[' for each container we are inside
    std::string scratch;
    for (;;) {
        blanks();
        const char c = peek();
        bool value_done = true;
        if (c == '{' || c == '[') {
            ++i_;
            blanks();
            if (take(c == '{' ? '}' : ']')) {
                value_done = true;
            } else {
                open.push_back(c);
                if (c == '{' && !key()) return false;
                continue;
            }
        } else if (c == '"') {
            if (!string(scratch)) return false;
        } else if (c == 't') {
            if (!literal("true")) return false;
        } else if (c == 'f') {
            if (!literal("false")) return false;
        } else if (c == 'n') {
            if (!literal("null")) return false;
        } else if (!number()) {
            return false;
        }
        // After a value: close what it ends, or go on to the next member or element.
        while (value_done) {
            if (open.empty()) return true;
            blanks();
            const char closer = open.back() == '{' ? '}' : ']';
            if (take(closer)) {
                open.pop_back();
                continue;
            }
            if (!take(',')) return false;
            if (open.back() == '{' && !key()) return false;
            value_done = false;
        }
    }
}

bool Table_reader::string(std::string& out) {
    out.clear();
    if (!take('"')) return false;
    for (;;) {
        if (at_end()) return false;
        const auto c = static_cast<unsigned char>(s_[i_]);
        if (c == '"') {
            ++i_;
            return true;
        }
        if (c == '\\') {
            ++i_;
            if (!escape(out)) return false;
        } else if (c < 0x20) {
            return false;
        } else if (c < 0x80) {
            // A run of plain characters goes in at once.
            const std::size_t from = i_;
            while (i_ < s_.size()) {
                const auto d = static_cast<unsigned char>(s_[i_]);
                if (d < 0x20 || d >= 0x80 || d == '"' || d == '\\') break;
                ++i_;
            }
            out.append(s_.substr(from, i_ - from));
        } else if (!utf8(out)) {
            return false;
        }
    }
}

bool Table_reader::escape(std::string& out) {
    if (at_end()) return false;
    const char c = s_[i_++];
    switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
    }
    unsigned cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // the second half of a pair, alone
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        unsigned low = 0;
        if (s_.substr(i_, 2) != "\\u") return false;
        i_ += 2;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(out, cp);
    return true;
}

bool Table_reader::hex4(unsigned& out) {
    if (s_.size() - i_ < 4) return false;
    out = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = s_[i_++];
        unsigned v = 0;
        if (digit(c)) v = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') v = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v = unsigned(c - 'A' + 10);
        else return false;
        out = out * 16 + v;
    }
    return true;
}

// One character of two to four bytes, as UTF-8 allows them (no overlong forms, no surrogates,
// nothing past U+10FFFF).
bool Table_reader::utf8(std::string& out) {
    const auto b0 = static_cast<unsigned char>(s_[i_]);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 == 0xE0) n = 3, lo = 0xA0;
    else if (b0 == 0xED) n = 3, hi = 0x9F;
    else if (b0 >= 0xE1 && b0 <= 0xEF) n = 3;
    else if (b0 == 0xF0) n = 4, lo = 0x90;
    else if (b0 == 0xF4) n = 4, hi = 0x8F;
    else if (b0 >= 0xF1 && b0 <= 0xF3) n = 4;
    else return false;
    if (s_.size() - i_ < n) return false;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s_[i_ + k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
    }
    out.append(s_.substr(i_, n));
    i_ += n;
    return true;
}

bool Table_reader::number() {
    take('-');
    if (take('0')) {
        // no more digits after a leading zero
    } else if (digit(peek())) {
        while (digit(peek())) ++i_;
    } else {
        return false;
    }
    if (take('.')) {
        if (!digit(peek())) return false;
        while (digit(peek())) ++i_;
    }
    if (peek() == 'e' || peek() == 'E') {
        ++i_;
        if (!take('+')) take('-');
        if (!digit(peek())) return false;
        while (digit(peek())) ++i_;
    }
    return true;
}

bool Table_reader::literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
}

void Table_reader::blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
}

bool Table_reader::take(char c) {
    if (peek() != c || at_end()) return false;
    ++i_;
    return true;
}
