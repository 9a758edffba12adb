// DisplayWords — the words the displays' descriptions share, for a screen
// reader: a note and its cents ("A4 plus 3 cents", "A4 in tune"), a pitch
// ("440.8 Hz"), a length ("2.5 seconds"), in the user's language (context
// "DisplayDescription") and with the window's note naming.
// User-interface thread (Nls).
#pragma once

#include <string>

#include "analysis/FrameMeasures.h"
#include "analysis/NoteNames.h"

namespace display {
class DisplaySource;
}

namespace DisplayWords {

// "A4 plus 3 cents", "A4 minus 1 cent", "A4 in tune"; `note` already named.
std::string NoteInWords(const std::string& note, double cents);
// The sounding note `midi` as the source's naming and transposition write
// it ("C4" for a B-flat player's concert B-flat 3), and with its cents.
std::string WrittenNote(long midi, const display::DisplaySource& source);
std::string WrittenNoteInWords(long midi, double cents, const display::DisplaySource& source);
// "440.8 Hz", with the language's decimal sign.
std::string Hz(double hz);
// "2.5 seconds".
std::string Seconds(double seconds);
// The measures of the buffer on the screen when it has a note; else null.
const analysis::FrameMeasures* Pitched(display::DisplaySource& source);
// What the window's notes are named by where it is not concert pitch, for
// the tuner to show and say: "A4 = 442 Hz" (A4 as `naming` writes it),
// "B♭ instrument", both with a comma between; empty at A4 = 440 Hz
// untransposed.
std::string TuningWords(const analysis::Tuning& tuning, analysis::NoteNaming naming);

}  // namespace DisplayWords
