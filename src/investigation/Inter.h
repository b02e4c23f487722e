// The investigation screen: the game's day and night, the skills, the dossiers, the verdict
// and the reward, with every widget of the screen and its windows.
//
// One class over five files, by part:
//   Inter.cpp           start, the opening murder, the main bar, the murders, the night and the
//                       new day, an extra action, the portraits and names of the people
//   Inter_skills.cpp    the skills that act on one person (poll, search, arrest), the waiting
//                       skill and the skill buttons
//   Inter_dossiers.cpp  the clue windows, the suspect list, the suspect and victim windows
//   Inter_verdict.cpp   the investigation panel, the verdict, the result window and its reward,
//                       the case of the day's card, the case file, leaving the game
//   Inter_resume.cpp    the running game stored beside the record, and going on with it
// The skills that act on the whole house (observation, experts) are Skill's (Skill.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data.h"
#include "platform/Behaviour.h"
#include "platform/Sound.h"

class Daily_card;
class Guide;
class Node;
class Skill;
class Suspect;
struct Save;
struct Saved_game;

class Inter final : public Behaviour {
public:
    static inline Inter* S = nullptr;

    Data* data = nullptr;
    Save* save = nullptr;

    // ---- Supplied with the scene: the main screen ----
    Node* fon = nullptr;
    std::vector<std::string> fons;
    Node* night = nullptr;             // the night overlay
    Node* night_clue_txt = nullptr;
    std::vector<Sound_player> kill_sounds;
    Node* main_crim_txt = nullptr;
    Node* main_sus_txt = nullptr;
    Node* main_day_txt = nullptr;
    Node* main_day_last_txt = nullptr;
    Node* main_action_last_txt = nullptr;
    Node* main_action_plus_price_txt = nullptr;
    Node* main_medals_txt = nullptr;
    Node* main_action_plus_price_obj = nullptr;
    Node* skills_pan = nullptr;
    std::vector<Skill*> skills;        // every skill button, for redrawing
    Node* menu_confirm = nullptr;      // "leave the game?" before the menu control leaves
    Node* bed_confirm = nullptr;       // "end the day?" while actions are left
    Guide* guide = nullptr;            // the first day's pointers
    Node* main_sus_btn_txt = nullptr;  // caption of the control that opens the suspect list
    Node* main_challenge = nullptr;    // "A challenge: no rewards or stars", shown in a shared case's game

    // ---- Pictures ----
    // Taken out as they are handed, so no two people share one; the ids are the asset list's own.
    std::vector<std::string_view> avatars_man;
    std::vector<std::string_view> avatars_woman;
    std::array<std::string, 4> emo_sprites, motiv_sprites, suspective_sprites, suspective_pl_sprites;
    std::array<std::string, 5> skills_sprites;
    std::string unknown_sprite, dead_sprite, arest_sprite;

    // ---- The suspect list and the two dossiers ----
    Node* all_sus_pan = nullptr;
    Node* all_sus_pan_title = nullptr;
    Node* all_sus_pan_skill_info = nullptr;
    Node* sus_win = nullptr;
    Node* sus_win_avatar = nullptr;
    Node* sus_win_title = nullptr;
    Node* sus_win_gender = nullptr;
    Node* sus_win_info_1 = nullptr;
    Node* sus_win_info_2 = nullptr;
    Node* sus_win_con_info = nullptr;
    std::array<Node*, 5> sus_win_skill_use_txt{};
    std::array<Node*, 3> sus_win_con_sus_name{};
    Node* sus_win_sin_im = nullptr;
    Node* sus_win_emo_im = nullptr;
    Node* sus_win_suspective_im = nullptr;
    Node* sus_win_suspective_pl_im = nullptr;
    std::array<Node*, 3> sus_win_con_act{}, sus_win_con_deact{}, sus_win_con_sus_dead{}, sus_win_con_sus{},
        sus_win_con_type{};
    Suspect* sus_chose_now = nullptr;
    Node* dead_win = nullptr;
    Node* dead_win_avatar = nullptr;
    Node* dead_win_motiv_im = nullptr;
    Node* dead_win_title = nullptr;
    std::vector<Node*> dead_win_con_act, dead_win_con_deact, dead_win_con_sus, dead_win_con_type,
        dead_win_con_sus_mask, dead_win_con_sus_name;  // N rows each

