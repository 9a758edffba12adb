/*
 * Computes a Blackman-Harris window the first time a thread asks for its length and returns the
 * stored table on later calls.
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
    // A new length starts as an empty vector, so it is filled once; n = 0 already matches and
    // skips the division.
    if (static_cast<int>(window.size()) != n) {
        window.resize(static_cast<std::size_t>(n));
        const double w = 2.0 * kPi / (n - 1);
        for (int t = 0; t < n; ++t) {
            const double* a = kBlackmanHarris;
            window[static_cast<std::size_t>(t)] = a[0] - a[1] * std::cos(w * t) +
                                                  a[2] * std::cos(2 * w * t) -
                                                  a[3] * std::cos(3 * w * t);
        }
    }
    return window;
}

}  // namespace analysis
