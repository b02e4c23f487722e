#include "game/Progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/Crockford.h"
#include "game/Daily.h"
#include "game/Float_steps.h"

namespace {
// How the code writes each field of the record, in this order: a field added to the record
// gets a line at the end (a code made before it then leaves it as a new record has it).
// The unit tests change every field the record's text has and fail for one left out here.
enum class Kind { ints, dates, floats, count, flag };  // count: a whole number never below 0
struct Field_code {
    const char* key;
    Kind kind;
    std::vector<int> Save::*ints = nullptr;
    std::vector<float> Save::*floats = nullptr;
    int Save::*count = nullptr;
    bool Save::*flag = nullptr;
    // Written against the field before it: a list as long as the one before, a count as how far
    // it lies below the one before (the game paid is mostly the game started).
    bool after = false;
};
const Field_code fields[] = {
    {"miss_rezult", Kind::ints, &Save::miss_rezult},
    {"skill_eff", Kind::floats, nullptr, &Save::skill_eff},
    {"key", Kind::count, nullptr, nullptr, &Save::key},
    {"medal", Kind::count, nullptr, nullptr, &Save::medal},
    {"review_status", Kind::count, nullptr, nullptr, &Save::review_status},
    {"share_status", Kind::count, nullptr, nullptr, &Save::share_status},
    {"inst_status", Kind::count, nullptr, nullptr, &Save::inst_status},
    {"pl_level_open", Kind::flag, nullptr, nullptr, nullptr, &Save::pl_level_open},
    {"start_message", Kind::flag, nullptr, nullptr, nullptr, &Save::start_message},
    {"daily_date", Kind::dates, &Save::daily_date},
    {"daily_rezult", Kind::ints, &Save::daily_rezult, nullptr, nullptr, nullptr, true},
    {"daily_day", Kind::ints, &Save::daily_day, nullptr, nullptr, nullptr, true},
    {"game_num", Kind::count, nullptr, nullptr, &Save::game_num},
    {"game_paid", Kind::count, nullptr, nullptr, &Save::game_paid, nullptr, true},
    {"game_spend", Kind::count, nullptr, nullptr, &Save::game_spend},
};
constexpr std::uint64_t field_quan = std::size(fields);

constexpr std::uint64_t format = 0;      // the first three bits: a later layout takes another number
constexpr std::uint64_t longest = 4096;  // no list of a record is longer
constexpr std::size_t longest_code = 1200;  // symbols; the fullest record takes about 60

// A float as the number of 0.01 steps from 1.0 that the upgrade panel adds one at a time, and
// how many units of the last place it lies from that run: exact for every float, short for
// the factors the panel makes.
constexpr int step_reach = 1000;
float straight_run(int steps) { return float_steps::Straight_run(0.01f, steps); }
using float_steps::Bits, float_steps::From_bits;

std::uint64_t zigzag(std::int64_t v) { return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63); }
std::int64_t unzigzag(std::uint64_t u) { return std::int64_t(u >> 1) ^ -std::int64_t(u & 1); }

class Bit_writer {
public:
    void put(std::uint64_t v, int width) {
        for (int i = width - 1; i >= 0; --i) bits_.push_back(std::uint8_t(v >> i & 1));
    }
    // Elias gamma of v + 1: small numbers take few bits, any number fits.
    void count(std::uint64_t v) {
        const std::uint64_t x = v + 1;
        int width = 0;
        while (width < 64 && (x >> width) > 1) ++width;
        put(0, width);
        put(x, width + 1);
    }
    void number(std::int64_t v) { count(zigzag(v)); }
    const std::vector<std::uint8_t>& bits() const { return bits_; }

private:
    std::vector<std::uint8_t> bits_;
};

