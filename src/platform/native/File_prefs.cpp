#include "platform/native/File_prefs.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

std::map<std::string, std::string, std::less<>> File_backend::read_all() {
    values_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return values_;
    std::stringstream ss;
    ss << in.rdbuf();
    const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    // A damaged file starts an empty store; it is replaced only at the next write.
    if (j.is_discarded() || !j.is_object()) return values_;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
    return values_;
}

bool File_backend::write(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    return flush();
}

bool File_backend::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    values_.erase(it);
    return flush();
}

bool File_backend::flush() {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    const std::string text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Write beside the file, then rename over it: a crash leaves the old file or the new one.
    const std::string tmp = path_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path_.c_str()) == 0;
}
