#include "platform/Names.h"

#include <unordered_set>

// Widget names come from a small fixed set (the compositions' names and their numbered forms),
// and sound players and clips from another: each is stored once for the whole app.
const std::string* stored_name(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return &*it;
}
