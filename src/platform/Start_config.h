// What the page hands the game at start: the seed, the device language, its decimal separator
// and whether the device is an iPhone. Read from JSON text; anything unreadable keeps its default.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct Start_config {
    std::uint64_t seed = 1;
    std::string language = "en";
    std::string separator = ".";
    bool iphone = false;
    // Parameters of the page's address the game reads itself ("seed", "case"): short texts only.
    std::map<std::string, std::string, std::less<>> launch;

    // {"seed": N, "language": "en-GB", "separator": ".", "iphone": false, "launch": {"case": "M12-7K3Q9"}}
    static Start_config Parse(std::string_view text);
};
