// Moving the player's progress to another browser or phone: the record as a small file, or as
// a transfer code short enough to type in. Both come back as record text for the record's own
// reader, so an imported record gets the repairs a stored one gets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Save.h"

namespace progress {
inline constexpr const char* file_name = "blackthorn-house-progress.json";

// The file's text: the record as it is stored.
std::string File_text(const Save& s);
// A record's text from outside (a file, a code) read as a stored one is, with its repairs;
// text that names no field of the record is unreadable too. `out` is set unless unreadable.
Save::Read Read(std::string_view text, const Save& fresh, Save& out);

// The record as a transfer code: groups of four symbols of Crockford's base 32, the last two
// symbols a check. Every field of the record is carried; `fresh` is a new player's record,
// from which the code writes only how far the lists' lengths differ.
std::string Code(const Save& s, const Save& fresh);
// The record text a code carries, or nothing for text that is not a whole, checked code.
// Spaces, dashes and case do not matter; O reads as 0, I and L as 1.
std::optional<std::string> Code_record(std::string_view code, const Save& fresh);

// What the player has earned, as the question before a replacement shows it.
struct Tally {
    int stars = 0;
    int upgrades = 0;  // upgrade steps bought over all lines
    int medals = 0;
    int keys = 0;
};
Tally Count(const Save& s);

// True when `incoming` has less of something `now` has earned: stars of a mission, an upgrade,
// medals, keys, the own-game mode or a case of the day played. Replacing `now` then asks first.
bool Loses_progress(const Save& now, const Save& incoming);
}  // namespace progress
