/*
 * Turns a house into a short code and back: a letter for its kind with the mission, date or packed
 * settings, a dash, the seed in base 32 and one check symbol. Text writes the code and Link puts
 * it behind a web address. Read cleans the text and tests the check symbol first, then parses the
 * head by its letter and last the seed. pack_own and unpack_own are inverses and must change
 * together; a new bit layout would break the codes players already hold.
 */
#include "game/Case_code.h"

#include <cstdint>

#include "base/Settings.h"
#include "game/Crockford.h"
#include "game/Daily.h"
#include "game/Float_steps.h"
#include "platform/Decimal.h"

namespace {
using crockford::symbols;
int symbol_value(char c) { return crockford::value(c); }

// Weighted sum over every symbol before the check, modulo a prime: any single wrong symbol
// and most swapped neighbours change it.
char check_symbol(std::string_view body) {
    // The weight grows with each symbol but not at the dash, and an unknown character counts as 0.
    // For "M1-0000" the sum is 20 x 1 + 1 x 2 = 22, which is P, so the whole code is "M1-0000P".
    unsigned sum = 0, weight = 1;
    for (char c : body) {
        if (c == '-') continue;
        const int v = symbol_value(c);
        sum += unsigned(v < 0 ? 0 : v) * weight++;
    }
    return symbols[sum % 31];
}

// The own-game panel steps the difficulty by 0.05 from 1.0.
constexpr int step_min = -14, step_max = 21, offset_span = 64;
float straight_run(int steps) { return float_steps::Straight_run(0.05f, steps); }
using float_steps::Bits, float_steps::From_bits;

std::string base32(std::uint64_t v, int min_digits) {
    std::string out;
    // Digits come out lowest first, so each goes in at the front. Zeros fill up to min_digits, and
    // a larger value just grows longer: 0 with four digits is "0000".
    while (v > 0 || int(out.size()) < min_digits) {
        out.insert(out.begin(), symbols[v % 32]);
        v /= 32;
    }
    return out;
}

std::optional<std::uint64_t> read_base32(std::string_view s) {
    std::uint64_t v = 0;
    for (char c : s) {
        const int d = symbol_value(c);
        // The next digit shifts v up by five bits, so a v that already uses its top five would
        // lose them.
        if (d < 0 || v > (UINT64_MAX >> 5)) return std::nullopt;
        v = v * 32 + std::uint64_t(d);
    }
    return v;
}

std::optional<std::uint32_t> pack_own(const Case_code& c) {
    if (c.sus_quan < 6 || c.sus_quan > 20 || c.crim_quan < 1 || c.crim_quan > 4 || c.crim_quan >= c.sus_quan)
        return std::nullopt;
    // Written as a negation so that a NaN is refused here too and never reaches the cast below.
    if (!(c.diff > 0.0f)) return std::nullopt;
    const float raw = (c.diff - 1.0f) / 0.05f;
    // The cast drops the fraction, so half a step is added away from zero first: 0.9 gives about
    // -2, then -2.5, then -2.
    const int steps = int(raw < 0 ? raw - 0.5f : raw + 0.5f);
    if (steps < step_min || steps > step_max) return std::nullopt;
    // Equality compares diff exactly, so the distance in float bits from the straight run is kept
    // as well, within -64..63.
    const std::int64_t offset = Bits(c.diff) - Bits(straight_run(steps));
    if (offset < -offset_span || offset >= offset_span) return std::nullopt;
    // Twenty bits make four symbols: people 4, killers 2, day limit 1, steps 6, offset 7. Ten
    // people, one killer, a day limit, step 0 and offset 0 give 4 + (14 << 7) + (64 << 13) =
    // 526084, written "G1R4".
    return std::uint32_t(c.sus_quan - 6) | std::uint32_t(c.crim_quan - 1) << 4 | std::uint32_t(c.no_day_limit) << 6 |
           std::uint32_t(steps - step_min) << 7 | std::uint32_t(offset + offset_span) << 13;
}

bool unpack_own(std::uint32_t v, Case_code& c) {
    c.sus_quan = int(v & 15) + 6;
    c.crim_quan = int(v >> 4 & 3) + 1;
    c.no_day_limit = (v >> 6 & 1) != 0;
    const int steps = int(v >> 7 & 63) + step_min;
    const std::int64_t offset = std::int64_t(v >> 13 & 127) - offset_span;
    // The fields can hold more than the panel's ranges, up to 21 people and step 49. On false, c
    // is left half changed.
    if (c.sus_quan > 20 || steps > step_max) return false;
    c.diff = From_bits(Bits(straight_run(steps)) + offset);
    return pack_own(c) == v;  // only what the panel can make
}
}  // namespace

