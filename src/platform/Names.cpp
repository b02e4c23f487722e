#include "platform/Names.h"

#include <array>
#include <cstdint>
#include <unordered_set>

// Widget names come from a small fixed set (the compositions' names and their numbered forms),
// and sound players and clips from another: each is stored once for the whole app.
const std::string* stored_name(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    // Most names are literals of the compositions: a small table by address answers them
    // without hashing the text (the text is still compared, as an address can be reused).
    struct Recent {
        const char* data = nullptr;
        const std::string* name = nullptr;
    };
    static std::array<Recent, 1024> recent;
    Recent& r = recent[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % recent.size()];
    if (r.data == name.data() && r.name && same_text(*r.name, name)) return r.name;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    r = {name.data(), &*it};
    return &*it;
}
