// The case of the day: one house a day, the same for every player, from the local calendar
// date alone (no server). Its size and difficulty rise through the week, from an easy Monday
// to a hard Sunday; the record keeps every date played, so a date pays once whatever the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Case_code.h"

struct Save;

namespace daily {

// Days are counted from 1970-01-01 (day 0) on the local calendar.
int Today(std::int64_t local_seconds);

struct Date {
    int year = 1970, month = 1, day = 1;
};
Date Date_of(int day);
int Day_of(const Date& d);
int Key(int day);                        // 2025-03-17 is 20250317, as the record keeps it
std::optional<int> Day_of_key(int key);  // nothing for a number that is no date
std::string Iso(int day);                // "2025-03-17"
std::optional<int> Day_of_iso(std::string_view text);
int Weekday(int day);                    // 0 Monday ... 6 Sunday

// Dates a house can be made for: 1970-01-01 to 9999-12-31.
inline constexpr int first_day = 0;
inline constexpr int last_day = 2932896;

// The house of a date: an own game's settings and a seed, both from the date alone.
Case_code House(int day);

// ---- What the record keeps ----

enum Rezult { begun = -1, lost = 0 };  // 1..3: won with that many stars

struct Entry {
    int day = 0;        // the date
    int rezult = begun;
    int game_day = 0;   // the day of the game it was decided on
};

// The entry of a date, if it was played.
std::optional<Entry> Find(const Save& s, int day);
std::vector<Entry> Entries(const Save& s);

// The first game of a date: kept as begun. False when the date was already played: that game
// is practice.
bool Begin(Save& s, int day);
// The verdict of a begun date; false when the date is not begun (already decided, or never
// begun in this record): the game that reached it is practice and pays nothing.
bool Decide(Save& s, int day, int rezult, int game_day);

// Dates solved in a row up to today, or up to yesterday while today is not decided yet.
int Streak(const Save& s, int today);
int Best_streak(const Save& s);

// The days a house of this date gives before it is lost (the own game's day limit).
int Day_limit(int day);

}  // namespace daily
