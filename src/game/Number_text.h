// Numbers as the screens show them: compact (1.5K, 2.15B), rounded on the exact binary value with
// ties to even, without trailing zeros, with the platform's decimal separator. `Data::Num` and
// `Data::Numf` are these.
#pragma once

#include <string>

struct Number_text {
    static inline std::string decimal_separator = ".";  // the platform's (UTF-8), set at scene start
    static std::string Num(double a);          // with K, M, B, T from a thousand up
    static double Num_1(double b, long long kk);  // b / kk rounded to 2, 1 or 0 decimals by its size
    static std::string Numf(float c);          // a factor: 2 decimals below 10, 1 below 100
};
