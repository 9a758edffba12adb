#include "analysis/NoteNames.h"

#include <array>
#include <cmath>
#include <cstddef>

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

}  // namespace analysis
