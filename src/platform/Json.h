// JSON text read and written without a document library: one strict reader under everything the
// game reads (the tables, the stored game, the page's settings) and a writer for what it stores.
//
//   Read      the reader: a text's values, told in text order to a handler of Events
//   Document  a whole text read into one flat list of values, looked at through Value
//   Writer    compact text, numbers in the form the game has always stored them
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// What the reader meets, in text order. Each answers false to stop: the text then fails.
class Events {
public:
    virtual ~Events() = default;
    virtual bool null() { return true; }
    virtual bool boolean(bool) { return true; }
    virtual bool integer(std::int64_t) { return true; }             // a negative whole number
    virtual bool unsigned_integer(std::uint64_t) { return true; }   // a whole number from 0 up
    virtual bool decimal(double) { return true; }                   // any other number
    virtual bool string(std::string&) { return true; }              // its text, escapes undone
    virtual bool key(std::string&) { return true; }
    virtual bool start_object() { return true; }
    virtual bool end_object() { return true; }
    virtual bool start_array() { return true; }
    virtual bool end_array() { return true; }
};

// True when `text` is one JSON value and nothing follows it. Strict JSON: escapes as the standard
// has them, no control characters or broken UTF-8 in a string, no number past the largest double.
// A byte order mark may open the text, and a zero byte ends it, as the stored texts have always
// been read. A whole number that does not fit 64 bits is a decimal. Nesting is followed without
// recursion: a hostile text may be a hundred thousand brackets deep.
bool Read(std::string_view text, Events& events);

class Document;

// One value of a Document, or none (`!value`: a member that is not there).
class Value {
public:
    enum class Kind : std::uint8_t { none, null, boolean, integer, unsigned_integer, decimal, string, array, object };

    Value() = default;
    explicit operator bool() const { return kind() != Kind::none; }
    Kind kind() const;
    bool is_object() const { return kind() == Kind::object; }
    bool is_array() const { return kind() == Kind::array; }
    bool is_string() const { return kind() == Kind::string; }
    bool is_boolean() const { return kind() == Kind::boolean; }
    bool is_number() const { return is_integer() || kind() == Kind::decimal; }
    bool is_integer() const { return kind() == Kind::integer || kind() == Kind::unsigned_integer; }
    bool is_unsigned() const { return kind() == Kind::unsigned_integer; }

    bool truth() const;
    // The number as each type takes it: a whole number from 0 up past the largest int64 wraps,
    // as the stored game's reader has always taken it.
    std::int64_t as_int64() const;
    std::uint64_t as_uint64() const;
    double as_double() const;
    const std::string& text() const;

    // An object's member by name (the last of that name), or none.
    Value find(std::string_view key) const;
    bool contains(std::string_view key) const { return bool(find(key)); }
    // An array's entries, or an object's members with a name repeated counted once.
    std::size_t size() const;

    // The entries of an array or the members of an object, in text order (a repeated name once).
    class Iterator {
    public:
        Value operator*() const { return {doc_, at_}; }
        Iterator& operator++();
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }
        const std::string& key() const;

    private:
        friend class Value;
        Iterator(const Document* doc, std::uint32_t at) : doc_(doc), at_(at) {}
        const Document* doc_;
        std::uint32_t at_;
    };
    Iterator begin() const;
    Iterator end() const { return {doc_, 0}; }

private:
    friend class Document;
    Value(const Document* doc, std::uint32_t at) : doc_(doc), at_(at) {}
    const Document* doc_ = nullptr;
    std::uint32_t at_ = 0;
};

class Document {
public:
    // The whole text, or nothing when it is not JSON (Read's rules).
    static std::optional<Document> Parse(std::string_view text);
    Value root() const { return {this, 1}; }

private:
    friend class Value;
    friend class Document_builder;
    struct Item {
        Value::Kind kind = Value::Kind::none;
        bool truth = false;
        bool repeated = false;   // a member whose name comes again later in its object
        std::uint32_t first = 0;  // a container's first entry (0: none)
        std::uint32_t next = 0;   // the next entry of the same container (0: none)
        std::uint32_t size = 0;   // a container's entries
        union {
            std::int64_t i;
            std::uint64_t u;
            double d;
        } number{};
        std::string text;  // a string's text
        std::string key;   // the name of an object's member
    };
    const Item& item(std::uint32_t at) const { return items_[at]; }
    std::vector<Item> items_;  // [0] stands for none, [1] is the root
};

// Compact JSON text, written value by value; separators come by themselves.
class Writer {
public:
    void start_object() { open('{'); }
    void end_object() { close('}'); }
    void start_array() { open('['); }
    void end_array() { close(']'); }
    Writer& key(std::string_view name);  // then the value: out.key("day").integer(2)
    void null();
    void boolean(bool b);
    void integer(std::int64_t v);
    void unsigned_integer(std::uint64_t v);
    // The shortest form that reads back as the same double, always with a point or an exponent
    // (1.0, 1.25, 1e-05): the form every stored text has. Not a finite number: null.
    void decimal(double v);
    // Escaped as JSON needs; bytes that are no UTF-8 become U+FFFD.
    void string(std::string_view s);

    template <class C>
    void integers(const C& list) {
        start_array();
        for (const auto& x : list) integer(x);
        end_array();
    }
    template <class C>
    void booleans(const C& list) {
        start_array();
        for (const bool x : list) boolean(x);
        end_array();
    }

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void separate() {
        if (after_value_) out_ += ',';
        after_value_ = false;
    }
    void open(char c) {
        separate();
        out_ += c;
    }
    void close(char c) {
        out_ += c;
        after_value_ = true;
    }
    std::string out_;
    bool after_value_ = false;
};

// The decimal form of Writer::decimal, on its own.
void Append_decimal(std::string& out, double v);

}  // namespace json
