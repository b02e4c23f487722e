// The game state of a scene: the chosen game (class-level, survives scene loads), the save
// record, the set-up of one investigation and the helpers every screen uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Case_code.h"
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

class Data final : public Behaviour {
public:
    // ---- Class-level: the game chosen in the menu, carried into the game scene ----
    static inline Data* S = nullptr;
    static inline std::array<int, 30> miss_sus_quan{};
    static inline std::array<int, 30> miss_crim_quan{};
    static inline std::array<float, 30> miss_diff{};
    static inline int miss_play_num = 0;        // mission being played, 0..29
    static inline bool miss_open_rezult = false;  // a campaign game just ended: open the map
    static inline int type = 0;                 // 0 campaign, 1 own game
    static inline int sus_quan = 0;
    static inline int crim_quan = 0;
    static inline float diff = 1.0f;            // larger is harder
    static inline bool no_day_limit = false;
    static void Reset_choice();                 // the game chosen (and the class-level flags) as at application start
    static void Choose_house(const Case_code& h);  // the game of this house: mission or settings, case of the day
    // The house of the game: its own seed, so nothing drawn before the game changes it.
    static inline std::uint64_t game_seed = 0;
    static inline std::optional<std::uint64_t> next_seed;  // the seed of the next game, when chosen (a shared case)
    static inline bool challenge = false;       // a shared case played without campaign rewards or stars
    static inline int daily = -1;               // a case of the day: its date (days since 1970), else -1
    static inline std::optional<Saved_game> resume;  // the stored game the next game scene goes on with
    static inline const std::array<int, 1> shop_price{150};
    static inline const std::array<int, 5> skill_price{15, 20, 15, 25, 100};

    // ---- Supplied with the scene ----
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

    // ---- Set by the logic ----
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
    static std::string Num(double a);
    static double Num_1(double b, long long kk);
    static std::string Numf(float c);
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

    static void Build_mission_tables();
    static inline std::string decimal_separator = ".";  // the platform's (UTF-8), set at scene start
    // A store of the record was refused: the player is told once per run, in the scene shown.
    static inline bool storage_refused = false;
    static inline bool storage_refused_told = false;
    Case_code House() const;            // the case code of the game being played
    static Case_code Chosen_house();    // the game the class-level choice describes, with game_seed
    // The seed an address's "seed" asks for; nothing when the text is not one (the menu says so).
    static std::optional<std::uint64_t> Seed_parameter(std::string_view text);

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
