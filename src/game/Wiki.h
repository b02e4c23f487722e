// The rules book: one page shown at a time, opened at a page and stepped with arrows.
#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"

class Node;

class Wiki final : public Behaviour {
public:
    static inline Wiki* S = nullptr;

    std::vector<Node*> panels;  // the pages, in order
    Node* wiki_pan = nullptr;   // the whole book
    Node* page_txt = nullptr;   // "3/8" under the pages
    // Builds the book (and fills the fields above) the first time it opens: most scenes never
    // open it, and its hundred labels would slow every scene start.
    std::function<void(Wiki&)> book_template;

    void start() override;
    void on_destroy() override;

    void Open(int pan_num);
    // Steps `arrow` pages on; past the last page to the first, before the first to the last.
    void List(int arrow);
    void Close();
    int Page() const { return act_panel; }

private:
    int act_panel = 0;
};
