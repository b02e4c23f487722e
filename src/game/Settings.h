// Settings of the studio that the game's texts and links use.
#pragma once

namespace settings {
inline constexpr const char* support_email = "support@blackthornhouse.app";
}
