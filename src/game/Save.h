// The save record: all progress of the player, stored as JSON text under "Save".
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shortest decimal that reads back as the same float, so 1.1f is stored as 1.1.
double Shortest_decimal(float f);

struct Save {
    std::vector<int> miss_rezult;     // stars per campaign mission, 0 = never won
    std::vector<float> skill_eff;     // upgrade factor per line: poll, search, observation, experts, luck
    int key = 0;                      // keys, the rare currency
    int medal = 0;                    // medals, the common currency
    int review_status = 0;            // 0 open, 1 closed without reward, 2 rewarded
    int share_status = 0;
    int inst_status = 0;
    bool pl_level_open = false;       // own-game mode unlocked
    bool start_message = false;       // first-game welcome shown
    // The case of the day: one entry per date played, in date order, as three lists of one length.
    std::vector<int> daily_date;      // the date as 20250317
    std::vector<int> daily_rezult;    // -1 begun and not decided yet, 0 lost, 1..3 won with those stars
    std::vector<int> daily_day;       // the day of the game it was decided on, 0 while begun
    // Games are numbered as they start, so a stored game is known for the record's own.
    int game_num = 0;                 // the number of the last game started, 0 before any
    int game_paid = 0;                // the number of the last game whose verdict was paid
    int game_spend = 0;               // medals spent in game game_num so far

    // Keys in field order, nothing else.
    std::string To_json() const;
    friend bool operator==(const Save&, const Save&) = default;

    enum class Read { ok, repaired, unreadable };
    // Reads text into a record, keeping every field that can be read. Missing keys take their
    // zero values; unknown keys are ignored. Damage is mended and reported as `repaired`: a bad
    // character is replaced, a member that cannot be read is dropped, a field of the wrong kind
    // or outside what the game ever writes takes the value of `fresh`, and arrays get the length
    // of `fresh`'s. The case-of-the-day lists lose the entries that are no date played (out of
    // order, repeated, of no real date, or past the shortest list). Text with no readable field
    // of the record leaves `out` as `fresh`.
    static Read From_json(std::string_view text, const Save& fresh, Save& out);
};