    // ---- The investigation panel and the result window ----
    Node* detect_pan = nullptr;
    Node* detect_pan_crim = nullptr;
    Node* detect_pan_prison = nullptr;
    Node* detect_pan_sus = nullptr;
    Node* detect_pan_day = nullptr;
    Node* detect_pan_day_last = nullptr;
    std::vector<Node*> detect_pan_kill_avatar, detect_pan_kill_motiv, detect_pan_kill_name;  // M rows
    Node* rez_win = nullptr;
    Node* rez_win_key_obj = nullptr;
    Node* rez_win_med_return_obj = nullptr;
    Node* rez_win_stars = nullptr;
    Node* rez_win_killers = nullptr;
    Node* rez_win_x2_but = nullptr;
    Node* rez_win_title = nullptr;
    Node* rez_win_info = nullptr;
    Node* rez_win_medals = nullptr;
    Node* rez_win_keys = nullptr;
    Node* rez_win_med_return_medals = nullptr;
    std::vector<Node*> rez_win_star;
    std::vector<Node*> rez_win_killers_avatar, rez_win_killers_mask, rez_win_killers_name;  // K slots
    Node* rez_win_mission = nullptr;     // "Mission 12" or "Own game"
    Node* rez_win_days = nullptr;        // "Solved on day 3" or "Not solved"
    Node* rez_win_case_code = nullptr;   // "Case code: M12-7K3Q9"
    Node* rez_win_challenge = nullptr;   // a shared case played without rewards says so, and so does practice
    Node* rez_win_ad_note = nullptr;     // why a reward video cannot be watched now
    Node* rez_win_streak = nullptr;      // a case of the day's first game: the streak it made
    Node* rez_win_share = nullptr;       // shares the result window as it is drawn
    Node* rez_win_daily_share = nullptr; // a case of the day's: opens its card to share
    Node* daily_share_pan = nullptr;     // a case of the day's result as it is shared
    Daily_card* daily_share_card = nullptr;
    Node* rez_win_refund_but = nullptr;  // the video that gives the medals spent back
    Template case_file_template;

    Template detect_win_template;

    static const std::array<const char*, 22> name_man;
    static const std::array<const char*, 22> name_woman;
    static const std::array<const char*, 44> surname;

    // Must run before the first-frame step of Data, which generates the people.
    int execution_order() const override { return -100; }
    void start() override;
    void on_destroy() override;

    // ---- Day and night (Inter.cpp) ----
    Routine After_Start();
    void Up_main_char();
    void Kill();
    void Skip();
    void Bed_answer(bool sleep);
    Routine New_day();
    void Buy_action();
    bool Night_running() const { return night_running_; }

    // ---- A game stored beside the record, and going on with it (Inter_resume.cpp) ----
    Saved_game Capture() const;
    void Store_game();                    // at every store moment of the record; a decided game is taken away
    void Restore(const Saved_game& g);    // the people are back by now; no draw is made here

    // ---- People (Inter.cpp) ----
    std::string Avatar_gen(bool man);
    std::string Name_gen(bool man);

    // ---- Skills (Inter_skills.cpp) ----
    void Use_skill(int skill_num, Suspect* sus);
    void Up_skills();
    void Skill_use_escape();

    // ---- Clue windows: pair, picture and plain forms (Inter_dossiers.cpp) ----
    void Detect_win(std::string_view title, std::string_view info, const Suspect& sus_1, const Suspect& sus_2,
                    const std::string& motiv);
    void Detect_win(std::string_view title, std::string_view info, const Suspect& sus, const std::string& charact);
    void Detect_win(std::string_view title, std::string_view info, const Suspect& sus);

