// The texts of one language as its data file (src/text/lang/CODE.json) holds them: seventeen
// tables of rows, each row a string under its row number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Txt_lang {
    static constexpr std::size_t table_quan = 17;
    // The tables in the order of `Txt`'s declaration; these are the keys of the data files.
    static constexpr std::array<std::string_view, table_quan> table_names = {
        "wrd",         "loc_plus",       "tovask_game_info", "emo_title",      "sin_title", "suspective_info",
        "suspective_pl_info", "skill_title", "skill_info",  "skill_up_title", "skill_up_info", "shop_title",
        "shop_info",   "clue",           "icons_title",      "icons_info", "house"};

    std::array<std::vector<std::string>, table_quan> tables;

    // The base language, built into the program from its data file: it cannot fail to load.
    static const Txt_lang& Base();

    // A language's file, read against the base: its tables have the base's rows; a row the file
    // leaves out, or leaves empty, keeps the base's text, so no label is ever blank. Nothing when
    // the text is not such a file (broken, truncated, a table missing or of the wrong kind).
    static std::optional<Txt_lang> Parse(std::string_view json, const Txt_lang* base);
};

// Rows of the label table for the phone screens' newer texts.
namespace label_rows {
inline constexpr int close = 79;          // names every close control
inline constexpr int music = 80;          // the music switch
inline constexpr int effects = 81;        // the sound-effects switch
inline constexpr int next = 82;           // the first day's pointers: go on
inline constexpr int skip = 83;           // the first day's pointers: skip them all
inline constexpr int guide_first = 84;    // four pointers: suspects, a person skill, the investigation, the bed
inline constexpr int bed_question = 88;   // asked before a night while actions are left
inline constexpr int leave_question = 89; // the game's menu: leaving loses the investigation
inline constexpr int end_day = 90;        // names the bed
inline constexpr int page_back = 91;      // the rules book's arrows
inline constexpr int page_next = 92;
}  // namespace label_rows

// Rows of the house table for the words assistive technology reads and the keyboard's keys.
namespace house_rows {
inline constexpr int dead = 65;            // after a person's name: "Ivy Brooks, dead"
inline constexpr int arrested = 66;
inline constexpr int labelled = 67;        // "{0}: {1}", a name and what it stands for
inline constexpr int listed = 68;          // "{0}, {1}", one more item of a list
inline constexpr int your_note = 69;       // "your note: {0}" in a card's words
inline constexpr int note_on = 70;         // "Your note on {0}: {1}", the note control
inline constexpr int note_word = 71;       // four words, by note: none, innocent, suspicious, killer
inline constexpr int conflict = 75;        // "{0} has a conflict with {1}. Motive: {2}."
inline constexpr int actions_left = 76;
inline constexpr int days_left = 77;
inline constexpr int stars = 78;           // "Stars: {0} of {1}"
inline constexpr int video_double = 79;    // the result's rewarded videos
inline constexpr int video_triple = 80;
inline constexpr int video_refund = 81;
inline constexpr int night = 82;           // "Night falls. {0}", with the night's tip
inline constexpr int got_it = 83;          // the last of the first day's pointers
inline constexpr int arrested_killers = 84;
inline constexpr int arrested_help = 85;
inline constexpr int key = 86;             // "Key: {0}", a control's key on a keyboard
inline constexpr int keys_page = 87;       // the rules book's paragraph on the keys
inline constexpr int medals_spent = 88;
}  // namespace house_rows
