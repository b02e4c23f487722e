// The menu scene's controller: prepares the menu at every start and hosts its entry points.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Case_code.h"
#include "game/Saved_game.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

class Data;
class Daily_card;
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
    Node* land_txt = nullptr;      // name of the current language
    Node* land_pan = nullptr;      // the language list
    std::vector<std::pair<std::string, Node*>> land_buttons;  // code and button, in list order
    Color land_current{214, 180, 120, 255};                   // marks the language in use
    Node* pl_game_pan = nullptr;         // the own-game panel
    Node* pl_game_but_price = nullptr;   // price tag on the own-game button; its first label is the price
    Node* up_skill_pan = nullptr;        // the skill upgrades
    Node* miss_pan = nullptr;            // the mission map
    Node* miss_pan_stars_all = nullptr;  // "12/90"
    Node* miss_pan_medal = nullptr;
    Node* miss_pan_key = nullptr;
    Node* continue_btn = nullptr;        // goes on with the stored game
    Node* continue_txt = nullptr;        // which game and day
    Node* discard_pan = nullptr;         // "start a new one and close the stored game?"
    Node* case_pan = nullptr;            // a shared case, before it is played
    Node* case_pan_info = nullptr;
    Node* case_pan_note = nullptr;       // why it is played as a challenge, when it is

    // The case of the day: the menu's entry and its panel.
    Node* daily_btn = nullptr;
    Node* daily_btn_txt = nullptr;       // the date and, once played, its verdict
    std::array<Node*, 3> daily_btn_stars{};
    Node* daily_btn_streak = nullptr;    // shown while a streak runs
    Node* daily_btn_streak_txt = nullptr;
    Node* daily_btn_streak_im = nullptr;  // the candle, named "Streak:" before the count
    Node* daily_pan = nullptr;
    Daily_card* daily_card = nullptr;    // built with the panel
    Node* daily_play_btn = nullptr;      // PLAY, CONTINUE or PRACTICE
    Node* daily_note = nullptr;          // why a replay pays nothing
    Node* daily_share_btn = nullptr;     // once today's case is decided
    int daily_today = 0;                 // the local date when the menu started

    std::optional<Saved_game> stored_game;  // the game to go on with, if any
    static inline bool case_link_read = false;  // the address's seed and case are read once per run

    // Before the fixed labels start, so that the very first menu already speaks the
    // language found on the first start.
    int execution_order() const override { return -50; }
    void start() override;
    void on_destroy() override;

    void Up_miss_pan();
    void Miss_pan_open();
    void Miss_pan_close();
    void Pl_game();
    void Pl_game_close();
    void Up_skill_open();
    void Up_skill_close();
    void Up_price_tag();  // the own-game button's price, shown while the mode is locked
    void Review();
    void Other_Games();
    void Land_enter(const std::string& a);
    void Land_pan_open();
    void Land_pan_close();
    void Rules();

    // ---- Going on with a stored game, and shared cases ----
    void Continue();
    void Before_new_game(std::function<void()> start);  // asks first while a stored game waits
    // A new game of the player's own choosing (not a shared case): `choose` sets it, then it loads.
    void New_game(std::function<void()> choose);
    void Discard_yes();
    void Discard_no();
    void Case_play();
    void Case_later();
    bool Opened(const Case_code& c) const;  // the player may play this house for rewards

    void Up_daily();        // the entry and, when open, the panel, from the record
    void Daily_open();
    void Daily_close();
    void Daily_play();      // today's case: the first game of the date, its stored game, or practice
    std::string Daily_share_text() const;

    static constexpr int stars_per_mission = 3;

private:
    void Detect_language();
    static inline std::string choosing_land;  // the language whose table is on its way, if any
    void Check_stored_game();
    void Read_case_link();
    void Start_chosen_game();
    void Choose_daily(int day, bool challenge);
    void Play_daily(int day);   // the date's attempt (gone on with when it is stored) or practice
    void Settle_daily();        // an attempt of a past date left without its game is lost
    std::function<void()> after_discard_;
    std::optional<Case_code> offered_case_;
};
