/*
 * Sets label texts and swaps best-fit for a fixed font size when the stored language is Japanese
 * or Chinese. Both start methods leave a node without a text part alone, and the text tables must
 * be filled before Localizate_plus starts, as it reads its row just once.
 */
#include "text/Localizate_plus.h"

#include "base/Pref_keys.h"
#include "platform/Engine.h"
#include "text/Font_fix.h"
#include "text/Txt.h"

namespace {
bool wide_script(const Prefs& prefs) {
    const std::string code = prefs.get_string(pref_keys::land_code);
    return code == "jp" || code == "ch";
}

// Length in UTF-16 units, as the label toolkit counts text.
std::size_t utf16_units(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += (c >= 0xF0) ? 2 : 1;          // four-byte sequences are surrogate pairs
    }
    return n;
}
}  // namespace

void Localizate_plus::start() {
    txt = (node().parts() & part_text) ? &node() : nullptr;
    if (!txt) return;
    if (!table || text_id < 0 || text_id >= int(table->size())) return;
    const Txt::Row row = (*table)[std::size_t(text_id)];
    txt->set_text(row);
    // Counted in units, not bytes: 20 three-byte characters are 60 bytes but 20 units and keep
    // best-fit, while 21 get size 40.
    if (wide_script(engine().prefs()) && utf16_units(row) > 20) {
        txt->set_best_fit(false);
        txt->set_font_size(40);
    }
}

void Font_fix::start() {
    txt = (node().parts() & part_text) ? &node() : nullptr;
    if (!txt || !wide_script(engine().prefs())) return;
    txt->set_best_fit(false);
    if (size == 0) size = 40;
    txt->set_font_size(size);
}
