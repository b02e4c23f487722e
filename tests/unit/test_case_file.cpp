// The case file after the verdict, and shared cases: challenges pay nothing, bad codes are refused.
#include <optional>

#include "unit/game_fixture.h"

#include "base/Settings.h"
#include "investigation/Case_file.h"
#include "menu/Main_screen.h"

namespace {
using Case_file_test = Game_test;

// Collects, in list order, the case_name text under the part called who of each row with the given
// name. A row whose part is missing or inactive adds nothing, so the result can be shorter than
// the list.
std::vector<std::string> Names(Node& list, std::string_view row, std::string_view who) {
    std::vector<std::string> out;
    for (Node* r : list.children())
        if (r->name() == row)
            if (Node* w = r->find(who); w && w->active()) out.push_back(w->find("case_name")->text());
    return out;
}

// Plays three nights, leaves one right and one wrong mark, loses, and then compares the lists in
// the case file with the same facts read straight from Data, order included.
TEST_F(Case_file_test, ListsExactlyTheMurdersTheirKillersAndTheKillersGrudges) {
    Start(10);  // mission 11: 14 people, 2 killers
    for (int night = 0; night < 3; ++night) {
        h.press("main_bed");
        if (h.shown("bed_confirm")) h.press("bed_confirm_yes");  // actions left: the bed asks first
        // Gives the night time to play out; the windows it leaves open are closed before the bed
        // is pressed again.
        h.advance(4.0f);
        Close_windows();
    }
    P(D().crim_massiv[0]).suspected_pl = 3;  // right
    // Finds the first living innocent: if person 0 is a killer and person 1 is dead, it stops at
    // 2. The search has no upper limit and needs none here, since 14 people less 2 killers and 4
    // victims leave at least 8.
    int innocent = 0;
    while (P(innocent).crim || P(innocent).dead) ++innocent;
    P(innocent).suspected_pl = 2;            // wrong: suspicious of an innocent
    I().Lose();
    h.press("rez_win_case_file");
    Node& file = h.get("case_file");
    Node& murders = *file.find("case_murders");

    std::vector<std::string> victims, killers, days;
    // Entry j is the murder shown under day j + 1, and the first nobody ends the list. The size is
    // checked first because a full list has no such end mark.
    for (std::size_t j = 0; j < D().kill_sus.size() && D().kill_sus[j] != nobody; ++j) {
        victims.push_back(P(D().kill_sus[j]).name_string);
        // Stops the test here if the murder has no killer, because the next lines use this value
        // as a person's index.
        ASSERT_NE(D().kill_crim[j], nobody);
        EXPECT_TRUE(P(D().kill_crim[j]).crim);
        killers.push_back(P(D().kill_crim[j]).name_string);
        days.push_back("Day " + std::to_string(j + 1));
    }
    EXPECT_EQ(victims.size(), 4u) << "the opening murder and three nights";
    EXPECT_EQ(Names(murders, "case_murder", "case_victim"), victims);
    EXPECT_EQ(Names(murders, "case_murder", "case_killer"), killers);
    std::vector<std::string> shown_days;
    // Reads the rows directly, without filtering by name, so a stray child in the list would show
    // up as a mismatch too.
    for (Node* r : murders.children()) shown_days.push_back(r->find("case_day")->text());
    EXPECT_EQ(shown_days, days);
    EXPECT_EQ(murders.children().front()->find("case_motive_txt")->text(), Txt::sin_title[std::size_t(D().kill_motiv[0])]);

    Node& killer_list = *file.find("case_killers");
    // The killers are expected in the order of the cast, not in the order they were drawn into
    // crim_massiv.
    std::vector<std::string> expected_killers;
    for (const Suspect* s : D().suspect)
        if (s->crim) expected_killers.push_back(s->name_string);
    EXPECT_EQ(Names(killer_list, "case_killer_row", "case_killer"), expected_killers);
    for (std::size_t k = 0; k < killer_list.children().size(); ++k) {
        // The expected list holds only names, so the person is looked up again by name to get at
        // the grudges.
        const Suspect* killer = nullptr;
        for (const Suspect* s : D().suspect)
            if (s->crim && s->name_string == expected_killers[k]) killer = s;
        // Unused grudge slots hold nobody and get no row; the others keep their order.
        std::vector<std::string> targets;
        for (int t : killer->conflict_sus)
            if (t != nobody) targets.push_back(P(t).name_string);
        EXPECT_EQ(Names(*killer_list.children()[k]->find("case_grudges"), "case_grudge", "case_target"), targets);
    }

    Node& notes = *file.find("case_notes");
    ASSERT_EQ(notes.children().size(), 2u);
    EXPECT_FALSE(file.find("case_notes_none")->active());
    for (Node* r : notes.children()) {
        // The row's own truth text tells the two notes apart, so their order does not matter: the
        // killer marked 3 must read Right and the innocent marked 2 must read Wrong.
        const bool killer = r->find("case_truth")->text() == "Killer";
        EXPECT_EQ(r->find("case_mark_txt")->text(), killer ? "Right" : "Wrong");
    }
}

TEST_F(Case_file_test, MarksAreRightWhenTheyPointTheRightWay) {
    struct Case {
        int mark;
        bool killer, right;
    };
    // Mark 1 is right only for an innocent, marks 2 and 3 only for a killer; each mark is tried
    // both ways.
    for (const Case c : {Case{1, false, true}, {1, true, false}, {2, true, true}, {2, false, false}, {3, true, true},
                         {3, false, false}})
        EXPECT_EQ(Case_file::Mark_right(c.mark, c.killer), c.right) << c.mark << " " << c.killer;
}

TEST_F(Case_file_test, TheResultWindowShowsTheCaseCode) {
    // The seed has to be set before the game starts, as the house is built from it. The code
    // expected below is made from the same type, mission index and seed.
    Data::next_seed = 123456;
    Start(11);
    I().Lose();
    const Case_code code{.type = 0, .mission = 11, .seed = 123456};
    EXPECT_EQ(h.text("rez_win_case_code"), "Case code: " + code.Text());
    EXPECT_EQ(code.Text().substr(0, 4), "M12-");
    EXPECT_FALSE(h.shown("rez_win_challenge"));
}

// A shared case opened from a link, as the menu sees it.
class Shared_case : public ::testing::Test {
protected:
    // Declared before h because h is given its address and members are built in this order. The 50
    // medals are the starting point for checking that a challenge pays nothing.
    Harness::Store store{{"Land", "en"}, {"Save", R"({"start_message":true,"medal":50})"}};
    Harness h{3, &store};
    void Open(const std::string& code) {
        // The menu looks for the code while it loads, so it has to be in place first.
        h.app.launch["case"] = code;
        h.load("Main");
    }
};

TEST_F(Shared_case, AMissionNotOpenIsAChallengeAndSaysSoFirst) {
    const Case_code code{.type = 0, .mission = 11, .seed = 9876};
    Open(code.Text());
    ASSERT_TRUE(h.shown("case_pan"));
    EXPECT_EQ(h.text("case_pan_info"), "Mission 12. People: 15, killers: 2.");
    EXPECT_TRUE(h.shown("case_pan_note"));
    EXPECT_TRUE(h.app.forgotten.empty()) << "offered, not yet taken up: the address keeps it";
    h.press("case_play");
    ASSERT_NE(Inter::S, nullptr);
    EXPECT_EQ(Data::S->House(), code);
    EXPECT_TRUE(Data::challenge);
    EXPECT_EQ(h.app.forgotten, std::vector<std::string>{"case"}) << "taken up: a reload does not offer it again";
    h.advance(0.2f);
    EXPECT_TRUE(h.shown("main_challenge")) << "the game screen says it is a challenge";
    Data& d = *Data::S;
    const int killers = d.crim_quan;
    // Puts the killers in prison directly and then asks for the verdict, which gives a win without
    // playing the case through.
    for (int i = 0; i < killers; ++i) d.suspect[std::size_t(d.crim_massiv[std::size_t(i)])]->prison = true;
    Inter::S->Exam_win_lose();
    ASSERT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_medals"), "0");
    EXPECT_TRUE(h.shown("rez_win_challenge"));
    h.press("rez_win_leave");
    // Still the 50 from the stored record, so the win added nothing.
    EXPECT_EQ(Data::S->save.medal, 50) << "no reward";
    EXPECT_EQ(Data::S->save.miss_rezult[11], 0) << "no stars";
    EXPECT_FALSE(h.shown("case_pan")) << "offered once per visit";
}

TEST_F(Shared_case, AnOpenMissionIsPlayedForRewardsOnTheSameHouse) {
    const Case_code code{.type = 0, .mission = 0, .seed = 31337};
    Open(code.Text());
    EXPECT_FALSE(h.shown("case_pan_note"));
    h.press("case_play");
    EXPECT_FALSE(Data::challenge);
    // Written down now because Data::S is shared: loading the sharer's game below replaces the
    // people it points to. Killers get a star after their name.
    std::string house;
    for (const Suspect* s : Data::S->suspect) house += s->name_string + (s->crim ? "*" : "") + ";";
    // The sharer's game from the same choices: the same people and killers.
    Harness::Store other{{"Land", "en"}, {"Save", R"({"start_message":true})"}};
    // This harness has seed 77 while the fixture's has 3, so equal houses can come only from the
    // shared seed 31337.
    Harness sharer(77, &other);
    Data::next_seed = 31337;
    sharer.load("Game");
    std::string theirs;
    for (const Suspect* s : Data::S->suspect) theirs += s->name_string + (s->crim ? "*" : "") + ";";
    EXPECT_EQ(house, theirs);
}

TEST_F(Shared_case, AnOwnGameCaseCarriesItsSettings) {
    // Built by repeated single-precision steps, as the own-game panel does it. The sum may differ
    // in its last bits from 1.15f, and the code has to bring back exactly this value, since it is
    // compared for equality below.
    float diff = 1.0f;
    for (int i = 0; i < 3; ++i) diff += 0.05f;
    const Case_code code{.type = 1, .sus_quan = 12, .crim_quan = 2, .diff = diff, .no_day_limit = true, .seed = 5};
    Open(code.Text());
    EXPECT_EQ(h.text("case_pan_info"), "Own game. People: 12, killers: 2, difficulty: 115%.");
    h.press("case_play");
    EXPECT_EQ(Data::sus_quan, 12);
    EXPECT_EQ(Data::crim_quan, 2);
    EXPECT_EQ(Data::diff, diff);
    EXPECT_TRUE(Data::no_day_limit);
    EXPECT_TRUE(Data::challenge) << "own games are not unlocked in this record";
}

TEST_F(Shared_case, ABadCodeOpensTheMenuWithAShortMessage) {
    for (const std::string bad : {"M12-7K3Q", "nonsense", "M31-00000", "\"><img src=x>"}) {
        // All the codes go through one harness, so the statics are reset to make each one a fresh
        // visit.
        Harness::Reset_statics();
        Open(bad);
        EXPECT_FALSE(h.shown("case_pan")) << bad;
        ASSERT_NE(h.find("info_win"), nullptr) << bad;
        EXPECT_EQ(h.get("info_win").find("info")->text(), "This case code is not valid. Check it and open the link again.");
        EXPECT_TRUE(h.shown("main_buttons"));
        h.press(*h.get("info_win").find("close"));
    }
}

// "?seed=N": a seed that is not one says so, as a bad case code does, and the houses are random.
TEST_F(Shared_case, ABadSeedSaysSoAndPlaysARandomHouse) {
    struct Row {
        const char* seed;
        std::optional<std::uint64_t> house;  // nothing: not a seed
    };
    // Leading zeros are accepted, so 007 is 7, and 15 digits are the most allowed: the row with 16
    // is refused. Signs, spaces, exponents and decimal points are refused as well.
    for (const Row r : {Row{"42", 42}, {"0", 0}, {"007", 7}, {"999999999999999", 999999999999999}, {"-5", {}}, {"abc", {}},
                        {"1234567890123456", {}}, {"4 2", {}}, {"+42", {}}, {"1e5", {}}, {"4.2", {}}}) {
        Harness::Reset_statics();
        h.app.launch["seed"] = r.seed;
        h.load("Main");
        // The message has to appear exactly when the row has no house, so a good seed that brought
        // it up would fail too.
        EXPECT_EQ(h.find("info_win") != nullptr, !r.house) << r.seed;
        if (!r.house) {
            EXPECT_EQ(h.get("info_win").find("info")->text(),
                      "The seed in the address is not valid: it must be a whole number of up to 15 digits. This visit plays random houses.");
            h.press(*h.get("info_win").find("close"));
        }
        // The seed in use is known only once a game has started, so the first mission is opened
        // for good and bad rows alike.
        h.press("miss_pan_open");
        h.press(*h.get("miss_proxy[0]").find("button"));
        ASSERT_NE(Inter::S, nullptr) << r.seed;
        if (r.house)
            EXPECT_EQ(Data::game_seed, *r.house);
        else
            EXPECT_LT(Data::game_seed, std::uint64_t(1) << Case_code::seed_bits) << "a house of its own: " << r.seed;
    }
}
}  // namespace

