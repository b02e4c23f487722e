// The menu's three one-time prompts that pay keys: a review (in the store, or by e-mail from a
// player who does not like the game), a post about the game, and installing another game.
#pragma once

#include "platform/Behaviour.h"

class Data;
class Node;
class ShareImage;
struct Save;

class Rewiew_and_share final : public Behaviour {
public:
    Data* data = nullptr;
    Save* save = nullptr;

    // Supplied with the scene. The controller's own node is the review prompt's container.
    Node* review_pan_que = nullptr;     // "Do you like the game?"
    Node* review_pan_review = nullptr;  // asks for a store review
    Node* review_pan_email = nullptr;   // apologises and asks for a review by e-mail
    Node* review_pan_email_txt = nullptr;
    Node* share_pan = nullptr;
    Node* inst_pan = nullptr;
    ShareImage* share_button = nullptr;  // what the share prompt's accept button shares through

    static constexpr int share_mission = 7;    // mission 8 won
    static constexpr int review_mission = 9;   // mission 10 won
    static constexpr int inst_mission = 16;    // mission 17 won
    static constexpr int share_reward = 30;
    static constexpr int review_reward = 50;
    static constexpr int inst_reward = 50;

    // After the menu has opened the map it may open, so that a prompt lies above it.
    int execution_order() const override { return 10; }
    void start() override;

    bool Ask_share() const;
    bool Ask_inst() const;
    bool Ask_review() const;
    void Share_start();
    void Inst_start();
    void Rewiew_start();

    void Rewiew(int status);  // 0 store review, 1 e-mail review, 2 declined
    void Share(int status);   // 0 shared, 1 declined
    void Inst(int status);    // 0 install, 1 declined
    void Info();

    // The screen's own steps: the answer to the first review question, and closing a prompt
    // without an answer (it is offered again at the next menu start).
    void Review_like(bool likes);
    void Close(Node* pan);
    void Share_accept();  // shares the picture, then pays

private:
    bool Won(int mission) const;
    void Paid(int keys);
};
