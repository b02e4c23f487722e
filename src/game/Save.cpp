#include "game/Save.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/Daily.h"
#include "game/Save_text.h"

using ordered_json = nlohmann::ordered_json;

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

bool within(int x, Range r) { return double(x) >= r.lo && double(x) <= r.hi; }
bool within(float f, Range r) { return f >= float(r.lo) && f <= float(r.hi); }
// Compared as the float the game keeps: 1.51 reads as 1.51f, which is allowed.
bool usable_float(double v, Range r) { return std::isfinite(v) && std::fabs(v) < 1e30 && within(float(v), r); }

bool marked(const std::vector<bool>& bad, std::size_t i) { return i < bad.size() && bad[i]; }

// Keeps the case-of-the-day entries of dates played: each a real date, later than the one
// before, read whole from all three lists. True when nothing had to go.
bool mend_daily(Save& s, const std::vector<bool>& bad_date = {}, const std::vector<bool>& bad_rezult = {},
                const std::vector<bool>& bad_day = {}) {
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

// The record exactly as To_json writes it, read without the general parser: every scene start
// reads it. Anything else (spaces, another order, other lengths, damage) is left to the Reader.
class Written_form {
public:
    explicit Written_form(std::string_view text) : t_(text) {}

    bool read(const Save& fresh, Save& s) {
        return word("{\"miss_rezult\":") &&
               list(s.miss_rezult, fresh.miss_rezult.size(), [this](int& x) { return integer(x, stars); }) &&
               word(",\"skill_eff\":") &&
               list(s.skill_eff, fresh.skill_eff.size(), [this](float& f) { return decimal(f, factor); }) &&
               word(",\"key\":") && integer(s.key, count) && word(",\"medal\":") && integer(s.medal, count) &&
               word(",\"review_status\":") && integer(s.review_status, status) &&
               word(",\"share_status\":") && integer(s.share_status, status) &&
               word(",\"inst_status\":") && integer(s.inst_status, status) &&
               word(",\"pl_level_open\":") && boolean(s.pl_level_open) &&
               word(",\"start_message\":") && boolean(s.start_message) && daily_lists(s) && game_counts(s) && word("}") &&
               at_ == t_.size();
    }

private:
    bool word(std::string_view w) {
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    std::string_view digits() {
        const std::size_t from = at_;
        while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9') ++at_;
        return t_.substr(from, at_ - from);
    }
    // Plain digits, no sign and no leading zero, as the writer puts an integer.
    bool integer(int& out, Range r) {
        const std::string_view d = digits();
        if (d.empty() || d.size() > 10 || (d.size() > 1 && d[0] == '0')) return false;
        long long v = 0;
        for (char c : d) v = v * 10 + (c - '0');
        if (double(v) < r.lo || double(v) > r.hi) return false;
        out = int(v);
        return true;
    }
    // Digits with an optional fraction; the value as the general parser reads it.
    bool decimal(float& out, Range r) {
        const std::size_t from = at_;
        const std::string_view whole = digits();
        if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
        if (at_ < t_.size() && t_[at_] == '.' && (++at_, digits().empty())) return false;
        // strtod as the general parser reads a number (the page's library has no from_chars
        // for floating point), on a copy that ends where the number does.
        char number[32];
        const std::size_t size = at_ - from;
        if (size >= sizeof number) return false;
        t_.copy(number, size, from);
        number[size] = '\0';
        char* end = nullptr;
        const double v = std::strtod(number, &end);
        if (end != number + size || !usable_float(v, r)) return false;
        out = float(v);
        return true;
    }
    // The case-of-the-day lists, which a record written before them does not have.
    bool daily_lists(Save& s) {
        if (t_.substr(at_, 1) == "}") return true;
        return word(",\"daily_date\":") && open_list(s.daily_date, date) && word(",\"daily_rezult\":") &&
               open_list(s.daily_rezult, rezult) && word(",\"daily_day\":") && open_list(s.daily_day, game_day) &&
               mend_daily(s);
    }
    // The games' numbers and the medals spent, which a record written before them does not have.
    bool game_counts(Save& s) {
        if (t_.substr(at_, 1) == "}") return true;
        return word(",\"game_num\":") && integer(s.game_num, count) && word(",\"game_paid\":") &&
               integer(s.game_paid, count) && word(",\"game_spend\":") && integer(s.game_spend, count);
    }
    // An array of any length of integers in a range; signs allowed.
    bool open_list(std::vector<int>& out, Range r) {
        out.clear();
        if (!word("[")) return false;
        if (word("]")) return true;
        do {
            const bool minus = word("-");
            int x = 0;
            if (!integer(x, count)) return false;
            if (minus) x = -x;
            if (double(x) < r.lo || double(x) > r.hi) return false;
            out.push_back(x);
        } while (word(","));
        return word("]");
    }
    // An array of exactly n entries, each read by `entry`.
    template <class T, class Entry>
    bool list(std::vector<T>& out, std::size_t n, Entry entry) {
        out.assign(n, T{});
        if (!word("[")) return false;
        for (std::size_t i = 0; i < n; ++i)
            if ((i > 0 && !word(",")) || !entry(out[i])) return false;
        return word("]");
    }
    bool boolean(bool& out) {
        if (word("true"))
            out = true;
        else if (word("false"))
            out = false;
        else
            return false;
        return true;
    }

    std::string_view t_;
    std::size_t at_ = 0;
};

// Reads the record straight from the text, without building a document: the record is read
// at every scene start. Each field notes whether what the text held for it could be read.
class Reader final : public nlohmann::json_sax<ordered_json> {
public:
    using number_integer_t = ordered_json::number_integer_t;
    using number_unsigned_t = ordered_json::number_unsigned_t;
    using number_float_t = ordered_json::number_float_t;
    using string_t = ordered_json::string_t;
    using binary_t = ordered_json::binary_t;

    enum class Kind { none, ints, floats, integer, boolean };
    struct Slot {
        Slot(const char* k, Kind kd, Range r, std::vector<int>* i = nullptr, std::vector<float>* f = nullptr,
             int* n = nullptr, bool* b = nullptr)
            : key(k), kind(kd), range(r), ints(i), floats(f), integer(n), boolean(b) {}
        const char* key;
        Kind kind;
        Range range;
        std::vector<int>* ints = nullptr;
        std::vector<float>* floats = nullptr;
        int* integer = nullptr;
        bool* boolean = nullptr;
        bool seen = false;
        bool bad = false;  // present but not of its kind (whole field, or some entries)
        std::vector<bool> bad_entries;
    };

    explicit Reader(Save& s)
        : slots_{{{"miss_rezult", Kind::ints, stars, &s.miss_rezult},
                 {"skill_eff", Kind::floats, factor, nullptr, &s.skill_eff},
                 {"key", Kind::integer, count, nullptr, nullptr, &s.key},
                 {"medal", Kind::integer, count, nullptr, nullptr, &s.medal},
                 {"review_status", Kind::integer, status, nullptr, nullptr, &s.review_status},
                 {"share_status", Kind::integer, status, nullptr, nullptr, &s.share_status},
                 {"inst_status", Kind::integer, status, nullptr, nullptr, &s.inst_status},
                 {"pl_level_open", Kind::boolean, flag, nullptr, nullptr, nullptr, &s.pl_level_open},
                 {"start_message", Kind::boolean, flag, nullptr, nullptr, nullptr, &s.start_message},
                 {"daily_date", Kind::ints, date, &s.daily_date},
                 {"daily_rezult", Kind::ints, rezult, &s.daily_rezult},
                 {"daily_day", Kind::ints, game_day, &s.daily_day},
                 {"game_num", Kind::integer, count, nullptr, nullptr, &s.game_num},
                 {"game_paid", Kind::integer, count, nullptr, nullptr, &s.game_paid},
                 {"game_spend", Kind::integer, count, nullptr, nullptr, &s.game_spend}}} {}

    bool any_seen() const {
        for (const Slot& slot : slots_)
            if (slot.seen) return true;
        return false;
    }

    bool is_object = false;
    std::array<Slot, 15>& slots() { return slots_; }

    bool null() override { return value(Token::other, 0); }
    bool boolean(bool v) override { return value(Token::boolean, v ? 1 : 0); }
    bool number_integer(number_integer_t v) override { return value(Token::number, double(v), true); }
    bool number_unsigned(number_unsigned_t v) override { return value(Token::number, double(v), true); }
    bool number_float(number_float_t v, const string_t&) override { return value(Token::number, v); }
    bool string(string_t&) override { return value(Token::other, 0); }
    bool binary(binary_t&) override { return value(Token::other, 0); }
    bool start_object(std::size_t) override {
        if (depth_ == 0) is_object = true;
        else value(Token::other, 0);
        ++depth_;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) {
            current_ = nullptr;
            for (Slot& slot : slots_)
                if (k == slot.key) current_ = &slot;
            if (current_) {
                current_->seen = true;
                current_->bad = false;  // a repeated key: the last one counts
                if (current_->ints) current_->ints->clear();
                if (current_->floats) current_->floats->clear();
                current_->bad_entries.clear();
            }
        }
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1 && current_ && (current_->kind == Kind::ints || current_->kind == Kind::floats)) {
            in_array_ = true;
        } else if (depth_ >= 1) {
            value(Token::other, 0);
        }
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        if (depth_ == 1) in_array_ = false;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Token { number, boolean, other };

    // One value at the top level of a field, or one entry of an array field.
    bool value(Token t, double v, bool integral = false) {
        if (!current_) return true;
        if (depth_ == 2 && in_array_) {
            if (current_->kind == Kind::ints) {
                int x = 0;
                const bool ok = t == Token::number && as_int(v, integral, x) && within(x);
                current_->ints->push_back(x);
                current_->bad_entries.push_back(!ok);
            } else {
                const bool ok = t == Token::number && usable_float(v, current_->range);
                current_->floats->push_back(ok ? float(v) : 0.0f);
                current_->bad_entries.push_back(!ok);
            }
            return true;
        }
        if (depth_ != 1) return true;  // deeper inside something that is already of the wrong kind
        switch (current_->kind) {
            case Kind::integer: {
                int x = 0;
                if (t == Token::number && as_int(v, integral, x) && within(x)) *current_->integer = x;
                else current_->bad = true;
                break;
            }
            case Kind::boolean:
                // Another writer may store a flag as 0/1: those read as false/true.
                if (t == Token::boolean || (t == Token::number && (v == 0 || v == 1)))
                    *current_->boolean = v != 0;
                else
                    current_->bad = true;
                break;
            default:
                current_->bad = true;  // an array field holding something else
        }
        return true;
    }

    bool within(int x) const { return ::within(x, current_->range); }

    static bool as_int(double v, bool integral, int& out) {
        // 1 and 1.0 are both a one; 1.5 is not an integer.
        if (!std::isfinite(v) || (!integral && v != std::trunc(v))) return false;
        if (v < double(std::numeric_limits<int>::min()) || v > double(std::numeric_limits<int>::max())) return false;
        out = int(v);
        return true;
    }

    std::array<Slot, 15> slots_;
    Slot* current_ = nullptr;
    int depth_ = 0;
    bool in_array_ = false;
};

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

enum class Parse { whole, failed, not_object };

Parse parse(std::string_view text, Reader& reader) {
    const bool parsed = ordered_json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
    if (!reader.is_object) return Parse::not_object;
    return parsed ? Parse::whole : Parse::failed;
}
}  // namespace

