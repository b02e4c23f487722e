// One person of the house: the hidden truth, what the player has learned, and the card.
#pragma once

#include <string>
#include <string_view>

#include "game/Person.h"
#include "platform/Behaviour.h"

class Inter;
class Node;

// The facts are the Person this is; the rest is the card and what a tap on it does.
class Suspect final : public Behaviour, public Person {
public:
    int num = 0;  // index in Data.suspect; every reference to a person uses it

    const Person& facts() const { return *this; }
    Person& facts() { return *this; }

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

    // Words for assistive technology. The person: "Ivy Brooks", "Ivy Brooks, dead".
    std::string Who() const;
    // The card: the person and what is known, "Logan Archer: Fear, Greed, Direct evidence, your note: suspicious".
    std::string Card_words() const;
    static std::string_view Evidence_word(int suspected);  // "Direct evidence"; nothing for 0
    static std::string_view Note_word(int suspected_pl);   // "suspicious"

private:
    void Name_note();            // the note badge and the portrait say the note it shows

    // What the card was last drawn from: the list shows every card each time it opens, and a
    // card whose person is unchanged has nothing to redraw. Only this class writes to the card.
    bool Drawn_as_now() const;
    bool drawn_ = false;
    const Inter* drawn_for_ = nullptr;  // the screen it was drawn on
    Person drawn_from_;
};
