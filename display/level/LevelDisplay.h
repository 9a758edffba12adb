// LevelDisplay — the sound level meter (LevelFrame.h): follows every buffer
// the window shows, drawn or not, so that its Leq and maximum are since Play
// and its line is full when the user switches to it; a Pause by the user
// starts it again at the next buffer. How it weighs and what it is relative
// to are the source's (DisplaySource::Level), asked at each frame: a change
// of weighting or calibration shows at once, over the same measurements.
// User-interface thread only.
#pragma once

#include <optional>

#include "display/Display.h"
#include "display/level/LevelFrame.h"
#include "display/level/LevelMeters.h"
#include "platform/nls/Nls.h"

namespace display {

class LevelDisplay final : public Display {
  public:
    static constexpr DisplayNames kNames = {"level", 33112,
                                            QT_TRANSLATE_NOOP("CTonescribeDoc", "Level"),
                                            QT_TRANSLATE_NOOP("CTonescribeView", "Level"),
                                            QT_TRANSLATE_NOOP("DisplayDescription", "Level")};

    // The line spans settings.historySeconds.
    explicit LevelDisplay(const DisplaySettings& settings);

    const DisplayNames& Names() const override { return kNames; }
    void Take(DisplaySource& source) override { Follow(source); }
    void Miss(DisplaySource& source) override { Follow(source); }
    void Pause() override { m_startAgain = true; }
    void Draw(CDC* dc, CRect client, DisplaySource& source) override;
    // "62 decibels A, fast; equivalent 58" (calibrated), "-20 decibels A
    // relative to full scale, fast; equivalent -23", "Silence", "Nothing
    // recorded yet"; ", paused" after it while paused.
    std::string Describe(DisplaySource& source) override;

    // What a calibration is measured against: the level of `weighting` over
    // the last second (LevelMeters::RecentDb), in dBFS; none before a sound.
    std::optional<double> ReadingDbfs(analysis::Weighting weighting) const;
    const LevelMeters& Meters() const { return m_meters; }

  private:
    void Follow(DisplaySource& source);

    LevelMeters m_meters;
    bool m_startAgain = false;
    LevelTools m_tools;
};

}  // namespace display