namespace {
TEST_F(Case_file_test, TheSharedResultCarriesTheCaseAndALinkToItsHouse) {
    Data::next_seed = 4321;
    h.app.launch["page"] = "https://example.org/play/";
    Start(0);
    const int killer = D().crim_massiv[0];
    I().Open_sus_info(&P(killer));
    // Skill 4 is the arrest. Mission 1 has a single killer, so this one arrest wins the case on
    // day 1.
    h.press("sus_win_skill[4]");
    ASSERT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_mission"), "Mission 1");
    EXPECT_EQ(h.text("rez_win_days"), "Solved on day 1");
    h.press("rez_win_share");
    h.advance(1.0f);
    ASSERT_EQ(h.share.shares.size(), 1u);
    const std::string code = Case_code{.type = 0, .mission = 0, .seed = 4321}.Text();
    // The invitation is two lines, the question with the code and then the link, which is the page
    // address followed by ?case= and the same code.
    EXPECT_EQ(h.share.shares[0].message, "Can you solve this case? Case " + code + "\nhttps://example.org/play/?case=" + code);
    EXPECT_EQ(h.share.captures.size(), 1u) << "the picture is the result window as drawn";

    // An address that is not a plain web page's is not put into a link.
    h.share.shares.clear();
    // With an address of this kind the link falls back to settings::play_page. The part after the
    // line break is the link, so only that is compared.
    h.app.launch["page"] = "javascript:alert(1)//";
    EXPECT_EQ(I().Case_invitation().substr(I().Case_invitation().find('\n') + 1),
              std::string(settings::play_page) + "?case=" + code);
}
}  // namespace
