// Scene start-up: the game set-up, the killers, the trimmed cast, and what the menu builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/Data.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"

namespace {
TEST(Boot, MissionOneSetUp) {
    Harness h(3);
    h.load("Game");
    const Data& d = *Data::S;
    EXPECT_EQ(Data::sus_quan, 8);
    EXPECT_EQ(Data::crim_quan, 1);
    EXPECT_EQ(Data::diff, 0.45f);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.actions_last, 3);
    // The last entry is the number of arrests, which the next test reads as skill_quan[4]; with
    // one killer it starts at 2.
    EXPECT_EQ(d.skill_quan, (std::vector<int>{3, 3, 3, 3, 2}));
    // These lists have twenty entries although the mission has eight people. Straight after
    // loading, every entry still holds its empty value, so even the opening murder is not recorded
    // yet.
    EXPECT_EQ(d.kill_sus, std::vector<int>(20, nobody));
    EXPECT_EQ(d.kill_motiv, std::vector<int>(20, no_motive));
    EXPECT_EQ(d.kill_motiv_see, std::vector<bool>(20, false));
}

TEST(Boot, ArrestsFollowTheNumberOfKillers) {
    const std::pair<int, int> missions[] = {{0, 2}, {10, 3}, {18, 4}, {29, 6}};  // mission index, arrests
    for (auto [m, arrests] : missions) {
        Harness h(5);
        // Has to be set before the load, which takes the size of the cast and the number of
        // arrests from it.
        Data::miss_play_num = m;
        h.load("Game");
        EXPECT_EQ(Data::S->skill_quan[4], arrests) << "mission " << m + 1;
        EXPECT_EQ(Data::sus_quan, Data::miss_sus_quan[std::size_t(m)]);
    }
    // These statics outlive the loop's last Harness, so they still hold what row {29, 6} set: 18
    // people and 4 killers.
    EXPECT_EQ(Data::sus_quan, 18);
    EXPECT_EQ(Data::crim_quan, 4);
}

TEST(Boot, CampaignClearsTheNoLimitFlagOwnGameKeepsIt) {
    Harness h;
    Data::type = 1;
    Data::sus_quan = 12;
    Data::crim_quan = 2;
    Data::diff = 1.5f;
    Data::no_day_limit = true;
    h.load("Game");
    EXPECT_TRUE(Data::no_day_limit);
    EXPECT_EQ(Data::S->suspect.size(), 12u);
    EXPECT_EQ(Data::diff, 1.5f);
    // The second load starts with the own-game values still in place. As a mission it has to
    // replace 12 people with 8 and clear the flag that the type 1 load left alone.
    Data::type = 0;
    h.load("Game");
    EXPECT_FALSE(Data::no_day_limit);
    EXPECT_EQ(Data::S->suspect.size(), 8u);
}

TEST(Boot, KillersAreDistinctAndCastIsTrimmed) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Harness h(seed);
        Data::miss_play_num = 29;  // 18 people, 4 killers
        h.load("Game");
        const Data& d = *Data::S;
        ASSERT_EQ(d.suspect.size(), 18u);
        // The set drops repeats, so a size of 4 means that nobody was drawn twice.
        std::set<int> killers(d.crim_massiv.begin(), d.crim_massiv.end());
        EXPECT_EQ(killers.size(), 4u);
        int crim = 0;
        for (std::size_t i = 0; i < d.suspect.size(); ++i) {
            const Suspect& s = *d.suspect[i];
            EXPECT_EQ(s.num, int(i));
            crim += s.crim;
            EXPECT_EQ(s.crim, killers.count(s.num) == 1);
            // Grudges are indexes into suspect. After the cast is cut from twenty to eighteen, one
            // that still held 18 or 19 would point past the end.
            for (int p : s.conflict_sus) EXPECT_TRUE(p == nobody || (p >= 0 && p < 18));
        }
        EXPECT_EQ(crim, 4);
        EXPECT_EQ(h.find("suspect_all[18]"), nullptr);
        EXPECT_EQ(h.find("suspect_all[19]"), nullptr);
        EXPECT_NE(h.find("suspect_all[17]"), nullptr);
    }
}

TEST(Boot, KillerDrawRepeatsUntilANewPerson) {
    Harness h;
    Data::type = 1;
    Data::sus_quan = 6;
    Data::crim_quan = 2;
    h.script();
    // The seeded generator answers once the five scripted draws are used up, so the rest of the
    // load needs no script.
    h.scripted.set_fallback(&h.seeded);
    // The pushes follow the order in which the load draws. After the screen's own draw, 4 is
    // taken, the next two 4s are refused and 1 is taken, giving {4, 1}. A new draw ahead of these
    // would shift them all.
    h.scripted.push_int(0);  // the fon of the screen
    h.scripted.push_int(4);  // first killer
    h.scripted.push_int(4);  // already a killer: drawn again
    h.scripted.push_int(4);
    h.scripted.push_int(1);
    h.load("Game");
    EXPECT_EQ(Data::S->crim_massiv, (std::vector<int>{4, 1}));
    EXPECT_EQ(h.scripted.fault(), "");
}

