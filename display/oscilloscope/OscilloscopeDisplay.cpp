/*
 * Draws the source's samples and frame as an oscilloscope, and puts the read-outs into a sentence.
 * The sentence joins two kinds of state: the globals g_levelDb and g_lastFrequency, which outlast
 * a frame, and the pitch of the source's present frame, which may be missing.
 */
#include "display/oscilloscope/OscilloscopeDisplay.h"

#include <algorithm>

#include "display/DisplayWords.h"
#include "display/IntToText.h"
#include "display/oscilloscope/OscilloscopeFrame.h"
#include "display/oscilloscope/OscilloscopeReadout.h"

namespace display {

void OscilloscopeDisplay::Draw(CDC* dc, CRect client, DisplaySource& source) {
    DrawOscilloscopeFrame(dc, client, source.Samples(), source.Frame());
}

std::string OscilloscopeDisplay::Describe(DisplaySource& source) {
    const analysis::FrameMeasures* m = DisplayWords::Pitched(source);
    // As the read-outs show them: the remembered frequency (none before one
    // was found) and the smoothed level, never below 0.
    const std::string level =
        Nls::Fill(Nls::Text("DisplayDescription", "level %1 dB"),
                  {IntToText(std::max(0, static_cast<int>(g_levelDb))).str()});
    if (g_lastFrequency <= 0.0) {
        return Nls::Fill(Nls::Text("DisplayDescription", "No frequency, %1"), {level});
    }
    // Without a pitch in this frame the note is left out, but the remembered frequency is still
    // spoken. The cents and pitchHz are read directly, so a frame that Pitched returns must hold
    // both.
    const std::string note = m != nullptr
                                 ? DisplayWords::WrittenNoteInWords(m->midi, *m->cents, source) +
                                       " (" + DisplayWords::Hz(*m->pitchHz) + "), "
                                 : "";
    // The cast drops the fraction: 440.7 is spoken as 440.
    return Nls::Fill(Nls::Text("DisplayDescription", "Frequency %1 Hz, %2%3"),
                     {IntToText(static_cast<int>(g_lastFrequency)).str(), note, level});
}

}  // namespace display
