// Mending a stored record's text before it is read, so that one bad part never costs the
// whole record: bad characters are replaced, members that cannot be read are left out.
#pragma once

#include <string>
#include <string_view>

namespace save_text {
// Copies `in` to `out` with every character JSON cannot carry replaced: bytes that are not
// UTF-8 (a lone surrogate written raw among them) and escaped lone surrogates become U+FFFD,
// raw control characters inside strings are escaped. True when anything was changed.
bool Mend_characters(std::string_view in, std::string& out);

// For text that opens an object but does not parse as a whole: `out` becomes an object of
// just those members that read on their own, in their order. False when `in` opens no object.
bool Keep_readable_members(std::string_view in, std::string& out);

// The longest start of `text` no longer than `size` bytes that does not cut a character.
std::string_view Cut_at_character(std::string_view text, std::size_t size);
}  // namespace save_text