class Bit_reader {
public:
    explicit Bit_reader(std::vector<std::uint8_t> bits) : bits_(std::move(bits)) {}
    bool get(int width, std::uint64_t& out) {
        if (width < 0 || width > 64 || left() < std::size_t(width)) return false;
        out = 0;
        for (int i = 0; i < width; ++i) out = out << 1 | bits_[at_++];
        return true;
    }
    bool count(std::uint64_t& out) {
        int zeros = 0;
        while (at_ < bits_.size() && bits_[at_] == 0 && zeros <= 63) ++zeros, ++at_;
        if (zeros > 63) return false;
        std::uint64_t x;
        if (!get(zeros + 1, x) || x == 0) return false;
        out = x - 1;
        return true;
    }
    bool number(std::int64_t& out) {
        std::uint64_t u;
        if (!count(u)) return false;
        out = unzigzag(u);
        return true;
    }
    std::size_t left() const { return bits_.size() - at_; }
    // Only the zeros that fill the last symbol may follow the record.
    bool only_filling_left() const {
        if (left() >= 5) return false;
        for (std::size_t i = at_; i < bits_.size(); ++i)
            if (bits_[i]) return false;
        return true;
    }

private:
    std::vector<std::uint8_t> bits_;
    std::size_t at_ = 0;
};

// CRC-10 (x^10 + x^9 + x^5 + x^4 + x + 1) over the symbols' bits: it finds every wrong symbol
// and every pair of neighbours swapped, and all but one in a thousand of other slips.
unsigned crc10(const std::vector<std::uint8_t>& bits) {
    unsigned crc = 0;
    for (std::uint8_t b : bits) {
        const unsigned top = (crc >> 9 & 1) ^ b;
        crc = (crc << 1) & 0x3FF;
        if (top) crc ^= 0x233;
    }
    return crc;
}

void write_float(Bit_writer& w, float f) {
    const float raw = (f - 1.0f) / 0.01f;
    int steps = std::isfinite(raw) && std::fabs(raw) < float(step_reach) ? int(std::lround(raw)) : 0;
    w.number(steps);
    w.number(Bits(f) - Bits(straight_run(steps)));
}
bool read_float(Bit_reader& r, float& f) {
    std::int64_t steps = 0, offset = 0;
    if (!r.number(steps) || steps < -step_reach || steps > step_reach || !r.number(offset)) return false;
    const std::int64_t b = Bits(straight_run(int(steps))) + offset;
    if (b < 0 || b > std::int64_t(UINT32_MAX)) return false;
    f = From_bits(b);
    return std::isfinite(f);
}

// A list's length, as how far it lies from a new record's.
void write_length(Bit_writer& w, std::size_t n, std::size_t usual) { w.number(std::int64_t(n) - std::int64_t(usual)); }
bool read_length(Bit_reader& r, std::size_t usual, std::uint64_t& n) {
    std::int64_t d = 0;
    if (!r.number(d) || d < -std::int64_t(usual) || d > std::int64_t(longest)) return false;
    n = std::uint64_t(std::int64_t(usual) + d);
    return n <= longest;
}

// A list of whole numbers: its length, how many come before the zeros that end it, and those
// in as few bits as the largest needs.
void write_ints(Bit_writer& w, const std::vector<int>& xs, std::size_t usual) {
    std::size_t kept = xs.size();
    while (kept > 0 && xs[kept - 1] == 0) --kept;
    bool negative = false;
    for (std::size_t i = 0; i < kept; ++i) negative |= xs[i] < 0;
    const auto as_bits = [negative](int x) { return negative ? zigzag(x) : std::uint64_t(x); };
    int width = 0;
    for (std::size_t i = 0; i < kept; ++i)
        while (width < 64 && (as_bits(xs[i]) >> width) != 0) ++width;
    write_length(w, xs.size(), usual);
    w.count(kept);
    w.put(negative, 1);
    w.count(std::uint64_t(width));
    for (std::size_t i = 0; i < kept; ++i) w.put(as_bits(xs[i]), width);
}
bool read_ints(Bit_reader& r, std::size_t usual, std::vector<int>& out) {
    std::uint64_t n = 0, kept = 0, negative = 0, width = 0;
    if (!read_length(r, usual, n) || !r.count(kept) || kept > n || !r.get(1, negative) || !r.count(width) || width > 32 ||
        (kept > 0 && width == 0) || kept * width > r.left())
        return false;
    out.assign(std::size_t(n), 0);  // read_length held n to `longest`
    for (std::size_t i = 0; i < std::size_t(kept); ++i) {
        std::uint64_t u = 0;
        r.get(int(width), u);
        out[i] = int(negative ? unzigzag(u) : std::int64_t(u));
    }
    return true;
}

