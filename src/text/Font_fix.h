// A fixed font size for labels in Japanese and Chinese, whose glyphs best-fit too small.
#pragma once

#include "platform/Behaviour.h"

class Node;

class Font_fix final : public Behaviour {
public:
    explicit Font_fix(int s = 0) : size(s) {}
    int size = 0;  // 0 means 40
    void start() override;

private:
    Node* txt = nullptr;
};
