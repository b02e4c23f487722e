// A started game for the rule tests: English texts, the welcome already seen, the opening
// murder done, its window closed; helpers to set people up and to script the draws.
#pragma once

#include <gtest/gtest.h>

#include "game/Data.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Skill.h"
#include "investigation/Suspect.h"
#include "platform/Scene.h"
#include "text/Txt.h"

class Game_test : public ::testing::Test {
protected:
    // Past the one-time explanations of observation and experts (bits 2 and 3).
    Harness::Store store{{"Land", "en"}, {"Save", R"({"start_message":true})"}, {"Skill_hint", "12"}};
    Harness h{5, &store};

    void Start(int mission = 0) {
        Data::miss_play_num = mission;
        h.load("Game");
        h.advance(0.2f);
        Close_windows();
        h.sounds.clear();
    }
    void Start_own(int people, int killers, float difficulty, bool no_limit) {
        Data::type = 1;
        Data::sus_quan = people;
        Data::crim_quan = killers;
        Data::diff = difficulty;
        Data::no_day_limit = no_limit;
        Start();
    }

    // The bed: a night, answering its question when actions are left.
    void Sleep() {
        h.press("main_bed");
        if (h.shown("bed_confirm")) h.press("bed_confirm_yes");
    }

    Data& D() const { return *Data::S; }
    Inter& I() const { return *Inter::S; }
    Suspect& P(int num) const { return *D().suspect[std::size_t(num)]; }

    // Puts every person back to a plain state: alive, free, innocent, no conflicts, nothing known.
    void Blank_people() {
        for (Suspect* s : D().suspect) {
            s->crim = s->dead = s->prison = false;
            s->emo_see = s->sin_see = false;
            s->emo = 0;
            s->sin = 1;
            s->suspected = s->suspected_pl = 0;
            s->conflict_sus = {nobody, nobody, nobody};
            s->conflict_type = {0, 0, 0};
            s->conflict_see = {false, false, false};
            s->skill_use = {0, 0, 0, 0, 0};
        }
        D().crim_massiv.clear();
        D().kill_sus.assign(20, nobody);
        D().kill_motiv.assign(20, no_motive);
        D().kill_motiv_see.assign(20, false);
    }
    void Make_killers(std::initializer_list<int> nums) {
        D().crim_massiv.clear();
        for (int n : nums) {
            P(n).crim = true;
            D().crim_massiv.push_back(n);
        }
        Data::crim_quan = int(nums.size());
    }

    // Windows on the canvas, newest last.
    std::vector<Node*> Windows() const {
        std::vector<Node*> out;
        for (Node* c : D().canvas->children())
            if (c->name() == "detect_win" || c->name() == "info_win") out.push_back(c);
        return out;
    }
    std::vector<std::string> Window_titles() const {
        std::vector<std::string> out;
        for (Node* w : Windows()) out.push_back(w->find("title")->text());
        return out;
    }
    void Close_windows() {
        for (Node* w : Windows()) h.press(*w->find("close"));
        h.drain();
    }

    // Strict script: every draw must be listed, and all must be used.
    void Script() { h.script(); }
    void Ints(std::initializer_list<int> v) { for (int x : v) h.scripted.push_int(x); }
    void Floats(std::initializer_list<float> v) { for (float x : v) h.scripted.push_float(x); }
    void Expect_script_used() {
        EXPECT_EQ(h.scripted.fault(), "");
        EXPECT_EQ(h.scripted.left(), 0u);
    }

    Skill& Bar_skill(int num) const { return *h.get("skill[" + std::to_string(num) + "]").get<Skill>(); }
    void Press_skill(int num) { h.press("skill[" + std::to_string(num) + "]"); }
    void Tap_card(int num) { h.press(h.get("suspect_all[" + std::to_string(num) + "]", "avatar_im")); }
    int Count_sound(const std::string& s) const { return int(std::count(h.sounds.begin(), h.sounds.end(), s)); }
};
