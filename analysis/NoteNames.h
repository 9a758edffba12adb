// NoteNames — where a frequency lies among the equal-tempered notes (A4 =
// 440 Hz, MIDI 69, or the A4 an orchestra tunes to), and how a note is
// written: "C4", "F#2", "B-1" as the
// analyser prints it, or as a country's schools write it (NoteNaming) where
// the window names a note. Right for every MIDI number (negative ones too:
// MIDI -1 is "B-2", MIDI 0 "C-1").
//
// Plain C++; any thread.
#pragma once

#include <optional>
#include <string>

namespace analysis {

// Concert pitch, and the A4s an orchestra, a choir or a baroque ensemble
// may tune to instead (Hz).
inline constexpr double kConcertA4Hz = 440.0;
inline constexpr double kLowestA4Hz = 415.0;
inline constexpr double kHighestA4Hz = 466.0;

// What notes are named by: the A4 they are tuned to, and the player's
// transposition (the note written for the instrument lies `transpose`
// semitones above the note that sounds: +2 for a B-flat clarinet or trumpet,
// +9 for an E-flat alto saxophone, +7 for a horn in F; 0 in concert pitch).
struct Tuning {
    double a4Hz = kConcertA4Hz;
    int transpose = 0;
    bool operator==(const Tuning&) const = default;
};

// An A4 as text gives it ("442", "415.3"), within kLowestA4Hz to
// kHighestA4Hz; none for anything else.
std::optional<double> A4OfText(const std::string& text);
// A transposition as text gives it: "Bb" (or "B♭", +2), "Eb" (+9), "F"
// (+7), "C" or "concert" (0), or whole semitones from -24 to +24; none for
// anything else.
std::optional<int> TransposeOfText(const std::string& text);

struct NearestNote {
    long midi = 69;      // the note nearest the frequency
    double cents = 0.0;  // how far the frequency lies from it, -50 to +50
};

// For a positive, finite frequency in Hz (anything else is no note: the
// caller asks only of a pitch it has), A4 being `a4Hz`.
NearestNote NoteNearest(double hz, double a4Hz = kConcertA4Hz);
// "C4" for 60: the sharp names, the octave as MIDI writes it (60 is C4).
std::string NoteName(long midi);

// How a note is written for people. Every naming writes the black keys as
// sharps, the one name a tuner can give without knowing the key.
enum class NoteNaming {
    kLetters,            // C C# D ... A A# B, octaves as MIDI counts them: A4 = 440 Hz
    kGerman,             // the same, but H for B and B for A# (German, Norwegian)
    kSolfegeFrench,      // Do Do# Ré ... La La# Si; the octave one lower: La3 = 440 Hz
    kSolfegeItalian,     // Do Re Mi Fa Sol La Si (Italian, Spanish); La3 = 440 Hz
    kSolfegePortuguese,  // Dó Ré Mi Fá Sol Lá Si (Brazilian Portuguese); Lá3 = 440 Hz
};
// How schools write notes in `language` ("de", "pt_BR", as a catalogue
// names it): H/B in German and Norwegian, solfège in French, Italian,
// Spanish and Portuguese, letters elsewhere.
NoteNaming NoteNamingOfLanguage(const std::string& language);
// Solfège as `language` spells it (French where it is not a solfège language).
NoteNaming SolfegeOfLanguage(const std::string& language);
// "H4" for 71 in kGerman, "La3" for 69 in kSolfegeFrench (UTF-8).
std::string NoteName(long midi, NoteNaming naming);
// "La3 +3¢", as NoteWithCents below writes it in letters.
std::string NoteWithCents(long midi, double cents, NoteNaming naming);

// The fractional MIDI number of a positive frequency in Hz (69 at `a4Hz`),
// and back: the semitone scale the pictures draw pitches on.
double MidiOfHz(double hz, double a4Hz = kConcertA4Hz);
double HzOfMidi(double midi, double a4Hz = kConcertA4Hz);
// A held note as the pictures label it: "A4 +3¢", "C4 -12¢", "G4 ±0¢"
// (UTF-8), its cents rounded to whole ones.
std::string NoteWithCents(long midi, double cents);

}  // namespace analysis
