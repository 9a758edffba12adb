/*
 * Computes Blackman-Harris windows on demand and keeps them in a map per thread, so callers on
 * different threads share no data and need no lock.
 */
#include "analysis/Windows.h"

#include <cmath>
#include <cstddef>
#include <map>

namespace analysis {

const std::vector<double>& BlackmanHarris(int n) {
    constexpr double kPi = 3.14159265358979323846;
    thread_local std::map<int, std::vector<double>> made;  // a node's address never moves
    std::vector<double>& window = made[n];
    // A length asked for the first time comes out of the map as an empty vector, so a size
    // mismatch means the window must still be filled.
    if (static_cast<int>(window.size()) != n) {
        window.resize(static_cast<std::size_t>(n));
        const double w = 2.0 * kPi / (n - 1);
        for (int t = 0; t < n; ++t) {
            window[static_cast<std::size_t>(t)] = 0.35875 - 0.48829 * std::cos(w * t) +
                                                  0.14128 * std::cos(2 * w * t) -
                                                  0.01168 * std::cos(3 * w * t);
        }
    }
    return window;
}

}  // namespace analysis
