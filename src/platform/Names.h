// Names kept once for the whole app: widget names, sound players and their clips.
#pragma once

#include <string>
#include <string_view>

// The one kept copy of `name`: the same text gives the same pointer, alive for the whole run.
const std::string* stored_name(std::string_view name);
