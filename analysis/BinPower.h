// BinPower — the scaled power of one transform bin.
//
// Returns (im * im + re * re) * 1e-8, evaluated in exactly that order in IEEE
// doubles. The scale keeps a full-scale 16-bit sine on a bin of a 4096-sample
// transform near 4.5e7. Pure; any thread.
#pragma once

inline double BinPower(double im, double re) {
    return (im * im + re * re) * 1e-8;
}
