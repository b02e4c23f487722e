// Generation of the people: every draw in its order, the chances of known facts, the pools.
#include <gtest/gtest.h>

#include <set>

#include "game/Data.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"

namespace {
// A loaded game whose person 2 is generated again from a script.
struct Regen {
    Harness h;
    Suspect* s = nullptr;
    explicit Regen(bool crim) {
        h.load("Game");
        s = Data::S->suspect[2];
        // A fresh person record, as built with the scene.
        s->conflict_sus = {nobody, nobody, nobody};
        s->conflict_type = {0, 0, 0};
        s->conflict_see = {false, false, false};
        s->man = s->emo_see = s->sin_see = false;
        s->crim = crim;
        h.script();
    }
    void push(std::initializer_list<double> draws, bool floats) {
        for (double d : draws) floats ? h.scripted.push_float(float(d)) : h.scripted.push_int(int(d));
    }
};

TEST(People, IniDrawsInItsOrderForAnInnocentWoman) {
    Regen r(false);
    auto& q = r.h.scripted;
    q.push_float(61);  // not a man
    q.push_float(29);  // jealousy
    q.push_int(0);     // calm
    q.push_float(31);  // emotion hidden (30 x 1 / 0.45 = 66.7: 31 passes)
    q.push_float(56);  // flaw hidden (25 / 0.45 = 55.6)
    // slot 0: partner 5, type 1, 25 % own flaw no, filled (first slot), seen? 26 no
    q.push_int(5); q.push_int(1); q.push_float(26); q.push_float(26);
    // slot 1: partner 2 = herself: type drawn, own-flaw drawn, no 60 % roll, not filled
    q.push_int(2); q.push_int(0); q.push_float(99);
    // slot 2: partner 7, type 0, own flaw yes -> 2, 60 % roll passes, seen yes
    q.push_int(7); q.push_int(0); q.push_float(25); q.push_float(60); q.push_float(25);
    q.push_int(3);  // portrait from the woman pool
    q.push_int(0); q.push_int(43);  // Aria Wong
    const std::size_t pool = Inter::S->avatars_woman.size();
    const std::string fourth(Inter::S->avatars_woman[3]);
    r.s->Ini();
    EXPECT_EQ(q.fault(), "");
    EXPECT_EQ(q.left(), 0u);
    const Suspect& s = *r.s;
    EXPECT_FALSE(s.man);
    EXPECT_EQ(s.sin, 2);
    EXPECT_EQ(s.emo, 0);
    EXPECT_TRUE(s.emo_see);
    EXPECT_FALSE(s.sin_see);
    EXPECT_EQ(s.conflict_sus, (std::array<int, 3>{5, nobody, 7}));
    EXPECT_EQ(s.conflict_type, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(s.conflict_see, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(s.avatar, fourth);
    EXPECT_EQ(Inter::S->avatars_woman.size(), pool - 1);
    EXPECT_EQ(s.name_string, "Aria Wong");
}

TEST(People, AMadKillerManTakesTypesAsDrawnAndFillsEverySlot) {
    Regen r(true);
    auto& q = r.h.scripted;
    q.push_float(60);  // a man (60 passes)
    q.push_float(31);  // not greed
    q.push_float(61);  // not vindictiveness: madness
    q.push_float(45);  // panic
    q.push_float(100); q.push_float(100);  // nothing known
    // madness: no own-flaw roll; a killer fills every slot without the 60 % roll
    q.push_int(0); q.push_int(2); q.push_float(100);
    q.push_int(1); q.push_int(1); q.push_float(100);
    q.push_int(3); q.push_int(0); q.push_float(0);
    q.push_int(0);
    q.push_int(21); q.push_int(0);  // Matthias Abbott
    r.s->Ini();
    EXPECT_EQ(q.fault(), "");
    EXPECT_EQ(q.left(), 0u);
    const Suspect& s = *r.s;
    EXPECT_TRUE(s.man);
    EXPECT_EQ(s.sin, 3);
    EXPECT_EQ(s.emo, 3);
    EXPECT_EQ(s.conflict_sus, (std::array<int, 3>{0, 1, 3}));
    EXPECT_EQ(s.conflict_type, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(s.conflict_see, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(s.name_string, "Matthias Abbott");
}

TEST(People, KillerEmotionFallsToCalmOrAnnoyanceLast) {
    Regen r(true);
    auto& q = r.h.scripted;
    q.set_fallback(&r.h.seeded);
    q.push_float(99);   // a woman
    q.push_float(99);   // not jealousy
    q.push_float(99);   // madness
    q.push_float(46);   // not panic
    q.push_float(51);   // not fear
    q.push_int(1);      // annoyance
    r.s->Ini();
    EXPECT_EQ(r.s->emo, 1);
    EXPECT_EQ(q.fault(), "");
}

// Seeded runs of 1000 games: shares of known facts and of traits within 0.025 (over four
// standard deviations at 8 000 people or more).
TEST(People, ShareOfKnownFactsFollowsLuckAndDifficulty) {
    struct Case {
        int mission;
        double emo, sin;
    };
    // Mission 16 has difficulty 1.0; mission 1 has 0.45 (chances 66.7 and 55.6).
    for (const Case c : {Case{15, 0.30, 0.25}, Case{0, 0.667, 0.556}}) {
        Harness h(14);
        Data::miss_play_num = c.mission;
        int people = 0, emo = 0, sin = 0, men = 0, greedy_women = 0, jealous_men = 0;
        for (int game = 0; game < 1000; ++game) {
            h.load("Game");
            for (const Suspect* s : Data::S->suspect) {
                ++people;
                emo += s->emo_see;
                sin += s->sin_see;
                men += s->man;
                greedy_women += !s->man && s->sin == 0;
                jealous_men += s->man && s->sin == 2;
            }
        }
        EXPECT_NEAR(double(emo) / people, c.emo, 0.025) << "mission " << c.mission + 1;
        EXPECT_NEAR(double(sin) / people, c.sin, 0.025);
        EXPECT_NEAR(double(men) / people, 0.6, 0.025) << people;
        EXPECT_EQ(greedy_women, 0);
        EXPECT_EQ(jealous_men, 0);
    }
}

TEST(People, TwentyWomenStillGetTwentyPortraits) {
    Harness h;
    Data::type = 1;
    Data::sus_quan = 20;
    Data::crim_quan = 1;
    h.load("Game");
    h.script();
    h.scripted.set_fallback(&h.seeded);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        h.scripted.push_int(0);  // always the first picture left in the pool
        seen.insert(Inter::S->Avatar_gen(false));
    }
    Inter::S->avatars_woman.clear();
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(Inter::S->Avatar_gen(false), "") << "an empty pool gives no picture rather than failing";
}

TEST(People, TheTrimmedCardsLeaveNoPointerBehind) {
    Data::type = 1;
    Data::sus_quan = 8;
    Data::crim_quan = 1;
    Harness h;
    h.load("Game");
    Data& d = *Data::S;
    ASSERT_EQ(d.suspect.size(), 8u);
    EXPECT_EQ(d.suspect_all, d.suspect);
    for (Suspect* s : d.suspect_all) EXPECT_TRUE(s->node().alive());
    EXPECT_EQ(h.find("suspect_all[8]"), nullptr);
    Harness::Reset_statics();
}

TEST(People, NamesMayRepeat) {
    Harness h;
    h.load("Game");
    h.script();
    for (int i = 0; i < 2; ++i) {
        h.scripted.push_int(4);
        h.scripted.push_int(10);
    }
    EXPECT_EQ(Inter::S->Name_gen(true), "Carter Frost");
    EXPECT_EQ(Inter::S->Name_gen(true), "Carter Frost");
}
}  // namespace
