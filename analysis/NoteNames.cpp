/*
 * Converts between frequencies, MIDI numbers and written note names, on a scale of twelve equal
 * semitones to the octave. The overloads without a naming forward to the fuller ones with
 * kLetters. Those pick a name from a table by the note's place in its octave and append the octave
 * number, and NoteWithCents() adds the rounded cents to that. The language functions choose a
 * naming from the part of a language code before its underscore.
 */
#include "analysis/NoteNames.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace analysis {

// 450 Hz lies 0.389 semitones above A4, which rounds to 0: midi 69, cents +38.9.
NearestNote NoteNearest(double hz) {
    const double semitones = 12.0 * std::log2(hz / 440.0);  // from A4
    const long nearest = std::lround(semitones);
    NearestNote note;
    note.midi = 69 + nearest;
    note.cents = 100.0 * (semitones - static_cast<double>(nearest));
    return note;
}

std::string NoteName(long midi) {
    return NoteName(midi, NoteNaming::kLetters);
}

std::string NoteName(long midi, NoteNaming naming) {
    using Names = std::array<const char*, 12>;
    static constexpr Names kLetters = {"C",  "C#", "D",  "D#", "E",  "F",
                                       "F#", "G",  "G#", "A",  "A#", "B"};
    static constexpr Names kGerman = {"C",  "C#", "D",  "D#", "E", "F",
                                      "F#", "G",  "G#", "A",  "B", "H"};
    static constexpr Names kFrench = {"Do",  "Do#", "R\u00e9", "R\u00e9#", "Mi",  "Fa",
                                      "Fa#", "Sol", "Sol#",    "La",       "La#", "Si"};
    static constexpr Names kItalian = {"Do",  "Do#", "Re",   "Re#", "Mi",  "Fa",
                                       "Fa#", "Sol", "Sol#", "La",  "La#", "Si"};
    static constexpr Names kPortuguese = {"D\u00f3", "D\u00f3#", "R\u00e9",  "R\u00e9#",
                                          "Mi",      "F\u00e1",  "F\u00e1#", "Sol",
                                          "Sol#",    "L\u00e1",  "L\u00e1#", "Si"};
    const Names* names = &kLetters;
    // Added to the octave number: 69 gives 69 / 12 - 1 = 4, hence A4, and with a shift of -1 La3.
    long octaveShift = 0;
    switch (naming) {
        case NoteNaming::kLetters:
            break;
        case NoteNaming::kGerman:
            names = &kGerman;
            break;
        case NoteNaming::kSolfegeFrench:
            names = &kFrench;
            octaveShift = -1;
            break;
        case NoteNaming::kSolfegeItalian:
            names = &kItalian;
            octaveShift = -1;
            break;
        case NoteNaming::kSolfegePortuguese:
            names = &kPortuguese;
            octaveShift = -1;
            break;
    }
    // Division that rounds down, so that the octave below 0 is -2, not -1.
    const long octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1 + octaveShift;
    // The remainder takes the sign of a negative midi, so 12 is added before the second one: -1
    // gives -1, then 11, the last name in the table.
    const long index = ((midi % 12) + 12) % 12;
    return std::string((*names)[static_cast<std::size_t>(index)]) + std::to_string(octave);
}

NoteNaming NoteNamingOfLanguage(const std::string& language) {
    // Without an underscore find() returns npos and substr() keeps the whole string, so "de" and
    // "de_AT" both give "de".
    const std::string code = language.substr(0, language.find('_'));
    if (code == "de" || code == "nb" || code == "nn" || code == "no") {
        return NoteNaming::kGerman;
    }
    if (code == "fr" || code == "it" || code == "es" || code == "pt") {
        return SolfegeOfLanguage(language);
    }
    return NoteNaming::kLetters;
}

NoteNaming SolfegeOfLanguage(const std::string& language) {
    const std::string code = language.substr(0, language.find('_'));
    return code == "pt"                   ? NoteNaming::kSolfegePortuguese
           : code == "it" || code == "es" ? NoteNaming::kSolfegeItalian
                                          : NoteNaming::kSolfegeFrench;
}

// Unlike NoteNearest() this keeps the fraction. Each doubling of the frequency adds 12: 880 Hz
// gives 81.
double MidiOfHz(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}

// The inverse of MidiOfHz(): 81 gives 440 * 2^1 = 880 Hz.
double HzOfMidi(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

std::string NoteWithCents(long midi, double cents) {
    return NoteWithCents(midi, cents, NoteNaming::kLetters);
}

std::string NoteWithCents(long midi, double cents, NoteNaming naming) {
    // The sign is chosen after rounding, so -0.4 cents is written as ±0 and not as -0. It is
    // printed apart from the digits, which is why labs() strips it from the number: -12.4 becomes
    // "-" and 12.
    const long c = std::lround(cents);
    char text[48];
    std::snprintf(text, sizeof text, "%s %s%ld\u00a2", NoteName(midi, naming).c_str(),
                  c > 0   ? "+"
                  : c < 0 ? "-"
                          : "\u00b1",
                  std::labs(c));
    return text;
}

}  // namespace analysis
