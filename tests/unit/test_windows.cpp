// Title-and-text windows and the text tables they read.
#include <gtest/gtest.h>

#include "game/Data.h"
#include "harness/Harness.h"
#include "platform/Scene.h"
#include "text/Txt.h"

namespace {
// Only direct children of the canvas are looked at, and the comparison adds 1 or 0, so two open
// message windows and one other panel give 2. A scene must be loaded first, since the count goes
// through Data::S.
int windows(Harness& h) {
    int n = 0;
    for (Node* c : Data::S->canvas->children()) n += c->name() == "info_win";
    (void)h;
    return n;
}

TEST(Windows, TwoOpenCloseOneLeavesTheOther) {
    Harness h;
    h.load("Main");
    // Sounds from loading must go, because the comparison at the end is exact: two openings and
    // one close give three entries.
    h.sounds.clear();
    Data::S->Info_win("First", "one");
    Data::S->Info_win("Second", "two");
    ASSERT_EQ(windows(h), 2);
    Node* top = Data::S->canvas->children().back();
    EXPECT_EQ(top->find("title")->text(), "Second") << "the newest window is on top";
    ASSERT_TRUE(h.press(*top->find("close")));
    h.advance(0.05f);
    ASSERT_EQ(windows(h), 1);
    EXPECT_EQ(Data::S->canvas->children().back()->find("title")->text(), "First");
    EXPECT_EQ(h.sounds, (std::vector<std::string>{"sound_list", "sound_list", "sound_list"}));
}

TEST(Windows, IconHelpReadsTheIconTables) {
    Harness h;
    h.prefs.set_string("Land", "en");
    h.load("Main");
    Data::S->Icon_info(3);
    // The pointer is kept so that the next call can be judged by identity: had it opened a window,
    // the last child would be another node.
    Node* win = Data::S->canvas->children().back();
    EXPECT_EQ(win->find("title")->text(), "Keys");
    Data::S->Icon_info(11);  // no such icon: nothing opens
    EXPECT_EQ(Data::S->canvas->children().back(), win);
}

TEST(Texts, BuiltInTheStoredLanguageRussianOtherwise) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* day;
    };
    // Only the exact string "en" picks English; case and a trailing blank matter. "EN" comes right
    // after "en", so a value that merely left the tables as they were would still read "Day" and
    // fail.
    const Case cases[] = {{nullptr, "День"}, {"ru", "День"}, {"en", "Day"}, {"EN", "День"}, {"en ", "День"}, {"ja", "День"}};
    Folder_files disk(BH_TEXT_DIR);
    Txt::Load(disk, "en");
    for (const auto& c : cases) {
        // Fresh preferences for each case, or the nullptr case could not stand for an empty store.
        Prefs prefs(std::make_unique<Memory_backend>());
        if (c.stored) prefs.set_string("Land", c.stored);
        Txt::Ini_text(prefs);
        EXPECT_EQ(Txt::wrd[wrd_rows::day], c.day) << (c.stored ? c.stored : "(nothing)");
    }
    Harness h;
    h.prefs.set_string("Land", "en");
    h.load("Main");
    EXPECT_EQ(Txt::emo_title[3], "Panic ");
    EXPECT_EQ(Txt::wrd[wrd_rows::won], " Success!");
    EXPECT_EQ(Txt::wrd.size(), 100u);
    EXPECT_EQ(Txt::loc_plus.size(), 100u);
    EXPECT_EQ(Txt::skill_up_title.size(), 5u);
    EXPECT_NE(std::string(Txt::loc_plus[27]).find("support@"), std::string::npos) << "the address is filled in";
    EXPECT_EQ(Txt::Format(Txt::wrd[wrd_rows::emotion_flaw], {"Calm", "Greed"}), " Emotion: Calm Flaw: Greed");
    EXPECT_EQ(Txt::Format("{1}{0}{2}{x}", {"a", "b"}), "ba{2}{x}") << "unknown items are left as they are";
    // Doubled braces are no escape here: the inner {0} is replaced and the outer pair stays,
    // giving "{a}".
    EXPECT_EQ(Txt::Format("{{0}} {0}", {"a"}), "{a} a");
}
}  // namespace
