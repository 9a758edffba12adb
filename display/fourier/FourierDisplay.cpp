/*
 * Draws and describes the spectrum from the analysis its source supplies, computing none itself.
 * Draw passes one set of inputs to both the frame and the recording's place. Describe ranks the
 * peaks by amplitude, then adds the pitch when the buffer has one.
 */
#include "display/fourier/FourierDisplay.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "display/DisplayWords.h"
#include "display/IntToText.h"
#include "display/fourier/FourierFrame.h"

namespace display {

void FourierDisplay::Draw(CDC* dc, CRect client, DisplaySource& source) {
    const FrameInputs in = source.Frame();
    DrawFourierFrame(dc, client, in);
    DrawFourierPlace(dc, client, in, source.RecordingPlace());
}

std::string FourierDisplay::Describe(DisplaySource& source) {
    const FrameInputs in = source.Frame();
    // Row numbers are sorted instead of the peaks, because the arrays are borrowed and read-only.
    // The max keeps a negative count from becoming an enormous size.
    std::vector<int> rows(static_cast<std::size_t>(std::max(0, in.peaks)));
    std::iota(rows.begin(), rows.end(), 0);
    // The strongest first; among equals the lower, as the read-out picks.
    std::stable_sort(rows.begin(), rows.end(),
                     [&in](int a, int b) { return in.peakAmp[a] > in.peakAmp[b]; });
    if (rows.empty()) {
        // With no peaks the description ends here, without looking for a pitch.
        return Nls::Text("DisplayDescription", "No peaks");
    }
    std::string peaks;
    for (std::size_t i = 0; i < rows.size() && i < kPeaksSaid; ++i) {
        // The cast drops the fraction, so a peak at 440.8 is said as 440 Hz, while the pitch below
        // keeps its tenth.
        peaks +=
            (i == 0 ? "" : ", ") + IntToText(static_cast<int>(in.peakFreq[rows[i]])).str() + " Hz";
    }
    std::string text = Nls::Fill(Nls::Text("DisplayDescription", "Strongest peaks %1"), {peaks});
    if (const analysis::FrameMeasures* m = DisplayWords::Pitched(source)) {
        text += Nls::Fill(Nls::Text("DisplayDescription", ". Pitch %1, %2"),
                          {DisplayWords::WrittenNoteInWords(m->midi, *m->cents, source),
                           DisplayWords::Hz(*m->pitchHz)});
    }
    return text;
}

}  // namespace display
