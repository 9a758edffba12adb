/*
 * Measures one buffer in stages: levels from the samples, the strongest bin refined to a
 * frequency, that frequency passed to the pitch estimator, and the pitch named as a note. Fields a
 * stage cannot fill stay empty. Passing the previous result as `before` carries a held note
 * forward.
 */
#include "analysis/FrameMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/FrequencyRefinement.h"
#include "analysis/HeldNoteTracker.h"
#include "analysis/NoteNames.h"

namespace analysis {

FrameMeasures FrameMeasures::Measure(const short* samples, int count, const double* power, int bins,
                                     double binWidth, PitchEstimator& pitch, double a4Hz,
                                     const FrameMeasures* before) {
    FrameMeasures m;
    if (count <= 0) {
        return m;
    }
    long long sumSquares = 0;  // exact, as a double's sum of these would be
    int largest = 0;
    for (int t = 0; t < count; ++t) {
        sumSquares += static_cast<long long>(samples[t]) * samples[t];
        // As an int, -32768 has magnitude 32768, which reads 0 dBFS.
        largest = std::max(largest, std::abs(static_cast<int>(samples[t])));
    }
    if (largest > 0) {
        m.peakDbfs = 20.0 * std::log10(largest / 32768.0);
        m.rmsDbfs = 20.0 * std::log10(std::sqrt(static_cast<double>(sumSquares) / count) / 32768.0);
    }
    if (count < kFullBuffer) {
        return m;  // levels only (see the header)
    }
    if (largest > 0 && bins > 2) {
        // Bin 0, the constant offset, is left out; of equal bins the lowest wins.
        int strongest = 1;
        for (int k = 2; k < bins; ++k) {
            if (power[k] > power[strongest]) {
                strongest = k;
            }
        }
        m.frequencyHz = analysis::RefineFrequency(samples, count, strongest * binWidth, binWidth);
    }
    const analysis::PitchEstimator::Pitch heard = pitch.Estimate(samples, count, m.frequencyHz);
    m.pitchConfidence = heard.confidence;
    if (heard.hz && std::isfinite(*heard.hz) && *heard.hz > 0.0) {
        m.pitchHz = heard.hz;
        analysis::NearestNote note = analysis::NoteNearest(*m.pitchHz, a4Hz);
        if (before != nullptr && before->cents && !before->note.empty()) {
            // With 69 held and A4 at 440, 454 Hz lies about 0.54 above it: the note stays 69 at
            // +54 cents, not 70 at -46. The held number is stored again, so drift is measured from
            // the same note next time.
            const double fromHeld = MidiOfHz(*m.pitchHz, a4Hz) - static_cast<double>(before->midi);
            if (std::abs(fromHeld) <= HeldNoteTracker::kHoldSemitones) {
                note.midi = before->midi;
                note.cents = 100.0 * fromHeld;
            }
        }
        m.note = analysis::NoteName(note.midi);
        m.midi = note.midi;
        m.cents = note.cents;
    }
    return m;
}

}  // namespace analysis
