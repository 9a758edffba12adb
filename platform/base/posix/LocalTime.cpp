/*
 * Breaks a moment down to local time through the reentrant localtime_r; zeroed on failure.
 */
#include "platform/base/LocalTime.h"

std::tm LocalTime::Of(std::time_t moment) {
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        return std::tm{};
    }
    return local;
}
