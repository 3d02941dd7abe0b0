// The wall clock, in the user's time zone.
#pragma once
#include <cstdint>

struct LocalTime {
    int32_t year;
    int32_t month;   // 1..12
    int32_t day;     // 1..31
    int32_t hour;
    int32_t minute;
    int32_t second;
};

LocalTime localTimeNow();
