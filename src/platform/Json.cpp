/*
 * Reads JSON text into events, keeps it as a compact document, and writes JSON text again. Reader
 * goes through the text once and calls an Events receiver for each key, value and container edge.
 * Document_builder is such a receiver: it appends every value to one flat vector, where containers
 * and entries are linked by index, and Value and its iterator follow those links. Writer works the
 * other way, appending straight to a string, with after_value_ telling whether a value has just
 * been written. Numbers keep their kind all along: signed whole, unsigned whole or decimal.
 */
#include "platform/Json.h"

#include "platform/Decimal.h"

#include <charconv>
#include <cmath>

// The JSON library's own shortest-double routine (Grisu2, a header of its own): the numbers the
// game has always stored were written by it, and a stored text must come back byte for byte.
#include <nlohmann/detail/conversions/to_chars.hpp>

namespace json {
namespace {

// at_ is the next byte to read and never passes the end of t_. Methods move it over what they
// accept; after a refusal it is not wound back, because the whole read ends there. Events sent
// before the refusal have already reached the receiver, which must discard them.
class Reader {
public:
    Reader(std::string_view text, Events& events) : t_(text), ev_(events) {}

    // Nesting is kept in a string instead of by recursion, so deep input costs heap and not call
    // stack. For {"a":[1]} the events are start_object, key, start_array, unsigned_integer,
    // end_array, end_object. A receiver that returns false stops the read at once.
    bool run() {
        // A byte order mark, as the stored texts have always been read: a text that opens with
        // its first byte must hold all three.
        if (!t_.empty() && byte(0) == 0xEF) {
            if (t_.substr(0, 3) != "\xEF\xBB\xBF") return false;
            at_ = 3;
        }
        // '{' or '[' for each open container: a string, so the usual few levels take no allocation.
        std::string open;
        enum class Next { value, key };
        Next next = Next::value;
        for (;;) {
            blanks();
            if (next == Next::key) {
                // Reached after '{' and after a comma in an object, so {"a":1,} fails here: a name
                // must follow, not a brace.
                if (!peek('"') || !string(key_) || !ev_.key(key_)) return false;
                blanks();
                if (!take(':')) return false;
                blanks();
            }
            next = Next::value;
            // One value; a container that opens is entered.
            if (take('{')) {
                if (!ev_.start_object()) return false;
                blanks();
                // An empty container is complete at once and never enters the open string; control
                // falls to the loop below as after any other value.
                if (!take('}')) {
                    open += '{';
                    next = Next::key;
                    continue;
                }
                if (!ev_.end_object()) return false;
            } else if (take('[')) {
                if (!ev_.start_array()) return false;
                blanks();
                if (!take(']')) {
                    open += '[';
                    continue;
                }
                if (!ev_.end_array()) return false;
            } else if (!scalar()) {
                return false;
            }
            // After a value: the next one of its container, or the container's end.
            for (;;) {
                blanks();
                // The root is complete. Only blanks may follow it, up to the end or a zero byte;
                // nothing past a zero byte is looked at.
                if (open.empty()) return at_ == t_.size() || t_[at_] == '\0';
                const bool object = open.back() == '{';
                if (take(',')) {
                    next = object ? Next::key : Next::value;
                    break;
                }
                if (!take(object ? '}' : ']')) return false;
                if (!(object ? ev_.end_object() : ev_.end_array())) return false;
                // The closed container is itself a value of the one around it, so the loop goes
                // round again to look for a comma or another bracket.
                open.pop_back();
            }
        }
    }

private:
    bool scalar() {
        if (peek('"')) return string(text_) && ev_.string(text_);
        if (peek('-') || digit()) return number();
        if (word("true")) return ev_.boolean(true);
        if (word("false")) return ev_.boolean(false);
        if (word("null")) return ev_.null();
        return false;  // the end (a zero byte among it) where a value belongs, or no value at all
    }

    // A JSON string; its text, escapes undone, into `out`.
    bool string(std::string& out) {
        ++at_;  // the opening quote
        // The buffer is reused and the receiver may have moved its text away, so its content
        // cannot be relied on before this.
        out.clear();
        for (;;) {
            // Plain characters go over in runs.
            std::size_t end = at_;
            while (end < t_.size() && byte(end) >= 0x20 && byte(end) < 0x80 && t_[end] != '"' && t_[end] != '\\') ++end;
            out.append(t_.substr(at_, end - at_));
            at_ = end;
            if (at_ >= t_.size()) return false;
            const unsigned c = byte(at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Control characters must come escaped; a raw line break inside a string ends the
            // read.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!escape(out)) return false;
                continue;
            }
            const std::size_t n = character_length(at_);
            if (n == 0) return false;
            out.append(t_.substr(at_, n));
            at_ += n;
        }
    }

