// One player's page for the tests of stored games: its storage outlives reloads, as the page's
// local storage does, and it plays through the real menu and game scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Data.h"
#include "game/Saved_game.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Scene.h"

// One player's page: its storage outlives reloads, as local storage does.
struct Resume_page {
    Harness::Store store{{"Land", "en"},
                         {"Save", R"({"miss_rezult":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],)"
                                  R"("start_message":true,"medal":500})"}};
    std::unique_ptr<Harness> h;

    Resume_page() { Open(); }
    void Open() {
        h.reset();
        h = std::make_unique<Harness>(5, &store);
        h->app.launch["seed"] = "4242";
        h->load("Main");
    }
    void Reload() {
        h->engine.app_quit();  // the page is left, as by a reload
        Open();
    }
    void Start_mission(int index) {
        h->press("miss_pan_open");
        h->press(h->get("miss_proxy[" + std::to_string(index) + "]", "button"));
        h->advance(0.2f);
    }
    void Close_windows() {
        for (;;) {
            Node* top = nullptr;
            for (Node* c : Data::S->canvas->children())
                if (c->alive() && (c->name() == "detect_win" || c->name() == "info_win")) top = c;
            if (!top) return;
            h->press(*top->find("close"));
        }
    }
    // The n-th person alive and free: the same person in every run of one house.
    void Tap_card(int n) {
        if (!h->shown("all_sus_pan")) h->press("main_sus_btn");
        for (const Suspect* s : Data::S->suspect)
            if (!s->dead && !s->prison && n-- == 0) {
                h->press(h->get("suspect_all[" + std::to_string(s->num) + "]", "avatar_im"));
                return;
            }
        ADD_FAILURE() << "nobody left to tap";
    }
    void Skill(int num) { h->press("skill[" + std::to_string(num) + "]"); }
    std::string State() const { return Inter::S->Capture().To_json(); }
    Saved_game Stored() const {
        std::string reason;
        auto g = Saved_game::From_json(store.at("Game"), reason);
        EXPECT_TRUE(g.has_value()) << reason;
        return g ? *g : Saved_game{};
    }
};
