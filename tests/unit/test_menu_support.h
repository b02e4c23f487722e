// The menu for the menu tests: English texts and a record given as it would be stored.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Data.h"
#include "game/Save.h"
#include "harness/Harness.h"
#include "platform/Scene.h"

// A record as a new player has it, to be changed by the test before it is stored.
inline Save Menu_record() {
    Save s;
    s.miss_rezult.assign(30, 0);
    s.skill_eff.assign(5, 1.0f);
    return s;
}

// The open language list's button that names a language, or null.
inline Node* Language_button(const Harness& h, std::string_view name) {
    for (Node* b : h.get("land_list").children())
        if (b->text() == name) return b;
    return nullptr;
}

class Menu_test : public ::testing::Test {
protected:
    Harness::Store store{{"Land", "en"}};
    Harness h{1, &store};

    void Load(const Save& record) {
        h.prefs.set_string("Save", record.To_json());
        Load();
    }
    void Load() {
        h.load("Main");
        h.sounds.clear();
    }
    Save& Rec() const { return Data::S->save; }
    // The record as it stands in the store.
    Save Stored() const {
        Save out;
        Save::From_json(store.at("Save"), Menu_record(), out);
        return out;
    }
    // Windows made from templates, newest last.
    std::vector<Node*> Windows(std::string_view name) const {
        std::vector<Node*> out;
        for (Node* c : Data::S->canvas->children())
            if (c->alive() && c->name() == name) out.push_back(c);
        return out;
    }
    int Count(std::string_view sound) const { return int(std::count(h.sounds.begin(), h.sounds.end(), sound)); }
};