double Shortest_decimal(float f) {
    char buf[32];
    for (int p = 6; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, double(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return std::strtod(buf, nullptr);
}

std::string Save::To_json() const {
    ordered_json j = ordered_json::object();
    j["miss_rezult"] = miss_rezult;
    ordered_json eff = ordered_json::array();
    for (float f : skill_eff) eff.push_back(Shortest_decimal(f));
    j["skill_eff"] = std::move(eff);
    j["key"] = key;
    j["medal"] = medal;
    j["review_status"] = review_status;
    j["share_status"] = share_status;
    j["inst_status"] = inst_status;
    j["pl_level_open"] = pl_level_open;
    j["start_message"] = start_message;
    j["daily_date"] = daily_date;
    j["daily_rezult"] = daily_rezult;
    j["daily_day"] = daily_day;
    j["game_num"] = game_num;
    j["game_paid"] = game_paid;
    j["game_spend"] = game_spend;
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

Save::Read Save::From_json(std::string_view text, const Save& fresh, Save& out) {
    // Every scene start reads the record, mostly the very text it read the last time: that
    // text, against the same fresh record, is the same record.
    struct Last_read {
        std::string text;
        Save fresh, read;
        bool held = false;
    };
    static Last_read last;
    if (last.held && last.text == text && last.fresh == fresh) {
        out = last.read;
        return Read::ok;
    }
    Save as_written;
    if (Written_form(text).read(fresh, as_written)) {
        last.text.assign(text);
        last.fresh = fresh;
        last.read = as_written;
        last.held = true;
        out = std::move(as_written);
        return Read::ok;
    }
    // Bad characters are mended first, then whatever reads as a member of the record is kept.
    std::string mended;
    bool clean = !save_text::Mend_characters(text, mended);
    Save whole, kept;
    Reader whole_reader(whole), kept_reader(kept);
    Save* read = &whole;
    Reader* reader = &whole_reader;
    if (parse(mended, whole_reader) != Parse::whole) {
        std::string members;
        if (!save_text::Keep_readable_members(mended, members)) {
            out = fresh;
            return Read::unreadable;
        }
        parse(members, kept_reader);
        if (!kept_reader.any_seen()) {
            out = fresh;
            return Read::unreadable;
        }
        read = &kept;
        reader = &kept_reader;
        clean = false;
    }
    Save& s = *read;
    auto& slots = reader->slots();
    // A field of the wrong kind takes the value of a new record.
    if (slots[2].bad) s.key = fresh.key;
    if (slots[3].bad) s.medal = fresh.medal;
    if (slots[4].bad) s.review_status = fresh.review_status;
    if (slots[5].bad) s.share_status = fresh.share_status;
    if (slots[6].bad) s.inst_status = fresh.inst_status;
    if (slots[7].bad) s.pl_level_open = fresh.pl_level_open;
    if (slots[8].bad) s.start_message = fresh.start_message;
    if (slots[12].bad) s.game_num = fresh.game_num;
    if (slots[13].bad) s.game_paid = fresh.game_paid;
    if (slots[14].bad) s.game_spend = fresh.game_spend;
    if (slots[0].bad) s.miss_rezult.clear();
    if (slots[1].bad) s.skill_eff.clear();
    for (std::size_t i = 9; i < 12; ++i)
        if (slots[i].bad) slots[i].ints->clear();
    for (const auto& slot : slots) clean &= !slot.bad;
    clean &= complete(s.miss_rezult, slots[0].bad_entries, fresh.miss_rezult, slots[0].seen && !slots[0].bad);
    clean &= complete(s.skill_eff, slots[1].bad_entries, fresh.skill_eff, slots[1].seen && !slots[1].bad);
    // A record that lacks a list had no dates played (an older record), like one with all three empty.
    clean &= mend_daily(s, slots[9].bad_entries, slots[10].bad_entries, slots[11].bad_entries);
    out = std::move(s);
    return clean ? Read::ok : Read::repaired;
}
