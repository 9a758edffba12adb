#include "platform/base/LocalTime.h"

std::tm LocalTime::Of(std::time_t moment) {
    std::tm local{};
    // The C runtime's thread-safe form (its arguments the other way round).
    if (localtime_s(&local, &moment) != 0) {
        return std::tm{};
    }
    return local;
}
