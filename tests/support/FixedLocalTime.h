#pragma once

#include <ctime>

// 2026-12-15 14:22:33 local time, for a clock that names files and never moves.
inline std::tm FixedLocalTime()
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 15;
    time.tm_hour = 14;
    time.tm_min = 22;
    time.tm_sec = 33;
    return time;
}
