#include "game/Save.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

using ordered_json = nlohmann::ordered_json;

namespace {
// The shortest decimal that reads back as the same float, so 1.1f is stored as 1.1.
double shortest(float f) {
    char buf[32];
    for (int p = 6; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, double(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return std::strtod(buf, nullptr);
}

bool read_int(const ordered_json& v, int& out) {
    if (v.is_number_integer()) {
        const auto x = v.get<long long>();
        if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
        out = int(x);
        return true;
    }
    if (v.is_number_float()) {  // 1.0 is a one
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 2147483647.0) return false;
        out = int(d);
        return true;
    }
    return false;
}

bool read_float(const ordered_json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = float(d);
    return true;
}

template <class T, class Reader>
bool read_array(const ordered_json& j, const char* key, const std::vector<T>& fresh, std::vector<T>& out,
                Reader reader) {
    auto it = j.find(key);
    bool clean = true;
    out.clear();
    if (it != j.end()) {
        if (it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                T v{};
                if (!reader((*it)[i], v)) {
                    clean = false;
                    v = i < fresh.size() ? fresh[i] : T{};
                }
                out.push_back(v);
            }
        } else {
            clean = false;
        }
    }
    if (out.size() < fresh.size()) {
        if (it != j.end()) clean = false;  // an absent key is a zero value, not damage
        out.insert(out.end(), fresh.begin() + std::ptrdiff_t(out.size()), fresh.end());
    }
    return clean;
}

template <class T, class Reader>
bool read_value(const ordered_json& j, const char* key, T fresh, T& out, Reader reader) {
    auto it = j.find(key);
    out = T{};
    if (it == j.end()) return true;
    if (reader(*it, out)) return true;
    out = fresh;
    return false;
}

bool read_bool(const ordered_json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
}  // namespace

std::string Save::To_json() const {
    ordered_json j = ordered_json::object();
    j["miss_rezult"] = miss_rezult;
    ordered_json eff = ordered_json::array();
    for (float f : skill_eff) eff.push_back(shortest(f));
    j["skill_eff"] = std::move(eff);
    j["key"] = key;
    j["medal"] = medal;
    j["review_status"] = review_status;
    j["share_status"] = share_status;
    j["inst_status"] = inst_status;
    j["pl_level_open"] = pl_level_open;
    j["start_message"] = start_message;
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

Save::Read Save::From_json(std::string_view text, const Save& fresh, Save& out) {
    const auto j = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        out = fresh;
        return Read::unreadable;
    }
    Save s;
    bool clean = true;
    clean &= read_array(j, "miss_rezult", fresh.miss_rezult, s.miss_rezult, read_int);
    clean &= read_array(j, "skill_eff", fresh.skill_eff, s.skill_eff, read_float);
    clean &= read_value(j, "key", fresh.key, s.key, read_int);
    clean &= read_value(j, "medal", fresh.medal, s.medal, read_int);
    clean &= read_value(j, "review_status", fresh.review_status, s.review_status, read_int);
    clean &= read_value(j, "share_status", fresh.share_status, s.share_status, read_int);
    clean &= read_value(j, "inst_status", fresh.inst_status, s.inst_status, read_int);
    clean &= read_value(j, "pl_level_open", fresh.pl_level_open, s.pl_level_open, read_bool);
    clean &= read_value(j, "start_message", fresh.start_message, s.start_message, read_bool);
    out = std::move(s);
    return clean ? Read::ok : Read::repaired;
}
