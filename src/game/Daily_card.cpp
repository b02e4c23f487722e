/*
 * Puts a date's house and verdict into words from the Txt rows and fills a card with them. The
 * functions in daily build the strings; Daily_card::Fill sets them on its nodes, then draws the
 * stars, the streaks and 30 calendar cells. A verdict handed in as `shown` feeds the verdict text
 * and the stars, while the streaks and the cells' marks come from the record, so a result has to
 * be recorded before Fill if they are to count it.
 */
#include "game/Daily_card.h"

#include <algorithm>

#include "game/Data.h"
#include "game/Save.h"
#include "text/Txt.h"

namespace daily {

// Numbers joined by a bare separator ("17.03.2025", "03/17") keep two digits; where a word or a
// space follows ("2025年3月17日", "2025. 3. 17.") the language writes them as they are.
std::string Date_text(int day) {
    const Date d = Date_of(day);
    const std::string_view form = Txt::house[91];
    // Decides per slot whether a number is padded: a separator must touch the slot and another
    // slot must touch that separator. In "{2}.{1}.{0}" March becomes "03"; in "{0}. {1}. {2}." a
    // space follows each dot and the last dot ends the text, so it stays "3".
    const auto part = [form](int n, char slot) {
        const std::size_t at = form.find(std::string{'{', slot, '}'});
        const auto joins = [](char c) { return c == '.' || c == '/' || c == '-'; };
        const bool padded = at != std::string_view::npos
                            && ((at + 3 < form.size() && joins(form[at + 3]) && at + 4 < form.size() && form[at + 4] == '{')
                                || (at >= 2 && joins(form[at - 1]) && form[at - 2] == '}'));
        return (padded && n < 10 ? "0" : "") + std::to_string(n);
    };
    return Txt::Format(form, {std::to_string(d.year), part(d.month, '1'), part(d.day, '2')});
}

std::string House_text(int day) {
    const Case_code c = House(day);
    // The product is rounded as a float before it is widened: the float nearest 0.65 gives 65 this
    // way, but 64.9999976 if multiplied as a double.
    return Txt::Format(Txt::house[107], {std::to_string(c.sus_quan), std::to_string(c.crim_quan),
                                         Data::Num(double(c.diff * 100.0f))});
}

std::string Verdict_text(int day, const std::optional<Entry>& e, bool brief) {
    if (!e) return std::string(Txt::house[94]);
    if (e->rezult == begun) return std::string(Txt::house[95]);
    if (e->rezult == lost) return std::string(Txt::house[house_rows::not_solved]);
    if (brief) return Txt::Format(Txt::house[house_rows::solved_on_day], {std::to_string(e->game_day)});
    // The record keeps only the day of the verdict; the limit is worked out again from the date.
    return Txt::Format(Txt::house[96], {std::to_string(e->game_day), std::to_string(Day_limit(day))});
}

std::string Spoken(int day, const std::optional<Entry>& e, int today, int first) {
    const std::string date = Date_text(day);
    // Today is tested before `first`, so a player with no games yet hears that today is open, not
    // that it lies before their start.
    if (!e) return Txt::Format(Txt::house[day >= today ? 103 : day < first ? house_rows::before_first : 102], {date});
    if (e->rezult == begun) return Txt::Format(Txt::house[104], {date});
    if (e->rezult == lost) return Txt::Format(Txt::house[101], {date});
    return Txt::Format(Txt::house[100], {date, std::to_string(e->rezult)});
}

std::array<std::string, 7> Weekday_initials() {
    std::array<std::string, 7> out;
    const std::string_view all = Txt::house[house_rows::weekdays];
    std::size_t i = 0, at = 0;
    while (i < out.size() && at < all.size()) {
        // The last name has no space after it, so its end is the end of the row. Repeated spaces
        // make no empty names, and a row with fewer than seven names leaves the rest empty.
        const std::size_t end = std::min(all.find(' ', at), all.size());
        if (end > at) out[i++] = std::string(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

std::string Streak_word() {
    // Formatting with an empty count leaves the space before it: "Streak: " is cut to "Streak:".
    std::string w = Txt::Format(Txt::house[house_rows::streak], {""});
    while (!w.empty() && w.back() == ' ') w.pop_back();
    return w;
}

std::string Share_text(int day, const Entry& e, int streak, bool practice, const std::string& link) {
    std::string verdict = Verdict_text(day, e);
    if (e.rezult >= 1) {
        verdict += ' ';
        for (int i = 0; i < 3; ++i) verdict += i < e.rezult ? "\u2605" : "\u2606";  // filled and empty stars
    }
    // Wrapped after the stars are added, so the practice wording encloses them too.
    if (practice) verdict = Txt::Format(Txt::house[house_rows::practice_of], {verdict});
    std::string out = "Blackthorn House \u00b7 " + Txt::Format(Txt::house[house_rows::case_of_day], {Date_text(day)}) +
                      "\n" + verdict + "\n";
    // A streak of 0 is still written; only a negative one leaves the line out.
    if (streak >= 0) out += Txt::Format(Txt::house[house_rows::streak], {std::to_string(streak)}) + "\n";
    return out + link;
}

}  // namespace daily

void Daily_card::Fill(const Save& s, int day, int today, const std::optional<daily::Entry>& shown, bool practice) {
    const std::optional<daily::Entry> e = shown ? shown : daily::Find(s, day);
    if (date_txt) date_txt->set_text(daily::Date_text(day));
    if (house_txt) house_txt->set_text(daily::House_text(day));
    if (verdict_txt) {
        const std::string verdict = daily::Verdict_text(day, e);
        verdict_txt->set_text(practice ? Txt::Format(Txt::house[house_rows::practice_of], {verdict}) : verdict);
    }
    const int won = e && e->rezult >= 1 ? e->rezult : 0;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) {
            stars[i]->set_active(won > 0);
            stars[i]->set_image_color(int(i) < won ? colors::white : deact);
            // Only the first star carries the spoken count, so a screen reader says it once; the
            // others are cleared, as the card may be filled again.
            stars[i]->set_label(i == 0 && won > 0
                                    ? Txt::Format(Txt::house[house_rows::stars_of_3], {std::to_string(won)})
                                    : std::string());
        }
    if (streak_txt)
        streak_txt->set_text(Txt::Format(Txt::house[house_rows::streak], {std::to_string(daily::Streak(s, today))}));
    if (best_txt) best_txt->set_text(Txt::Format(Txt::house[98], {std::to_string(daily::Best_streak(s))}));

    // Oldest first, ending today; the gaps put the first day under its weekday.
    const std::array<std::string, 7> initials = daily::Weekday_initials();
    for (std::size_t i = 0; i < weekdays.size(); ++i)
        if (weekdays[i]) weekdays[i]->set_text(initials[i]);
    const int first = today - (days_shown - 1);
    // With today Monday 2025-03-17 the first day is Sunday 2025-02-16, so lead is 6 and six gaps
    // push it into the last column. Unlike the other nodes, gaps are not tested for null, and six
    // are needed for such a start.
    const int lead = daily::Weekday(first);
    for (std::size_t i = 0; i < gaps.size(); ++i) gaps[i]->set_active(int(i) < lead);
    // Days before the player's first case of the day were not missed, as the streak has it: it
    // runs from the first solved date on.
    const std::vector<daily::Entry> all = daily::Entries(s);
    // Entries come in date order, so the front one is the earliest. With none, every day before
    // today counts as before the start.
    int began = all.empty() ? today : all.front().day;
    // The shown game may be older than anything in the record.
    if (shown) began = std::min(began, day);
    for (int i = 0; i < days_shown; ++i) {
        const int d = first + i;
        const Cell& c = cells[std::size_t(i)];
        if (!c.cell) continue;
        // Within the first 30 days after 1970-01-01 the calendar reaches below day 0, where no
        // entry can exist.
        const std::optional<daily::Entry> at = d < daily::first_day ? std::nullopt : daily::Find(s, d);
        if (c.num) c.num->set_text(std::to_string(daily::Date_of(d).day));
        const bool before = !at && d < began && d < today;
        Mark mark = missed;
        // A date begun but never decided stays open even when it is past. Inside this class plain
        // `lost` is the mark, so the verdict has to be written daily::lost.
        if (!at && d >= today) mark = open;
        else if (at && at->rezult == daily::begun) mark = open;
        else if (at && at->rezult == daily::lost) mark = lost;
        else if (at && at->rezult >= 1) mark = solved;
        if (c.mark) {
            c.mark->set_picture(mark.picture);
            // A day before the first is drawn with no mark, and keeps its spoken name.
            c.mark->set_image_color(before ? Color{255, 255, 255, 0} : colors::white);
            c.mark->set_label(daily::Spoken(d, at, today, began));
        }
        const int n = at && at->rezult >= 1 ? at->rezult : 0;
        for (std::size_t k = 0; k < c.pips.size(); ++k)
            if (c.pips[k]) {
                // Pips show only on a solved day: two stars give two white pips and one in the
                // deact colour.
                c.pips[k]->set_active(n > 0);
                c.pips[k]->set_image_color(int(k) < n ? colors::white : deact);
            }
    }
}
