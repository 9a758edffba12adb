#include "analysis/NoteNames.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace analysis {

NearestNote NoteNearest(double hz) {
    const double semitones = 12.0 * std::log2(hz / 440.0);  // from A4
    const long nearest = std::lround(semitones);
    NearestNote note;
    note.midi = 69 + nearest;
    note.cents = 100.0 * (semitones - static_cast<double>(nearest));
    return note;
}

std::string NoteName(long midi) {
    static constexpr std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};
    // Division that rounds down, so that the octave below 0 is -2, not -1.
    const long octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
    const long index = ((midi % 12) + 12) % 12;
    return std::string(kNames[static_cast<std::size_t>(index)]) + std::to_string(octave);
}

double MidiOfHz(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}

double HzOfMidi(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

std::string NoteWithCents(long midi, double cents) {
    const long c = std::lround(cents);
    char text[48];
    std::snprintf(text, sizeof text, "%s %s%ld\u00a2", NoteName(midi).c_str(),
                  c > 0   ? "+"
                  : c < 0 ? "-"
                          : "\u00b1",
                  std::labs(c));
    return text;
}

}  // namespace analysis
