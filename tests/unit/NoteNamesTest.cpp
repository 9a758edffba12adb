// The note names, called directly: a name for every MIDI number, each
// naming as its schools write the notes, the naming of each language, and
// the nearest note of a frequency with its cents, at concert pitch and
// tuned to another A4, and tunings read from text.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/NoteNames.h"

namespace {

TEST(NoteNames, NameEveryMidiNumber) {
    struct Row {
        long midi;
        const char* name;
    };
    const Row rows[] = {
        {60, "C4"}, {69, "A4"}, {70, "A#4"}, {59, "B3"},   {127, "G9"},
        {12, "C0"}, {0, "C-1"}, {-1, "B-2"}, {-12, "C-2"}, {-13, "B-3"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(analysis::NoteName(row.midi), row.name) << row.midi;
    }
}

// As the schools of each language write them: the same MIDI number, the
// note named by letter, H/B or solfège (one octave lower: La3 = 440 Hz).
TEST(NoteNames, EachNamingWritesTheNotesAsItsSchoolsDo) {
    using analysis::NoteNaming;
    struct Row {
        const char* name;
        NoteNaming naming;
        const char* c4;   // MIDI 60
        const char* a4;   // 69, 440 Hz
        const char* as4;  // 70
        const char* b4;   // 71
        const char* e_1;  // 4: below C0, the octave's sign
    };
    const Row rows[] = {
        {"letters", NoteNaming::kLetters, "C4", "A4", "A#4", "B4", "E-1"},
        {"german", NoteNaming::kGerman, "C4", "A4", "B4", "H4", "E-1"},
        {"french", NoteNaming::kSolfegeFrench, "Do3", "La3", "La#3", "Si3", "Mi-2"},
        {"italian", NoteNaming::kSolfegeItalian, "Do3", "La3", "La#3", "Si3", "Mi-2"},
        {"portuguese", NoteNaming::kSolfegePortuguese, "D\u00f33", "L\u00e13", "L\u00e1#3", "Si3",
         "Mi-2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(analysis::NoteName(60, row.naming), row.c4);
        EXPECT_EQ(analysis::NoteName(69, row.naming), row.a4);
        EXPECT_EQ(analysis::NoteName(70, row.naming), row.as4);
        EXPECT_EQ(analysis::NoteName(71, row.naming), row.b4);
        EXPECT_EQ(analysis::NoteName(4, row.naming), row.e_1);
    }
    EXPECT_EQ(analysis::NoteName(62, NoteNaming::kSolfegeFrench), "R\u00e93");
    EXPECT_EQ(analysis::NoteName(62, NoteNaming::kSolfegeItalian), "Re3");
    EXPECT_EQ(analysis::NoteWithCents(71, -12.4, NoteNaming::kGerman), "H4 -12\u00a2");
    // The analyser's own names never follow a naming.
    EXPECT_EQ(analysis::NoteName(71), "B4");
}

TEST(NoteNames, EachLanguageHasItsSchoolsNaming) {
    using analysis::NoteNaming;
    struct Row {
        const char* language;
        NoteNaming naming;
        NoteNaming solfege;  // what --notes solfege gives in it
    };
    const Row rows[] = {
        {"", NoteNaming::kLetters, NoteNaming::kSolfegeFrench},
        {"de", NoteNaming::kGerman, NoteNaming::kSolfegeFrench},
        {"nb", NoteNaming::kGerman, NoteNaming::kSolfegeFrench},
        {"fr", NoteNaming::kSolfegeFrench, NoteNaming::kSolfegeFrench},
        {"es", NoteNaming::kSolfegeItalian, NoteNaming::kSolfegeItalian},
        {"it", NoteNaming::kSolfegeItalian, NoteNaming::kSolfegeItalian},
        {"pt_BR", NoteNaming::kSolfegePortuguese, NoteNaming::kSolfegePortuguese},
        {"nl", NoteNaming::kLetters, NoteNaming::kSolfegeFrench},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(analysis::NoteNamingOfLanguage(row.language), row.naming);
        EXPECT_EQ(analysis::SolfegeOfLanguage(row.language), row.solfege);
    }
}

TEST(NoteNames, TheNearestNoteAndItsCents) {
    struct Row {
        const char* name;
        double hz;
        double a4Hz;
        long midi;
        double cents;
    };
    const Row rows[] = {
        {"a4", 440.0, 440.0, 69, 0.0},
        {"middle_c", 261.6255653, 440.0, 60, 0.0},
        {"a4_plus_20", 440.0 * std::exp2(20.0 / 1200), 440.0, 69, 20.0},
        {"a4_minus_49", 440.0 * std::exp2(-49.0 / 1200), 440.0, 69, -49.0},
        {"towards_a_sharp", 440.0 * std::exp2(51.0 / 1200), 440.0, 70, -49.0},
        {"lowest_organ_c", 8.1757989, 440.0, 0, 0.0},
        // Tuned to an orchestra's A, a concert A is flat; a baroque A is
        // a semitone below the concert one.
        {"orchestra_a4", 442.0, 442.0, 69, 0.0},
        {"concert_a_at_442", 440.0, 442.0, 69, -7.85},
        {"baroque_a4", 415.0, 415.0, 69, 0.0},
        {"baroque_a_is_a_flat_concert_g_sharp", 415.0, 440.0, 68, -1.27},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const analysis::NearestNote note = analysis::NoteNearest(row.hz, row.a4Hz);
        EXPECT_EQ(note.midi, row.midi);
        EXPECT_NEAR(note.cents, row.cents, 0.01);
        EXPECT_NEAR(analysis::HzOfMidi(analysis::MidiOfHz(row.hz, row.a4Hz), row.a4Hz), row.hz,
                    1e-9 * row.hz);
    }
}

// The A4 and the transposition as the command lines and the settings give
// them: the same in every locale, within their ranges, nothing else.
TEST(NoteNames, TuningsAreReadFromText) {
    struct A4Row {
        const char* text;
        std::optional<double> hz;
    };
    const A4Row a4s[] = {
        {"440", 440.0},   {"442", 442.0}, {"415", 415.0}, {"466", 466.0},
        {"441.5", 441.5}, {"414.9", {}},  {"466.1", {}},  {"442,5", {}},
        {"", {}},         {"442Hz", {}},  {"nan", {}},    {"-440", {}},
    };
    for (const A4Row& row : a4s) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(analysis::A4OfText(row.text), row.hz);
    }
    struct TransposeRow {
        const char* text;
        std::optional<int> semitones;
    };
    const TransposeRow transposes[] = {
        {"Bb", 2},   {"B♭", 2},  {"Eb", 9}, {"E♭", 9},   {"F", 7},   {"C", 0},   {"concert", 0},
        {"0", 0},    {"14", 14}, {"+2", 2}, {"-3", -3},  {"24", 24}, {"25", {}}, {"-25", {}},
        {"+-3", {}}, {"", {}},   {"B", {}}, {"2.5", {}}, {"G", {}},
    };
    for (const TransposeRow& row : transposes) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(analysis::TransposeOfText(row.text), row.semitones);
    }
}

}  // namespace
