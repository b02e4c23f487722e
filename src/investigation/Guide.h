// The first day's pointers, shown once: the suspects, a person skill, the investigation panel
// and the bed, one bubble at a time, each one tap to go on and one to skip them all.
#pragma once

#include <vector>

#include "platform/Behaviour.h"

class Node;

class Guide final : public Behaviour {
public:
    static constexpr int steps = 4;
    std::vector<Node*> step_obj;  // one bubble a step, built when the guide first shows

    bool Due() const;  // not shown in this browser yet
    void Begin();
    void Next();
    void Skip();
    bool Showing() const { return step_ >= 0; }
    int Step() const { return step_; }

private:
    void Show(int step);
    int step_ = -1;
};
