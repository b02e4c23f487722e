/*
 * Lays the page's JSON over the defaults field by field: a value of the wrong type leaves only its
 * own field at the default.
 */
#include "platform/Start_config.h"

#include "platform/Json.h"

Start_config Start_config::Parse(std::string_view text) {
    Start_config c;
    const std::optional<json::Document> doc = json::Document::Parse(text);
    // Text that does not parse, or a root other than an object, gives the defaults throughout.
    if (!doc || !doc->root().is_object()) return c;
    const json::Value j = doc->root();
    if (const json::Value v = j.find("seed"); v.is_unsigned()) c.seed = v.as_uint64();
    if (const json::Value v = j.find("language"); v.is_string()) c.language = v.text();
    // One character as the page gives it (up to four UTF-8 bytes); anything else falls back to a point.
    if (const json::Value v = j.find("separator"); v.is_string()) {
        const std::string& s = v.text();
        if (!s.empty() && s.size() <= 4) c.separator = s;
    }
    if (const json::Value v = j.find("iphone"); v.is_boolean()) c.iphone = v.truth();
    // Sizes count bytes; an entry with a key over 16 or a text over 200 is dropped whole, not cut.
    if (const json::Value launch = j.find("launch"); launch.is_object())
        for (auto it = launch.begin(); it != launch.end(); ++it)
            if (it.key().size() <= 16 && (*it).is_string() && (*it).text().size() <= 200) c.launch[it.key()] = (*it).text();
    return c;
}
