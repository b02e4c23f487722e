#include "platform/Start_config.h"

#include <nlohmann/json.hpp>

Start_config Start_config::Parse(std::string_view text) {
    Start_config c;
    // The ordered kind the record and the stored game use: the page's build then holds one JSON type.
    const auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (!j.is_object()) return c;
    if (j.contains("seed") && j["seed"].is_number_unsigned()) c.seed = j["seed"].get<std::uint64_t>();
    if (j.contains("language") && j["language"].is_string()) c.language = j["language"].get<std::string>();
    // One character as the page gives it (up to four UTF-8 bytes); anything else falls back to a point.
    if (j.contains("separator") && j["separator"].is_string()) {
        std::string s = j["separator"].get<std::string>();
        if (!s.empty() && s.size() <= 4) c.separator = std::move(s);
    }
    if (j.contains("iphone") && j["iphone"].is_boolean()) c.iphone = j["iphone"].get<bool>();
    if (j.contains("launch") && j["launch"].is_object())
        for (const auto& [k, v] : j["launch"].items())
            if (k.size() <= 16 && v.is_string() && v.get_ref<const std::string&>().size() <= 200) c.launch[k] = v.get<std::string>();
    return c;
}
