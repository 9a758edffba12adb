/*
 * Keeps a spectrogram history in step with the sound source and draws or describes it. Take, Draw
 * and Describe all go through Follow first, which rebuilds the history from the kept sound when
 * buffers were missed or A4 changed, and otherwise returns at once. After that, Take appends its
 * buffer while Draw and Describe only read.
 */
#include "display/spectrogram/SpectrogramDisplay.h"

#include <cmath>
#include <vector>

#include "analysis/Analysis.h"
#include "display/DisplayWords.h"

namespace display {

using analysis::SpectrogramHistory;

SpectrogramDisplay::SpectrogramDisplay(const DisplaySettings& settings)
    : m_history(settings.historySeconds) {
    CreateSpectrogramTools(m_tools);
}

void SpectrogramDisplay::Follow(DisplaySource& source) {
    // Tuned anew: the seconds kept are analysed again, their pitches and
    // notes numbered from the new A4.
    const double a4Hz = source.Tuning().a4Hz;
    if (m_follows && a4Hz == m_history.TunedTo()) {
        return;
    }
    m_follows = true;
    m_history.Clear();
    m_history.TuneTo(a4Hz);
    // The kept sound is whole buffers ending with the last one shown: the
    // history's columns line up with the buffers as when it follows them.
    const std::vector<short> kept = source.KeptSound();
    // The history's length in samples, rounded up to whole buffers: 2.3 buffers' worth of seconds
    // takes 3. Rounding down would leave the oldest columns unfilled.
    const auto span = static_cast<std::size_t>(
        std::ceil(m_history.Seconds() * SpectrogramHistory::kSampleRate / analysis::kMaxSamples) *
        analysis::kMaxSamples);
    // Only the newest span is analysed: with three buffers kept and a span of two, the first is
    // skipped. When less is kept, all of it is used; testing the sizes first keeps the unsigned
    // subtraction from wrapping.
    const std::size_t from = kept.size() > span ? kept.size() - span : 0;
    m_history.Add(kept.data() + from, static_cast<int>(kept.size() - from));
}

// A rebuild clears the history, so a buffer added before Follow would be lost.
void SpectrogramDisplay::Take(DisplaySource& source) {
    Follow(source);  // before this buffer: the source does not keep it yet
    m_history.Add(source.Samples(), analysis::kMaxSamples);
}

void SpectrogramDisplay::Pause() {
    // A history left behind needs no pause, because the next Follow clears it anyway.
    if (m_follows) {
        m_history.Pause();
    }
}

void SpectrogramDisplay::Draw(CDC* dc, CRect client, DisplaySource& source) {
    Follow(source);
    SpectrogramInputs in;
    in.history = &m_history;
    in.paused = source.Paused();
    in.place = source.RecordingPlace();
    in.showLabels = source.ShowLabels();
    in.naming = source.Naming();
    in.tuning = source.Tuning();
    DrawSpectrogramFrame(dc, client, in, m_tools);
}

std::string SpectrogramDisplay::Describe(DisplaySource& source) {
    Follow(source);
    // Note bounds count columns, kHop samples apart; this turns a difference of columns into
    // seconds.
    const double perColumn = SpectrogramHistory::kHop / SpectrogramHistory::kSampleRate;
    const auto held = [&](const SpectrogramHistory::Note& n) {
        return Nls::Fill(Nls::Text("DisplayDescription", "%1 for %2"),
                         {DisplayWords::WrittenNoteInWords(n.midi, n.cents, source),
                          DisplayWords::Seconds(static_cast<double>(n.end - n.start) * perColumn)});
    };
    if (const auto now = m_history.Holding()) {
        return Nls::Fill(Nls::Text("DisplayDescription", "Holding %1"), {held(*now)});
    }
    // The emptiness test must come before back(), which is undefined on an empty container.
    if (!m_history.Notes().empty()) {
        const auto& last = m_history.Notes().back();
        return Nls::Fill(
            Nls::Text("DisplayDescription", "Last held %1, %2 ago"),
            {held(last),
             DisplayWords::Seconds(static_cast<double>(m_history.Total() - last.end) * perColumn)});
    }
    return Nls::Fill(Nls::Text("DisplayDescription", "No note held in the last %1 seconds"),
                     {std::to_string(std::lround(m_history.Seconds()))});
}

}  // namespace display
