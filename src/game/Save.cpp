#include "game/Save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#include "game/Daily.h"
#include "game/Save_text.h"
#include "platform/Decimal.h"
#include "platform/Json.h"

namespace {

// What the game can ever write into a field (or each entry of an array field); anything
// outside it is damage.
struct Range {
    double lo, hi;
};
// Stars of a mission; an upgrade factor from 1.0 up to the 51st step (shown as 151%);
// a currency, which only ever grows up to the top of int; a prompt's status.
constexpr Range stars{0, 3};
constexpr Range factor{1.0, 1.51};
constexpr Range count{0, double(std::numeric_limits<int>::max())};
constexpr Range status{0, 2};
constexpr Range flag{0, 1};
// The case of the day: a date as 20250317 (checked as a date apart), a result, a game's day.
constexpr Range date{0, 99991231};
constexpr Range rezult{-1, 3};
constexpr Range game_day{0, 10000};

// One field of the record, in the order the record is written.
struct Field {
    enum Kind { number, boolean, numbers, decimals };
    const char* key;
    Kind kind;
    Range range;
    int Save::*integer = nullptr;
    bool Save::*truth = nullptr;
    std::vector<int> Save::*list = nullptr;
    std::vector<float> Save::*floats = nullptr;
    bool by_date = false;  // one of the case-of-the-day lists, mended together
};
constexpr Field fields[] = {
    {"miss_rezult", Field::numbers, stars, nullptr, nullptr, &Save::miss_rezult},
    {"skill_eff", Field::decimals, factor, nullptr, nullptr, nullptr, &Save::skill_eff},
    {"key", Field::number, count, &Save::key},
    {"medal", Field::number, count, &Save::medal},
    {"review_status", Field::number, status, &Save::review_status},
    {"share_status", Field::number, status, &Save::share_status},
    {"inst_status", Field::number, status, &Save::inst_status},
    {"pl_level_open", Field::boolean, flag, nullptr, &Save::pl_level_open},
    {"start_message", Field::boolean, flag, nullptr, &Save::start_message},
    {"daily_date", Field::numbers, date, nullptr, nullptr, &Save::daily_date, nullptr, true},
    {"daily_rezult", Field::numbers, rezult, nullptr, nullptr, &Save::daily_rezult, nullptr, true},
    {"daily_day", Field::numbers, game_day, nullptr, nullptr, &Save::daily_day, nullptr, true},
    {"game_num", Field::number, count, &Save::game_num},
    {"game_paid", Field::number, count, &Save::game_paid},
    {"game_spend", Field::number, count, &Save::game_spend},
};
constexpr std::size_t field_quan = std::size(fields);

bool within(int x, Range r) { return double(x) >= r.lo && double(x) <= r.hi; }
bool within(float f, Range r) { return f >= float(r.lo) && f <= float(r.hi); }
// Compared as the float the game keeps: 1.51 reads as 1.51f, which is allowed.
bool usable_float(double v, Range r) { return std::isfinite(v) && std::fabs(v) < 1e30 && within(float(v), r); }
// 1 and 1.0 are both a one; 1.5 is not an integer.
bool as_int(double v, int& out) {
    if (!std::isfinite(v) || v != std::trunc(v)) return false;
    if (v < double(std::numeric_limits<int>::min()) || v > double(std::numeric_limits<int>::max())) return false;
    out = int(v);
    return true;
}

bool marked(const std::vector<bool>& bad, std::size_t i) { return i < bad.size() && bad[i]; }

// Keeps the case-of-the-day entries of dates played: each a real date, later than the one
// before, read whole from all three lists. True when nothing had to go.
bool mend_daily(Save& s, const std::vector<bool>& bad_date, const std::vector<bool>& bad_rezult,
                const std::vector<bool>& bad_day) {
    const std::size_t n = std::min({s.daily_date.size(), s.daily_rezult.size(), s.daily_day.size()});
    bool clean = s.daily_date.size() == n && s.daily_rezult.size() == n && s.daily_day.size() == n;
    std::size_t kept = 0;
    int last = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const int key = s.daily_date[i];
        if (marked(bad_date, i) || marked(bad_rezult, i) || marked(bad_day, i) || key <= last || !daily::Day_of_key(key)) {
            clean = false;
            continue;
        }
        s.daily_date[kept] = key;
        s.daily_rezult[kept] = s.daily_rezult[i];
        s.daily_day[kept] = s.daily_day[i];
        last = key;
        ++kept;
    }
    s.daily_date.resize(kept);
    s.daily_rezult.resize(kept);
    s.daily_day.resize(kept);
    return clean;
}

