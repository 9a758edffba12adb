/*
 * Feeds the buffers it is given to one set of meters, then turns their readings into a picture or
 * a spoken sentence. Follow is the one place that changes the measurements; Draw, Describe and
 * ReadingDbfs read them. The weighting, speed and calibration are asked of the source each time
 * and not kept here.
 */
#include "display/level/LevelDisplay.h"

#include <cmath>

#include "analysis/Analysis.h"

namespace display {

LevelDisplay::LevelDisplay(const DisplaySettings& settings) : m_meters(settings.historySeconds) {}

void LevelDisplay::Follow(DisplaySource& source) {
    // Pause only sets the flag, so the last readings stay on show until sound comes again. The
    // reset has to come before Take, or it would wipe the new buffer's measurements.
    if (m_startAgain) {
        m_meters.Reset();
        m_startAgain = false;
    }
    // Reads a full kMaxSamples, so the source's buffer must hold at least that many.
    m_meters.Take(source.Samples(), analysis::kMaxSamples);
}

std::optional<double> LevelDisplay::ReadingDbfs(analysis::Weighting weighting) const {
    return m_meters.Measured() ? m_meters.RecentDb(weighting) : std::nullopt;
}

void LevelDisplay::Draw(CDC* dc, CRect client, DisplaySource& source) {
    LevelInputs in;
    // Without a buffer the frame gets null meters and shows nothing measured, even if older
    // measurements are still held.
    in.meters = source.HasBuffer() ? &m_meters : nullptr;
    in.choice = source.Level();
    in.paused = source.Paused();
    in.place = source.RecordingPlace();
    in.showLabels = source.ShowLabels();
    DrawLevelFrame(dc, client, in, m_tools);
}

std::string LevelDisplay::Describe(DisplaySource& source) {
    const std::string paused =
        source.Paused() ? Nls::Text("DisplayDescription", ", paused") : std::string();
    if (!source.HasBuffer() || !m_meters.Measured()) {
        return Nls::Text("DisplayDescription", "Nothing recorded yet") + paused;
    }
    const LevelChoice choice = source.Level();
    const std::optional<double> level = m_meters.Level(choice.weighting, choice.slow);
    // Measured but without a level means silence, which is worded differently from nothing
    // recorded.
    if (!level) {
        return Nls::Text("DisplayDescription", "Silence") + paused;
    }
    const char* letter = WeightingKey(choice.weighting);
    const std::string time = Nls::Text(
        "DisplayDescription", choice.slow ? QT_TRANSLATE_NOOP("DisplayDescription", "slow")
                                          : QT_TRANSLATE_NOOP("DisplayDescription", "fast"));
    // Rounds after the conversion to the shown scale, halves away from zero: a shown -20.5 is
    // spoken as -21.
    const auto whole = [&choice](double dbfs) {
        return std::to_string(std::lround(choice.Shown(dbfs)));
    };
    // Where there is no equivalent level yet, the current level is spoken in its place.
    const std::optional<double> leq = m_meters.Meter(choice.weighting).EquivalentDb();
    const std::string said =
        choice.offsetDb
            ? Nls::Fill(Nls::Text("DisplayDescription", "%1 decibels %2, %3; equivalent %4"),
                        {whole(*level), letter, time, whole(leq.value_or(*level))})
            : Nls::Fill(Nls::Text("DisplayDescription",
                                  "%1 decibels %2 relative to full scale, %3; equivalent %4"),
                        {whole(*level), letter, time, whole(leq.value_or(*level))});
    return said + paused;
}

}  // namespace display
