/*
 * Converts between frequencies, MIDI note numbers and note text, and reads an A4 or a
 * transposition from text. Both readers must consume the whole string and find a value in range,
 * otherwise they return nullopt. NoteNearest splits a frequency into the whole number and cents
 * that NoteWithCents can print, with NoteName supplying the name. The overloads without a naming
 * pass kLetters on. No mutable state is shared; the tables are constants.
 */
#include "analysis/NoteNames.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace analysis {

// Numbers are read with from_chars: the same in every locale (a German
// desktop's strtod would stop at "442.5"'s point).
std::optional<double> A4OfText(const std::string& text) {
    double hz = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, hz);
    // The bounds are negated comparisons so that NaN, which from_chars can read from "nan", fails
    // them. Comparing `stop` with `end` turns away trailing text such as "442 Hz".
    if (text.empty() || error != std::errc() || stop != end || !(hz >= kLowestA4Hz) ||
        !(hz <= kHighestA4Hz)) {
        return std::nullopt;
    }
    return hz;
}

std::optional<int> TransposeOfText(const std::string& text) {
    static const std::pair<const char*, int> kKeys[] = {
        {"Bb", 2}, {"bb", 2}, {"B♭", 2}, {"Eb", 9}, {"eb", 9},      {"E♭", 9},
        {"F", 7},  {"f", 7},  {"C", 0},  {"c", 0},  {"concert", 0},
    };
    // Spellings match exactly: "eb" gives 9, while "EB" falls through to the number parser and
    // gives none.
    for (const auto& [name, semitones] : kKeys) {
        if (text == name) {
            return semitones;
        }
    }
    int semitones = 0;
    // from_chars accepts a minus but no plus, so one leading plus is stepped over here.
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, semitones);
    // Empty text and a lone "+" both leave begin == end. The check for a minus after the plus
    // stops "+-3" from being read as -3.
    if (begin == end || (begin != text.data() && *begin == '-') || error != std::errc() ||
        stop != end || semitones < -24 || semitones > 24) {
        return std::nullopt;
    }
    return semitones;
}

NearestNote NoteNearest(double hz, double a4Hz) {
    const double semitones = 12.0 * std::log2(hz / a4Hz);  // from A4
    // Halves round away from zero, so a pitch exactly midway above A4 goes to the upper note at
    // -50 cents. For 450 Hz against 440, semitones is about 0.389, giving MIDI 69 and +38.9 cents.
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
    // Solfège octaves count one lower: for 69, 69 / 12 - 1 is 4, and the shift makes it 3.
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
    // The remainder takes the sign of `midi`, so 12 is added before the second one: -1 becomes 11,
    // the last name in the table.
    const long index = ((midi % 12) + 12) % 12;
    return std::string((*names)[static_cast<std::size_t>(index)]) + std::to_string(octave);
}

NoteNaming NoteNamingOfLanguage(const std::string& language) {
    // Without an underscore find returns npos and substr keeps the whole string, so "de" and
    // "de_AT" both give "de".
    const std::string code = language.substr(0, language.find('_'));
    if (code == "de" || code == "nb" || code == "nn" || code == "no") {
        return NoteNaming::kGerman;
    }
    // A solfège language must be listed here to be reached; SolfegeOfLanguage then picks its
    // spelling, French unless it has a case there.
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

double MidiOfHz(double hz, double a4Hz) {
    // Unrounded, unlike NoteNearest: 880 Hz against 440 gives 81.0, and HzOfMidi inverts it within
    // rounding.
    return 69.0 + 12.0 * std::log2(hz / a4Hz);
}

double HzOfMidi(double midi, double a4Hz) {
    return a4Hz * std::exp2((midi - 69.0) / 12.0);
}

std::string NoteWithCents(long midi, double cents) {
    return NoteWithCents(midi, cents, NoteNaming::kLetters);
}

std::string NoteWithCents(long midi, double cents, NoteNaming naming) {
    // The sign is taken from the rounded value, so -0.4 cents prints as ±0 rather than -0.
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