// Dates of the case of the day, in order: the first from the year the case of the day began,
// each later one as the days after the one before, so a player who plays every day spends a bit
// a date. A list that is not such (none is, once read) goes as plain numbers.
const int dates_from = daily::Day_of({2025, 1, 1});
void write_dates(Bit_writer& w, const std::vector<int>& keys, std::size_t usual) {
    bool as_days = true;
    int last = -1;
    for (int key : keys) {
        const auto day = daily::Day_of_key(key);
        as_days &= day && *day > last;
        if (day) last = *day;
    }
    w.put(as_days, 1);
    if (!as_days) {
        write_ints(w, keys, usual);
        return;
    }
    write_length(w, keys.size(), usual);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int day = *daily::Day_of_key(keys[i]);
        if (i == 0)
            w.number(day - dates_from);
        else
            w.count(std::uint64_t(day - last - 1));
        last = day;
    }
}
bool read_dates(Bit_reader& r, std::size_t usual, std::vector<int>& out) {
    std::uint64_t as_days = 0, n = 0;
    if (!r.get(1, as_days)) return false;
    if (!as_days) return read_ints(r, usual, out);
    if (!read_length(r, usual, n) || n > r.left()) return false;
    out.clear();
    std::int64_t last = -1;
    for (std::uint64_t i = 0; i < n; ++i) {
        if (i == 0) {
            std::int64_t from = 0;
            if (!r.number(from)) return false;
            last = dates_from + from;
        } else {
            std::uint64_t gap = 0;
            if (!r.count(gap) || gap > std::uint64_t(daily::last_day)) return false;
            last += std::int64_t(gap) + 1;
        }
        if (last < daily::first_day || last > daily::last_day) return false;
        out.push_back(daily::Key(int(last)));
    }
    return true;
}

// What a field is written against: a new record's list length, or the field before it.
std::size_t usual_length(const Field_code& f, const Field_code* before, const Save& s, const Save& fresh) {
    if (f.after && before && before->ints) return (s.*before->ints).size();
    return f.ints ? (fresh.*f.ints).size() : f.floats ? (fresh.*f.floats).size() : 0;
}

void write_field(Bit_writer& w, const Field_code& f, const Field_code* before, const Save& s, const Save& fresh) {
    const std::size_t usual = usual_length(f, before, s, fresh);
    switch (f.kind) {
        case Kind::ints:
            write_ints(w, s.*f.ints, usual);
            break;
        case Kind::dates:
            write_dates(w, s.*f.ints, usual);
            break;
        case Kind::floats:
            write_length(w, (s.*f.floats).size(), usual);
            for (float x : s.*f.floats) write_float(w, x);
            break;
        case Kind::count:
            if (f.after && before && before->count)
                w.number(std::int64_t(s.*before->count) - s.*f.count);
            else
                w.count(std::uint64_t(std::max(s.*f.count, 0)));
            break;
        case Kind::flag:
            w.put(s.*f.flag, 1);
            break;
    }
}
// `s` holds the fields read before this one.
bool read_field(Bit_reader& r, const Field_code& f, const Field_code* before, const Save& fresh, Save& s) {
    const std::size_t usual = usual_length(f, before, s, fresh);
    switch (f.kind) {
        case Kind::ints:
            return read_ints(r, usual, s.*f.ints);
        case Kind::dates:
            return read_dates(r, usual, s.*f.ints);
        case Kind::floats: {
            std::uint64_t n = 0;
            if (!read_length(r, usual, n) || n * 2 > r.left()) return false;
            std::vector<float>& out = s.*f.floats;
            out.assign(std::size_t(n), 0.0f);
            for (float& x : out)
                if (!read_float(r, x)) return false;
            return true;
        }
        case Kind::count: {
            std::int64_t v = 0;
            if (f.after && before && before->count) {
                std::int64_t below = 0;
                if (!r.number(below)) return false;
                v = std::int64_t(s.*before->count) - below;
            } else {
                std::uint64_t u = 0;
                if (!r.count(u) || u > std::uint64_t(INT32_MAX)) return false;
                v = std::int64_t(u);
            }
            if (v < 0 || v > INT32_MAX) return false;
            s.*f.count = int(v);
            return true;
        }
        case Kind::flag: {
            std::uint64_t b = 0;
            if (!r.get(1, b)) return false;
            s.*f.flag = b != 0;
            return true;
        }
    }
    return false;
}
}  // namespace

