// The key-shop offer window: one offer, its price in keys, and the player's keys.
#pragma once

#include "platform/Behaviour.h"

class Node;

class Shop_pan final : public Behaviour {
public:
    int num = 0;               // the offer shown
    Node* title = nullptr;
    Node* info = nullptr;
    Node* price = nullptr;
    Node* pl_valut = nullptr;  // the player's keys when the window was filled

    void start() override;
    void Ini(int buy_num);
    void Buy();
    void Close();
};
