#include "game/Daily.h"

#include <algorithm>
#include <array>

#include "game/Data.h"
#include "game/Save.h"
#include "platform/Decimal.h"

namespace daily {

namespace {
// Floor division: a clock before 1970 still falls on the right day.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The week's houses, Monday first: within the own game's ranges, on the panel's difficulty
// steps (so each has a case code), growing from mission 1's size to the last missions'.
struct Day_setting {
    int people, killers, diff_steps;  // difficulty 1.0 + steps x 0.05
};
constexpr std::array<Day_setting, 7> week{{
    {8, 1, -10},   // Monday: 50 %
    {10, 1, -7},   // 65 %
    {12, 2, -4},   // 80 %
    {14, 2, -2},   // 90 %
    {15, 2, 0},    // 100 %
    {16, 3, 3},    // 115 %
    {18, 3, 6},    // Sunday: 130 %, with four killers every other week
}};

// A good mix of the date's bits (splitmix64), so neighbouring dates get unrelated houses.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

int Today(std::int64_t local_seconds) {
    const std::int64_t d = floor_div(local_seconds, 86400);
    return int(std::clamp<std::int64_t>(d, first_day, last_day));
}

// Howard Hinnant's civil calendar algorithms (proleptic Gregorian).
int Day_of(const Date& date) {
    const int y = date.year - (date.month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date Date_of(int day) {
    const int z = day + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    Date d;
    d.day = doy - (153 * mp + 2) / 5 + 1;
    d.month = mp < 10 ? mp + 3 : mp - 9;
    d.year = yoe + era * 400 + (d.month <= 2);
    return d;
}

int Key(int day) {
    const Date d = Date_of(day);
    return d.year * 10000 + d.month * 100 + d.day;
}

std::optional<int> Day_of_key(int key) {
    const Date d{key / 10000, key / 100 % 100, key % 100};
    if (key < 0 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
    const int day = Day_of(d);
    if (day < first_day || day > last_day || Key(day) != key) return std::nullopt;  // 31 April and the like
    return day;
}

std::string Iso(int day) {
    const Date d = Date_of(day);
    return decimal::Padded(d.year, 4) + "-" + decimal::Padded(d.month, 2) + "-" + decimal::Padded(d.day, 2);
}

std::optional<int> Day_of_iso(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    int key = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        key = key * 10 + (t[i] - '0');
    }
    return Day_of_key(key);
}

int Weekday(int day) { return int((std::int64_t(day) % 7 + 7 + 3) % 7); }  // day 0 was a Thursday

Case_code House(int day) {
    const Day_setting& s = week[std::size_t(Weekday(day))];
    Case_code c;
    c.type = 1;
    c.daily = day;
    c.sus_quan = s.people;
    c.crim_quan = s.killers;
    if (Weekday(day) == 6 && (day / 7) % 2 == 1) c.crim_quan = 4;
    c.diff = Case_code::Panel_diff(s.diff_steps);
    c.no_day_limit = false;
    c.seed = mix(std::uint64_t(day) ^ 0xB1AC7409ull) & ((1u << Case_code::seed_bits) - 1);
    return c;
}

int Day_limit(int day) {
    const Case_code c = House(day);
    return Data::Day_limit(c.sus_quan, c.crim_quan, c.diff, c.no_day_limit);
}

// ---------------------------------------------------------------- the record

std::vector<Entry> Entries(const Save& s) {
    std::vector<Entry> out;
    const std::size_t n = std::min({s.daily_date.size(), s.daily_rezult.size(), s.daily_day.size()});
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (const auto day = Day_of_key(s.daily_date[i])) out.push_back({*day, s.daily_rezult[i], s.daily_day[i]});
    return out;
}

namespace {
// Where a date's entry is or would go: the lists are kept in date order.
std::size_t Place(const Save& s, int day) {
    const int key = Key(day);
    return std::size_t(std::lower_bound(s.daily_date.begin(), s.daily_date.end(), key) - s.daily_date.begin());
}
bool Held(const Save& s, std::size_t i, int day) {
    return i < s.daily_date.size() && i < s.daily_rezult.size() && i < s.daily_day.size() && s.daily_date[i] == Key(day);
}
}  // namespace

std::optional<Entry> Find(const Save& s, int day) {
    const std::size_t i = Place(s, day);
    if (!Held(s, i, day)) return std::nullopt;
    return Entry{day, s.daily_rezult[i], s.daily_day[i]};
}

bool Begin(Save& s, int day) {
    if (day < first_day || day > last_day) return false;
    const std::size_t i = Place(s, day);
    if (Held(s, i, day)) return false;
    // The three lists are one list of entries: a damaged record read them to one length.
    const std::size_t n = std::min({s.daily_date.size(), s.daily_rezult.size(), s.daily_day.size()});
    s.daily_date.resize(n);
    s.daily_rezult.resize(n);
    s.daily_day.resize(n);
    const auto at = std::ptrdiff_t(std::min(i, n));
    s.daily_date.insert(s.daily_date.begin() + at, Key(day));
    s.daily_rezult.insert(s.daily_rezult.begin() + at, int(begun));
    s.daily_day.insert(s.daily_day.begin() + at, 0);
    return true;
}

bool Decide(Save& s, int day, int rezult, int game_day) {
    const std::size_t i = Place(s, day);
    if (!Held(s, i, day) || s.daily_rezult[i] != begun) return false;
    s.daily_rezult[i] = std::clamp(rezult, int(lost), 3);
    s.daily_day[i] = std::max(game_day, 1);
    return true;
}

int Streak(const Save& s, int today) {
    // Today counts once solved; while it is not decided the streak stands from yesterday.
    int expect = today;
    const std::optional<Entry> now = Find(s, today);
    if (!now || now->rezult == begun) expect = today - 1;
    else if (now->rezult < 1) return 0;
    const std::vector<Entry> all = Entries(s);
    int n = 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->day > expect) continue;  // later dates: a clock set back, or today still open
        if (it->day != expect || it->rezult < 1) break;
        ++n;
        --expect;
    }
    return n;
}

int Best_streak(const Save& s) {
    int best = 0, run = 0, last = 0;
    for (const Entry& e : Entries(s)) {
        if (e.rezult < 1) {
            run = 0;
            continue;
        }
        run = run > 0 && e.day == last + 1 ? run + 1 : 1;
        last = e.day;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace daily
