// One skill button: on the main skill bar, or inside the suspect window (acting on its person).
#pragma once

#include "platform/Behaviour.h"

class Node;

class Skill final : public Behaviour {
public:
    int num = 0;        // 0 poll, 1 search, 2 observation, 3 experts, 4 arrest
    bool on_sus = false;  // inside the suspect window
    Node* im = nullptr;
    Node* quan_txt = nullptr;
    Node* name_txt = nullptr;  // the skill's name under its icon ("skill_name")
    Node* price_txt = nullptr;
    Node* price_obj = nullptr;

    void Use();
    void Up_win();
    bool Up_to_date() const;  // drawn from the stock and price as they are: Up_win has nothing to do
    void on_shown() override { Up_win(); }

private:
    // What the button was last drawn from: it is redrawn after every use and each time it is
    // shown, mostly with nothing changed. Only this class writes to the button.
    struct Drawn {
        const void* data = nullptr;
        int quan = 0, price = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    bool drawn_ = false;
    Drawn drawn_from_;

    bool Explain_due();  // true once: the first use also explains the skill
    void Observation();
    void Experts();
};
