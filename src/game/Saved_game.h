// A running game as it is stored under its own key, beside the record: everything needed to
// go on with it after the page was closed, down to where the game's random sequence stands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Case_code.h"
#include "game/Person.h"

// One open clue or title-and-text window. Texts are kept as table rows ("wrd:41") where they
// are rows, so a window reopens in the language of the moment.
struct Saved_window {
    enum Kind { info = 0, pair = 1, one = 2, plain = 3 };
    int kind = info;
    std::string title, info_text;
    int sus_1 = nobody, sus_2 = nobody;  // the people shown
    std::string picture;
    friend bool operator==(const Saved_window&, const Saved_window&) = default;
};

struct Saved_game {
    static constexpr int version = 1;
    // What is stored must read back: the game keeps no more than the reader takes.
    static constexpr std::size_t max_windows = 100;  // the newest open windows
    static constexpr std::size_t max_text = 2000;    // bytes of one text

    Case_code house;            // mission or own-game settings, and the seed
    bool challenge = false;     // played without campaign rewards or stars
    std::array<std::uint32_t, 4> rng{};
    int day = 1, actions_last = 3, actions_buy = 0, medal_spend = 0, skill_use_num = 0;
    bool skill_use_bool = false;
    std::vector<int> skill_quan, crim_massiv, kill_sus, kill_motiv, kill_crim;
    std::vector<bool> kill_motiv_see;
    std::vector<Person> people;
    bool opened = false;        // the opening murder has happened
    bool decided = false;       // the verdict has been given
    std::string fon;            // the background picture
    int night_step = 0;         // 0 day, 1 the first second of the night, 2 after the day broke
    float night_left = 0;       // seconds still to wait in that step
    int night_clue = -1;        // the tip shown, a row of the tips
    bool list_open = false;     // the suspect list (with a waiting skill when skill_use_bool)
    int sus_win = nobody, dead_win = nobody;  // the person whose window is open
    bool detect_pan = false, menu_confirm = false;
    bool bed_asked = false, bed_confirm = false;  // the bed's question: asked this game, open now
    int rules_page = -1;        // the page the rules book is open at, -1 when it is closed
    std::vector<Saved_window> windows;  // oldest first
    int num = 0;                // the game's number in the record; 0 when stored before games had one

    // Decided by its verdict, or with every killer already in prison.
    bool Decided() const;

    std::string To_json() const;
    // Nothing, with the reason, for text that is not a whole, consistent game.
    static std::optional<Saved_game> From_json(std::string_view text, std::string& reason);

    friend bool operator==(const Saved_game&, const Saved_game&) = default;
};