TEST(Boot, EightPeopleRemoveTwelveObjects) {
    Harness h;
    Scene* before = nullptr;
    h.load("Game");
    before = h.engine.scene();
    ASSERT_NE(before, nullptr);
    int cards = 0;
    for (int i = 0; i < 20; ++i) cards += h.find("suspect_all[" + std::to_string(i) + "]") != nullptr;
    EXPECT_EQ(cards, 8);
    for (const Suspect* s : Data::S->suspect) {
        EXPECT_LT(s->num, 8);
        for (int p : s->conflict_sus) EXPECT_TRUE(p == nobody || p < 8);
    }
}

TEST(Boot, InterStartsBeforeDataGeneratesThePeople) {
    Harness h;
    h.load("Game");
    // Generation took portraits and names from Inter's pools, so Inter was ready first.
    ASSERT_NE(Inter::S, nullptr);
    std::set<std::string> portraits;
    for (const Suspect* s : Data::S->suspect) {
        EXPECT_FALSE(s->avatar.empty());
        EXPECT_NE(s->name_string.find(' '), std::string::npos);
        portraits.insert(s->avatar);
    }
    EXPECT_EQ(portraits.size(), 8u);
    // The two pools start with 48 portraits between them and each person takes one out, which
    // leaves 40 and keeps portraits from repeating.
    EXPECT_EQ(Inter::S->avatars_man.size() + Inter::S->avatars_woman.size(), 48u - 8u);
}

TEST(Boot, CardsShowPortraitAndNameInTheList) {
    Harness h;
    h.load("Game");
    h.advance(0.2f);
    EXPECT_FALSE(h.shown("all_sus_pan"));
    h.press("main_sus_btn");
    EXPECT_TRUE(h.shown("all_sus_pan"));
    for (const Suspect* s : Data::S->suspect) {
        EXPECT_EQ(s->name_txt->text(), s->name_string);
        EXPECT_EQ(s->avatar_im->picture(), s->avatar);
        EXPECT_TRUE(s->name_txt->shown());
    }
}

TEST(Boot, MenuBuildsNoGame) {
    Harness h;
    h.load("Main");
    EXPECT_TRUE(Data::S->suspect.empty());
    EXPECT_TRUE(Data::S->crim_massiv.empty());
    EXPECT_EQ(Data::S->scene_num, 0);
}

TEST(Boot, TheFirstMissionButtonStoresAndLoadsMissionOne) {
    Harness h;
    h.load("Main");
    // Leftovers of another game, both of which the button has to overwrite. The medals are changed
    // in memory only, so finding 42 in the store afterwards shows that the press also saved the
    // record.
    Data::miss_play_num = 7;
    Data::type = 1;
    Data::S->save.medal = 42;
    h.press("miss_pan_open");
    ASSERT_TRUE(h.press(h.get("miss_proxy[0]", "button")));
    EXPECT_EQ(h.engine.scene()->name(), "Game");
    EXPECT_EQ(Data::miss_play_num, 0);
    EXPECT_EQ(Data::type, 0);
    EXPECT_NE(h.own_store["Save"].find("\"medal\":42"), std::string::npos);
    EXPECT_EQ(Data::S->suspect.size(), 8u);
}

TEST(Boot, MusicStartsInEverySceneAndMovesOnWhenATrackEnds) {
    Harness h;
    h.load("Main");
    ASSERT_EQ(h.sounds.size(), 1u);
    EXPECT_EQ(h.sounds[0].rfind("music:", 0), 0u);
    const float length = Data::S->music.clip_length();
    // Stops half a second before the track ends. The next step of one second runs half a second
    // past the end, and only then may a second track start.
    h.advance(length - 0.5f, 0.25f);
    EXPECT_EQ(h.sounds.size(), 1u);
    h.advance(1.0f, 0.25f);
    EXPECT_EQ(h.sounds.size(), 2u);
    h.load("Game");
    EXPECT_EQ(h.sounds.size(), 3u) << "the new scene starts its own track";
}

TEST(Boot, ThousandSceneLoadsLeaveNothingBehind) {
    Harness h;
    h.load("Main");
    const Engine::Live before = Engine::live();
    EXPECT_EQ(before.scenes, 1);
    EXPECT_EQ(before.nodes, h.engine.scene()->live_nodes());
    EXPECT_GE(before.routines, 1);  // the music
    for (int i = 0; i < 1000; ++i) {
        h.load("Game");
        h.advance(0.2f, 0.1f);
        // A card is pressed in each round as well, so whatever that creates has to go away with
        // the scene.
        if (Node* card = h.find("suspect_all[0]")) h.press(*card->find("avatar_im"));
        // Each round ends in the menu, so the final counts compare like with like. One node left
        // behind per round would show up as a thousand extra.
        h.load("Main");
    }
    EXPECT_EQ(Engine::live(), before);
}
}  // namespace