namespace progress {

std::string File_text(const Save& s) { return s.To_json(); }

Save::Read Read(std::string_view text, const Save& fresh, Save& out) {
    // Text that names no field would read as a new record: it is no record at all.
    bool named = false;
    for (const Field_code& f : fields) named |= text.find("\"" + std::string(f.key) + "\"") != std::string_view::npos;
    if (!named) return Save::Read::unreadable;
    Save read;
    const Save::Read r = Save::From_json(text, fresh, read);
    if (r != Save::Read::unreadable) out = std::move(read);
    return r;
}

std::string Code(const Save& s, const Save& fresh) {
    Bit_writer w;
    w.put(format, 3);
    w.count(field_quan);
    for (std::size_t i = 0; i < field_quan; ++i) write_field(w, fields[i], i > 0 ? &fields[i - 1] : nullptr, s, fresh);
    std::vector<std::uint8_t> bits = w.bits();
    while (bits.size() % 5) bits.push_back(0);
    const unsigned check = crc10(bits);
    for (int i = 9; i >= 0; --i) bits.push_back(std::uint8_t(check >> i & 1));
    std::string out;
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        if (i > 0 && i % 20 == 0) out += '-';
        unsigned v = 0;
        for (std::size_t k = 0; k < 5; ++k) v = v << 1 | bits[i + k];
        out += crockford::symbols[v];
    }
    return out;
}

std::optional<std::string> Code_record(std::string_view code, const Save& fresh) {
    std::vector<std::uint8_t> bits;
    std::size_t symbols = 0;
    for (char c : code) {
        if (c == ' ' || c == '-' || c == '\n' || c == '\r' || c == '\t') continue;
        const int v = crockford::value(c);
        if (v < 0 || ++symbols > longest_code) return std::nullopt;
        for (int i = 4; i >= 0; --i) bits.push_back(std::uint8_t(v >> i & 1));
    }
    if (symbols < 3) return std::nullopt;
    unsigned want = 0;
    for (std::size_t i = bits.size() - 10; i < bits.size(); ++i) want = want << 1 | bits[i];
    bits.resize(bits.size() - 10);
    if (crc10(bits) != want) return std::nullopt;

    Bit_reader r(std::move(bits));
    std::uint64_t version = 0, quan = 0;
    if (!r.get(3, version) || version != format || !r.count(quan) || quan > field_quan) return std::nullopt;
    Save s = fresh;  // fields a code from before them does not carry start as a new record's
    for (std::uint64_t i = 0; i < quan; ++i)
        if (!read_field(r, fields[i], i > 0 ? &fields[i - 1] : nullptr, fresh, s)) return std::nullopt;
    if (!r.only_filling_left()) return std::nullopt;
    // As text, for the record's reader and its checks, as a file would come.
    return s.To_json();
}

Tally Count(const Save& s) {
    Tally t;
    for (int stars : s.miss_rezult) t.stars += stars;
    for (float f : s.skill_eff) t.upgrades += int(std::lround((f - 1.0f) * 100.0f));
    t.medals = s.medal;
    t.keys = s.key;
    return t;
}

bool Loses_progress(const Save& now, const Save& incoming) {
    const auto less = [](const auto& have, const auto& coming) {
        for (std::size_t i = 0; i < have.size(); ++i)
            if (have[i] > (i < coming.size() ? coming[i] : 0)) return true;
        return false;
    };
    // A case of the day played here and not there: its date would pay again, its streak break.
    bool dates_lost = false;
    for (int key : now.daily_date)
        dates_lost |= std::find(incoming.daily_date.begin(), incoming.daily_date.end(), key) == incoming.daily_date.end();
    return less(now.miss_rezult, incoming.miss_rezult) || less(now.skill_eff, incoming.skill_eff) ||
           incoming.medal < now.medal || incoming.key < now.key || (now.pl_level_open && !incoming.pl_level_open) ||
           dates_lost;
}
}  // namespace progress
