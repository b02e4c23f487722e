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

// Rows of the word table that the code shows, named by what they say.
namespace wrd_rows {
inline constexpr int share_subject = 0;        // "Can you find the killer?", a share's subject
inline constexpr int share_message = 1;        // the text shared with the game's store page
inline constexpr int thanks = 2;               // "Thank you"
inline constexpr int reward_soon = 3;          // "You will receive a reward within a few minutes."
inline constexpr int success = 4;              // "Success", the title of most findings
inline constexpr int failure = 5;              // "Failure", a skill that found nothing
inline constexpr int observed_emotion = 6;     // observation: an emotion recognised
inline constexpr int observed_flaw = 7;        // observation: a flaw recognised
inline constexpr int observed_nothing = 8;     // observation: nothing new
inline constexpr int examined_motive = 9;      // experts: the motive of a murder
inline constexpr int evidence = 10;            // "Evidence"
inline constexpr int examined_evidence = 11;   // experts: circumstantial evidence against someone
inline constexpr int examined_nothing = 12;    // experts: nothing new
inline constexpr int welcome = 13;             // "Welcome!", the first game's window
inline constexpr int welcome_info = 14;        // what the first game is about
inline constexpr int day = 15;                 // "Day", the main bar
inline constexpr int left = 16;                // "Left:", the days left on the main bar
inline constexpr int suspects = 17;            // "Suspects", the list's control and title
inline constexpr int male = 18;                // "Male"
inline constexpr int female = 19;              // "Female"
inline constexpr int unknown = 20;             // "Unknown", a fact not found yet
inline constexpr int emotion_flaw = 21;        // "Emotion: {0} Flaw: {1}", the dossier
inline constexpr int dislikes = 22;            // "{0} doesn't like these people...", above the dossier's conflicts
inline constexpr int panel_day = 23;           // "Day {0}", the murder log
inline constexpr int panel_days_left = 24;     // "You have {0} days left to arrest all the killers."
inline constexpr int polled_conflict = 25;     // poll: this person has a conflict
inline constexpr int polled_flaw = 26;         // poll: this person's flaw
inline constexpr int witness_flaw = 27;        // poll: the flaw of someone else
inline constexpr int witness_conflict = 28;    // poll: a conflict between two others
inline constexpr int witness_motive = 29;      // poll: the motive of a murder
inline constexpr int witness_nothing = 30;     // poll: the witness says nothing
inline constexpr int direct_evidence = 31;     // "Direct evidence"
inline constexpr int found_direct = 32;        // search: direct evidence
inline constexpr int indirect_evidence = 33;   // "Indirect evidence"
inline constexpr int found_indirect = 34;      // search: a suspicious item
inline constexpr int no_evidence = 35;         // "No evidence"
inline constexpr int found_nothing = 36;       // search: nothing
inline constexpr int killer_found = 37;        // "Killer found!", a right arrest
inline constexpr int arrest_right = 38;        // a right arrest: this person is a killer
inline constexpr int error = 39;               // "Error!", a wrong arrest
inline constexpr int arrest_wrong = 40;        // a wrong arrest: this person is innocent
inline constexpr int new_kill = 41;            // "New kill!", a murder's window
inline constexpr int kill_motive_known = 42;   // a murder whose motive is understood at once
inline constexpr int kill_motive_hidden = 43;  // a murder whose motive is still to be found
inline constexpr int won = 44;                 // "Success!", the result of a won game
inline constexpr int won_info = 45;            // "You've arrested all the killers."
inline constexpr int lost = 46;                // "Failed!", the result of a lost game
inline constexpr int lost_info = 47;           // "The killer murdered many people and escaped."
inline constexpr int not_saved = 48;           // "Progress not saved"
inline constexpr int not_saved_info = 49;      // why progress is not saved, and that play goes on
}  // namespace wrd_rows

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

// Rows of the house table: the words assistive technology reads, the keyboard's keys, and the
// texts of the result, the case of the day and a shared case that several screens show.
namespace house_rows {
inline constexpr int case_code_of = 15;    // "Case code: {0}"
inline constexpr int challenge = 23;       // "A challenge: no rewards or stars."
inline constexpr int mission_of = 25;      // "Mission {0}"
inline constexpr int own_game = 26;        // "Own game"
inline constexpr int solved_on_day = 27;   // "Solved on day {0}"
inline constexpr int not_solved = 28;      // "Not solved"
inline constexpr int day_of = 30;          // "Day {0}"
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
inline constexpr int case_of_day = 92;   // "Case of the day, {0}"
inline constexpr int stars_of_3 = 93;    // "{0} of 3 stars"
inline constexpr int streak = 97;        // "Streak: {0}"
inline constexpr int practice = 106;     // "Practice: only the first game of a case of the day counts. No rewards."
inline constexpr int practice_of = 109;  // "Practice: {0}"
inline constexpr int weekdays = 120;     // the weekdays' short names, Monday first, a blank between each
inline constexpr int before_first = 125; // "{0}: before your first case of the day"
}  // namespace house_rows
