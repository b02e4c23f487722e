// The currency panel of the menu: the player's keys and medals, and the exchange of one for
// the other at fixed rates.
#pragma once

#include <vector>

#include "platform/Behaviour.h"

class Node;

class Shop_iap_main final : public Behaviour {
public:
    static inline Shop_iap_main* S = nullptr;

    std::vector<Node*> key_txt;     // every label of the menu that shows the keys
    std::vector<Node*> medals_txt;  // every label of the menu that shows the medals
    Node* convert_pan = nullptr;    // the exchange

    static constexpr int medals_for_keys = 50;  // paid for keys_bought
    static constexpr int keys_bought = 5;
    static constexpr int keys_sold = 10;        // fetch medals_for_sold
    static constexpr int medals_for_sold = 50;

    void on_shown() override;
    void on_destroy() override;

    void Up_valute();
    void Convert(bool buy_key);
    void Convert_open();
    void Convert_close();
};