    // ---- Dossiers (Inter_dossiers.cpp) ----
    void Open_sus_pan_all(bool skill);
    void Open_sus_info(Suspect* sus);
    void Open_sus_info_for_dead(Suspect* sus);
    void Suspected_pl_change();
    void Close_sus_pan_all();
    void Close_sus_win();
    void Close_dead_win();

    // ---- Verdict and reward (Inter_verdict.cpp) ----
    void Open_detect_pan();
    void Close_detect_pan();
    void Exam_win_lose();
    void Win();
    void Lose();
    void Video(int type);
    // A rewarded video watched to the end: the raised reward, whose gain goes into the record
    // and is stored at once, so that closing the page before leaving does not lose it.
    void Video_watched(int type);
    void Pay_result();  // what the result window shows and the record lacks, paid and stored
    void Menu_after_rez();
    void Menu();
    void Menu_confirm_open();
    void Menu_confirm_close();
    void Open_case_file();
    // The text shared with the result: an invitation with the case code and a link to its house;
    // for a case of the day, its date, verdict, stars and streak.
    std::string Case_invitation() const;
    // A case of the day's result shared: the card, which shows nothing of who did it, over the
    // result window, until the player closes it.
    void Open_daily_card();
    void Close_daily_card();
    bool Daily_practice() const { return daily_practice_; }
    bool Over() const { return over_; }
    // While a night runs or once the game is decided the day's controls are closed: true then,
    // after playing the refusal sound. The page makes them unreachable; this is the second line
    // (Inter.cpp).
    bool Refused();

    // The name of a picture the game shows for a fact: "Greed", "Fear", "Direct evidence", "Unknown".
    std::string_view Picture_word(const std::string& picture) const;

private:
    // A finding read out: its title, who and what (`fact`), and its text.
    void Announce(std::string_view title, std::string_view fact, std::string_view info);
    void Clue_one(std::string_view title, std::string_view info, const Suspect& sus, const std::string* charact);
    void Arrest(Suspect& p);
    void Search(Suspect& p);
    void Poll(Suspect& p);
    bool Victim_left() const;
    Suspect& person(int num) const;
    static void Mask(Node* mask, const Suspect& s, const std::string& dead, const std::string& arrested);
    void Show_house();  // the case code, and what a challenge does not pay
    void Daily_verdict(int rezult);  // a case of the day's first game keeps its verdict; any other is practice
    void Label_reward();  // the reward's figures in words

    // The night in steps, so that a stored night goes on where it stood.
    enum Night_step { day_time = 0, dusk = 1, after_daybreak = 2 };
    Routine Night(int step, float left);
    void Daybreak();

    Routine Guide_after_welcome();

    bool night_running_ = false;
    // The counters of the main bar as last drawn (only Up_main_char writes to them; none drawn yet
    // when empty).
    struct Main_drawn {
        int killers, people, day, days_left, medals, actions, action_price;
        friend bool operator==(const Main_drawn&, const Main_drawn&) = default;
    };
    std::optional<Main_drawn> main_drawn_;
    std::string main_text_;
    bool bed_asked_ = false;  // the bed asks once a game
    bool over_ = false;  // the result window is up: the day and the skills are done
    int rez_medals_paid_ = 0;  // the part of the reward already in the record
    int rez_keys_paid_ = 0;
    bool daily_counted_ = false;   // this game gave its date's verdict
    bool daily_practice_ = false;  // a case of the day already decided: no rewards
    int daily_rezult_ = 0;         // this game's verdict, as the record keeps one
    bool opened_ = false;      // the opening murder has happened
    int night_step_ = day_time;
    double night_until_ = 0;   // scene time at which the current night step ends
    int night_clue_ = -1;      // the tip on the night overlay
    int dead_win_num_ = nobody;  // whose victim window is open
};