    // Length of the well-formed UTF-8 character at t_[i] from its first byte up, or 0. Surrogates
    // (ED A0..BF) are not characters, and neither are overlong forms.
    std::size_t character_length(std::size_t i) const {
        const unsigned c = byte(i);
        unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
        std::size_t n;
        if (c >= 0xC2 && c <= 0xDF) n = 2;
        else if (c >= 0xE0 && c <= 0xEF) n = 3;
        else if (c >= 0xF0 && c <= 0xF4) n = 4;
        else return 0;
        // Some first bytes narrow the second. After E0 a byte below A0 would spell a code point
        // that fits two bytes, after F0 one below 90 would spell one that fits three, and after F4
        // one above 8F would pass U+10FFFF.
        if (c == 0xE0) lo = 0xA0;
        else if (c == 0xED) hi = 0x9F;
        else if (c == 0xF0) lo = 0x90;
        else if (c == 0xF4) hi = 0x8F;
        // The length is tested first, so that a character cut off by the end of the text is
        // refused before its later bytes are read.
        if (i + n > t_.size() || byte(i + 1) < lo || byte(i + 1) > hi) return 0;
        for (std::size_t k = 2; k < n; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
        return n;
    }

    bool escape(std::string& out) {
        ++at_;  // the backslash
        if (at_ >= t_.size()) return false;
        const char e = t_[at_++];
        if (e == 'u') {
            unsigned u = 0;
            if (!hex4(u)) return false;
            if (u >= 0xDC00 && u <= 0xDFFF) return false;  // a low surrogate first
            if (u >= 0xD800 && u <= 0xDBFF) {
                unsigned low = 0;
                if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200,
                // which is 0x1F600.
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            }
            append_utf8(out, u);
            return true;
        }
        const char* const escapes = "\"\\/bfnrt";
        const char* const meant = "\"\\/\b\f\n\r\t";
        // The length of 8 keeps the closing zero of the list out of the search, so a zero byte
        // after a backslash is refused. Both lists must stay in the same order, as the position in
        // one picks from the other.
        const char* k = std::char_traits<char>::find(escapes, 8, e);
        if (!k) return false;
        out += meant[k - escapes];
        return true;
    }
    // The first byte tells the length and each later one carries six bits: 0x20AC becomes E2 82
    // AC.
    static void append_utf8(std::string& out, unsigned u) {
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xF0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3F));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    bool hex4(unsigned& u) {
        // Written as a subtraction, which cannot wrap because at_ is at most the size.
        if (t_.size() - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = t_[at_++];
            u <<= 4;
            if (c >= '0' && c <= '9') u += unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') u += unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') u += unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?. A whole number that fits 64 bits is one;
    // anything else is the nearest double, and a number past the largest double is no JSON.
    bool number() {
        const std::size_t from = at_;
        const bool negative = take('-');
        // In "01" the zero is reported as a whole number; run() then finds a 1 where a comma, a
        // bracket or the end must be, and refuses the text.
        if (take('0')) {
            // a lone zero: a digit after it is a second value, which the caller refuses
        } else if (!digits()) {
            return false;
        }
        bool whole = true;
        if (take('.')) {
            if (!digits()) return false;
            whole = false;
        }
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
            whole = false;
        }
        const char* const first = t_.data() + from;
        const char* const last = t_.data() + at_;
        if (whole) {
            if (negative) {
                std::int64_t v = 0;
                const auto r = std::from_chars(first, last, v);
                if (r.ec == std::errc() && r.ptr == last) return ev_.integer(v);
            } else {
                // Every whole number without a minus that fits comes as unsigned, even 5;
                // receivers must not expect integer() for small ones. One too large, such as
                // 18446744073709551616, falls through to the double below.
                std::uint64_t v = 0;
                const auto r = std::from_chars(first, last, v);
                if (r.ec == std::errc() && r.ptr == last) return ev_.unsigned_integer(v);
            }
        }
        // To_double also takes blanks, hexadecimal and "inf", so it is given only the characters
        // already matched as a JSON number. 1e999 turns into an infinity and is refused, while
        // 1e-999 is a plain zero.
        const double v = decimal::To_double(t_.substr(from, at_ - from)).value_or(0.0);
        return std::isfinite(v) && ev_.decimal(v);
    }
    bool digits() {
        const std::size_t from = at_;
        while (digit()) ++at_;
        return at_ > from;
    }

