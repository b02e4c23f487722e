// One person of the house: the hidden truth, what the player has learned, and the card.
#pragma once

#include <array>
#include <string>

#include "platform/Behaviour.h"

class Node;

class Suspect final : public Behaviour {
public:
    int num = 0;          // index in Data.suspect; every reference to a person uses it
    int sin = 0;          // flaw: 0 greed, 1 vindictiveness, 2 jealousy, 3 madness
    int emo = 0;          // emotion: 0 calm, 1 annoyance, 2 fear, 3 panic
    int suspected = 0;    // evidence: 0 none found, 1 innocence, 2 indirect, 3 direct
    int suspected_pl = 0; // player's note: 0 none, 1 innocent, 2 suspicious, 3 murderer
    bool crim = false;
    bool man = false;
    bool prison = false;
    bool dead = false;
    bool sin_see = false;
    bool emo_see = false;
    std::array<int, 3> conflict_sus{30, 30, 30};  // grudge against this person; 30 = empty slot
    std::array<int, 3> conflict_type{0, 0, 0};    // motive of the grudge, 0..2
    std::array<bool, 3> conflict_see{false, false, false};
    std::array<int, 5> skill_use{0, 0, 0, 0, 0};
    std::string avatar;
    std::string name_string;

    // Card widgets.
    Node* name_txt = nullptr;
    Node* emo_im = nullptr;
    Node* sin_im = nullptr;
    Node* suspected_im = nullptr;
    Node* suspected_pl_im = nullptr;
    Node* avatar_im = nullptr;
    Node* dead_obj = nullptr;
    Node* life_obj = nullptr;
    Node* arest_obj = nullptr;

    void Ini();
    void on_shown() override;  // the card redraws each time it is shown
    void Up_card();
    void Open_sus_info();        // a tap on the portrait
    void Suspected_pl_change();  // a tap on the note badge

private:
    void Name_note();            // the note badge says the note it shows

    // What the card was last drawn from: the list shows every card each time it opens, and a
    // card whose person is unchanged has nothing to redraw. Only this class writes to the card.
    struct Drawn {
        const void* inter = nullptr;
        std::string avatar, name;
        int sin = -1, emo = -1, suspected = -1, suspected_pl = -1;
        bool prison = false, dead = false, sin_see = false, emo_see = false;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    bool Drawn_as(const Drawn& d) const;
    bool drawn_ = false;
    bool badges_drawn_ = false;  // the badges show the facts in drawn_from_
    Drawn drawn_from_;
};
