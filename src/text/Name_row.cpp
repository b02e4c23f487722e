/*
 * Labels its node from a table row; a null table or out-of-range row changes nothing.
 */
#include "text/Name_row.h"

#include "platform/Node.h"

void Name_row::start() {
    if (!table || row < 0 || row >= int(table->size())) return;
    node().set_label((*table)[std::size_t(row)]);
}
