// The game state object of a scene: the scene's services (sounds, windows, the record's store),
// the record, the set-up and state of one investigation, its counters and rewards. Two parts of
// it are class-level and live apart: the game chosen in the menu (`Game_choice`), and the form
// of numbers on screen (`Number_text`); `Data::sus_quan` and `Data::Num` name them as before.
//
// Where each part is written:
//   Data.cpp            start-up, the game's set-up, going on with a stored game, the record's
//                       store and its repairs, the shared helpers (windows, chances, music)
//   Data_counters.cpp   the counters of the game, the action price, the rewards
//   Game_choice.cpp     the choice and the mission tables
//   Number_text.cpp     Num, Num_1, Numf
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Case_code.h"
#include "game/Game_choice.h"
#include "game/Number_text.h"
#include "game/Save.h"
#include "game/Saved_game.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Sound.h"

class Suspect;
class Rng;
class Prefs;

// Builds a window's subtree under the given parent and returns its top node.
using Template = std::function<Node&(Node& parent)>;

class Data final : public Behaviour, public Game_choice, public Number_text {
public:
    static inline Data* S = nullptr;
    static void Reset_choice();  // the choice and the class-level flags as at application start
    static inline const std::array<int, 1> shop_price{150};
    static inline const std::array<int, 5> skill_price{15, 20, 15, 25, 100};

    // ---- The scene's services, supplied with it ----
    std::vector<Audio_clip> tracks;
    Sound_player music;             // the player on this object, for the background music
    Sound_player sound_dash, sound_error, sound_list, sound_list_long, sound_money;
    int scene_num = 0;              // 0 menu, 1 game
    Template info_win_template;
    Node* canvas = nullptr;
    Template shop_pan_template;
    std::vector<std::string> miss_sprites;
    std::vector<std::string> miss_diff_sprites;
    Color deact{110, 104, 96, 255};
    Color dark_green{102, 187, 106, 255};  // a green that reads at 4.5:1 on the dark count badge
    static constexpr int house_size = 20;       // the most people a house holds
    std::function<Suspect&(int num)> person_card;  // builds person num's card in the people list
    std::vector<Suspect*> suspect_all;  // the cards of the people in play, built when the game starts

    // ---- The record and the state of the game, set by the logic ----
    Save save;
    std::vector<Suspect*> suspect;
    int day = 0;
    int actions_last = 0;
    int actions_buy = 0;
    int medal_spend = 0;
    int skill_use_num = 0;
    bool skill_use_bool = false;
    int rez_medals = 0;
    int rez_keys = 0;
    std::vector<int> skill_quan;
    std::vector<int> crim_massiv;
    std::vector<int> kill_sus;
    std::vector<int> kill_motiv;
    std::vector<bool> kill_motiv_see;
    std::vector<int> kill_crim;     // murder log: the killer of each murder; nobody in an empty entry
    Seeded_rng game_rng{0};         // the game's own source, from game_seed

    // ---- Lifecycle ----
    void awake() override;
    void start() override;
    void on_app_pause(bool paused) override;
    void on_app_quit() override;
    void on_destroy() override;

    // ---- Save record ----
    void New_Missions();
    void Load_data();
    void Save_data();
    // The game as it stands goes into the store after every action spent, purchase and night,
    // so a page that is killed (no store moment of its own) goes on from its last action.
    void Store_as_played();
    // Off only in tools whose games are never resumed (the simulator and its benchmark).
    static inline bool store_as_played = true;
    // Makes `incoming` the record and stores it. `damaged`, the text it was read from when that
    // needed repairs, is kept aside as a damaged stored record is.
    void Take_record(Save incoming, std::string_view damaged = {});
    void Keep_storage_at_first_win();  // asks the device to keep the storage before the first win is written
    Save Fresh_record() const;  // a new player's record, sized from the tables

    // ---- Helpers ----
    static bool Random(float ver);
    static float Roll();  // a uniform float in [0, 100], both ends possible: the skills' rolls
    static void Prefs_plus(const std::string& pref, int plus);
    static void Prefs_plus(const std::string& pref, float plus);
    void Inst_in_canvas(const Template& t);
    Node& Inst_in_canvas_return(const Template& t);
    void Info_win(std::string_view title, std::string_view info);
    void Icon_info(int num);
    void Shop(int num);             // opens the key-shop offer window for offer num
    float Skill_eff(int skill_num) const;
    Routine Audio_Player();

    // ---- Counters of the game ----
    int Last_crim() const;             // killers not in prison
    int Prison() const;                // killers in prison
    int Last_sus() const;              // people neither dead nor in prison
    bool Can_kill(int sus_num) const;  // alive and innocent
    int Last_days() const;             // days left; below 0 once the limit is passed
    // The last day a house of this size and difficulty can be played on (with no limit: the
    // constant days-left count).
    static int Day_limit(int people, int killers, float difficulty, bool no_limit);
    int Action_plus_price() const;     // medals for the next extra action
    static int Action_price(int bought);  // the same after `bought` actions bought in the game
    static int Most_actions_bought();  // what a game can buy with every medal a record can hold
    static std::vector<int> Start_stock(int killers);  // the skill stock of day 1

    // ---- Which houses pay: the mission map, shared cases and stored games ask the same ----
    static bool Mission_open(const Save& s, int mission);  // the one before it won, or the first
    static bool Own_games_open(const Save& s);             // bought with keys
    static bool House_open(const Save& s, const Case_code& c);
    // Why a stored game cannot be played on for this record, or nothing when it can.
    static std::string Not_continued(const Saved_game& g, const Save& s);
    // Medals spent during the game on actions and skill uses: out of the record, into what a
    // lost game may give back, and noted in the record too.
    void Spend_in_game(int price);

    // ---- Rewards ----
    int Mission_rez_star() const;
    int Mission_win_medal(bool win) const;
    int Mission_key() const;

    Rng& rng() const;
    Prefs& prefs() const;

    // A store of the record was refused: the player is told once per run, in the scene shown.
    static inline bool storage_refused = false;
    static inline bool storage_refused_told = false;
    Case_code House() const;            // the case code of the game being played

private:
    void Set_up_game();
    bool Keep_aside(const std::string& text);
    void Tell_storage_refused();
    Routine Storage_refused_win();
    std::uint64_t Choose_seed();
    void Go_on_with(const Saved_game& g);
    bool stored_text_good_ = false;  // the text under "Save" is a record we could read cleanly
    bool telling_ = false;           // Storage_refused_win runs
};