float Case_code::Panel_diff(int steps) { return straight_run(steps); }

std::string Case_code::Text() const {
    std::string body;
    if (daily >= 0) {
        // The date says everything about the house; the seed still checks it.
        const daily::Date d = daily::Date_of(daily);
        body = "D" + decimal::Padded(d.year, 4) + decimal::Padded(d.month, 2) + decimal::Padded(d.day, 2);
    } else if (type == 0) {
        body = "M" + std::to_string(mission + 1);
    } else {
        // Settings no panel makes (a damaged game) fall back to the panel's opening values.
        const auto packed = pack_own(*this);
        body = "C" + base32(packed ? *packed : *pack_own(Case_code{.type = 1}), 4);
    }
    body += "-" + base32(seed, 4);
    return body + check_symbol(body);
}

std::string Case_code::Link(std::string_view page) const {
    // Outside input: only a plain web address of reasonable length stands for the page.
    const bool web_address = (page.rfind("https://", 0) == 0 || page.rfind("http://", 0) == 0) && page.size() <= 200 &&
                             page.find_first_of(" \t\r\n?#\"<>") == std::string_view::npos;
    return std::string(web_address ? page : std::string_view(settings::play_page)) + "?case=" + Text();
}

std::optional<Case_code> Case_code::Read(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c == ' ') continue;
        s += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    const std::size_t dash = s.find('-');
    if (dash == std::string::npos || dash < 2 || s.size() > 40) return std::nullopt;
    const std::string head = s.substr(0, dash), tail = s.substr(dash + 1);
    // At least four seed symbols and the check; at most 13 and the check, since 64 bits need no
    // more than 13.
    if (tail.size() < 5 || tail.size() > 14) return std::nullopt;
    for (char c : tail)
        if (symbol_value(c) < 0) return std::nullopt;
    // Compared by value, so an O typed for a final 0 still matches.
    if (symbol_value(tail.back()) != symbol_value(check_symbol(s.substr(0, s.size() - 1)))) return std::nullopt;

    Case_code c;
    if (head[0] == 'D') {
        if (head.size() != 9) return std::nullopt;
        int key = 0;
        for (std::size_t i = 1; i < head.size(); ++i) {
            if (head[i] < '0' || head[i] > '9') return std::nullopt;
            key = key * 10 + (head[i] - '0');
        }
        const auto day = daily::Day_of_key(key);
        if (!day) return std::nullopt;
        c = daily::House(*day);
        const auto seed = read_base32(std::string_view(tail).substr(0, tail.size() - 1));
        if (!seed || *seed != c.seed) return std::nullopt;  // every date has one house
        return c;
    } else if (head[0] == 'M') {
        // Two digits at most and no leading zero, so each mission has one spelling.
        if (head.size() > 3 || head[1] == '0') return std::nullopt;
        int n = 0;
        for (std::size_t i = 1; i < head.size(); ++i) {
            if (head[i] < '0' || head[i] > '9') return std::nullopt;
            n = n * 10 + (head[i] - '0');
        }
        if (n < 1 || n > 30) return std::nullopt;
        c.type = 0;
        c.mission = n - 1;
    } else if (head[0] == 'C' && head.size() == 5) {
        const auto v = read_base32(std::string_view(head).substr(1));
        c.type = 1;
        if (!v || !unpack_own(std::uint32_t(*v), c)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    const auto seed = read_base32(std::string_view(tail).substr(0, tail.size() - 1));
    if (!seed) return std::nullopt;
    c.seed = *seed;
    return c;
}
