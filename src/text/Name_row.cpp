#include "text/Name_row.h"

#include "platform/Node.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

void Name_row::start() {
    // A name the game gave meanwhile says more (the note it shows, the motive found): it stays.
    if (!table || row < 0 || row >= int(table->size()) || !node().label().empty()) return;
    node().set_label((*table)[std::size_t(row)]);
}

void Key_row::start() { node().set_key(code, words::on() ? words::row(house_rows::key, shown) : std::string()); }
