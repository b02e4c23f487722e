// The menu scene's controller: prepares the menu at every start and hosts its entry points.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

class Data;
class Node;
struct Save;

class Main_screen final : public Behaviour {
public:
    static inline Main_screen* S = nullptr;

    Data* data = nullptr;
    Save* save = nullptr;

    // Supplied with the scene.
    Node* load_screen = nullptr;   // full-screen loading panel
    Node* load_screen_im = nullptr;
    Node* fon = nullptr;
    std::vector<std::string> fons;

    void start() override;
    void on_destroy() override;
};
