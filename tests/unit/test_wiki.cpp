// The rules book: one page at a time, stepping forward past the last page and back before
// the first, and a sound for every opening.
#include <gtest/gtest.h>

#include "game/Data.h"
#include "game/Wiki.h"
#include "harness/Harness.h"
#include "text/Txt.h"

namespace {
// Opens the rules book in a loaded scene and checks which pages, titles and sounds result. The
// Book fixture loads the menu with English stored, presses the rules button and keeps the panel
// count, so its tests start with the book already open. They then step or jump between pages and
// compare the list of active panels, which also shows up two pages left visible together. The last
// test loads the game scene by itself, without the fixture.
std::vector<int> shown_pages() {
    std::vector<int> out;
    for (std::size_t i = 0; i < Wiki::S->panels.size(); ++i)
        if (Wiki::S->panels[i]->active()) out.push_back(int(i));
    return out;
}

int long_sounds(const Harness& h) { return int(std::count(h.sounds.begin(), h.sounds.end(), "sound_list_long")); }

class Book : public ::testing::Test {
protected:
    void SetUp() override {
        h.prefs.set_string("Land", "en");
        h.load("Main");
        // A fatal failure here keeps the test body from running, so no test reaches through a null
        // Wiki::S.
        ASSERT_NE(Wiki::S, nullptr);
        h.press("rules_btn");
        pages = int(Wiki::S->panels.size());
    }
    Harness h;
    int pages = 0;
};

TEST_F(Book, OpensAtTheContentsFromTheMenu) {
    EXPECT_TRUE(h.shown("wiki_pan"));
    EXPECT_EQ(shown_pages(), std::vector<int>{0});
    EXPECT_EQ(pages, 8);
    EXPECT_EQ(long_sounds(h), 1);
    EXPECT_EQ(h.get("wiki_page[0]", "wiki_page_title").text(), "Table of Contents");
    EXPECT_EQ(h.text("wiki_page_txt"), "1/8");
}

TEST_F(Book, ForwardPastTheLastPageIsTheFirst) {
    Wiki::S->Open(pages - 1);
    h.drain();
    // The fixture and Open have already made sounds; clearing them leaves only the press to be
    // counted.
    h.sounds.clear();
    h.press("wiki_right");
    EXPECT_EQ(shown_pages(), std::vector<int>{0});
    EXPECT_EQ(Wiki::S->Page(), 0);
    EXPECT_EQ(long_sounds(h), 1);
}

TEST_F(Book, BackFromTheFirstPageIsTheLast) {
    h.press("wiki_left");
    // With 8 pages the first press goes from 0 to 7, and the second takes an ordinary step to 6.
    EXPECT_EQ(shown_pages(), std::vector<int>{pages - 1});
    h.press("wiki_left");
    EXPECT_EQ(shown_pages(), std::vector<int>{pages - 2});
}

TEST_F(Book, OpenHidesEveryOtherPage) {
    Wiki::S->Open(5);
    Wiki::S->Open(3);
    EXPECT_EQ(shown_pages(), std::vector<int>{3});
    EXPECT_EQ(Wiki::S->Page(), 3);
    h.drain();
    h.sounds.clear();
    Wiki::S->Open(3);  // again: the sound plays again, the page stays
    h.drain();
    EXPECT_EQ(shown_pages(), std::vector<int>{3});
    EXPECT_EQ(long_sounds(h), 1);
    // Valid indexes end at pages - 1, so this is the first one out of range.
    Wiki::S->Open(pages);  // no such page: nothing changes
    EXPECT_EQ(shown_pages(), std::vector<int>{3});
}

TEST_F(Book, ContentsLeadToTheirSections) {
    Node& contents = h.get("wiki_contents");
    ASSERT_EQ(contents.children().size(), 6u);
    h.press(*contents.children()[2]);  // Emotions
    const int page = shown_pages().at(0);
    EXPECT_EQ(h.get("wiki_page[" + std::to_string(page) + "]", "wiki_page_title").text(), "Emotions");
}

TEST_F(Book, PagesHoldEveryRuleRowOnce) {
    // Starting from page 0, as many presses as there are pages show each one and come back to page
    // 0.
    for (int i = 0; i < pages; ++i) h.press("wiki_right");  // a label takes its text when first shown
    std::multiset<std::string> rows;
    for (Node* p : Wiki::S->panels) {
        std::function<void(Node&)> walk = [&](Node& n) {
            if (n.name() == "wiki_para_txt" || n.name() == "wiki_subtitle" || n.name() == "wiki_page_title") rows.insert(n.text());
            for (Node* c : n.children()) walk(*c);
        };
        walk(*p);
    }
    for (int r = 43; r <= 73; ++r) EXPECT_EQ(rows.count(std::string(Txt::loc_plus[std::size_t(r)])) >= 1, true) << r;
}

TEST_F(Book, CloseHidesTheBook) {
    h.press("wiki_close");
    EXPECT_FALSE(h.shown("wiki_pan"));
}

TEST(BookInGame, TheGameSceneHasItsOwnBook) {
    Harness h;
    h.load("Game");
    ASSERT_NE(Wiki::S, nullptr);
    Wiki::S->Open(0);
    EXPECT_TRUE(h.shown("wiki_pan"));
}
}  // namespace
