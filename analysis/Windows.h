// Windows — the window functions the measures multiply a buffer by before a
// spectrum: one of each kind, shared by the frequency refinement and the
// pitch estimator.
//
// BlackmanHarris(n): the four-term Blackman-Harris window of n points,
//   w(t) = 0.35875 - 0.48829 cos(a t) + 0.14128 cos(2 a t) - 0.01168 cos(3 a t),
//   a = 2 pi / (n - 1), t = 0 .. n-1 (sidelobes 92 dB down: a partial 40 dB
//   below its neighbour still stands out). Made once per length and thread
//   (a buffer has a handful of lengths); the reference stays valid for the
//   thread's life.
//
// Plain C++; any thread.
#pragma once

#include <vector>

namespace analysis {

// The four-term Blackman-Harris window's coefficients a0..a3, as above; the
// pitch estimator applies them to a spectrum directly.
inline constexpr double kBlackmanHarris[4] = {0.35875, 0.48829, 0.14128, 0.01168};

const std::vector<double>& BlackmanHarris(int n);

}  // namespace analysis