// Damaged entries take the new record's values; a short array is completed from it, a long
// one loses the entries no table has.
template <class T>
bool complete(std::vector<T>& out, const std::vector<bool>& bad, const std::vector<T>& fresh, bool seen) {
    bool clean = true;
    for (std::size_t i = 0; i < bad.size() && i < out.size(); ++i)
        if (bad[i]) {
            out[i] = i < fresh.size() ? fresh[i] : T{};
            clean = false;
        }
    if (out.size() < fresh.size()) {
        if (seen) clean = false;  // an absent key is a zero value, not damage
        out.insert(out.end(), fresh.begin() + std::ptrdiff_t(out.size()), fresh.end());
    } else if (!fresh.empty() && out.size() > fresh.size()) {
        out.resize(fresh.size());
        clean = false;
    }
    return clean;
}

// The record's reader: the members of a JSON object as json::Read meets them, each taken into
// the field of its name, each value checked against what the game can write there. It reads
// text whose characters are mended already (save_text::Mend_characters), so a bad character
// costs only its own field. The text must be a JSON object and nothing else; values of other
// members, however deep, are only checked for being JSON.
class Record_reader final : public json::Events {
public:
    // What the text held for one field.
    struct Got {
        bool seen = false;
        bool bad = false;  // present but not of its kind or range (whole field; entries apart)
        std::vector<bool> bad_entries;
    };

    explicit Record_reader(Save& s) : s_(s) {}

    // True when the whole text is one JSON object. Fields read up to a fault keep what they read.
    bool Read(std::string_view text) { return json::Read(text, *this); }

    std::array<Got, field_quan> got;  // by the fields' order

    bool Any_seen() const {
        return std::any_of(got.begin(), got.end(), [](const Got& g) { return g.seen; });
    }
    const Got& Got_of(std::string_view key) const { return got[std::size_t(field_of(key) - fields)]; }

private:
    static const Field* field_of(std::string_view key) {
        for (const Field& f : fields)
            if (key == f.key) return &f;
        return nullptr;
    }
    static bool is_list(const Field& f) { return f.kind == Field::numbers || f.kind == Field::decimals; }

    bool key(std::string& name) override {
        if (depth_ != 1) return true;
        field_ = field_of(name);
        if (!field_) return true;
        Got& g = got_of(*field_);
        g = Got{};  // a repeated key: the last one counts
        g.seen = true;
        if (field_->list) (s_.*field_->list).clear();
        if (field_->floats) (s_.*field_->floats).clear();
        return true;
    }
    bool null() override { return other(); }
    bool string(std::string&) override { return other(); }
    bool boolean(bool b) override {
        if (depth_ == 1 && field_) member(false, 0, b);
        else if (in_list()) entry(false, 0);
        return depth_ > 0;
    }
    bool integer(std::int64_t v) override { return number(double(v)); }
    bool unsigned_integer(std::uint64_t v) override { return number(double(v)); }
    bool decimal(double v) override { return number(v); }
    bool start_object() override { return open(false); }
    bool start_array() override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    Got& got_of(const Field& f) { return got[std::size_t(&f - fields)]; }
    bool in_list() const { return depth_ == 2 && list_; }

    bool number(double v) {
        if (depth_ == 1 && field_) member(true, v, false);
        else if (in_list()) entry(true, v);
        return depth_ > 0;
    }
    // A text, null, or a container where a field's value or an entry belongs.
    bool other() {
        if (depth_ == 1 && field_) got_of(*field_).bad = true;
        else if (in_list()) entry(false, 0);
        return depth_ > 0;
    }
    bool open(bool array) {
        if (depth_ == 0 && array) return false;  // the record is an object
        if (depth_ == 1 && field_ && array && is_list(*field_)) list_ = true;
        else if (depth_ > 0) other();
        ++depth_;
        return true;
    }
    bool close() {
        if (--depth_ == 1) list_ = false;
        return true;
    }

    // A single value of one member of the record, into its field.
    void member(bool is_number, double v, bool truth) {
        const Field& f = *field_;
        Got& g = got_of(f);
        int x = 0;
        switch (f.kind) {
            case Field::number:
                if (is_number && as_int(v, x) && within(x, f.range)) s_.*f.integer = x;
                else g.bad = true;
                break;
            case Field::boolean:
                // Another writer may store a flag as 0/1: those read as false/true.
                if (!is_number) s_.*f.truth = truth;
                else if (v == 0 || v == 1) s_.*f.truth = v != 0;
                else g.bad = true;
                break;
            default:
                g.bad = true;  // an array field holding a single value
        }
    }

