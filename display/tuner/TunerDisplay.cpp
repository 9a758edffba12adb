/*
 * Turns the state of a display source into the tuner's picture and into a spoken-style sentence.
 * Draw copies everything into a TunerInputs, so DrawTunerFrame never touches the source, while
 * Describe reads the source directly and builds its text from translated parts.
 */
#include "display/tuner/TunerDisplay.h"

#include <cmath>
#include <cstdlib>

#include "display/DisplayWords.h"

namespace display {

void TunerDisplay::Draw(CDC* dc, CRect client, DisplaySource& source) {
    TunerInputs in;
    // Without a buffer the source is not asked for measures; a null pointer leaves in.measures at
    // its defaults with in.measured false.
    const analysis::FrameMeasures* measures = source.HasBuffer() ? source.Measures() : nullptr;
    in.measured = measures != nullptr;
    if (in.measured) {
        in.measures = *measures;
    }
    in.toneOn = source.ToneOn();
    in.toneHz = source.ToneHz();
    in.paused = source.Paused();
    in.place = source.RecordingPlace();
    in.showLabels = source.ShowLabels();
    in.naming = source.Naming();
    in.tuning = source.Tuning();
    DrawTunerFrame(dc, client, in, m_tools);
}

std::string TunerDisplay::Describe(DisplaySource& source) {
    const std::string paused =
        source.Paused() ? Nls::Text("DisplayDescription", ", paused") : std::string();
    // The code below relies on a non-null result holding both cents and pitchHz.
    const analysis::FrameMeasures* m = DisplayWords::Pitched(source);
    if (m == nullptr) {
        return (source.HasBuffer() ? Nls::Text("DisplayDescription", "No pitch")
                                   : Nls::Text("DisplayDescription", "Nothing recorded yet")) +
               paused;
    }
    // Rounding comes first, so words and number agree: 0.4 is "in tune", -1.3 is "1 cent flat".
    const long c = std::lround(*m->cents);
    const std::string n = std::to_string(std::labs(c));
    const std::string off =
        c == 0    ? Nls::Text("DisplayDescription", "in tune")
        : c == 1  ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cent sharp"), {n})
        : c > 0   ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cents sharp"), {n})
        : c == -1 ? Nls::Fill(Nls::Text("DisplayDescription", "%1 cent flat"), {n})
                  : Nls::Fill(Nls::Text("DisplayDescription", "%1 cents flat"), {n});
    const std::string tuned = DisplayWords::TuningWords(source.Tuning(), source.Naming());
    return DisplayWords::WrittenNote(m->midi, source) + ", " + off + ", " +
           DisplayWords::Hz(*m->pitchHz) + (tuned.empty() ? "" : ", " + tuned) + paused;
}

}  // namespace display
