/*
 * Turns measured numbers into translated phrases for the displays' descriptions. Whole sentences
 * with %1 and %2 are looked up first and filled afterwards, so a translation can reorder the
 * parts. Notes pass through WrittenNote, which applies the transposition, before NoteInWords adds
 * the cents. Pitched is the gate to call before reading a buffer's note.
 */
#include "display/DisplayWords.h"

#include <cmath>
#include <cstdlib>

#include "display/Display.h"
#include "platform/nls/Nls.h"

namespace DisplayWords {

std::string NoteInWords(const std::string& note, double cents) {
    // Rounding comes before the choice of phrase: 0.4 cents is said as in tune, while -0.5 rounds
    // away from zero and is said as minus 1 cent.
    const long c = std::lround(cents);
    if (c == 0) {
        return Nls::Fill(Nls::Text("DisplayDescription", "%1 in tune"), {note});
    }
    // The phrase itself says plus or minus, so only the magnitude is filled in.
    const std::string n = std::to_string(std::labs(c));
    if (c > 0) {
        return Nls::Fill(c == 1 ? Nls::Text("DisplayDescription", "%1 plus %2 cent")
                                : Nls::Text("DisplayDescription", "%1 plus %2 cents"),
                         {note, n});
    }
    return Nls::Fill(c == -1 ? Nls::Text("DisplayDescription", "%1 minus %2 cent")
                             : Nls::Text("DisplayDescription", "%1 minus %2 cents"),
                     {note, n});
}

std::string WrittenNote(long midi, const display::DisplaySource& source) {
    // With a transposition of 2, a sounding 58 is named as 60.
    return analysis::NoteName(midi + source.Tuning().transpose, source.Naming());
}

std::string WrittenNoteInWords(long midi, double cents, const display::DisplaySource& source) {
    return NoteInWords(WrittenNote(midi, source), cents);
}

std::string Hz(double hz) {
    return Nls::Number(hz, 1) + " Hz";
}

std::string Seconds(double seconds) {
    return Nls::Fill(Nls::Text("DisplayDescription", "%1 seconds"), {Nls::Number(seconds, 1)});
}

std::string TuningWords(const analysis::Tuning& tuning, analysis::NoteNaming naming) {
    std::string words;
    if (tuning.a4Hz != analysis::kConcertA4Hz) {
        // A whole frequency is written without decimals, 442 as "442", and any other with one, as
        // in "442.5".
        const bool whole = tuning.a4Hz == std::floor(tuning.a4Hz);
        words =
            Nls::Fill(Nls::Text("DisplayDescription", "%1 = %2 Hz"),
                      {analysis::NoteName(69, naming), Nls::Number(tuning.a4Hz, whole ? 0 : 1)});
    }
    if (tuning.transpose != 0) {
        // Named by the key the instrument is in, whatever its octave (a
        // tenor saxophone is written an octave and a tone up, as a B-flat
        // one).
        const int key = ((tuning.transpose % 12) + 12) % 12;
        // The remainder of a negative number is negative in C++, hence the added 12 in the key
        // above: -3 gives 9, and 14 gives 2. The semitone count keeps the full distance, used only
        // when the key matches none of the three named instruments.
        const std::string n = std::to_string(std::abs(tuning.transpose));
        const std::string transposed =
            key == 2   ? Nls::Text("DisplayDescription", "B♭ instrument")
            : key == 9 ? Nls::Text("DisplayDescription", "E♭ instrument")
            : key == 7 ? Nls::Text("DisplayDescription", "F instrument")
            : tuning.transpose > 0
                ? Nls::Fill(Nls::Text("DisplayDescription", "written %1 semitones up"), {n})
                : Nls::Fill(Nls::Text("DisplayDescription", "written %1 semitones down"), {n});
        words += (words.empty() ? "" : ", ") + transposed;
    }
    return words;
}

// A non-null result guarantees that pitchHz and cents hold values and the note is not empty, so
// callers dereference both without checking again.
const analysis::FrameMeasures* Pitched(display::DisplaySource& source) {
    if (!source.HasBuffer()) {
        return nullptr;
    }
    const analysis::FrameMeasures* m = source.Measures();
    return m != nullptr && m->pitchHz && m->cents && !m->note.empty() ? m : nullptr;
}

}  // namespace DisplayWords
