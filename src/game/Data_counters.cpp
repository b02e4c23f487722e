// The counters of a game and the rewards of its end.
#include <climits>
#include <cmath>

#include "game/Data.h"
#include "investigation/Suspect.h"

// Entries of crim_massiv outside the suspect list are skipped, so Last_crim and Prison together
// count the valid entries, not the length of the list.
int Data::Last_crim() const {
    int n = 0;
    for (int k : crim_massiv)
        if (k >= 0 && k < int(suspect.size()) && !suspect[std::size_t(k)]->prison) ++n;
    return n;
}

int Data::Prison() const {
    int n = 0;
    for (int k : crim_massiv)
        if (k >= 0 && k < int(suspect.size()) && suspect[std::size_t(k)]->prison) ++n;
    return n;
}

int Data::Last_sus() const {
    int n = 0;
    for (const Suspect* s : suspect) n += !s->dead && !s->prison;
    return n;
}

bool Data::Can_kill(int sus_num) const {
    // The range test must come before the lookup below, which indexes without a check of its own.
    if (sus_num == nobody || sus_num < 0 || sus_num >= int(suspect.size())) return false;
    const Suspect& s = *suspect[std::size_t(sus_num)];
    return !s.dead && !s.crim;
}

// Example: 10 people with 1 killer give a base of 9, so the limit is 7 at difficulty 0.75, 5 at
// 1.0 and 4 at 1.2.
int Data::Day_limit(int people, int killers, float difficulty, bool no_limit) {
    const int base = people - killers;
    if (no_limit) return base;
    // Single precision: the table's 0.9 and 1.1 fall in the middle band.
    if (difficulty < 0.9f) return base - 2;
    if (difficulty <= 1.1f) return base - 4;
    return base - 5;
}

int Data::Last_days() const {
    const int limit = Day_limit(sus_quan, crim_quan, diff, no_day_limit);
    // Without a limit the count stands still.
    return no_day_limit ? limit : limit - day;
}

int Data::Action_plus_price() const { return Action_price(actions_buy); }

int Data::Action_price(int bought) {
    // The price doubles with each purchase: 20, 40, 80. It is worked out in double because an int
    // would overflow, and it is capped before the cast, since converting a double too large for
    // int is undefined.
    const double price = 20.0 * std::pow(2.0, double(bought));
    return price >= double(INT_MAX) ? INT_MAX : int(price);  // past 2^26 purchases it stays at the top
}

int Data::Most_actions_bought() {
    // The sum is wider than int so that the comparison with INT_MAX cannot overflow. 26 purchases
    // cost 1342177260 together and the next one would pass INT_MAX, so the result is 26.
    long long spent = 0;
    int n = 0;
    while (spent + Action_price(n) <= INT_MAX) spent += Action_price(n++);
    return n;
}

std::vector<int> Data::Start_stock(int killers) {
    // Only the last entry depends on the killers; a count other than 2, 3 or 4 keeps 2.
    std::vector<int> stock{3, 3, 3, 3, 2};
    if (killers == 2) stock[4] = 3;
    if (killers == 3) stock[4] = 4;
    if (killers == 4) stock[4] = 6;
    return stock;
}

int Data::Mission_rez_star() const {
    const int left = Last_days();
    if (left > 2) return 3;
    if (left == 2) return 2;
    return 1;
}

// A loss ignores the stars and pays by difficulty alone: 1.2 gives 3.6, cut to 3.
int Data::Mission_win_medal(bool win) const {
    // Single-precision products, truncated: 1.05 x 60 gives 62, not 63.
    if (win) return int(diff * float(20 * Mission_rez_star()));
    return int(diff * 3.0f);
}

// Truncation can leave nothing: difficulty 0.45 gives 0 keys with one star and 1 key with three.
int Data::Mission_key() const { return int(diff * float(Mission_rez_star())); }