    // One entry of an array field: a number in the field's range, or damage.
    void entry(bool is_number, double v) {
        const Field& f = *field_;
        bool ok = is_number;
        if (f.kind == Field::numbers) {
            int x = 0;
            ok = ok && as_int(v, x) && within(x, f.range);
            (s_.*f.list).push_back(x);
        } else {
            ok = ok && usable_float(v, f.range);
            (s_.*f.floats).push_back(ok ? float(v) : 0.0f);
        }
        got_of(f).bad_entries.push_back(!ok);
    }

    Save& s_;
    int depth_ = 0;                 // 1 inside the record, 2 inside a member's array or object
    const Field* field_ = nullptr;  // the field of the member being read, if it names one
    bool list_ = false;             // reading the entries of an array field
};

void append_number(std::string& out, long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}
}  // namespace

double Shortest_decimal(float f) {
    std::string text;
    for (int p = 6; p <= 9; ++p) {
        text = decimal::General(double(f), p);
        if (decimal::To_float(text) == f) break;
    }
    return decimal::To_double(text).value_or(0.0);
}

std::string Save::To_json() const {
    std::string out = "{";
    for (const Field& f : fields) {
        if (out.size() > 1) out += ',';
        out.append("\"").append(f.key).append("\":");
        switch (f.kind) {
            case Field::number:
                append_number(out, this->*f.integer);
                break;
            case Field::boolean:
                out += this->*f.truth ? "true" : "false";
                break;
            case Field::numbers:
                out += '[';
                for (std::size_t i = 0; i < (this->*f.list).size(); ++i) {
                    if (i > 0) out += ',';
                    append_number(out, (this->*f.list)[i]);
                }
                out += ']';
                break;
            case Field::decimals:
                out += '[';
                for (std::size_t i = 0; i < (this->*f.floats).size(); ++i) {
                    if (i > 0) out += ',';
                    // The form the record has always had (1.0, 1.1, 1.25).
                    json::Append_decimal(out, Shortest_decimal((this->*f.floats)[i]));
                }
                out += ']';
                break;
        }
    }
    return out += '}';
}

Save::Read Save::From_json(std::string_view text, const Save& fresh, Save& out) {
    // Bad characters are mended first, then whatever reads as a member of the record is kept.
    std::string mended;
    bool clean = !save_text::Mend_characters(text, mended);
    Save whole, kept;
    Record_reader whole_reader(whole), kept_reader(kept);
    Save* read = &whole;
    Record_reader* reader = &whole_reader;
    if (!whole_reader.Read(mended)) {
        std::string members;
        if (!save_text::Keep_readable_members(mended, members)) {
            out = fresh;
            return Read::unreadable;
        }
        kept_reader.Read(members);
        if (!kept_reader.Any_seen()) {
            out = fresh;
            return Read::unreadable;
        }
        read = &kept;
        reader = &kept_reader;
        clean = false;
    }
    Save& s = *read;
    // A field of the wrong kind takes the value of a new record; arrays are completed from it.
    for (std::size_t k = 0; k < field_quan; ++k) {
        const Field& f = fields[k];
        const Record_reader::Got& g = reader->got[k];
        clean &= !g.bad;
        switch (f.kind) {
            case Field::number:
                if (g.bad) s.*f.integer = fresh.*f.integer;
                break;
            case Field::boolean:
                if (g.bad) s.*f.truth = fresh.*f.truth;
                break;
            case Field::numbers:
                if (g.bad) (s.*f.list).clear();
                if (!f.by_date) clean &= complete(s.*f.list, g.bad_entries, fresh.*f.list, g.seen && !g.bad);
                break;
            case Field::decimals:
                if (g.bad) (s.*f.floats).clear();
                clean &= complete(s.*f.floats, g.bad_entries, fresh.*f.floats, g.seen && !g.bad);
                break;
        }
    }
    // A record that lacks a list had no dates played (an older record), like one with all three empty.
    clean &= mend_daily(s, reader->Got_of("daily_date").bad_entries, reader->Got_of("daily_rezult").bad_entries,
                        reader->Got_of("daily_day").bad_entries);
    out = std::move(s);
    return clean ? Read::ok : Read::repaired;
}
