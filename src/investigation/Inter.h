// The investigation screen: its start, the portrait and name pools, and its widgets.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

class Data;
class Node;
struct Save;

class Inter final : public Behaviour {
public:
    static inline Inter* S = nullptr;

    Data* data = nullptr;
    Save* save = nullptr;

    // Supplied with the scene.
    Node* fon = nullptr;
    std::vector<std::string> fons;
    std::vector<std::string> avatars_man;    // taken out as they are handed, so no two people share one
    std::vector<std::string> avatars_woman;
    Node* all_sus_pan = nullptr;
    Node* all_sus_pan_title = nullptr;

    static const std::array<const char*, 22> name_man;
    static const std::array<const char*, 22> name_woman;
    static const std::array<const char*, 44> surname;

    // Must run before the first-frame step of Data, which generates the people.
    int execution_order() const override { return -100; }
    void start() override;
    void on_destroy() override;

    Routine After_Start();
    std::string Avatar_gen(bool man);
    std::string Name_gen(bool man);
};
