// LocalTime — the calendar time in the user's time zone, for names that carry
// the moment they were made (tonescribe-YYYYMMDD-HHMMSS). The one place that
// asks the operating system for it (the C library's thread-safe form:
// localtime_r on Linux, localtime_s on Windows). Any thread.
#pragma once

#include <ctime>

class LocalTime {
  public:
    // `moment` broken down in the local time zone; all zero if it cannot be.
    static std::tm Of(std::time_t moment);
};
