/*
 * Joins file paths and turns a local clock reading into a date stamp by integer arithmetic alone.
 */
#include "platform/Share.h"
#include "platform/Decimal.h"


std::string path_join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // An empty folder gets no separator, so an empty folder and "/a" give "a".
    if (!out.empty() && out.back() != '/') out += '/';
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    out += name;
    return out;
}

std::string local_stamp(long long t) {
    // Days since the epoch to a civil date (proleptic Gregorian), without the C library's
    // time zone: the clock is already local.
    long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    // The division above rounds down, keeping this within 0 to 86399 before 1970 too: t = -1 gives
    // 86399.
    const long long secs = t - days * 86400;
    // Counts from 1 March of year 0, so a leap day ends its year; t = 0 gives era 4, yoe 369, doy
    // 306, mp 10: 1970-01-01.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2);
    const auto two = [](long long v, unsigned mod) { return decimal::Padded(unsigned(v) % mod, 2); };
    return decimal::Padded(y, 4) + "-" + two(m, 13) + "-" + two(d, 32) + "-" + two(secs / 3600, 24) + two(secs / 60, 60) +
           two(secs, 60);
}
