// What the page hands the game at start: the seed, the device language, its decimal separator
// and whether the device is an iPhone. Read from JSON text; anything unreadable keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Start_config {
    std::uint64_t seed = 1;
    std::string language = "en";
    std::string separator = ".";
    bool iphone = false;

    // {"seed": N, "language": "en-GB", "separator": ".", "iphone": false}
    static Start_config Parse(std::string_view text);
};
