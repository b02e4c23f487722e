// The text tables of the game, in the stored language, filled at a scene start when it changed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Txt_lang.h"

class Files;
class Prefs;

class Txt {
public:
    using Row = std::string_view;  // rows point into the loaded languages, which live for the whole run

    static inline std::vector<Row> wrd;                 // 100 slots, rows 0..92 hold text
    static inline std::vector<Row> loc_plus;            // 100 slots, rows 0..92 hold text
    static inline std::vector<Row> tovask_game_info;
    static inline std::vector<Row> emo_title;
    static inline std::vector<Row> sin_title;
    static inline std::vector<Row> suspective_info;
    static inline std::vector<Row> suspective_pl_info;
    static inline std::vector<Row> skill_title;
    static inline std::vector<Row> skill_info;
    static inline std::vector<Row> skill_up_title;
    static inline std::vector<Row> skill_up_info;
    static inline std::vector<Row> shop_title;
    static inline std::vector<Row> shop_info;
    static inline std::vector<Row> clue;
    static inline std::vector<Row> icons_title;
    static inline std::vector<Row> icons_info;
    static inline std::vector<Row> house;               // going on with a game, the case file, shared cases

    // Russian first, then the loaded language of the code stored under "Land", compared exactly.
    static void Ini_text(const Prefs& prefs);
    static void Ini_ru();

    // The loaded language of a code; nullptr when the code has no file of its own (Russian is
    // used then) or its file has not been loaded.
    static const Txt_lang* Block(std::string_view code);

    // Makes the language of `code` ready for the next build, reading its file from `files`:
    // `done(true)` once it is loaded (at once for Russian, an unknown code or a loaded one),
    // `done(false)` when its file cannot be had or read, which leaves every table as it was.
    static void Load(Files& files, const std::string& code, std::function<void(bool)> done = {});
    // Takes a language's file text as `Load` would; false when it is not a good table.
    static bool Add_language(std::string_view code, std::string_view json);
    static std::string File_name(std::string_view code);  // "de" -> "de.json"
    static void Forget_languages();  // tests: only the base is loaded, as at application start
    // A shown text as a reference that outlives a language change: "wrd:41" when it is a row
    // of a table, else "=" and the text itself. Text_of gives the row in today's language.
    static std::string Ref(std::string_view shown);
    // The row itself (or the text inside `ref`), so that a window made from it refers to it again.
    static std::string_view Text_of(std::string_view ref);

    // Fills "{0}", "{1}", ... with the arguments; anything else is copied as it stands.
    static std::string Format(std::string_view row, std::initializer_list<std::string_view> args);

private:
    static void Fill(std::string_view code);
};