    // Unsigned, so that bytes from 0x80 up compare as 128 to 255 in the range tests.
    unsigned byte(std::size_t i) const { return (unsigned char)t_[i]; }
    bool digit() const { return at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9'; }
    bool peek(char c) const { return at_ < t_.size() && t_[at_] == c; }
    bool take(char c) {
        if (!peek(c)) return false;
        ++at_;
        return true;
    }
    // Does not look at what follows the word: "truex" passes here and is refused by run() at the
    // x.
    bool word(std::string_view w) {
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    void blanks() {
        while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r')) ++at_;
    }

    std::string_view t_;
    std::size_t at_ = 0;
    Events& ev_;
    std::string key_, text_;  // kept between strings, so that their room is reused
};

}  // namespace

bool Read(std::string_view text, Events& events) { return Reader(text, events).run(); }

// --- Document ------------------------------------------------------------------------------------

// Appends each value to the flat list, linked into its container.
class Document_builder final : public Events {
public:
    // Item 0 is a placeholder, which lets index 0 mean "none" in every link. The root value
    // becomes item 1.
    explicit Document_builder(std::vector<Document::Item>& items) : items_(items) { items_.emplace_back(); }

    bool null() override { return add(Value::Kind::null); }
    bool boolean(bool b) override {
        add(Value::Kind::boolean);
        // add() has just appended the item, so the last one is the value being filled in; the
        // other value events rely on the same.
        items_.back().truth = b;
        return true;
    }
    bool integer(std::int64_t v) override {
        add(Value::Kind::integer);
        items_.back().number.i = v;
        return true;
    }
    bool unsigned_integer(std::uint64_t v) override {
        add(Value::Kind::unsigned_integer);
        items_.back().number.u = v;
        return true;
    }
    bool decimal(double v) override {
        add(Value::Kind::decimal);
        items_.back().number.d = v;
        return true;
    }
    bool string(std::string& s) override {
        add(Value::Kind::string);
        items_.back().text = std::move(s);
        return true;
    }
    bool key(std::string& k) override {
        // Held until the next add(), which is the member's value, since Reader sends nothing in
        // between.
        key_ = std::move(k);
        return true;
    }
    bool start_object() override { return open(Value::Kind::object); }
    bool start_array() override { return open(Value::Kind::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

private:
    struct Open {
        // An index and not a pointer, because items_ may move as it grows.
        std::uint32_t at;    // the container
        std::uint32_t last;  // its last entry so far
    };
    bool add(Value::Kind kind) {
        const auto at = std::uint32_t(items_.size());
        items_.emplace_back().kind = kind;
        if (open_.empty()) return true;  // the root
        Open& o = open_.back();
        // Taken only after the new item is in place; appending could have left an earlier
        // reference dangling.
        Document::Item& container = items_[o.at];
        if (container.kind == Value::Kind::object) {
            // A name given twice: the later member stands, as a map would keep it.
            for (std::uint32_t m = container.first; m != 0; m = items_[m].next)
                if (!items_[m].repeated && items_[m].key == key_) {
                    items_[m].repeated = true;
                    --container.size;
                }
            items_[at].key = std::move(key_);
        }
        if (o.last) items_[o.last].next = at;
        else container.first = at;
        o.last = at;
        ++container.size;
        return true;
    }
    bool open(Value::Kind kind) {
        // Links the container into its parent first; pushed any earlier, it would be taken for its
        // own parent.
        add(kind);
        open_.push_back({std::uint32_t(items_.size() - 1), 0});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Document::Item>& items_;
    std::vector<Open> open_;
    std::string key_;
};

std::optional<Document> Document::Parse(std::string_view text) {
    std::optional<Document> doc(std::in_place);
    Document_builder builder(doc->items_);
    // On a refusal the partly filled document is dropped, so a caller gets a whole one or none.
    if (!Read(text, builder)) return std::nullopt;
    return doc;
}

// Only kind() and size() allow for a Value without a document. The plain readers below go straight
// to the item, so check the kind before using them.
Value::Kind Value::kind() const { return doc_ ? doc_->item(at_).kind : Kind::none; }
bool Value::truth() const { return doc_->item(at_).truth; }
std::int64_t Value::as_int64() const {
    const Document::Item& it = doc_->item(at_);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    if (it.kind == Kind::decimal) return std::int64_t(it.number.d);
    return it.number.i;  // an unsigned one wraps
}
std::uint64_t Value::as_uint64() const {
    const Document::Item& it = doc_->item(at_);
    if (it.kind == Kind::decimal) return std::uint64_t(it.number.d);
    return it.number.u;
}
double Value::as_double() const {
    const Document::Item& it = doc_->item(at_);
    // Past 2^53 not every whole number has a double: 9007199254740993 gives 9007199254740992.
    if (it.kind == Kind::integer) return double(it.number.i);
    if (it.kind == Kind::unsigned_integer) return double(it.number.u);
    return it.number.d;
}
const std::string& Value::text() const { return doc_->item(at_).text; }
std::size_t Value::size() const { return doc_ ? doc_->item(at_).size : 0; }

Value Value::find(std::string_view key) const {
    if (!is_object()) return {};
    for (std::uint32_t m = doc_->item(at_).first; m != 0; m = doc_->item(m).next)
        if (!doc_->item(m).repeated && doc_->item(m).key == key) return {doc_, m};
    return {};
}

Value::Iterator Value::begin() const {
    if (!is_object() && !is_array()) return end();
    Iterator it(doc_, doc_->item(at_).first);
    // The first entry may itself be a repeated one, which operator++ then steps over.
    if (it.at_ && doc_->item(it.at_).repeated) ++it;
    return it;
}
// Stops on the next live entry or on 0 past the last. A marked entry is always followed by the
// later one that replaced it, so skipping never loses the end of an object.
Value::Iterator& Value::Iterator::operator++() {
    do at_ = doc_->item(at_).next;
    while (at_ && doc_->item(at_).repeated);
    return *this;
}
const std::string& Value::Iterator::key() const { return doc_->item(at_).key; }

// --- Writer --------------------------------------------------------------------------------------

void Append_decimal(std::string& out, double v) {
    // JSON has no way to write an infinity or a NaN, and the routine below takes finite numbers
    // only.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[64];
    // No closing zero is written; the returned end is the only sign of the length.
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, std::size_t(end - buffer));
}

Writer& Writer::key(std::string_view name) {
    string(name);
    out_ += ':';
    // string() has just marked a value as written; undone here, since the member's value belongs
    // right after the colon with no comma.
    after_value_ = false;
    return *this;
}
void Writer::null() {
    separate();
    out_ += "null";
    after_value_ = true;
}
void Writer::boolean(bool b) {
    separate();
    out_ += b ? "true" : "false";
    after_value_ = true;
}
void Writer::integer(std::int64_t v) {
    separate();
    // The longest number, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out_.append(digits, std::size_t(end - digits));
    after_value_ = true;
}
void Writer::unsigned_integer(std::uint64_t v) {
    separate();
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out_.append(digits, std::size_t(end - digits));
    after_value_ = true;
}
void Writer::decimal(double v) {
    separate();
    Append_decimal(out_, v);
    after_value_ = true;
}

// Whatever bytes come in, the result is well-formed UTF-8: good characters go over unchanged and
// broken ones are replaced. A slash is left as it is.
void Writer::string(std::string_view s) {
    separate();
    out_ += '"';
    static const char hex[] = "0123456789abcdef";
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = (unsigned char)s[i];
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\') out_ += '\\';
            out_ += char(c);
            ++i;
            continue;
        }
        if (c < 0x20) {
            const char* const shorts = "\b\t\n\f\r";
            const char* const letters = "btnfr";
            const char* k = std::char_traits<char>::find(shorts, 5, char(c));
            if (k) {
                out_ += '\\';
                out_ += letters[k - shorts];
            } else {
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 15];
            }
            ++i;
            continue;
        }
        // A character of several bytes goes over whole. Where the bytes break off, the part read
        // so far stands as one U+FFFD and the byte that broke it is looked at again.
        std::size_t n = 0, want = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) want = 2;
        else if (c >= 0xE0 && c <= 0xEF) want = 3;
        else if (c >= 0xF0 && c <= 0xF4) want = 4;
        if (c == 0xE0) lo = 0xA0;
        else if (c == 0xED) hi = 0x9F;
        else if (c == 0xF0) lo = 0x90;
        else if (c == 0xF4) hi = 0x8F;
        if (want) {
            n = 1;
            // For the bytes E2 82 41, three are wanted and two fit, then 41 breaks off: one U+FFFD
            // is written, i moves by 2, and 41 is read next as a plain A. A character cut short by
            // the end of the text stops here in the same way.
            while (n < want && i + n < s.size()) {
                const auto b = (unsigned char)s[i + n];
                if (n == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) break;
                ++n;
            }
        }
        // Testing want matters: for a byte that can start no character both counts are 0, and the
        // byte would vanish with nothing written for it.
        if (want && n == want) out_.append(s.substr(i, n));
        else out_ += "\xEF\xBF\xBD";
        // Moves at least one byte even when none was matched, or the loop would stay on a stray
        // byte for good.
        i += n ? n : 1;
    }
    out_ += '"';
    after_value_ = true;
}

}  // namespace json
