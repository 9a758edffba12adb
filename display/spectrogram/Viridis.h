// Viridis — the colour map of every spectrogram Tonescribe draws (the
// window's and tonescribe-analyse --plot's): perceptually even, readable in
// grey and by the colour-blind, dark violet for quiet to yellow for loud.
// Plain functions; any thread.
#pragma once

#include <cstdint>

// The colour at `t`, 0 (dark violet) to 1 (yellow), clamped; 0x00RRGGBB. A
// polynomial fit of matplotlib's table, within four levels of it in each
// channel.
uint32_t ViridisColour(double t);

// The levels every spectrogram colours, dBFS: kSpectrogramBottomDb and below
// dark violet, kSpectrogramTopDb yellow.
inline constexpr double kSpectrogramTopDb = 0.0;
inline constexpr double kSpectrogramBottomDb = -120.0;
// The colour of `db` dBFS on that scale; 0x00RRGGBB.
inline uint32_t SpectrogramColour(double db) {
    return ViridisColour((db - kSpectrogramBottomDb) / (kSpectrogramTopDb - kSpectrogramBottomDb));
}
