// Reading the fields of one JSON object of a stored game, each checked against its range; the
// first fault is kept, with where it was found.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Json.h"

// The reason string belongs to the caller, must outlive this reader and must be empty at the
// start, because an empty reason is what counts as success. Readers given the same string stop
// together at the first fault. Fields read before the fault keep their new values, so use the
// results only after ok().
class Json_fields {
public:
    Json_fields(json::Value j, std::string where, std::string& reason) : j_(j), where_(std::move(where)), reason_(reason) {}

    bool ok() const { return reason_.empty(); }
    void fault(const std::string& what) {
        if (reason_.empty()) reason_ = where_ + what;
    }
    // After a fault this returns an empty value without looking, and the readers below then return
    // early and leave their outputs alone. That lets a caller read many fields in a row and check
    // once at the end.
    json::Value at(const char* key) {
        if (!ok()) return {};
        const json::Value v = j_.find(key);
        if (!v) fault(std::string(key) + " missing");
        return v;
    }
    // Both bounds are allowed values. On a fault `out` keeps what it held.
    template <class T>
    void num(const char* key, T& out, T lo, T hi) {
        const json::Value v = at(key);
        if (!v) return;
        if (!one_num(v, out, lo, hi)) fault(std::string(key) + " out of range");
    }
    void flag(const char* key, bool& out) {
        const json::Value v = at(key);
        if (!v) return;
        if (!v.is_boolean()) return fault(std::string(key) + " not true or false");
        out = v.truth();
    }
    // The limit counts bytes, so a UTF-8 letter outside ASCII uses up more than one.
    void text(const char* key, std::string& out, std::size_t most_bytes) {
        const json::Value v = at(key);
        if (!v) return;
        if (!v.is_string() || v.text().size() > most_bytes) return fault(std::string(key) + " not a text");
        out = v.text();
    }
    template <class T, class C>
    void list(const char* key, C& out, std::size_t n_min, std::size_t n_max, T lo, T hi) {
        const json::Value v = at(key);
        if (!v) return;
        if (!v.is_array() || v.size() < n_min || v.size() > n_max) return fault(std::string(key) + " of the wrong length");
        // A wrong length leaves `out` as it was, but a bad entry leaves the part already read: 1,
        // 2, 99 with a top of 10 ends as 1, 2.
        out.clear();
        for (const json::Value e : v) {
            T x{};
            if (!one_num(e, x, lo, hi)) return fault(std::string(key) + " holds a value out of range");
            out.push_back(x);
        }
    }
    void flags(const char* key, std::vector<bool>& out, std::size_t n) {
        const json::Value v = at(key);
        if (!v) return;
        if (!v.is_array() || v.size() != n) return fault(std::string(key) + " of the wrong length");
        out.clear();
        for (const json::Value e : v) {
            if (!e.is_boolean()) return fault(std::string(key) + " holds a value that is not true or false");
            out.push_back(e.truth());
        }
    }
    // A list of exactly N entries into an array.
    template <std::size_t N, class T>
    void list(const char* key, std::array<T, N>& out, T lo, T hi) {
        // Reading goes through a temporary vector, so the array changes only when the whole list
        // is good. The six arguments select the container overload above.
        std::vector<T> v;
        list(key, v, N, N, lo, hi);
        if (ok()) std::copy(v.begin(), v.end(), out.begin());
    }
    template <std::size_t N>
    void flags(const char* key, std::array<bool, N>& out) {
        std::vector<bool> v;
        flags(key, v, N);
        if (ok()) std::copy(v.begin(), v.end(), out.begin());
    }

private:
    template <class T>
    static bool one_num(json::Value v, T& out, T lo, T hi) {
        // This case must come first, because bool also counts as an unsigned type; truth values
        // are read by flag and flags.
        if constexpr (std::is_same_v<T, bool>) {
            return false;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return false;
            const double d = v.as_double();
            // The finite test is needed for NaN, which would pass both range comparisons.
            if (!std::isfinite(d) || d < double(lo) || d > double(hi)) return false;
            out = T(d);
            return true;
        } else if constexpr (std::is_unsigned_v<T>) {
            if (!v.is_unsigned()) return false;
            const auto u = v.as_uint64();
            // The range is checked at 64 bits before narrowing; cast first, 300 would turn into 44
            // in an 8-bit type and could pass.
            if (u < std::uint64_t(lo) || u > std::uint64_t(hi)) return false;
            out = T(u);
            return true;
        } else {
            if (!v.is_integer()) return false;
            const auto i = v.as_int64();
            if (i < std::int64_t(lo) || i > std::int64_t(hi)) return false;
            out = T(i);
            return true;
        }
    }
    json::Value j_;
    std::string where_;
    std::string& reason_;
};
