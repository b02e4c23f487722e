/*
 * Loads all stored text into a map once, at construction, and answers every lookup from that map,
 * so later changes made behind the backend go unseen. The setters turn values into text and meet
 * in put, which tells the backend first and then updates the map. The in-memory backend can work
 * on a caller's map, which lets a second store start from what the first one wrote.
 */
#include "platform/Prefs.h"

#include <charconv>

#include "platform/Decimal.h"

Prefs::Prefs(std::unique_ptr<Prefs_backend> backend) : backend_(std::move(backend)) {
    if (backend_) values_ = backend_->read_all();
}

bool Prefs::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Prefs::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

int Prefs::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& s = it->second;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "12" gives 12, while "12x", "" or a value too big for int
    // give the fallback.
    return (ec == std::errc() && end == s.data() + s.size()) ? v : fallback;
}

float Prefs::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return fallback;
    // The text up to a zero byte, as C's strtof has always read it here.
    const std::string_view text(it->second.c_str());
    return decimal::To_float(text).value_or(fallback);
}

bool Prefs::put(std::string_view key, std::string value) {
    // Must come before the moves below, which empty value. Having no backend counts as kept.
    const bool kept = !backend_ || backend_->write(key, value);
    if (!kept) ++refused_;
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return kept;
}

bool Prefs::set_string(std::string_view key, std::string_view value) { return put(key, std::string(value)); }
bool Prefs::set_int(std::string_view key, int value) { return put(key, std::to_string(value)); }

bool Prefs::set_float(std::string_view key, float value) {
    return put(key, decimal::General(double(value), 9));
}

void Prefs::remove(std::string_view key) {
    if (backend_) backend_->erase(key);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool Memory_backend::write(std::string_view key, std::string_view value) {
    if (refuse) return false;
    if (quota != std::size_t(-1)) {
        // The key's old entry is skipped below, since it is replaced: with quota 10 and a=1234
        // stored, a=123456789 fits exactly.
        std::size_t used = key.size() + value.size();
        for (const auto& [k, v] : *shared_)
            if (k != key) used += k.size() + v.size();
        if (used > quota) return false;
    }
    (*shared_)[std::string(key)] = std::string(value);
    return true;
}

bool Memory_backend::erase(std::string_view key) {
    auto it = shared_->find(key);
    if (it != shared_->end()) shared_->erase(it);
    return true;
}
