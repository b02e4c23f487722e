// The case of the day as the player reads it: its texts in the scene's language, and the card
// that shows a date's verdict, the streak and the last 30 days. The menu's panel is this card
// with its controls; a game's result shares it as its picture, since the result window of a
// lost game shows the killers of a house everyone plays that day.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/Daily.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

struct Save;

namespace daily {
std::string Date_text(int day);   // in the language's own form: "17.03.2025", "2025年3月17日"
std::string House_text(int day);  // "People: 8, killers: 1, difficulty: 50%."
// "Solved on day 3 of 5", "Not solved", "In progress", "Not played yet"; `brief` leaves out
// the day limit ("Solved on day 3"), for the menu's entry.
std::string Verdict_text(int day, const std::optional<Entry>& e, bool brief = false);
// A date as one phrase, for screen readers: "17.03.2025: solved, 3 of 3 stars". A date with no
// game before `first` (the player's first case of the day) was not missed: nothing had begun.
std::string Spoken(int day, const std::optional<Entry>& e, int today, int first);
// The weekdays' short names, Monday first ("M", "T", ... in English).
std::array<std::string, 7> Weekday_initials();
// "Streak:" alone, naming a count shown beside it (every language's row ends with its count).
std::string Streak_word();
// What a player shares: the date, the verdict, the stars, the streak (none: -1) and the link
// to the house; nothing of who did it.
std::string Share_text(int day, const Entry& e, int streak, bool practice, const std::string& link);
}  // namespace daily

class Daily_card final : public Behaviour {
public:
    static constexpr int days_shown = 30;
    // What a day's mark shows; the page draws each kind in its own colour, and the legend
    // under the calendar shows them in this order with their words.
    struct Mark {
        const char* picture;
        int row;  // its word in the legend
    };
    static constexpr Mark solved{"icon/star", 121}, lost{"icon/killer", 122}, missed{"icon/note_0", 123},
        open{"icon/unknown", 124};
    static constexpr std::array<Mark, 4> legend{solved, lost, missed, open};

    Node* date_txt = nullptr;    // under the title "Case of the day"
    Node* house_txt = nullptr;
    Node* verdict_txt = nullptr;
    std::array<Node*, 3> stars{};
    Node* streak_txt = nullptr;
    Node* best_txt = nullptr;
    struct Cell {
        Node* cell = nullptr;
        Node* num = nullptr;     // the day of the month
        Node* mark = nullptr;    // solved, lost, missed or still open; named for screen readers
        std::array<Node*, 3> pips{};
    };
    std::array<Node*, 7> weekdays{};  // over the columns, Monday first
    std::vector<Node*> gaps;     // before the first day, so that each column is a weekday
    std::array<Cell, days_shown> cells{};
    Color deact{110, 104, 96, 255};

    // The date `day` as the record has it, or as `shown` says (a game's own verdict, marked as
    // practice when it is); the streak and the calendar up to `today` from the record.
    void Fill(const Save& s, int day, int today, const std::optional<daily::Entry>& shown = std::nullopt,
              bool practice = false);
};
